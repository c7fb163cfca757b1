/*
 * Asks a test language for suggestions and pairs each offered text with its price, so that a test
 * can match on both. The word lists built here go into a language file, from which a test language
 * can be opened and then queried.
 */
#pragma once

#include "morphology/Morphology.h"
#include "testkit/LanguageFileWriter.h"
#include "tests/support/Processors.h"
#include "text/FormCase.h"

#include <gmock/gmock.h>

/// Texts in UTF-8, each with its price.
using TOffers = std::vector<std::pair<std::string, int>>;

inline constexpr int NoLimit = 1'000'000;

// Runs to the longer of the two arrays, so a difference in length shows: a missing text becomes
// "", a missing price -1.
inline TOffers ToOffers(const Morphology::TStringArray& texts, const Vexo::CArray<int>& prices)
{
    TOffers offers;
    for (int i = 0; i < std::max(texts.Size(), prices.Size()); ++i) {
        offers.emplace_back(i < texts.Size() ? Vexo::ToUtf8(texts[i]) : "",
                            i < prices.Size() ? prices[i] : -1);
    }
    return offers;
}

inline TOffers Suggest(const CTestLanguage& language, std::u16string_view word,
                       Morphology::TSuggestFlags flags = {}, int maxCount = NoLimit)
{
    // The arrays start filled, so entries that the call fails to clear turn up as the offer
    // ("stale", -1).
    Morphology::TStringArray texts{u"stale"};
    Vexo::CArray<int> prices{-1};
    language->SuggestWords(word, flags, maxCount, texts, &prices);
    return ToOffers(texts, prices);
}

/// A file with the words as they are, and no model. Words may be in lower case, capitalised or in capitals.
template<class TWords>
TestKit::CLanguageFileWriter MakeWordList(const TWords& words,
                                          TLanguageId language = Ulmar::Languages::English)
{
    TestKit::CLanguageFileWriter file(language);
    for (const auto& word : words) {
        Morphology::CStem stem;
        stem.text = word;
        stem.attributes = TestKit::OrdinaryStemAttributes();
        stem.attributes.caseMode = Morphology::CFormCase::ModeOfWord(stem.text);
        file.AddStem(stem);
    }
    return file;
}
