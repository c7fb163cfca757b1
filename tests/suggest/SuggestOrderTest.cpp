// What comes first, what is left out and when the search gives up, worked out by hand on small lexicons.
#include "tests/suggest/Suggestions.h"

#include <map>

namespace Morphology {
namespace {

using namespace testing;
using namespace Ulmar::Languages;
using enum TSuggestFlag;

constexpr std::u16string_view Singular = u"PartOfSpeech=Noun|Number=Singular";

TestKit::CLexicon MakeNouns(std::initializer_list<std::u16string_view> nouns)
{
    TestKit::CLexicon lexicon;
    for (const std::u16string_view noun : nouns) {
        lexicon.Add({noun, noun, Singular});
    }
    return lexicon;
}

std::vector<std::string> Texts(const TOffers& offers)
{
    std::vector<std::string> texts;
    for (const auto& [text, price] : offers) {
        texts.push_back(text);
    }
    return texts;
}

TestKit::CCompilerOptions JoiningNouns()
{
    TestKit::CCompilerOptions options;
    options.joinsNouns = true;
    return options;
}

// "teh" is a listed misprint of "the", and "tex" a word that hardly anyone writes.
TEST(SuggestWords, MisprintCorrectionsComeOnceBeforeDearerWordsAndRareWordsLast)
{
    TestKit::CCompilerOptions options;
    options.misprints = {{u"teh", u"the"}};
    options.adjustLexeme = [](std::u16string_view lemma, CStemAttributes& stem) {
        if (lemma == u"tex") {
            stem.frequency = CStemAttributes::NoFrequency;
        }
    };
    const CTestLanguage language(English, MakeNouns({u"the", u"ten", u"tex", u"tehxx", u"meh"}), options);

    // "the" is also two swapped letters away (20), "ten" a neighbouring key (20), "tehxx" two letters
    // added at the end (2 × 30). The rare "tex" costs more than three repeated letters, and so goes last.
    EXPECT_THAT(Suggest(language, u"teh"),
                ElementsAre(Pair("the", 8), Pair("ten", 20), Pair("tehxx", 60), Pair("tex", 40)));
    EXPECT_THAT(Suggest(language, u"teh", OrderByPrice),
                ElementsAre(Pair("the", 8), Pair("ten", 20), Pair("tex", 40), Pair("tehxx", 60)));
    // A first letter replaced (2 × 40) waits on a heap, which a misprint correction leaves unsearched.
    EXPECT_THAT(Suggest(language, u"teh", NoMisprints),
                UnorderedElementsAre(Pair("the", 20), Pair("ten", 20), Pair("tehxx", 60), Pair("meh", 80),
                                     Pair("tex", 40)));
    EXPECT_THAT(Texts(Suggest(language, u"teh", NoMisprints)), ElementsAre(_, _, _, _, "tex"));
}

// At one price, the word that is written more often comes first.
TEST(SuggestWords, OfWordsOfOnePriceTheMoreFrequentComesFirst)
{
    const std::map<std::u16string_view, int16_t> frequencies = {
        {u"ball", -4000}, {u"bell", -1000}, {u"bill", -3000}, {u"bull", -2000}};
    TestKit::CCompilerOptions options;
    options.adjustLexeme = [&](std::u16string_view lemma, CStemAttributes& stem) {
        stem.frequency = frequencies.at(lemma);
    };
    const CTestLanguage language(English, MakeNouns({u"ball", u"bell", u"bill", u"bull"}), options);
    // "x" for a vowel is a letter of the other class (60) in each of them.
    const auto byFrequency =
        ElementsAre(Pair("bell", 60), Pair("bull", 60), Pair("bill", 60), Pair("ball", 60));
    EXPECT_THAT(Suggest(language, u"bxll"), byFrequency);
    EXPECT_THAT(Suggest(language, u"bxll", OrderByPrice), byFrequency);

    // But a split still comes before a word of its price, however much more often the word is written.
    TestKit::CCompilerOptions rareParts;
    rareParts.adjustLexeme = [](std::u16string_view lemma, CStemAttributes& stem) {
        stem.frequency = lemma == u"wortkime" ? 0 : -20'000;
    };
    const CTestLanguage split(English, MakeNouns({u"work", u"time", u"wortkime"}), rareParts);
    EXPECT_THAT(Suggest(split, u"worktime", NoCompounds),
                ElementsAre(Pair("work time", 20), Pair("wortkime", 20)));
}

TEST(SuggestWords, FewerPartsComeFirstExceptThatGermanAllowsOneMore)
{
    const auto lexicon = MakeNouns({u"work", u"time", u"wortkime", u"workdime"});
    const CTestLanguage english(English, lexicon, JoiningNouns());
    // Two swapped letters (20) and a replaced one (40), then the compounds.
    EXPECT_THAT(
        Suggest(english, u"worktime", NoWordSplits),
        ElementsAre(Pair("wortkime", 20), Pair("workdime", 40), Pair("worktime", 0), Pair("work-time", 20)));
    // By price alone, of the two at 20 the one of fewer parts comes first.
    EXPECT_THAT(Texts(Suggest(english, u"worktime", {NoWordSplits, OrderByPrice})),
                ElementsAre("worktime", "wortkime", "work-time", "workdime"));

    const CTestLanguage german(German, lexicon, JoiningNouns());
    EXPECT_THAT(Texts(Suggest(german, u"worktime", NoWordSplits)), ElementsAre("worktime", _, _, "workdime"));

    // Three parts against one are too many even in German. The one part is "s" for its neighbour "w" (20) and
    // then "w" again (4).
    const CTestLanguage german3(German, MakeNouns({u"work", u"time", u"worktimeswork"}), JoiningNouns());
    EXPECT_THAT(Suggest(german3, u"worktimework", NoWordSplits),
                ElementsAre(Pair("worktimeswork", 24), Pair("worktimework", 0), _, _, _));
}

TEST(SuggestWords, SplitsNeedThreeLettersOnEachSideButNotAfterANegation)
{
    const CTestLanguage english(
        English, MakeNouns({u"work", u"time", u"wortkime", u"workdime", u"at", u"me"}), JoiningNouns());
    // At equal prices the split comes first.
    EXPECT_THAT(Suggest(english, u"worktime", NoCompounds),
                ElementsAre(Pair("work time", 20), Pair("wortkime", 20), Pair("workdime", 40)));
    EXPECT_THAT(Suggest(english, u"workxtime", NoCompounds), Contains(Pair("work time", 40)));
    EXPECT_THAT(Suggest(english, u"attime"), Not(Contains(Key("at time"))));
    EXPECT_THAT(Suggest(english, u"workme"), Not(Contains(Key("work me"))));

    TestKit::CLexicon russian;
    russian.Add({u"не", u"не", u"PartOfSpeech=Particle"});
    russian.Add({u"хорошо", u"хорошо", u"PartOfSpeech=Adverb"});
    russian.Add({u"на", u"на", u"PartOfSpeech=Particle"});
    russian.Add({u"дом", u"дом", Singular});
    const CTestLanguage language(Russian, russian);
    EXPECT_THAT(Suggest(language, u"нехорошо"), ElementsAre(Pair("не хорошо", 20)));
    EXPECT_THAT(Suggest(language, u"надом"), IsEmpty());
}

// Of two splits that cost the same and weigh the same, the first found is kept. A node lists the letters that
// only continue an ending first, then the others in descending order, and the states they lead to are stacked
// in that order, so the last listed is tried first: after "ca", "p" before "t", and the "o" of the stem "cao"
// before the "a" that ends "caa".
TEST(SuggestWords, OfTwoEqualSplitsTheFirstFoundIsKept)
{
    const CTestLanguage language(English, MakeNouns({u"cat", u"cap", u"dog"}));
    EXPECT_THAT(Suggest(language, u"caxdog", NoCompounds), ElementsAre(Pair("cap dog", 60)));

    TestKit::CLexicon lexicon;
    for (const std::u16string_view lemma : {u"ca", u"cao", u"dog"}) {
        const std::u16string plural = std::u16string(lemma) + u"a";
        lexicon.Add({lemma, lemma, Singular});
        lexicon.Add({lemma, plural, u"PartOfSpeech=Noun|Number=Plural"});
    }
    // "u" is as near to "a" as to "o".
    EXPECT_THAT(Suggest(CTestLanguage(English, lexicon), u"caudog", NoCompounds),
                ElementsAre(Pair("cao dog", 35)));
}

// Of two splits that cost the same, the one whose words are the more likely is kept, whichever is found
// first.
TEST(SuggestWords, OfTwoSplitsAtOnePriceTheOneOfLikelierWordsIsKept)
{
    for (const auto& [likely, kept, lost] :
         {std::tuple(u"cats", "cats dog", "cat sdog"), std::tuple(u"sdog", "cat sdog", "cats dog")}) {
        TestKit::CCompilerOptions options;
        options.adjustLexeme = [likely](std::u16string_view lemma, CStemAttributes& stem) {
            stem.frequency = lemma == likely ? 0 : -20'000;
        };
        const CTestLanguage language(English, MakeNouns({u"cat", u"cats", u"dog", u"sdog"}), options);
        const std::vector<std::string> texts = Texts(Suggest(language, u"catsdog", NoCompounds));
        EXPECT_THAT(texts, Contains(kept)) << kept;
        EXPECT_THAT(texts, Not(Contains(lost))) << kept;
    }
}

TEST(SuggestWords, CompoundsAreGivenUpFarAboveTheBestWordAndTriedByTheirNumberOfParts)
{
    const auto lexicon = MakeNouns({u"work", u"time", u"workdime", u"timeworks"});
    const CTestLanguage language(English, lexicon, JoiningNouns());
    // The compound costs 40 for its replaced letter, above 3 × (0 + 10).
    EXPECT_THAT(Suggest(language, u"workdime", NoWordSplits), Not(Contains(Key("worktime"))));
    EXPECT_THAT(Suggest(language, u"workdimx", NoWordSplits), Contains(Key("worktime")));
    // Compounds of two parts are all tried before any of three, however cheap.
    EXPECT_THAT(Suggest(language, u"worktimework", NoWordSplits, 1), ElementsAre(Pair("worktimeworks", 4)));
    EXPECT_THAT(Suggest(language, u"worktimework", NoWordSplits), Contains(Pair("worktimework", 0)));
}

TEST(SuggestWords, TheRightPartOfAGermanCompoundLosesItsCapital)
{
    const CTestLanguage language(German, MakeNouns({u"Haus", u"Tür"}), JoiningNouns());
    EXPECT_THAT(Suggest(language, u"haustür", NoWordSplits), Contains(Pair("Haustür", 0)));
    EXPECT_THAT(Suggest(language, u"haustuer", NoWordSplits), Contains(Pair("Haustür", 5)));
}

} // namespace
} // namespace Morphology
