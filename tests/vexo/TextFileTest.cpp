/*
 * Writes and reads text files in several code pages and compares bytes and lines with tables of
 * expected results. CTestFolder supplies the files, and ReadLines collects what ReadTextLine
 * yields until it returns false. Later tests aim at the seams of the reader: lines longer than one
 * part, a line ending cut by a block, and paths that are no regular file.
 */
#include "vexo/io/text/TextFile.h"

#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <sys/stat.h>
#include <vector>

using namespace Vexo;
using namespace std::literals;

namespace {

using TLines = std::vector<CUnicodeString>;

// Doesn't ask IsLineCut, so a line longer than CTextFile::MaxLinePart would come back as several
// entries. The test for long lines has its own loop for that reason.
TLines ReadLines(std::u16string_view path, int codePage)
{
    CTextFile file(path, TTextFileMode::Read, codePage);
    TLines lines;
    for (CUnicodeString line; file.ReadTextLine(line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(TextFile, WritesAndReadsItsCodePage)
{
    const CTestFolder folder;
    // UTF-16 starts with the mark FF FE and UTF-8 with none. The lone surrogate D800 must survive
    // as it is, and the suffix sv keeps the zero bytes that would otherwise end the literal.
    const std::tuple<int, CUnicodeString, std::string_view> cases[] = {
        {1251, u"яa", "\xFF\x61\n"},
        {932, u"あ", "\x82\xA0\n"},
        {28592, u"ł", "\xB3\n"},
        {Utf8CodePage, u"я", "\xD1\x8F\n"},
        {Utf16CodePage, u"я\xD800", "\xFF\xFE\x4F\x04\x00\xD8\n\0"sv},
    };
    for (const auto& [codePage, line, bytes] : cases) {
        CTextFile file(folder.Path(u"a"), TTextFileMode::Write, codePage);
        file.WriteTextLine(line);
        // Closed by hand, since the object lives on while the bytes are compared and the file is
        // read again.
        file.Close();
        EXPECT_EQ(folder.Read(u"a"), bytes) << codePage;
        EXPECT_EQ(ReadLines(folder.Path(u"a"), codePage), TLines{line}) << codePage;
    }
}

TEST(TextFile, ReadsAnyLineEndingMarkOrDamage)
{
    const CTestFolder folder;
    // A mark at the start overrules the code page passed in: FE FF is read as big-endian UTF-16
    // even under 1252. A character cut off by the end of the file becomes U+FFFD, an empty file
    // has no lines, and the last line needs no ending.
    const std::tuple<int, std::string_view, TLines> cases[] = {
        {1252, "", {}},
        {1252, "a\r\nb\rc\n\nd", {u"a", u"b", u"c", u"", u"d"}},
        {1252, "\xFF\xFE\x4F\x04", {u"я"}},
        {1252, "\xFE\xFF\x04\x4F", {u"я"}},
        {Utf16CodePage, "\xEF\xBB\xBF\xD1\x8F", {u"я"}},
        {Utf16CodePage, "\x4F\x04\x4F", {u"я\uFFFD"}},
        {932, "a\x82", {u"a\uFFFD"}},
    };
    for (const auto& [codePage, bytes, lines] : cases) {
        EXPECT_EQ(ReadLines(folder.Write(u"a", bytes), codePage), lines);
    }
}

TEST(TextFile, NeverLosesALetterSilently)
{
    const CTestFolder folder;
    CTextFile file(folder.Path(u"a"), TTextFileMode::Write, 1252);
    // A real question mark must pass, though converters often use it as their substitute.
    EXPECT_TRUE(file.CanWrite(u"é€?"));
    // Some of these have a lookalike in 1252, such as "a" for "ā", which a lenient converter would
    // put in their place. They must be refused instead.
    for (const std::u16string_view text : {u"я", u"ā", u"Ａ", u"\u200B", u"\xD800"}) {
        EXPECT_FALSE(file.CanWrite(text)) << ToUtf8(text);
    }
    EXPECT_CHECK_ERROR(file.WriteTextLine(u"aя"), ERR_TEXT_OUTSIDE_CODE_PAGE);
}

TEST(CodePage, KnowsThePagesOfTheLanguages)
{
    for (const int codePage : {874, 932, 936, 949, 950, 1200, 1250, 1253, 1254, 1255, 1256, 1257, 1258}) {
        EXPECT_TRUE(IsValidCodePage(codePage)) << codePage;
    }
    for (const int codePage : {-1, 0, 7, 99999}) {
        EXPECT_FALSE(IsValidCodePage(codePage)) << codePage;
    }
}

TEST(TextFile, ReadsALongLineInPartsAndEveryLetterAcrossItsBlocks)
{
    // Runs of letters of one to four bytes, some far longer than a part, broken by every ending.
    const std::u16string_view letters[] = {u"a", u"é", u"€", u"😀"};
    // A CR is never followed by an empty line that ends in LF, which would read as a CR LF.
    const std::u16string_view endings[] = {u"\n", u"\r", u"\r\n"};
    constexpr size_t Part = CTextFile::MaxLinePart;
    // Counts of letters around the length of a part. The emoji takes two UTF-16 units, so a run of
    // Part letters already exceeds one part.
    const size_t runLengths[] = {0, 1, Part - 1, Part, 3 * Part + 7, 5};
    std::u16string text;
    TLines lines;
    // Six lengths times four letters make 24 lines, so each length is met with each starting
    // letter.
    for (size_t i = 0; i < std::size(runLengths) * std::size(letters); i++) {
        CUnicodeString line;
        for (size_t j = 0; j < runLengths[i % std::size(runLengths)]; j++) {
            // The letter changes after every third one, which mixes widths so that characters fall
            // across the edges of blocks and parts.
            line += letters[(i + j / 3) % std::size(letters)];
        }
        text += line;
        text += endings[i % std::size(endings)];
        lines.push_back(line);
    }
    const CTestFolder folder;
    for (const int codePage : {Utf8CodePage, Utf16CodePage}) {
        const std::optional<std::string> bytes = CCodePageConverter(codePage).Encode(text);
        ASSERT_TRUE(bytes.has_value());
        CTextFile file(folder.Write(u"a", *bytes), TTextFileMode::Read, codePage);
        TLines read;
        bool goesOn = false;
        // IsLineCut is asked after the part is stored and tells whether the next part continues
        // the same line.
        for (CUnicodeString part; file.ReadTextLine(part); goesOn = file.IsLineCut()) {
            ASSERT_LE(part.size(), Part);
            if (goesOn) {
                read.back() += part;
            } else {
                read.push_back(part);
            }
        }
        // The text ends with a line ending, so the last part must not be marked as cut.
        EXPECT_FALSE(goesOn);
        ASSERT_EQ(read.size(), lines.size()) << codePage;
        for (size_t i = 0; i < lines.size(); i++) {
            // Not the lines themselves, which are long.
            EXPECT_TRUE(read[i] == lines[i]) << codePage << ", line " << i << " of " << lines[i].size();
        }
    }
}

TEST(TextFile, ReadsACrLfThatTheEndOfABlockSplits)
{
    // The file is read in blocks of 64 KiB.
    constexpr size_t BlockSize = 64 * 1024;
    const CTestFolder folder;
    // 65535 letters and the CR fill the first block exactly, and the LF opens the second. A reader
    // that forgot the CR would report an empty line before "b".
    const std::string line(BlockSize - 1, 'a');
    EXPECT_EQ(ReadLines(folder.Write(u"a", line + "\r\nb"), Utf8CodePage), (TLines{FromUtf8(line), u"b"}));
}

TEST(TextFile, RefusesToReadWhatIsNoRegularFile)
{
    const CTestFolder folder;
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so both
    // must be refused up front or the test would hang.
    ASSERT_EQ(mkfifo(ToUtf8(folder.Path(u"pipe")).c_str(), 0600), 0);
    for (const CUnicodeString& path : {CUnicodeString(u"/dev/zero"), folder.Path(u"pipe")}) {
        EXPECT_FILE_ERROR(CTextFile(path, TTextFileMode::Read, Utf8CodePage), TFileCause::AccessDenied)
            << ToUtf8(path);
    }
}
