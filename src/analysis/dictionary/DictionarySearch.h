// What the dictionary-form analyser, the lemmatiser and the guesser share. Any thread may call it.
#pragma once

#include "language/PreparedWord.h"
#include "search/DictionaryPrefixesFinder.h"

namespace Morphology {

enum class TUserDictionaryUse { Search, Skip };

/// Replaces `endings` by the empty ending and those of the language that finish the word after its first
/// letter.
void FindEndings(const CPreparedWord& word, CEndingSet& endings);

/// How the analysis of a whole word starts: its endings, and the stems of the main dictionary that take them.
struct CMainDictionarySearch {
    explicit CMainDictionarySearch(const CPreparedWord& word);

    /// Null when the language has none.
    const CStemDictionary* const dictionary;
    CEndingSet endings;
    TStemEndingMatches matches;
};

/// Calls `search` with the main, the second and the user dictionary, where they exist, until it returns true.
/// Tells whether it did.
template<class TSearch>
bool SearchDictionaries(const CLanguageData& data, TUserDictionaryUse userDictionaryUse, TSearch search)
{
    for (const auto part : {TLanguageDataPart::MainDictionary, TLanguageDataPart::SecondDictionary}) {
        const CStemDictionary* const dictionary = data.GetStemDictionary(part);
        if (dictionary != nullptr && search(*dictionary)) {
            return true;
        }
    }
    if (userDictionaryUse == TUserDictionaryUse::Skip) {
        return false;
    }
    const CUserDictionaryRef userDictionary = data.GetUserDictionary();
    return userDictionary && search(userDictionary->GetDictionary());
}

} // namespace Morphology
