/*
 * Checks what Suggest offers, and at what price, from small word lists and compiled lexicons. An
 * exhaustive pass takes the single edits of random words first, then tables of hand-set cases fix
 * the prices of edits, profiles, compounds and splits. The last tests turn to the calls
 * themselves: a time limit, several threads at once, and a list of word forms handed over by the
 * caller. Offers are pairs of text and price; ElementsAre pins the whole list and its order, while
 * Contains looks for one offer and lets others stand beside it.
 */
#include "testkit/model/ModelWriter.h"
#include "tests/suggest/Suggestions.h"
#include "tests/support/RandomLexicon.h"
#include "userdict/WordListIterator.h"

#include <thread>

namespace Morphology {
namespace {

using namespace testing;
using namespace Ulmar::Languages;
using enum TSuggestFlag;

// Leaves whole words as the candidates. OrderByPrice is needed where a test expects ascending
// prices, as the default order may put a dearer word before a cheaper one.
constexpr TSuggestFlags SingleWordsByPrice{NoWordSplits, NoCompounds, OrderByPrice};
constexpr std::u16string_view Singular = u"PartOfSpeech=Noun|Number=Singular";
constexpr std::u16string_view Plural = u"PartOfSpeech=Noun|Number=Plural";

// Collects the texts one insertion, replacement, deletion or swap of neighbours away from the
// word. The set drops duplicates, such as the two ways to double a letter. The word itself is
// among them, since a letter is also replaced by itself, so the price 0 is covered too.
std::set<std::u16string> ListSingleEdits(const std::u16string& word)
{
    std::set<std::u16string> edits;
    for (size_t i = 0; i <= word.size(); ++i) {
        for (const char16_t letter : CRandomLexicon::Letters) {
            edits.insert(word.substr(0, i) + letter + word.substr(i));
            // At i == word.size() there is nothing to replace, so the letter is appended; erase
            // likewise removes nothing there and yields the word unchanged.
            edits.insert(std::u16string(word).replace(i, 1, 1, letter));
        }
        edits.insert(std::u16string(word).erase(i, 1));
        if (i + 1 < word.size()) {
            edits.insert(std::u16string(word).replace(i, 2, {word[i + 1], word[i]}));
        }
    }
    return edits;
}

// The three must stand in a row: "aaab" counts, "abaa" does not.
bool IsEmptyOrHasTriple(std::u16string_view word)
{
    return word.empty() || std::ranges::any_of(word, [&](char16_t letter) {
               return word.find(std::u16string(3, letter)) != word.npos;
           });
}

TEST(SuggestWords, EverySingleEditLeadsBackOnceAtAscendingPrices)
{
    const CRandomLexicon random(25);
    const CTestLanguage withoutModel(MakeWordList(random.forms));
    const CTestLanguage withModel(English, random.lexicon);
    for (const std::u16string& word : random.forms) {
        for (const std::u16string& slip : ListSingleEdits(word)) {
            // Deleting the letter of a one-letter word leaves an empty slip, for which Suggest
            // offers nothing, so the count below would be 0.
            if (IsEmptyOrHasTriple(word) || IsEmptyOrHasTriple(slip)) {
                continue;
            }
            const TOffers offers = Suggest(withoutModel, slip, SingleWordsByPrice);
            // A count of 0 means the word was not found, 2 that it was reached by two paths and
            // offered twice.
            ASSERT_EQ(std::ranges::count(offers, Vexo::ToUtf8(word), &TOffers::value_type::first), 1)
                << Vexo::ToUtf8(slip);
            ASSERT_TRUE(std::ranges::is_sorted(offers, {}, &TOffers::value_type::second))
                << Vexo::ToUtf8(slip);

            // Stems with endings are just another way to store the same words.
            const TOffers inflected = Suggest(withModel, slip, SingleWordsByPrice | NoMisprints);
            // Sets of pairs compare texts and prices together but ignore order, which may differ
            // among offers of one price.
            ASSERT_EQ(std::set(inflected.begin(), inflected.end()), std::set(offers.begin(), offers.end()))
                << Vexo::ToUtf8(slip);
        }
    }
}

TEST(SuggestWords, EachKindOfEditHasItsPrice)
{
    const CTestLanguage language(MakeWordList(std::array{u"table", u"letter", u"phone", u"mississippi"}));
    // Some prices are sums. "rable" and "mable" cost twice what "tabke" (20) and "tabze" (40) do,
    // because the first letter is the wrong one. "TEBLE" is 15 for the vowel and 5 for the
    // capitals. In "messesseppe" the first "e" for "i" costs 15 and the same slip three times more
    // costs 4 each: 15 + 3 × 4 = 27.
    const std::tuple<std::u16string_view, std::string, int> cases[] = {
        {u"table", "table", 0},   {u"Table", "Table", 5},    {u"teble", "table", 15},
        {u"tabke", "table", 20},  {u"tabze", "table", 40},   {u"tabue", "table", 60},
        {u"táble", "table", 5},   {u"rable", "table", 40},   {u"mable", "table", 80},
        {u"tale", "table", 25},   {u"tabl", "table", 30},    {u"able", "table", 60},
        {u"leter", "letter", 4},  {u"tablllle", "table", 4}, {u"tabxle", "table", 30},
        {u"tables", "table", 10}, {u"tablex", "table", 50},  {u"xtable", "table", 100},
        {u"tabel", "table", 20},  {u"tblea", "table", 35},   {u"fone", "phone", 5},
        {u"tazze", "table", 130}, {u"TEBLE", "TABLE", 20},   {u"messesseppe", "mississippi", 27},
    };
    for (const auto& [word, text, price] : cases) {
        EXPECT_THAT(Suggest(language, word, SingleWordsByPrice), ElementsAre(Pair(text, price)))
            << Vexo::ToUtf8(word);
    }
    // Nothing at all, an input with three wrong letters in a row, and one of 3 + 77 + 1 = 81
    // letters; the four "l" of "tablllle" above still lead to "table" at 4.
    for (const std::u16string& hopeless :
         {std::u16string(), std::u16string(u"tzzze"), u"tab" + std::u16string(77, u'l') + u"e"}) {
        EXPECT_THAT(Suggest(language, hopeless), IsEmpty()) << hopeless.size();
    }
    // An accent on the same letter passes as similar, but "e" for "a" does not, though it costs
    // just 15.
    EXPECT_THAT(Suggest(language, u"táble", SimilarLettersOnly), SizeIs(1));
    EXPECT_THAT(Suggest(language, u"teble", SimilarLettersOnly), IsEmpty());
}

// Capitals are matched through substitutions, so they are what a doubled letter of the word is compared with.
TEST(SuggestWords, ADoubledCapitalAfterTwoEditsGoesAsARepeatedLetter)
{
    const CTestLanguage language(MakeWordList(std::array{u"FF", u"GG"}));
    const std::pair<std::u16string_view, int> cases[] = {{u"AFF", 214}, {u"HHFF", 118}, {u"AGG", 214}};
    for (const auto& [word, price] : cases) {
        // The last two letters of each input are the listed word, so they serve as the expected
        // text.
        EXPECT_THAT(Suggest(language, word, SingleWordsByPrice),
                    Contains(Pair(Vexo::ToUtf8(word.substr(word.size() - 2)), price)))
            << Vexo::ToUtf8(word);
    }
}

TEST(SuggestWords, AProfileChangesPricesAndOnRequestAddsItsOwnEdits)
{
    CSuggestProfile profile;
    profile.SetPenalty(TSuggestPenalty::SwapAdjacent, 7);
    profile.SetLetterPairPenalty(u'a', u'e', 2);
    // The first text is what the word has, the second what is typed for it: "nxyzyx" is read as
    // "n" + "ight" at 256.
    profile.AddReplacement({u"ight", u"xyzyx", 256});
    profile.AddReplacement({u"", u"x", 1});
    auto file = MakeWordList(std::array{u"table", u"night", u"nig"});
    file.SetSuggestProfile(profile);
    const CTestLanguage language(file);

    EXPECT_THAT(Suggest(language, u"tabel"), ElementsAre(Pair("table", 7)));
    // The swap price holds without a flag, but the letter pair does not: "e" for "a" stays at 15
    // until UseProfile brings it down to 2.
    EXPECT_THAT(Suggest(language, u"teble"), ElementsAre(Pair("table", 15)));
    EXPECT_THAT(Suggest(language, u"teble", UseProfile), ElementsAre(Pair("table", 2)));
    EXPECT_THAT(Suggest(language, u"nxyzyx"), IsEmpty());
    EXPECT_THAT(Suggest(language, u"nxyzyx", UseProfile), ElementsAre(Pair("night", 256)));
}

TEST(SuggestWords, ATextComesOnceAndTheWordItselfCanBeLeftOut)
{
    const CTestLanguage language(MakeWordList(std::array{u"cat", u"coat", u"tatt"}));
    // Dropping either "a" gives "cat", yet it is offered once. The price of "tatt" is left open,
    // as just its place matters here.
    EXPECT_THAT(Suggest(language, u"caat"), ElementsAre(Pair("cat", 4), Pair("coat", 15), Key("tatt")));
    EXPECT_THAT(Suggest(language, u"tatt", ExcludeInputWord), Not(Contains(Key("tatt"))));
    EXPECT_THAT(Suggest(language, u"caat", {}, 1), ElementsAre(Key("cat")));
}

TEST(SuggestWords, OffersInflectedFormsUserWordsCompoundsAndSplits)
{
    TestKit::CCompilerOptions options;
    // "city" shares no spelling with "teh", so it can come from the misprint list alone; with
    // NoMisprints it must vanish.
    options.misprints = {{u"teh", u"city"}};
    options.extendModel = [](TestKit::CModelWriter& model) {
        model.AddCompositeRule({.name = u"s", .linkingLetter = u's'});
    };
    // A stem marked this way is still a word of the lexicon but is not offered, even when the
    // input spells it exactly.
    options.adjustLexeme = [](std::u16string_view lemma, CStemAttributes& stem) {
        stem.isSuggestible = lemma != u"damn";
    };
    const CTestLanguage language(English,
                                 {{u"city", u"city", Singular},
                                  {u"city", u"cities", Plural},
                                  {u"work", u"work", Singular},
                                  {u"time", u"time", Singular},
                                  {u"Paris", u"Paris", Singular},
                                  {u"damn", u"damn", Singular},
                                  {u"dame", u"dame", Singular}},
                                 options);
    CWordListIterator userWords({CUserWord{u"blorf"}});
    language->AddWords(userWords, TConversionOption::AsWritten);

    // The linking "s" belongs to the compound: "workstime" costs 0 as typed, and 20 when the input
    // lacks the "s".
    const std::tuple<std::u16string_view, TSuggestFlags, std::string, int> cases[] = {
        {u"citeis", {}, "cities", 20},      {u"blorff", {}, "blorf", 4},
        {u"paris", {}, "Paris", 5},         {u"teh", {}, "city", 8},
        {u"worktime", {}, "work time", 20}, {u"worktime", NoWordSplits, "workstime", 20},
        {u"workstime", {}, "workstime", 0}, {u"damn", {}, "dame", 60},
    };
    for (const auto& [word, flags, text, price] : cases) {
        EXPECT_THAT(Suggest(language, word, flags), Contains(Pair(text, price))) << Vexo::ToUtf8(word);
    }
    // With both edits spent on the first part, a part still follows where the word has the linking letter.
    EXPECT_THAT(Suggest(language, u"wxrkxstime", NoWordSplits), Contains(Key("workstime")));
    // With splits and compounds both ruled out, no single word is near enough, which shows that
    // the offers above came from those two.
    EXPECT_THAT(Suggest(language, u"worktime", {NoWordSplits, NoCompounds}), IsEmpty());
    EXPECT_THAT(Suggest(language, u"teh", NoMisprints), Not(Contains(Key("city"))));
    EXPECT_THAT(Suggest(language, u"damn"), Not(Contains(Key("damn"))));
}

TEST(SuggestWords, ACompoundOfFiveOrMorePartsMayHaveOneShortPart)
{
    TestKit::CCompilerOptions options;
    options.joinsNouns = true;
    const CTestLanguage language(English,
                                 {{u"work", u"work", Singular},
                                  {u"time", u"time", Singular},
                                  {u"cat", u"cat", Singular},
                                  {u"catnap", u"catnap", Singular}},
                                 options);
    // Each input has five parts, and "cat" is the short one. It may stand last or in the middle,
    // but twice is too often. In the fourth, "catnap" is a part of six letters, so the later "cat"
    // is still the one short part.
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"worktimeworktimecat", true},
        {u"worktimecatworktime", true},
        {u"worktimeworkcatcat", false},
        {u"catnaptimeworkcattime", true},
    };
    for (const auto& [word, isAccepted] : cases) {
        const std::string text = Vexo::ToUtf8(word);
        // An accepted compound must cost 0, while a rejected one must be absent at any price.
        const Matcher<TOffers> offered = Contains(Pair(text, 0));
        EXPECT_THAT(Suggest(language, word, NoWordSplits), isAccepted ? offered : Not(Contains(Key(text))))
            << text;
    }
    // With both edits spent on the first part, the next part may still touch it.
    EXPECT_THAT(Suggest(language, u"wxrkxtime", NoWordSplits), Contains(Key("worktime")));
}

