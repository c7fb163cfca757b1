/*
 * Feeds misprint rules into a small English model and checks which corrections a word gets. One
 * helper prepares the word, runs the corrector and joins each text with the names of its grammar
 * value, if it has one. Rules read the word from its start or, when isForward is false, from its
 * end, and they count only for a language built after they were added to the file.
 */
#include "analysis/MisprintCorrector.h"
#include "tests/analysis/AnalysedLanguage.h"

namespace Morphology::AnalysisTest {
namespace {

TTexts Correct(const CAnalysedLanguage& language, std::u16string_view text)
{
    const CPreparedWord word = language.Word(text);
    // Both arrays start with a leftover entry, so the tests fail if the corrector adds to them
    // instead of starting afresh. They must come back equally long, as one index serves both.
    Vexo::CArray<Vexo::CUnicodeString> texts{u"stale"};
    Vexo::CArray<Vexo::CPtr<IGrammarValue>> values{nullptr};
    CMisprintCorrector(word).Correct(texts, &values);
    EXPECT_EQ(values.Size(), texts.Size());
    TTexts result;
    for (int i = 0; i < texts.Size(); i++) {
        result.push_back(ToUtf8(texts[i]) + (values[i] ? " " + ToUtf8(Names(*values[i])) : ""));
    }
    return result;
}

TEST(Misprints, AreCorrectedFromBothEndsInTheCaseOfTheWord)
{
    const CModelWriter model = MakeModel();
    CLanguageFileWriter file =
        MakeFile(model, {{u"photo", Cat}, {u"fota", Cat}, {u"city", City}, {u"cat", Cat}});
    file.AddMisprint(u"f", {.tailStart = 1, .replacement = u"ph"});
    // Only a forward correction may go unanalysed.
    file.AddMisprint(u"o", {.tailStart = 1, .isWholeWord = true, .isForward = false, .replacement = u"a"});
    // A backward rule is spelled from the end of the word: citys is read as sytic, letter 0 (s) is
    // kept, what lies before letter 2 becomes ei, and seitic turned round is cities.
    file.AddMisprint(u"sy", {.lastKeptLetter = 0, .tailStart = 2, .isForward = false, .replacement = u"ei"});
    file.AddMisprint(u"teh", {.tailStart = 3, .isWholeWord = true, .replacement = u"the"});
    file.AddMisprint(u"kat", {.tailStart = 1, .isWholeWord = true, .replacement = u"c"});
    // The letters stay and only the case and the value are new, so rome gives Rome while Rome
    // itself gives nothing.
    file.AddMisprint(u"rome", {.tailStart = 0,
                               .replacement = u"",
                               .grammarValue = model.Value(u"Noun Name"),
                               .caseMode = TCaseMode::FirstUpper});
    // These change nothing, leave nothing, or reach outside the word.
    file.AddMisprint(u"ta", {.tailStart = 0, .isForward = false, .replacement = u""});
    file.AddMisprint(u"x", {.tailStart = 1, .replacement = u""});
    file.AddMisprint(u"x", {.lastKeptLetter = 1, .tailStart = 1, .replacement = u"y"});
    file.AddMisprint(u"x", {.lastKeptLetter = -2, .tailStart = 1, .replacement = u"y"});
    file.AddMisprint(u"x", {.tailStart = 2, .replacement = u"y"});
    file.AddMisprint(u"x", {.tailStart = -1, .replacement = u"y"});
    const CAnalysedLanguage english(file);

    const std::pair<std::u16string_view, TTexts> cases[] = {
        {u"fotos", {"photos"}},
        // The forward pass comes first.
        {u"Foto", {"Photo", "Fota"}},
        {u"CITYS", {"CITIES"}},
        {u"fish", {}},
        {u"teh", {"the"}},
        {u"kat", {"cat"}},
        {u"kats", {}},
        {u"rome", {"Rome Noun Name"}},
        {u"Rome", {}},
        {u"cat", {}},
        {u"x", {}},
        {u"", {}},
    };
    for (const auto& [word, expected] : cases) {
        EXPECT_EQ(Correct(english, word), expected) << ToUtf8(word);
    }
}

TEST(Misprints, NeedAModelAndAWordOfAtMostFortyLetters)
{
    const std::u16string stem(39, u'a');
    CLanguageFileWriter file = MakeFile(MakeModel(), {{u"b" + stem, Cat}});
    EXPECT_THAT(Correct(CAnalysedLanguage(file), u"p" + stem), IsEmpty());

    // The p and 39 letters make 40, the longest word taken. With a final s it is 41 and gets
    // nothing, although the rule fits its beginning.
    file.AddMisprint(u"p", {.tailStart = 1, .replacement = u"b"});
    const CAnalysedLanguage english(file);
    EXPECT_THAT(Correct(english, u"p" + stem), ElementsAre("b" + ToUtf8(stem)));
    EXPECT_THAT(Correct(english, u"p" + stem + u"s"), IsEmpty());
}

} // namespace
} // namespace Morphology::AnalysisTest
