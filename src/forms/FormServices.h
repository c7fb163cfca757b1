// What forms and lexemes need from the folders above them: `analysis/` defines the first three functions and
// `paradigm/` the last two. Any thread may call them.
#pragma once

#include "dictionary/Stem.h"
#include "forms/InternalForm.h"

namespace Morphology {

class CLexeme;

/// The lexeme of a stem that was found in a dictionary. A stem that only refers to another is resolved.
Vexo::CPtr<ILexeme> MakeLexemeOfStem(const CLanguageData& data, TAnalysisFlags flags, const CStem& stem,
                                     TVariantFlags variantFlags);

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
