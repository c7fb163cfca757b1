// What listings and exports make of the stems of a dictionary. Any thread may call these functions.
#pragma once

#include "dictionary/ForEachStem.h"
#include "forms/DictionaryLexeme.h"

namespace Morphology {

/// The stem followed by the ending, in the stem's letter case, and for Korean in syllables. Empty for a stem
/// and an ending without letters.
Vexo::CUnicodeString BuildWordText(const CStem& stem, const CLanguageData& data, int endingId);

/// `NoEndingId` without a model, and for a stem from which no lemma is made, such as "went".
int GetLemmaEndingId(const CStem& stem, const CLanguageData& data);

/// Null for a stem without a lemma ending: its lexeme is that of another stem.
Vexo::CPtr<CDictionaryLexeme> MakeLexemeOfLemmaStem(const CStem& stem, const CLanguageData& data);

/// The main and the second dictionary of the language-data file, as far as it has them.
Vexo::CArray<const CStemDictionary*> GetInstalledDictionaries(const CLanguageData& data);

} // namespace Morphology