TEST(SuggestWords, KoreanIsCorrectedInJamoAndChineseNotAtAll)
{
    const CTestLanguage korean(Korean, {{u"학교", u"학교", Singular}});
    // The input lacks the final consonant of its first syllable. As syllables a whole letter
    // differs; in jamo a single one is missing.
    EXPECT_THAT(Suggest(korean, u"하교"), ElementsAre(Key("학교")));
    EXPECT_THAT(Suggest(korean, std::u16string(80, u'닭')), IsEmpty());
    // The input is itself in the lexicon, and still nothing is offered.
    EXPECT_THAT(Suggest(CTestLanguage(ChinesePRC, {{u"学校", u"学校", Singular}}), u"学校"), IsEmpty());
}

// Without the limit this search would outlast the test's own time-out many times over.
TEST(SuggestWords, ATimeLimitEndsAnEndlessSearch)
{
    TestKit::CCompilerOptions options;
    options.joinsNouns = true;
    options.nounLinkingLetters = u"ab";
    TestKit::CLexicon lexicon;
    for (const std::u16string_view noun : {u"aba", u"bab", u"abab", u"baba", u"ababa", u"babab"}) {
        lexicon.Add({noun, noun, Singular});
    }
    // The nouns overlap and "a" and "b" may also link them, so the 76 letters can be cut in a
    // great many ways. The tail "zyxw" fits none of the nouns, so those cuts do not end in a cheap
    // match.
    std::u16string word;
    while (word.size() < 76) {
        word += u"ab";
    }
    TStringArray suggestions;
    CTestLanguage(German, lexicon, options)
        ->SuggestWordsWithTimeLimit(word + u"zyxw", {}, 10, suggestions, nullptr, 50);
    EXPECT_TRUE(suggestions.IsEmpty());
}

