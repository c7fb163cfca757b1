// What forms and lexemes need from the folders above them: `analysis/` defines the first four functions and
// `paradigm/` the last two. Any thread may call them.
#pragma once

#include "dictionary/Stem.h"
#include "forms/InternalForm.h"

namespace Morphology {

class CLexeme;

/// The lexeme of a stem that was found in a dictionary. A stem that only refers to another is resolved.
Vexo::CPtr<ILexeme> MakeLexemeOfStem(const CLanguageData& data, TAnalysisFlags flags, const CStem& stem,
                                     TVariantFlags variantFlags);

/// The stem of the lemma that a stem from which no lemma is made ("went") refers to ("go"): the stem that
/// the stem's lexeme is made from. It is the dictionary's error when the dictionary lacks it.
CStem FindReferredLemmaStem(const CLanguageData& data, const CStem& stem);

/// The lexeme of the guess that gave a form with this stem.
Vexo::CPtr<ILexeme> MakeLexemeOfGuess(const CLanguageData& data, TAnalysisFlags flags, const CStem& stem);

/// The readings of a word as a compound that agree with one of `requiredValues`.
CInternalFormArray FindCompoundsOfWord(const CLanguageData& data, TAnalysisFlags flags,
                                       std::u16string_view word,
                                       std::span<const CGrammarValue> requiredValues);

/// The short view of the paradigm. Both are empty when the model has no page that fits the lexeme.
Vexo::CUnicodeString RenderParadigmHtml(const CLexeme& lexeme);
Vexo::CUnicodeString RenderParadigmXml(const CLexeme& lexeme);

} // namespace Morphology
