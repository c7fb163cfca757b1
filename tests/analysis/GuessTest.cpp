/*
 * Runs the guesser of a small English model over words its dictionary lacks and checks the lexemes
 * and forms that come back. Two helpers prepare the word and call a fresh lemmatizer, one for
 * candidate lexemes and one for forms, so a test can hold the two results against each other. The
 * tests go from properties that random words must keep, through a table of expected and refused
 * lexemes, to exact scores and their order.
 */
#include "analysis/guessing/PseudoLemmatizer.h"
#include "testkit/model/GuessScoreWriter.h"
#include "tests/analysis/AnalysedLanguage.h"
#include "tests/support/CompiledDictionary.h"

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;
using testing::Contains;
using testing::Not;

// The same flags prepare the word and steer the lemmatizer, so that both go by the same settings
// for case and accents.
TLexemeArray GuessLexemes(const CAnalysedLanguage& language, std::u16string_view text,
                          TAnalysisFlags flags = {}, int minStemLength = 0)
{
    TLexemeArray lexemes;
    CPseudoLemmatizer(language.Data(), flags, minStemLength)
        .GetParadigmCandidates(language.Word(text, flags), lexemes);
    return lexemes;
}

TFormArray GuessForms(const CAnalysedLanguage& language, std::u16string_view text, TAnalysisFlags flags = {})
{
    TFormArray forms;
    CPseudoLemmatizer(language.Data(), flags, 0).GetForms(language.Word(text, flags), forms);
    return forms;
}

// The cast drops the fraction toward zero, so qualities can be compared as whole numbers like
// those given to the score writer.
int ToCompact(double logQuality)
{
    return static_cast<int>(logQuality * CompactUnitsPerLogQuality);
}

TEST(Guesses, EveryLexemeGeneratesTheWordAndIsThatOfAGuessedForm)
{
    const CAnalysedLanguage english(MakeFile(MakeModel(), {{u"cat", Cat}}));
    std::mt19937 random(9);
    // The seed is fixed, so a failing word comes back on the next run. Odd rounds draw capitals
    // and hyphens, and StrictCase joins in on every other one of them (1, 5, 9), where case can
    // matter.
    for (int i = 0; i < 400; i++) {
        const std::u16string word = RandomText(random, i % 2 == 0 ? u"adeisy" : u"adesAES-", 1, 6);
        const TAnalysisFlags flags = i % 4 == 1 ? TAnalysisFlags{ExactAccents, StrictCase} : ExactAccents;
        SCOPED_TRACE(ToUtf8(word));
        const TLexemeArray lexemes = GuessLexemes(english, word, flags);
        ASSERT_FALSE(lexemes.IsEmpty());
        for (const auto& lexeme : lexemes) {
            TFormArray forms;
            lexeme->GetAllForms(forms);
            ASSERT_TRUE(std::any_of(forms.begin(), forms.end(), [&](const auto& form) {
                return form->GetText(TCaseType::Lower) == english.Word(word).GetLowerCase();
            }));
            for (const auto& form : forms) {
                ASSERT_TRUE(form->GetLexeme()->IsEqual(lexeme.Get()));
            }
        }
        for (const auto& form : GuessForms(english, word, flags)) {
            const auto own = form->GetLexeme();
            ASSERT_TRUE(std::any_of(lexemes.begin(), lexemes.end(),
                                    [&](const auto& lexeme) { return lexeme->IsEqual(own.Get()); }));
        }
    }
}

