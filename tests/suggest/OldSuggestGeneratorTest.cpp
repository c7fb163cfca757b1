#include "tests/suggest/Suggestions.h"
#include "tests/support/RandomLexicon.h"

namespace Morphology {
namespace {

using namespace testing;
using namespace Ulmar::Symbols;
using enum TOldSuggestFlag;

constexpr TOldSuggestFlags OnlyFuzzySearch{NoWordSplits,     NoHyphensToSpaces, NoPunctuationSplits,
                                           NoHyphenEdits,    NoCompounds,       NoLineBreakJoins,
                                           NoHyphensToDashes};

TOffers GetSuggestions(const CTestLanguage& language, std::u16string_view word, TOldSuggestFlags flags)
{
    TStringArray texts{u"stale"};
    Vexo::CArray<int> prices{-1};
    language->GetSuggestions(word, flags, NoLimit, texts, &prices);
    return ToOffers(texts, prices);
}

/// Insertions, deletions, substitutions and swaps of neighbours, with no letter edited twice.
int GetDistance(std::u16string_view a, std::u16string_view b)
{
    std::vector distance(a.size() + 1, std::vector<int>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) {
        for (size_t j = 0; j <= b.size(); ++j) {
            int& best = distance[i][j];
            if (i == 0 || j == 0) {
                best = static_cast<int>(i + j);
                continue;
            }
            best = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1,
                             distance[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                best = std::min(best, distance[i - 2][j - 2] + 1);
            }
        }
    }
    return distance.back().back();
}

TEST(GetSuggestions, TheFuzzySearchEqualsBruteForce)
{
    std::mt19937 random(1);
    const auto makeWord = [&] {
        std::u16string word(1 + random() % 12, 0);
        std::ranges::generate(word, [&] { return u"abc"[random() % 3]; });
        return word;
    };
    std::set<std::u16string> words;
    std::generate_n(std::inserter(words, words.end()), 300, makeWord);
    const CTestLanguage language(MakeWordList(words));

    for (int round = 0; round < 150; ++round) {
        const std::u16string input = makeWord();
        if (words.contains(input)) {
            continue;
        }
        TOffers expected;
        for (const std::u16string& word : words) {
            if (const int errors = GetDistance(input, word);
                errors <= std::min(3, (Vexo::Length(input) + 4) / 5)) {
                expected.emplace_back(Vexo::ToUtf8(word), 100 + 100 * errors);
            }
        }
        std::ranges::sort(expected, {},
                          [](const auto& offer) { return std::tie(offer.second, offer.first); });
        ASSERT_EQ(GetSuggestions(language, input, OnlyFuzzySearch), expected) << Vexo::ToUtf8(input);
    }
}

TEST(GetSuggestions, EachStrategyOffersItsMendUnlessSwitchedOff)
{
    constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";
    const CTestLanguage language(Ulmar::Languages::English,
                                 {{u"city", u"city", Noun},
                                  {u"city", u"cities", u"PartOfSpeech=Noun|Number=Plural"},
                                  {u"garden", u"garden", Noun}});
    const std::tuple<std::u16string, TOldSuggestFlag, std::u16string, int> cases[] = {
        {u"Citeis", NoFuzzySearch, u"Cities", 200},
        {u"citygarden", NoWordSplits, u"city garden", 200},
        {u"city-garden", NoHyphensToSpaces, u"city garden", 200},
        {u"city-garden", NoHyphensToDashes, u"city \u2014 garden", 200},
        {u"city,garden", NoPunctuationSplits, u"city, garden", 200},
        {u"c-i-t-y", NoHyphenEdits, u"city", 400},
        {u"citygarden", NoHyphenEdits, u"city-garden", 200},
        {u"1234-gardn", NoCompounds, u"1234-garden", 270},
        {u",1,,234x-gardn", NoCompounds, u"1,234-garden", 370},
        {{u'c', u'i', u'-', NewLine, u't', u'y'},
         NoLineBreakJoins,
         {u'c', u'i', Carry, NewLine, u't', u'y'},
         200},
        {u"city", ExcludeInputWord, u"city", 0},
    };
    for (const auto& [word, flag, text, price] : cases) {
        EXPECT_THAT(GetSuggestions(language, word, {}), Contains(Pair(Vexo::ToUtf8(text), price)))
            << Vexo::ToUtf8(word);
        EXPECT_THAT(GetSuggestions(language, word, flag), Not(Contains(Key(Vexo::ToUtf8(text)))))
            << Vexo::ToUtf8(word);
    }
    EXPECT_THAT(GetSuggestions(language, {&NewLine, 1}, {}), IsEmpty());
}

} // namespace
} // namespace Morphology
