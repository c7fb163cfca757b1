#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"

#include <span>

namespace Morphology {

class CGrammarValue;
class CInternalForm;

/// Takes a word apart for a caller who asks about its parts. Unlike `CCompositeAnalyser` it works on finished
/// forms, so that a part may also be a text that no dictionary knows. Immutable; the word must outlive it.
///
/// A word of fewer than 2 or more than `MaxWordLength` letters, or of a language without a model, has no
/// parts.
class CCompoundFormMorphoAnalyser {
public:
    explicit CCompoundFormMorphoAnalyser(const CPreparedWord& word) : word(word) {}

    /// The compounds of known words that spell the word. Unless `requiredValues` is empty, the rule that
    /// makes the whole must be able to give it one of them.
    Vexo::CArray<Vexo::CPtr<CInternalForm>> Analyse(std::span<const CGrammarValue> requiredValues) const;
    /// Replaces `parts` by the ways to cut the word in two at a linking letter. One side may be null, which
    /// stands for its text whether that is a known word or not. A way that shows the same parts as an earlier
    /// one, with the same head and letter, is left out.
    void GetSplits(Vexo::CArray<CFormPart>& parts) const;

private:
    const CPreparedWord& word;

    bool MayHaveParts() const;
};

} // namespace Morphology
