/*
 * Checks that a trigram section is read bit by bit as laid out, is refused when damaged, and
 * judges whole words. The section consists of a header, a map from 16-bit letters to small letter
 * numbers, and three bit tables per archive. The first two tests write or damage these bytes by
 * hand, while the last lets CTrigramWriter build them.
 */
#include "language/file/TrigramArchiveSet.h"

#include "base/Identifiers.h"
#include "testkit/TrigramWriter.h"
#include "tests/support/Errors.h"

using namespace Morphology;
using enum TTrigramTable;

namespace {

constexpr std::u16string_view Path = u"fr.kyz";

/// Two letters: "b" is 1 and "x" beyond the count; all others are 0. Each table takes one byte.
TestKit::CByteWriter HandWrittenSection()
{
    // Nine header numbers of four bytes make 36, and one byte per char16_t value makes 65536, so
    // the tables start at 65572.
    TestKit::CByteWriter section(36 + 65536);
    const uint32_t header[] = {0x54414953, 4, 0, 2, 2, 36, 65572, 4, 65571};
    for (int i = 0; i < std::ssize(header); i++) {
        section.Set<uint32_t>(4 * i, header[i]);
    }
    section.Set<uint8_t>(36 + 'b', 1).Set<uint8_t>(36 + 'x', 2);
    // Two letters give 8 trigrams, one bit each, numbered first * 4 + second * 2 + third. "aab" is
    // 1, the bit set in 0x02, and "bba" is 6, the bit set in 0x40. Archive 0 has its Start, Inner
    // and End tables first; archive 1 follows with "baa", number 4, set in 0x10.
    for (const uint8_t table : {0x02, 0xFF, 0x40, 0x10, 0x00, 0x00}) {
        section.Append<uint8_t>(table);
    }
    return section;
}

} // namespace

TEST(TrigramArchiveSet, ReadsHandWrittenTables)
{
    const auto section = HandWrittenSection();
    const CTrigramArchiveSet trigrams(section.Bytes(), Path);
    const std::tuple<int, TTrigramTable, std::u16string_view, bool> cases[] = {
        {0, Start, u"aab", true},  {0, Start, u"baa", false}, {0, End, u"bba", true},
        {0, Inner, u"bab", true},  {0, Inner, u"aax", false}, {1, Start, u"baa", true},
        {1, Start, u"aab", false},
    };
    for (const auto& [archive, table, trigram, isKnown] : cases) {
        EXPECT_EQ(trigrams.GetArchive(archive).HasTrigram(table, trigram), isKnown) << Vexo::ToUtf8(trigram);
    }
    EXPECT_INTERNAL_ERROR(trigrams.GetArchive(2));
    EXPECT_INTERNAL_ERROR(trigrams.GetArchive(-1));
    EXPECT_INTERNAL_ERROR(trigrams.GetArchive(0).HasTrigram(TTrigramTable{3}, u"aaa"));
}

TEST(TrigramArchiveSet, RefusesASectionThatDoesNotHoldItsTables)
{
    // The whole section has 65578 bytes. A letter map at 43 would end at 65579, and tables at
    // 65576 would find two bytes where three are needed.
    const std::pair<int, uint32_t> damages[] = {{0, 0},  {4, 3},   {12, 0},     {12, 3}, {12, 0x7FFFFFFF},
                                                {16, 3}, {20, 43}, {24, 65576}, {28, 5}, {32, 0xFFFFFFFF}};
    for (const auto& [offset, value] : damages) {
        auto section = HandWrittenSection();
        section.Set<uint32_t>(offset, value);
        EXPECT_CHECK_ERROR((CTrigramArchiveSet{section.Bytes(), Path}), ERR_LC_INVALID_TRIGRAM_FILE)
            << offset;
    }
    // Twenty bytes do not even hold the header of 36, and the error has to name the file.
    EXPECT_EQ(RaisedErrorWithFile([] { CTrigramArchiveSet{TestKit::TBytes(20), Path}; }),
              "ERR_LC_INVALID_TRIGRAM_FILE(fr.kyz)");
}

TEST(TrigramArchiveSet, AWordNeedsItsStartItsEndAndEveryInnerTrigram)
{
    TestKit::CTrigramWriter writer;
    writer.AddWord(u"abcd", 1);
    writer.AddWord(u"x", 2);
    for (const auto* trigram : {u"\uFFFDbc", u"bc\uFFFD", u"ab\uFFFD"}) {
        writer.AddTrigram(Inner, trigram);
    }
    // "bcd" is now a start in archive 1 and also the end of "abcd" there, yet the word "bcd" must
    // still fail: start and end do not make up for a lacking inner trigram.
    writer.AddTrigram(Start, u"bcd", 1);
    const auto section = writer.Build();
    const CTrigramArchiveSet trigrams(section, Path);
    const std::tuple<std::u16string_view, int, bool> cases[] = {
        {u"", 2, true},   {u"abcd", 0, true}, {u"abcd", 1, true}, {u"abcd", 2, false}, {u"x", 0, true},
        {u"y", 0, false}, {u"ab", 0, true},   {u"abc", 0, false}, {u"bcd", 0, false},  {u"bcd", 1, false},
    };
    for (const auto& [word, archive, passes] : cases) {
        EXPECT_EQ(trigrams.GetArchive(archive).CheckWord(word), passes) << Vexo::ToUtf8(word) << archive;
    }
}
