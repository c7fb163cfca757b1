#pragma once

#include "language/LanguageData.h"

namespace Morphology {

/// Calls `search` with the dictionaries of `TRecognitionRequestFlag::DictionaryLookupOnly`, where they exist:
/// the second, and then the user dictionary.
template<class TSearch>
void SearchSupplementaryDictionaries(const CLanguageData& data, TSearch search)
{
    if (const CStemDictionary* const second = data.GetStemDictionary(TLanguageDataPart::SecondDictionary)) {
        search(*second);
    }
    if (const CUserDictionaryRef userDictionary = data.GetUserDictionary()) {
        search(userDictionary->GetDictionary());
    }
}

} // namespace Morphology
