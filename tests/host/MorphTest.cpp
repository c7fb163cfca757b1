/*
 * Runs the example host as a separate process and compares its exit status, output and errors.
 * Each test has its own folder, which is the program's current folder and holds its user
 * dictionaries, its cache and the captured streams. Tests that pass `--data .` also make the
 * program read its standard dictionaries from there. Since each run is a new process, what one run
 * adds reaches the next through that folder.
 */
#include "tests/host/Morph.h"
#include "vexo/io/File.h"

#include "testkit/compiler/LanguageCompiler.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <thread>

using testing::HasSubstr;

namespace {

TEST(Morph, AnswersEachCommandInTabSeparatedLines)
{
    const CTestFolder folder;
    // With a dictionary this small, each answer below can be worked out from three entries.
    TestKit::WriteLanguage(folder.Path(), Ulmar::Languages::English,
                           {{u"cat", u"cat", u"PartOfSpeech=Noun|Number=Singular"},
                            {u"cat", u"cats", u"PartOfSpeech=Noun|Number=Plural"},
                            {u"Zoë", u"Zoë", u"PartOfSpeech=Noun|Number=Singular"}});
    const auto run = [&](const std::string& arguments, std::string_view input = {}) {
        const CMorphResult result = RunMorph(folder, "--data . English " + arguments, input);
        EXPECT_EQ(result.status, 0) << result.errors;
        return result.output;
    };
    // The word is echoed as typed, though it was found as `cats`. A word without a reading is an
    // answer and not a failure, so the status stays 0.
    EXPECT_EQ(run("analyse Cats dogs"), "Cats\tcat\tNoun, Plural\ndogs\tno reading\n");
    // `cats` is in the dictionary, but as a form of `cat`, and `forms` starts from a lemma.
    EXPECT_EQ(run("forms cat cats"),
              "cat\tcat\tNoun, Singular\ncat\tcats\tNoun, Plural\ncats\tnot a lemma\n");
    // Without words among the arguments they come from the input, one to a line. The carriage
    // return is dropped and the empty line gives no answer, so four lines make three answers.
    // `zoë` differs from a known word in case alone.
    EXPECT_EQ(run("check", "Zoë\r\n\nzoë\ndogs"), "Zoë\tknown\nzoë\tcase\ndogs\tunknown\n");
    // If the mark were kept as part of the first word, `cats` would be unknown.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    EXPECT_EQ(run("check", byteOrderMark + "cats"), "cats\tknown\n");
    // The word asked about is a plural, and its hyphenated parts are separate entries. The table
    // still starts from the singular and inflects the last part.
    EXPECT_THAT(run("paradigm Zoë-cats"), HasSubstr("<td>Zoë-cat</td><td>Zoë-cats</td>"));
    EXPECT_EQ(run("paradigm", "dogs\n"), "dogs\tno paradigm\n");
    EXPECT_THAT(run("guess bats"), HasSubstr("bats\tbat\tNoun, Plural\n"));
    // The hyphen counts as a part of its own between the two joints.
    EXPECT_EQ(run("split cat-cats cats"), "cat-cats\tcat+-+cats\ncats\tnot a compound\n");
    // Pins the order of the first two suggestions, `cats` before `cat`, and leaves open what
    // follows.
    EXPECT_THAT(run("suggest xxxxxx catts"), testing::StartsWith("xxxxxx\tno suggestion\ncatts\tcats\tcat"));
    // The single quotes keep the shell from expanding the brackets as file patterns. The first
    // pattern allows 3 × 2 = 6 spellings, of which the dictionary has `Cat` and `cat`.
    EXPECT_EQ(run("recognise '[cCl][ao]t' '[dl]og'"), "[cCl][ao]t\tCat\n[cCl][ao]t\tcat\n[dl]og\tno word\n");
}

TEST(Morph, ShowsTheJointsOfACompoundWithItsLinkingLetterAndEachBracketing)
{
    const CTestFolder folder;
    const CMorphResult result = RunMorph(folder, "German split Haustürschlüssel Arbeitszeit Haustür");
    EXPECT_EQ(result.status, 0) << result.errors;
    // Three parts can be bracketed in two ways, so the first word takes two lines. In
    // `Arbeitszeit` the linking `s` stands between joints as a separate part.
    EXPECT_EQ(result.output, "Haustürschlüssel\t(Haus+Tür)+Schlüssel\n"
                             "Haustürschlüssel\tHaus+(Tür+Schlüssel)\n"
                             "Arbeitszeit\tArbeit+s+Zeit\n"
                             "Haustür\tHaus+Tür\n");
}

TEST(Morph, GivesTheFormsOfACompoundWhoseLemmaTheWordIs)
{
    const CTestFolder folder;
    const CMorphResult result = RunMorph(folder, "German forms Haustür Haustüren");
    EXPECT_EQ(result.status, 0) << result.errors;
    // Two numbers times four cases make eight lines, though the texts are just two: forms that are
    // spelled alike are still listed for each case.
    EXPECT_EQ(result.output, "Haustür\tHaustür\tNoun, Feminine, Singular, Nominative\n"
                             "Haustür\tHaustür\tNoun, Feminine, Singular, Genitive\n"
                             "Haustür\tHaustür\tNoun, Feminine, Singular, Dative\n"
                             "Haustür\tHaustür\tNoun, Feminine, Singular, Accusative\n"
                             "Haustür\tHaustüren\tNoun, Feminine, Plural, Nominative\n"
                             "Haustür\tHaustüren\tNoun, Feminine, Plural, Genitive\n"
                             "Haustür\tHaustüren\tNoun, Feminine, Plural, Dative\n"
                             "Haustür\tHaustüren\tNoun, Feminine, Plural, Accusative\n"
                             "Haustüren\tnot a lemma\n");
}

TEST(Morph, ShowsAGuessOfSeveralParadigmsOnce)
{
    const CTestFolder folder;
    const CMorphResult result = RunMorph(folder, "English guess blorfed");
    ASSERT_EQ(result.status, 0) << result.errors;
    std::vector<std::string> lines;
    std::istringstream output(result.output);
    for (std::string line; std::getline(output, line);) {
        lines.push_back(line);
    }
    EXPECT_THAT(lines, testing::Contains("blorfed\tblorf\tVerb, Finite, Past"));
    // A set drops repeated lines, so the sizes agree only if no line was printed twice.
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << result.output;
}

TEST(Morph, ItsHelpNamesEveryCommandAndTheExitStatuses)
{
    const CTestFolder folder;
    const CMorphResult help = RunMorph(folder, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    for (const std::string_view command : {"analyse", "forms", "paradigm", "check", "guess", "split",
                                           "suggest", "recognise", "add", "words"}) {
        // The line break and the two spaces tie the match to the start of an entry, so a command
        // that is merely mentioned in another's description does not count.
        EXPECT_THAT(help.output, testing::ContainsRegex("\n  " + std::string(command) + " +[a-z\"]"))
            << command;
    }
    EXPECT_THAT(help.output, HasSubstr("0 on success,\n1 when a question fails and 2 for wrong arguments"));
}

TEST(Morph, AddsWordsOnceTheDictionaryIsFree)
{
    const CTestFolder folder;
    // Shares the user dictionary with readers only, so the program can't write to it until `lock`
    // is closed.
    Vexo::CFile lock(folder.Path(u"English.kyq"), Vexo::TFileMode::ReadOrCreate, Vexo::TFileSharing::Readers);
    // Declared after `lock`, so it is destroyed, and thereby joined, before the file that it
    // closes.
    const std::jthread reader([&] {
        // Longer than one attempt to write can wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        lock.Close();
    });
    // The unusable word in the middle does not keep the one after it from being added.
    EXPECT_EQ(RunMorph(folder, "English add", "NATO\n.\nblorf\n").output,
              "NATO\tadded\n.\tunusable\nblorf\tadded\n");
    // The order is neither that of adding nor that of character codes, where `N` would come before
    // `b`.
    EXPECT_EQ(RunMorph(folder, "English words").output, "blorf\nNATO\n");
}

TEST(Morph, JoinsAnAddedWordByAHyphen)
{
    const CTestFolder folder;
    EXPECT_EQ(RunMorph(folder, "English add blorf").output, "blorf\tadded\n");
    // The added word may stand on either side of the hyphen, but `her-cat` shows that a hyphen
    // does not make every pair known.
    EXPECT_EQ(RunMorph(folder, "English check blorf-cats cat-blorf her-cat").output,
              "blorf-cats\tknown\ncat-blorf\tknown\nher-cat\tunknown\n");
}

// A library is looked for where the build put it, not in the folder that the program starts in.
TEST(Morph, LoadsNoLibraryFromTheCurrentFolder)
{
    const CTestFolder folder;
    for (const std::u16string_view library : {u"libz.so.1", u"libmorphology.so.5", u"libstdc++.so.6"}) {
        // A loader that searched the current folder would take these text files for the libraries
        // and fail to start the program.
        folder.Write(library, "not a library");
    }
    const CMorphResult result = RunMorph(folder, "English check cats");
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.output, "cats\tknown\n");
}

TEST(Morph, ExplainsAFailureInOneLine)
{
    const CTestFolder folder;
    folder.Write(u"German.kyz", std::string(1000, 'x'));
    folder.Write(u"Russian.kyx", "not a dictionary");
    const struct {
        std::string arguments;
        std::string_view input;
        int status;
        std::string explanation;
    } cases[] = {
        {"English", "", 2, "command"},
        {"--data", "", 2, "needs a folder"},
        {"--loud English check", "", 2, "--loud"},
        {"Elvish check", "", 2, "Elvish"},
        {"English recognise '[cl'", "", 1, "']'"},
        {"English sing", "", 2, "sing"},
        {"English words cat", "", 2, "takes no words"},
        {"English check \xFF", "", 2, "UTF-8"},
        {"English check", "\n\xC3\n", 1, "Line 2"},
        {"--data . English check cat", "", 1, "English"},
        {"--data . German check Hund", "", 1, "German.kyz"},
        {"Russian words", "", 1, "Russian.kyx"},
    };
    for (const auto& [arguments, input, status, explanation] : cases) {
        const CMorphResult result = RunMorph(folder, arguments, input);
        EXPECT_EQ(result.status, status) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        // The pattern has to match the whole text, so a second line of errors would fail.
        EXPECT_THAT(result.errors, testing::MatchesRegex("morph: [^\n]*\n"));
        EXPECT_THAT(result.errors, HasSubstr(explanation));
    }
}

} // namespace