TEST(Guesses, FollowTheEndingsTheFlagsAndTheLetterCase)
{
    CModelWriter model = MakeModel();
    const int dozen =
        model.AddParadigm({.name = u"dozen", .value = u"Noun", .rules = {{{}, {{u"", u"Plural"}}}}});
    // Both guesses hang on the empty ending, which fits the end of any word. The first is in the
    // marked list, so blick gives blick/dozen only with AllowMarkedValues.
    model.AddGuess(u"", {dozen, 0}, TPseudoFormList::Marked);
    model.AddGuess(u"", {Go, 1, true});
    const CAnalysedLanguage english(MakeFile(model, {{u"cat", Cat}}));
    const std::tuple<std::u16string_view, TAnalysisFlags, std::string, bool> cases[] = {
        {u"blickies", {}, "blicky/city", true},
        {u"blicketh", {}, "blick/walk", false},
        {u"blicketh", AllowMarkedValues, "blick/walk", true},
        {u"blick", {}, "blick/dozen", false},
        {u"blick", AllowMarkedValues, "blick/dozen", true},
        {u"went", {}, "go/go", false},
        {u"Blick", {}, "blick/name", true},
        {u"Blick", StrictCase, "Blick/name", true},
        {u"blick", StrictCase, "blick/name", false},
        {u"BLICKS", StrictCase, "BLICK/cat", true},
        {u"bLicks", StrictCase, "bLick/cat", true},
        {u"blickS", StrictCase, "blick/cat", false},
        {u"bLen", StrictCase, "bLan/man", true},
        {u"bleN", StrictCase, "blaN/man", false},
    };
    for (const auto& [word, flags, lexeme, isGuessed] : cases) {
        const TTexts guesses = Describe(GuessLexemes(english, word, flags));
        // Counting rather than searching makes a lexeme that is guessed twice fail as well.
        EXPECT_EQ(std::count(guesses.begin(), guesses.end(), lexeme), isGuessed ? 1 : 0) << ToUtf8(word);
    }
    // From by to bies only the letter b stays, one short of the minimum of 2. The candidate is
    // refused then, but GuessNeedsStem lets it through.
    EXPECT_THAT(Describe(GuessLexemes(english, u"bies", {}, 2)), Not(Contains("by/city")));
    EXPECT_THAT(Describe(GuessLexemes(english, u"bies", GuessNeedsStem, 2)), Contains("by/city"));
    // A word of 81 letters gets no guess, nor does one that opens with a combining mark.
    EXPECT_TRUE(GuessForms(english, std::u16string(81, u'a')).IsEmpty());
    EXPECT_TRUE(GuessForms(english, u"\u064Eab").IsEmpty());
}

TEST(Guesses, AreRankedByTheirScores)
{
    const CModelWriter model = MakeModel();
    TestKit::CGuessScoreWriter scores;
    // The paradigms lie at least 1000 apart, so the small stem-end scores below cannot change
    // their order. They only settle which of the two Man readings comes first.
    const std::pair<int, int> paradigmScores[] = {{Cat, -1000}, {Sheep, -2000}, {Man, -3000}, {Walk, -40000}};
    for (const auto& [paradigm, score] : paradigmScores) {
        scores.SetParadigmScore(paradigm, score);
        scores.SetStemEndScore(paradigm, 0, u"", 0);
    }
    scores.SetStemEndScore(Man, 1, u"", -10);
    scores.SetStemEndScore(Man, 0, u"an", -50);
    scores.SetStemEndScore(Man, 0, u"en", -80);
    CLanguageFileWriter file = MakeFile(model, {{u"cat", Cat}});
    file.SetGuessScores(scores.Build(Go + 1, static_cast<int>(model.GetEndings().size())));
    const CAnalysedLanguage english(file);

    const TAnalysisFlags flags{RankGuesses, StrictCase};
    const TFormArray forms = GuessForms(english, u"belen", flags);
    const TTexts texts = Describe(forms);
    std::vector<std::pair<std::string, int>> ranking;
    for (int i = 0; i < forms.Size(); i++) {
        ranking.emplace_back(texts[i], ToCompact(forms[i]->GetVariantLogWeight(0)));
    }
    using testing::Pair;
    EXPECT_THAT(ranking,
                ElementsAre(Pair("belen: belen Noun Singular", -1000 + CatBaseQuality),
                            Pair("belen: belen Noun Singular", -2000),
                            Pair("belen: belen Noun Plural", -2300), Pair("belen: belan Noun Plural", -3010),
                            Pair("belen: balen Noun Plural", -3040),
                            Pair("belen: belen Verb Present", MinCompactQuality)));

    // Six forms come down to five lexemes, as the Singular and Plural of belen/sheep share one.
    const TLexemeArray lexemes = GuessLexemes(english, u"belen", flags);
    EXPECT_THAT(Describe(lexemes),
                ElementsAre("belen/cat", "belen/sheep", "belan/man", "balen/man", "belen/walk"));
    EXPECT_EQ(ToCompact(lexemes[2]->GetLogQuality()), -3010);
    EXPECT_EQ(forms[0]->GetLexeme()->GetLogQuality(), lexemes[0]->GetLogQuality());
    // Without RankGuesses the paradigm scores are not used, and even the first guess has
    // MinCompactQuality.
    EXPECT_EQ(ToCompact(GuessLexemes(english, u"belen")[0]->GetLogQuality()), MinCompactQuality);
}

} // namespace
} // namespace Morphology::AnalysisTest