TEST(SuggestWords, ConcurrentCallsEqualSerialOnes)
{
    const CRandomLexicon random(60);
    const auto suggestAll = [](const CTestLanguage& language) {
        std::vector<TOffers> all;
        for (const std::u16string& text : CRandomLexicon::AllTexts(2)) {
            all.push_back(Suggest(language, text + u"dabca", {}, 5));
        }
        return all;
    };
    // The expected offers come from a language of their own, so that the shared one is still
    // unused when the threads start.
    const auto expected = suggestAll(CTestLanguage(English, random.lexicon));
    // A fresh language, so that the threads race to build what it makes on first use.
    const CTestLanguage shared(English, random.lexicon);
    // Declared after everything the threads refer to, so the jthreads are joined before any of it
    // is destroyed.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] { EXPECT_EQ(suggestAll(shared), expected); });
    }
}

TEST(SuggestByWordForms, OffersOnlyTheFormsThatCouldBeStoredAndLeavesNoFile)
{
    const CTestFolder temporary;
    // Points temporary files of the whole process to an empty folder, where whatever the call
    // leaves behind can be counted. The variable is removed right after the call, so that later
    // tests do not get a deleted folder.
    setenv("TMPDIR", Vexo::ToUtf8(temporary.Path()).c_str(), /*overwrite=*/1);
    const Vexo::CPtr<IEngine> engine = Vexo::MakePtr<CMorphoSession>();
    Vexo::CMap<Vexo::CUnicodeString, int> offers;
    // An entry from before the call; the size of 1 below shows that it was cleared. It also shows
    // that the form of 81 letters is not offered and does not keep "table" from being found.
    offers.Add(u"stale", 0);
    engine->SuggestByWordForms(English, u"tabel", {u"table", std::u16string(81, u'a'), u"chair"}, offers);
    unsetenv("TMPDIR");

    EXPECT_EQ(offers.Size(), 1);
    EXPECT_TRUE(offers.Has(u"table"));
    // The engine is still alive here, so the files must be gone when the call returns, not when
    // the session ends.
    EXPECT_EQ(temporary.CountEntries(), 0);
}

} // namespace
} // namespace Morphology
