#pragma once

#include "model/rules/WordList.h"

#include <string_view>

namespace Morphology {

class CGParadigm;
struct CGRuleEntry;

/// Runs the programs of a rule: forwards from a lemma to the rule's stem, and in reverse from a stem to
/// every lemma it could have come from. Keeps no state, so any number of threads may call it.
///
/// A program that is wrong for the word raises a check exception; damaged tables raise
/// ERR_LC_INVALID_MODEL_FILE.
class CGRuleInterpretator {
public:
    /// Turns `word` into the stem. False when the rule gives none; the word may then be partly edited.
    static bool Apply(const CGRuleEntry& rule, Vexo::CTextBuffer& word, const CGParadigm& paradigm);

    /// Replaces the contents of `candidates`, into which `word` must not point. Their order is fixed, and
    /// they may repeat or be empty. On false there is none, and the list must not be used.
    static bool ReverseApply(const CGRuleEntry& rule, std::u16string_view word, const CGParadigm& paradigm,
                             CWordList& candidates);
};

} // namespace Morphology
