/*
 * Checks how word lists are read from text and written back. Reading cases give a text and the
 * entries expected from it, each in the form "word confidence". The writing test compares the
 * exact bytes on disk and then reads them with the same code page, so escaping and unescaping are
 * held to each other.
 */
#include "tests/support/Errors.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/userdict/WordLists.h"
#include "userdict/text/UserDictionaryTextFile.h"

#include <gmock/gmock.h>

using namespace Morphology;
using testing::ElementsAre;
using Vexo::TTextFileMode;

namespace {

// Has the single bytes E9 for é and A0 for a no-break space but none for ж, so a writer must
// escape some letters and not others.
constexpr int WesternCodePage = 1252;

TEST(UserDictionaryTextFile, ReadsListsAndFreeText)
{
    // With USE_CONFIDENCE on the first line, each line holds one word and a number, and a missing
    // or unreadable number gives 100. Otherwise the text is split into words, all with 100. A
    // space before the header makes it plain text. Escapes are decoded once, so %00250041 gives
    // %0041, and malformed ones or %0000 stay as written.
    const std::pair<std::string_view, TLines> cases[] = {
        {"", {}},
        {"DICTIONARY_PROPERTIES=USE_CONFIDENCE\r\ncat 57\r\n\r\n  dog \r\nnew%0020york abc\r\na,b  -3",
         {"cat 57", "dog 100", "new york 100", "a,b -3"}},
        {"DICTIONARY_PROPERTIES\ncat 57", {"cat 100", "57 100"}},
        {" DICTIONARY_PROPERTIES=USE_CONFIDENCE", {"DICTIONARY_PROPERTIES 100", "USE_CONFIDENCE 100"}},
        {"Hello, world!\n...\n\n«l'air—well-known»",
         {"Hello 100", "world 100", "l'air 100", "well-known 100"}},
        {"x%0025y %0041b %00e9 %00250041", {"x%y 100", "Ab 100", "é 100", "%0041 100"}},
        {"%0000 ab%41 %-041 %004", {"%0000 100", "ab%41 100", "%-041 100", "%004 100"}},
        {"·abc·def· ·", {"abc·def· 100"}},
    };
    const CTestFolder folder;
    for (const auto& [text, entries] : cases) {
        CUserDictionaryTextFile file(folder.Write(u"words", text), TTextFileMode::Read, Vexo::Utf8CodePage,
                                     Vexo::CUnicodeSet(u"·"));
        CUserWord first;
        EXPECT_EQ(file.GetNext(first), !entries.empty()) << text;
        // Listing resets the file first, so the entry taken above must come back as the first one.
        EXPECT_EQ(ListEntries(file), entries) << text;
    }
}

TEST(UserDictionaryTextFile, CutsALineTooLongToHoldOnlyWhereAWordEnds)
{
    // The longest piece of a line that is held at once. The free text is at least three pieces
    // long, so words lie across the borders between pieces, and one cut there would show up as two
    // wrong entries.
    constexpr size_t Part = Vexo::CTextFile::MaxLinePart;
    constexpr size_t LongestKeptWord = 80;
    TLines shortWords;
    std::string freeText;
    for (int i = 0; freeText.size() < 3 * Part; i++) {
        shortWords.push_back("w" + std::to_string(i) + " 100");
        freeText += "w" + std::to_string(i) + (i % 2 == 0 ? " " : ", ");
    }
    // Its end, too, must not come back as a word.
    const std::string tooLong(2 * Part + 3, 'x');
    shortWords.emplace_back("ok 100");
    const std::string withConfidences =
        "DICTIONARY_PROPERTIES=USE_CONFIDENCE\ncat 57\n" + tooLong + " 5\ndog 3";
    const std::pair<std::string, TLines> cases[] = {
        {freeText + tooLong + " ok\n", shortWords},
        {withConfidences, {"cat 57", "dog 3"}},
    };
    const CTestFolder folder;
    for (const auto& [text, entries] : cases) {
        CUserDictionaryTextFile file(folder.Write(u"words", text), TTextFileMode::Read, Vexo::Utf8CodePage,
                                     {});
        TLines kept;
        int rejected = 0;
        for (CUserWord word; file.GetNext(word);) {
            // Tells the overlong word from the others by length alone, as the exact length at
            // which it comes back is left open. It must come back once, not once per piece.
            if (word.word.size() > LongestKeptWord) {
                rejected++;
            } else {
                kept.push_back(Vexo::ToUtf8(word.word) + " " + std::to_string(word.confidence));
            }
        }
        EXPECT_EQ(kept, entries);
        EXPECT_EQ(rejected, 1);
    }
}

TEST(UserDictionaryTextFile, EscapesAllThatWouldNotBeReadBack)
{
    const CTestFolder folder;
    CUserDictionaryTextFile writer(folder.Path(u"words"), TTextFileMode::Write, WesternCodePage, {});
    writer.WriteWord(u"50% off", 80);
    // The emoji lies outside the 16-bit range, so it takes two escapes, one for each half of its
    // surrogate pair: D83D and DE00.
    writer.WriteWord(u"é\nж😀", 0);
    // The no-break space is escaped at the start of the word but stays a plain A0 byte at the end,
    // and both are read back.
    writer.WriteWord(u"\u00A0a\u00A0", 200);
    EXPECT_INTERNAL_ERROR(writer.Reset());
    writer.Close();
    EXPECT_EQ(folder.Read(u"words"), "DICTIONARY_PROPERTIES=USE_CONFIDENCE\n"
                                     "50%0025%0020off 80\n"
                                     "\xE9%000A%0436%D83D%DE00 0\n"
                                     "%00A0a\xA0 200\n");

    CUserDictionaryTextFile reader(folder.Path(u"words"), TTextFileMode::Read, WesternCodePage, {});
    EXPECT_INTERNAL_ERROR(reader.WriteWord(u"cat", 1));
    EXPECT_THAT(ListEntries(reader), ElementsAre("50% off 80", "é\nж😀 0", "\u00A0a\u00A0 200"));
}

} // namespace
