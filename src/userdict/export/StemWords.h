// What listings and exports make of the stems of a dictionary. Any thread may call these functions.
#pragma once

#include "dictionary/StemDictionary.h"
#include "forms/DictionaryLexeme.h"

namespace Morphology {

/// The stem followed by the ending, in the stem's letter case, and for Korean in syllables.
Vexo::CUnicodeString BuildWordText(const CStem& stem, const CLanguageData& data, int endingId);

/// `NoEndingId` without a model, and for a stem from which no lemma is made, such as "went".
int GetLemmaEndingId(const CStem& stem, const CLanguageData& data);

/// Null for a stem without a lemma ending: its lexeme is that of another stem.
Vexo::CPtr<CDictionaryLexeme> MakeLexemeOfLemmaStem(const CStem& stem, const CLanguageData& data);

/// The main and the second dictionary of the language-data file, as far as it has them.
Vexo::CArray<const CStemDictionary*> GetInstalledDictionaries(const CLanguageData& data);

template<std::invocable<const CStem&> TAction>
void ForEachStem(const CStemDictionary& dictionary, TAction action)
{
    struct CProcessor final : IStemProcessor {
        TAction& action;

        explicit CProcessor(TAction& action) : action(action) {}
        bool ProcessStem(const CStem& stem) override
        {
            action(stem);
            return true;
        }
    };
    CProcessor processor(action);
    EnumerateDictionaryStems(dictionary, processor);
}

} // namespace Morphology
