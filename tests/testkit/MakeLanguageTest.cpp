/*
 * Runs the make-language program through the shell in a temporary folder and checks its exit
 * status, its output, its error text and the files it leaves. The tests write their tables into
 * the folder first, then call RunMakeLanguage, which hands back all three results of the run
 * together.
 */
#include "language/LanguageData.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace {

using namespace Morphology;
using testing::HasSubstr;
using testing::MatchesRegex;

// Holds what one finished run left behind, with the two streams kept apart so that a test can tell
// a report from a complaint.
struct CRun {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs the program in `folder` with arguments as a shell reads them.
CRun RunMakeLanguage(const CTestFolder& folder, const std::string& arguments)
{
    // The paths are quoted but the arguments are not, so the shell splits them into words. Because
    // of the cd, relative names in the arguments refer to the test's folder, and the two
    // redirected streams become files there too.
    const std::string command = "cd '" + Vexo::ToUtf8(folder.Path()) + "' && '" MAKE_LANGUAGE_PATH "' " +
                                arguments + " >output 2>errors";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code has to be extracted before it
    // can be compared with 1 or 2.
    return {WEXITSTATUS(status), folder.Read(u"output"), folder.Read(u"errors")};
}

constexpr std::string_view Cats = "cat\tcat\tPartOfSpeech=Noun|Number=Singular\n"
                                  "cat\tcats\tPartOfSpeech=Noun|Number=Plural\n";

TEST(MakeLanguage, ReportsWhatItWroteAndWhatItLeftOut)
{
    const CTestFolder folder;
    folder.Write(u"table.tsv", std::string(Cats) + "scissor\tscissors\tPartOfSpeech=Noun|Number=Plural\n");

    const CRun run = RunMakeLanguage(folder, "English table.tsv out");
    // Leaving a lexeme out isn't a failure: the status stays 0, and the word is named among the
    // errors.
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output,
              "out/English.kyz: 1 lexemes, 2 forms, 2 paradigms, 2 endings; 1 lexemes left out\n");
    EXPECT_THAT(run.errors, MatchesRegex("make-language: scissor[^\n]*not among[^\n]*\n"));
}

TEST(MakeLanguage, WritesTheTrigramsWhereTheLettersAllowAndTheWordFormsOnRequest)
{
    const CTestFolder folder;
    folder.Write(u"table.tsv", Cats);
    const struct {
        std::string arguments;
        TLanguageId language;
        bool hasTrigrams;
        bool hasWordForms;
    } cases[] = {
        {"English table.tsv english", Ulmar::Languages::English, true, false},
        {"--word-forms English table.tsv words", Ulmar::Languages::English, true, true},
        {"Korean table.tsv korean", Ulmar::Languages::Korean, false, false},
    };
    // Each run writes to a folder of its own, so the English file with word forms doesn't replace
    // the one without.
    for (const auto& [arguments, language, hasTrigrams, hasWordForms] : cases) {
        const CRun run = RunMakeLanguage(folder, arguments);
        ASSERT_EQ(run.status, 0) << arguments << ": " << run.errors;
        // Leaving out the trigrams is the one thing reported here, so the error text must be empty
        // exactly when they were written.
        EXPECT_EQ(run.errors.empty(), hasTrigrams) << arguments << ": " << run.errors;
        if (!hasTrigrams) {
            EXPECT_EQ(run.errors,
                      "make-language: the trigrams are left out: the language has too many letters\n");
        }
        // The report starts with the path of the file and a colon, as in "english/English.kyz:
        // ...". That path is relative to the test's folder, so it is resolved against it before
        // the file is opened.
        const std::string name = run.output.substr(0, run.output.find(':'));
        const CLanguageData data(language, u"", folder.Path(Vexo::FromUtf8(name)));
        EXPECT_EQ(data.HasPart(TLanguageDataPart::Trigrams), hasTrigrams) << arguments;
        EXPECT_EQ(data.HasPart(TLanguageDataPart::WordFormIndex), hasWordForms) << arguments;
    }
}

TEST(MakeLanguage, ExplainsAFailureInOneLineAndWritesNothing)
{
    const CTestFolder folder;
    folder.Write(u"table.tsv", Cats);
    folder.Write(u"bad.tsv", std::string(Cats) + "cat\tcats\n");
    folder.Write(u"twice.tsv", std::string(Cats) + "cat\tcat\tPartOfSpeech=Noun|Case=Plural\n");
    // Status 2 stands for a command line that can't be understood, and 1 for a run that started
    // and failed. In the last case the target folder is the name of an existing file.
    const struct {
        std::string arguments;
        int status;
        std::string explanation;
    } cases[] = {
        {"", 2, "LANGUAGE TABLE FOLDER"},
        {"English table.tsv", 2, "LANGUAGE TABLE FOLDER"},
        {"English table.tsv out extra", 2, "LANGUAGE TABLE FOLDER"},
        {"--words English table.tsv out", 2, "no option --words"},
        {"Elvish table.tsv out", 1, "\"Elvish\""},
        {"English missing.tsv out", 1, "missing.tsv"},
        {"English bad.tsv out", 1, "bad.tsv, line 3"},
        {"English twice.tsv out", 1, "twice.tsv, line 3: the grammeme \"Plural\""},
        {"English table.tsv table.tsv", 1, "table.tsv"},
    };
    for (const auto& [arguments, status, explanation] : cases) {
        const CRun run = RunMakeLanguage(folder, arguments);
        EXPECT_EQ(run.status, status) << arguments;
        EXPECT_EQ(run.output, "") << arguments;
        // The pattern must match the whole text, so a second line or a missing newline fails.
        EXPECT_THAT(run.errors, MatchesRegex("make-language: [^\n]*\n")) << arguments;
        EXPECT_THAT(run.errors, HasSubstr(explanation)) << arguments;
    }
    // Each run overwrites the same two stream files, so nine runs add no more than those. An
    // output folder created before the failure would raise the count.
    EXPECT_EQ(folder.CountEntries(), 5) << "the three tables and the two files of the runs' output";
}

TEST(MakeLanguage, ExplainsItselfOnRequest)
{
    const CTestFolder folder;
    // Help that was asked for goes to the output with status 0, unlike the usage message for wrong
    // arguments.
    const CRun run = RunMakeLanguage(folder, "--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("Usage: make-language [--word-forms] LANGUAGE TABLE FOLDER"));
    EXPECT_EQ(run.errors, "");
}

} // namespace
