/*
 * Writes language files without and with trigram tables and checks what the checker answers from
 * each.
 */
#include "trigrams/TrigramChecker.h"

#include "base/Identifiers.h"
#include "testkit/LanguageFileWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/TemporaryFolder.h"

using namespace Morphology;
using Ulmar::Languages::English;

TEST(TrigramChecker, AnswersFromTheTablesOfTheFileAndRaisesWithout)
{
    const CTestFolder folder;
    TestKit::CLanguageFileWriter file(English);
    const auto without =
        Vexo::MakePtr<CLanguageData>(English, u"", folder.Write(u"without.kyz", file.Build()));
    EXPECT_FALSE(CTrigramChecker::HasTrigrams(*without));
    EXPECT_CHECK_ERROR(CTrigramChecker{*without}, ERR_LC_NO_TRIGRAMS);
    EXPECT_INTERNAL_ERROR(CTrigramChecker{*Vexo::MakePtr<CLanguageData>(English, u"", u"")});

    TestKit::CTrigramWriter trigrams;
    trigrams.AddWord(u"cat");
    trigrams.AddWord(u"go", 1);
    file.SetTrigrams(trigrams);
    const auto data = Vexo::MakePtr<CLanguageData>(English, u"", folder.Write(u"with.kyz", file.Build()));
    const CTrigramChecker checker(*data);
    EXPECT_TRUE(CTrigramChecker::HasTrigrams(*data));
    EXPECT_TRUE(checker.CheckWord(u"cat", 0));
    // Tables are kept apart by part of speech, so a word listed under 0 is not found under 1.
    EXPECT_FALSE(checker.CheckWord(u"cat", 1));
    // U+FFFD stands for the word boundary, so this is the trigram that closes "go".
    EXPECT_TRUE(checker.HasTrigram(u"go\uFFFD", TTrigramTable::Inner, 1));
    // The explicit length keeps the null character inside the view; a plain literal would end at
    // it.
    EXPECT_INTERNAL_ERROR(checker.HasTrigram({u"a\0b", 3}, TTrigramTable::Inner, 0));
}
