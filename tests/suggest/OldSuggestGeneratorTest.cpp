/*
 * Checks which corrections are offered for a misspelt word, at what price and in what order. The
 * fuzzy search is run with the other strategies switched off and compared with a plain edit
 * distance, over random words and then over random lemmas with several forms. Later tests cover
 * the other strategies, the ranking of equal offers, and words whose two sides around a separator
 * are corrected apart. The tests read offers as pairs of text and price, where a lower price is
 * better and one more error usually adds 100.
 */
#include "tests/suggest/Suggestions.h"
#include "tests/support/RandomLexicon.h"

#include <ranges>

namespace Morphology {
namespace {

using namespace testing;
using namespace Ulmar::Symbols;
using enum TOldSuggestFlag;

// These flags switch strategies off, so a strategy missing from the list would mix its offers with
// those of the fuzzy search and upset the exact comparisons below. A new strategy needs its flag
// here too.
constexpr TOldSuggestFlags OnlyFuzzySearch{NoWordSplits,     NoHyphensToSpaces, NoPunctuationSplits,
                                           NoHyphenEdits,    NoCompounds,       NoLineBreakJoins,
                                           NoHyphensToDashes};

TOffers GetSuggestions(const CTestLanguage& language, std::u16string_view word, TOldSuggestFlags flags)
{
    // Both arrays start with a leftover entry, so a call that appended to them instead of
    // replacing their contents would show up as an extra offer.
    TStringArray texts{u"stale"};
    Vexo::CArray<int> prices{-1};
    language->GetSuggestions(word, flags, NoLimit, texts, &prices);
    return ToOffers(texts, prices);
}

/// Insertions, deletions, substitutions and swaps of neighbours, with no letter edited twice.
int GetDistance(std::u16string_view a, std::u16string_view b)
{
    // Cell [i][j] holds the distance between the first i characters of a and the first j of b. The
    // extra row and column stand for empty prefixes, and the last cell is the answer.
    std::vector distance(a.size() + 1, std::vector<int>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) {
        for (size_t j = 0; j <= b.size(); ++j) {
            int& best = distance[i][j];
            if (i == 0 || j == 0) {
                // One index is zero, so the sum is the length of the other prefix, all of it
                // inserted or deleted.
                best = static_cast<int>(i + j);
                continue;
            }
            best = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1,
                             distance[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // A swap goes back two cells on both sides, so "statd" and "stadt" are one error apart
            // instead of two. As the swapped pair is not edited again, "ca" and "abc" are three
            // apart, not two.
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
        // The price formula below holds from one error upwards: it would give a correct word 100,
        // while such a word is offered at 0.
        if (words.contains(input)) {
            continue;
        }
        TOffers expected;
        for (const std::u16string& word : words) {
            // The limit is one error for every five letters of the input begun, and three at most:
            // 1 to 5 letters allow one, 6 to 10 two, and 11 or 12 three. The length of the
            // dictionary word plays no part.
            if (const int errors = GetDistance(input, word);
                errors <= std::min(3, (Vexo::Length(input) + 4) / 5)) {
                expected.emplace_back(Vexo::ToUtf8(word), 100 + 100 * errors);
            }
        }
        // The comparison includes the order, so offers of equal price must come sorted by text.
        std::ranges::sort(expected, {},
                          [](const auto& offer) { return std::tie(offer.second, offer.first); });
        ASSERT_EQ(GetSuggestions(language, input, OnlyFuzzySearch), expected) << Vexo::ToUtf8(input);
    }
}

TEST(GetSuggestions, TheFuzzySearchOffersTheNearestFormOfEachLemma)
{
    const CRandomLexicon random(60);
    const CTestLanguage language(Ulmar::Languages::English, random.lexicon);
    // The keys and forms are views, so the lexicon has to outlive this map. Lexemes with the same
    // lemma text fall into one entry.
    std::map<std::u16string_view, std::vector<std::u16string_view>> formsByLemma;
    for (const auto& lexeme : random.lexicon.GetLexemes()) {
        for (const auto& form : lexeme.forms) {
            formsByLemma[lexeme.lemma].push_back(random.lexicon.GetText(form));
        }
    }

    std::mt19937 generator(3);
    for (int round = 0; round < 300; ++round) {
        std::u16string input(1 + generator() % 9, 0);
        std::ranges::generate(input, [&] { return CRandomLexicon::Letters[generator() % 4]; });
        if (random.forms.contains(input)) {
            continue;
        }
        const int allowedErrors = std::min(3, (Vexo::Length(input) + 4) / 5);
        const TOffers offers = GetSuggestions(language, input, OnlyFuzzySearch);
        std::set<std::string> offered;
        for (const auto& [text, price] : offers) {
            const std::u16string form = Vexo::FromUtf8(text);
            const int errors = GetDistance(input, form);
            // This half of the check finds wrong offers; the loop over the lemmas finds missing
            // ones.
            EXPECT_TRUE(random.forms.contains(form) && errors <= allowedErrors) << text;
            EXPECT_EQ(price, 100 + 100 * errors) << text;
            offered.insert(text);
        }
        size_t nearLemmas = 0;
        for (const auto& [lemma, forms] : formsByLemma) {
            const auto distance = [&](std::u16string_view form) { return GetDistance(input, form); };
            // The minimum needs at least one form, which holds because an entry is created by
            // adding a form to it.
            const int nearest = std::ranges::min(forms | std::views::transform(distance));
            if (nearest > allowedErrors) {
                continue;
            }
            nearLemmas++;
            // Forms of a lemma may be equally near, and any of them will do.
            EXPECT_TRUE(std::ranges::any_of(forms,
                                            [&](std::u16string_view form) {
                                                return distance(form) == nearest &&
                                                       offered.contains(Vexo::ToUtf8(form));
                                            }))
                << Vexo::ToUtf8(input) << " misses " << Vexo::ToUtf8(lemma);
        }
        // Together with the check above, this limits a lemma to one form. The count can be lower
        // than the number of lemmas, since a form shared by two of them is offered once.
        EXPECT_LE(offers.size(), nearLemmas) << Vexo::ToUtf8(input);
    }
}

TEST(GetSuggestions, OnlyOldGermanOffersEverySpellingOfALemma)
{
    // Both forms are one error away; which one stands for the lemma is open.
    const TestKit::CLexicon lexicon{{u"stadt", u"stadt", u"PartOfSpeech=Noun|Number=Singular"},
                                    {u"stadt", u"statt", u"PartOfSpeech=Noun|Number=Plural"}};
    const std::pair<TLanguageId, size_t> cases[] = {{Ulmar::Languages::German, 1},
                                                    {Ulmar::Languages::OldGerman, 2}};
    for (const auto& [id, count] : cases) {
        // "statd" becomes "stadt" by a swap and "statt" by a substitution, so both cost 100 + 100
        // * 1 = 200.
        const TOffers offers = GetSuggestions(CTestLanguage(id, lexicon), u"statd", OnlyFuzzySearch);
        EXPECT_THAT(offers, SizeIs(count)) << id;
        EXPECT_THAT(offers, Each(AnyOf(Pair("stadt", 200), Pair("statt", 200)))) << id;
    }
}

TEST(GetSuggestions, EachStrategyOffersItsMendUnlessSwitchedOff)
{
    constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";
    const CTestLanguage language(Ulmar::Languages::English,
                                 {{u"city", u"city", Noun},
                                  {u"city", u"cities", u"PartOfSpeech=Noun|Number=Plural"},
                                  {u"garden", u"garden", Noun}});
    // Each row holds the input, the flag that removes the offer, the offered text and its price.
    // "c-i-t-y" loses three hyphens and so costs 100 + 3 * 100 = 400. The row at 370 costs 100
    // more than the one at 270 because of its stray "x"; its surplus commas add nothing.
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
        // Other strategies may add offers of their own, so the list is searched for the expected
        // pair rather than compared whole.
        EXPECT_THAT(GetSuggestions(language, word, {}), Contains(Pair(Vexo::ToUtf8(text), price)))
            << Vexo::ToUtf8(word);
        // With this one flag set the text must be gone at any price, which also shows that no
        // other strategy yields it.
        EXPECT_THAT(GetSuggestions(language, word, flag), Not(Contains(Key(Vexo::ToUtf8(text)))))
            << Vexo::ToUtf8(word);
    }
    EXPECT_THAT(GetSuggestions(language, {&NewLine, 1}, {}), IsEmpty());
}

TEST(GetSuggestions, TheSameTextKeepsItsBestScore)
{
    // Two lemmas share the form, one error away: the more confident one sets the score, whichever comes
    // first.
    const auto getPrice = [](int nounConfidence, int verbConfidence) {
        TestKit::CCompilerOptions options;
        // Confidence is set by lemma, so the two lexemes that share the form "stadt" can differ in
        // it.
        options.adjustLexeme = [&](std::u16string_view lemma, CStemAttributes& stem) {
            stem.confidence = lemma == u"stadt" ? nounConfidence : verbConfidence;
        };
        const CTestLanguage language(Ulmar::Languages::German,
                                     {{u"stadt", u"stadt", u"PartOfSpeech=Noun"},
                                      {u"stadten", u"stadten", u"PartOfSpeech=Verb"},
                                      {u"stadten", u"stadt", u"PartOfSpeech=Verb|Person=First"}},
                                     options);
        const TOffers offers = GetSuggestions(language, u"statd", OnlyFuzzySearch);
        EXPECT_THAT(offers, ElementsAre(Key("stadt")));
        // The -1 avoids reading the front of an empty list; the expectation above has failed by
        // then.
        return offers.empty() ? -1 : offers.front().second;
    };
    constexpr int Low = 20;
    constexpr int High = 45;
    const int best = getPrice(High, High);
    // This shows that confidence changes the price at all; without it the two equalities below
    // would prove nothing.
    EXPECT_LT(best, getPrice(Low, Low));
    // Both arrangements are tried, so keeping the first score found, or the last, would fail one
    // of them.
    EXPECT_EQ(getPrice(Low, High), best);
    EXPECT_EQ(getPrice(High, Low), best);
}

TEST(GetSuggestions, EqualScoresGoByWeightThenByText)
{
    constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";
    // "dgo" is one error from "dog", "do", "ago" and "ego", and three letters allow just one, so
    // "dig" stays out despite its weight. "ego" is listed before "ago" so that their order in the
    // result must come from the text.
    const CTestLanguage language(Ulmar::Languages::English, {{u"ego", u"ego", Noun, 10},
                                                             {u"dog", u"dog", Noun, 1000},
                                                             {u"ago", u"ago", Noun, 10},
                                                             {u"do", u"do", Noun, 100},
                                                             {u"dig", u"dig", Noun, 5000}});
    // "dig" is two errors away.
    EXPECT_THAT(GetSuggestions(language, u"dgo", OnlyFuzzySearch),
                ElementsAre(Key("dog"), Key("do"), Key("ago"), Key("ego")));
}

/// The fuzzy search, and the correction of the two sides of a separator when it finds nothing.
constexpr TOldSuggestFlags FuzzySearchAndSides = OnlyFuzzySearch.Without(NoCompounds);

CTestLanguage MakeGardenCity(std::initializer_list<std::u16string_view> moreWords = {})
{
    TestKit::CLexicon lexicon{{u"garden", u"garden", u"PartOfSpeech=Noun"},
                              {u"city", u"city", u"PartOfSpeech=Noun"}};
    for (const std::u16string_view word : moreWords) {
        lexicon.Add({word, word, u"PartOfSpeech=Noun"});
    }
    return CTestLanguage(Ulmar::Languages::English, lexicon);
}

TEST(GetSuggestions, TheSidesOfTheFirstSeparatorOfTheListAreCorrectedApart)
{
    // "12" b "3" a "gardn", split at a, reads as a number of one error and a word of one; split at b, the
    // right side is too far from any word.
    const CTestLanguage language = MakeGardenCity();
    // The order of this string is the order of preference, so a separator at a lower index is the
    // one to split at, wherever it stands in the word.
    constexpr std::u16string_view Separators = u"/ -'";
    for (size_t first = 0; first < Separators.size(); first++) {
        for (size_t second = first + 1; second < Separators.size(); second++) {
            const char16_t a = Separators[first];
            const char16_t b = Separators[second];
            // With a = '/' and b = '-', "12-3/gardn" splits at '/' into "12-3" and "gardn", giving
            // "123/garden". The swapped word "12/3-gardn" also splits at '/', but "3-gardn" is
            // three errors from "garden" and its seven characters allow two. The empty result
            // shows that the other separator is not tried next.
            const std::u16string word = std::u16string(u"12") + b + u"3" + a + u"gardn";
            const std::u16string swapped = std::u16string(u"12") + a + u"3" + b + u"gardn";
            EXPECT_THAT(GetSuggestions(language, word, FuzzySearchAndSides),
                        ElementsAre(Key(Vexo::ToUtf8(std::u16string(u"123") + a + u"garden"))))
                << Vexo::ToUtf8(word);
            EXPECT_THAT(GetSuggestions(language, swapped, FuzzySearchAndSides), IsEmpty())
                << Vexo::ToUtf8(swapped);
        }
    }
}

TEST(GetSuggestions, TheSidesAreCorrectedApartOnlyWhenTheWholeFindsNothing)
{
    EXPECT_THAT(GetSuggestions(MakeGardenCity(), u"city-gardn", FuzzySearchAndSides),
                ElementsAre(Key("city-garden")));
    // "citygarden" is two errors from the input, a hyphen too many and an "e" too few, and ten
    // characters allow two. The whole word is thus found, and "city-garden" must not appear beside
    // it.
    EXPECT_THAT(GetSuggestions(MakeGardenCity({u"citygarden"}), u"city-gardn", FuzzySearchAndSides),
                ElementsAre(Key("citygarden")));
}

TEST(GetSuggestions, ANumberIsJoinedWithAWordWithinThreeErrorsInAll)
{
    const CTestLanguage language = MakeGardenCity();
    // The errors of both sides are added up: "1xx2-gardn" has two stray letters and a missing "e",
    // three in all. Rows with an empty text expect no offer, and their error count is there for
    // the reader alone.
    const std::tuple<std::u16string_view, std::string, int> cases[] = {
        {u"1x2-gardn", "12-garden", 2},    {u"1xx2-gardn", "12-garden", 3},   {u"1xxx2-gardn", "", 4},
        {u"1xxx2-garden", "12-garden", 3}, {u"1xxxx2-garden", "", 4},         {u"gardn-1xx2", "garden-12", 3},
        {u"gardn-1xxx2", "", 4},           {u"garden-1xxx2", "garden-12", 3},
    };
    // One error sets the base price, and the rows below are measured from it: three errors cost
    // 200 more, whichever side they are on.
    const TOffers nearest = GetSuggestions(language, u"12-gardn", FuzzySearchAndSides);
    ASSERT_THAT(nearest, ElementsAre(Key("12-garden")));
    for (const auto& [word, text, errors] : cases) {
        const TOffers offers = GetSuggestions(language, word, FuzzySearchAndSides);
        if (text.empty()) {
            EXPECT_THAT(offers, IsEmpty()) << Vexo::ToUtf8(word);
        } else {
            EXPECT_THAT(offers, ElementsAre(Pair(text, nearest.front().second + 100 * (errors - 1))))
                << Vexo::ToUtf8(word);
        }
    }
}

TEST(GetSuggestions, AHyphenThatStartsTheWordCarriesNothingOver)
{
    const CTestLanguage language = MakeGardenCity();
    // In "ci-", line break, "ty" the hyphen turns into Carry, but here no letters stand before it
    // to be carried over.
    const std::u16string word{Hyphen, NewLine, u'c', u'i', u't', u'y'};
    // The test leaves open what is offered, and passes on an empty list too; it forbids just the
    // Carry character in the offers.
    for (const auto& [text, price] : GetSuggestions(language, word, {})) {
        EXPECT_EQ(Vexo::FromUtf8(text).find(Carry), std::u16string::npos) << text;
    }
}

} // namespace
} // namespace Morphology
