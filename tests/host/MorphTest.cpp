#include "tests/host/Morph.h"
#include "vexo/io/File.h"

#include "testkit/compiler/LanguageCompiler.h"

#include <gmock/gmock.h>

#include <thread>

using testing::HasSubstr;

namespace {

TEST(Morph, AnswersEachCommandInTabSeparatedLines)
{
    const CTestFolder folder;
    TestKit::WriteLanguage(folder.Path(), Ulmar::Languages::English,
                           {{u"cat", u"cat", u"PartOfSpeech=Noun|Number=Singular"},
                            {u"cat", u"cats", u"PartOfSpeech=Noun|Number=Plural"},
                            {u"Zoë", u"Zoë", u"PartOfSpeech=Noun|Number=Singular"}});
    const auto run = [&](const std::string& arguments, std::string_view input = {}) {
        const CMorphResult result = RunMorph(folder, "--data . English " + arguments, input);
        EXPECT_EQ(result.status, 0) << result.errors;
        return result.output;
    };
    EXPECT_EQ(run("analyse Cats dogs"), "Cats\tcat\tNoun, Plural\n");
    EXPECT_EQ(run("forms cat cats"), "cat\tcat\tNoun, Singular\ncat\tcats\tNoun, Plural\n");
    EXPECT_EQ(run("check", "Zoë\r\n\nzoë\ndogs"), "Zoë\tknown\nzoë\tcase\ndogs\tunknown\n");
    EXPECT_THAT(run("paradigm Zoë-cats"), HasSubstr("<td>Zoë-cat</td><td>Zoë-cats</td>"));
    EXPECT_THAT(run("guess bats"), HasSubstr("bats\tbat\tNoun, Plural\n"));
    EXPECT_EQ(run("split cat-cats cats"), "cat-cats\tcat+-+cats\n");
    EXPECT_THAT(run("suggest xxxxxx catts"), testing::StartsWith("xxxxxx\ncatts\tcats\tcat"));
    EXPECT_EQ(run("recognise '[cCl][ao]t' '[dl]og'"), "[cCl][ao]t\tCat\n[cCl][ao]t\tcat\n");
    EXPECT_THAT(RunMorph(folder, "--help").output, HasSubstr("analyse"));
}

TEST(Morph, AddsWordsOnceTheDictionaryIsFree)
{
    const CTestFolder folder;
    Vexo::CFile lock(folder.Path(u"English.kyq"), Vexo::TFileMode::ReadOrCreate, Vexo::TFileSharing::Readers);
    const std::jthread reader([&] {
        // Longer than one attempt to write can wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        lock.Close();
    });
    EXPECT_EQ(RunMorph(folder, "English add", "NATO\n.\nblorf\n").output,
              "NATO\tadded\n.\tunusable\nblorf\tadded\n");
    EXPECT_EQ(RunMorph(folder, "English words").output, "blorf\nNATO\n");
}

TEST(Morph, ExplainsAFailureInOneLine)
{
    const CTestFolder folder;
    folder.Write(u"German.kyz", std::string(1000, 'x'));
    const struct {
        std::string arguments;
        std::string_view input;
        std::string explanation;
    } cases[] = {
        {"English", "", "command"},
        {"--data", "", "needs a folder"},
        {"--loud English check", "", "--loud"},
        {"Elvish check", "", "Elvish"},
        {"English recognise '[cl'", "", "']'"},
        {"English sing", "", "sing"},
        {"English words cat", "", "takes no words"},
        {"English check \xFF", "", "UTF-8"},
        {"English check", "\n\xC3\n", "Line 2"},
        {"--data . English check cat", "", "English"},
        {"--data . German check Hund", "", "German.kyz"},
    };
    for (const auto& [arguments, input, explanation] : cases) {
        const CMorphResult result = RunMorph(folder, arguments, input);
        EXPECT_TRUE(result.status == 1 || result.status == 2) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_THAT(result.errors, testing::MatchesRegex("morph: [^\n]*\n"));
        EXPECT_THAT(result.errors, HasSubstr(explanation));
    }
}

} // namespace
