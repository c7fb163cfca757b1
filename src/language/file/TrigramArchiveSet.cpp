/*
 * Answers from bit tables, read in place, whether a trigram or a whole word fits a language. The
 * set checks the section once, on construction, and hands out light archives that hold views of
 * the shared letter map and of their own tables. A lookup maps three letters to small codes, joins
 * the codes into a bit number and tests that bit.
 */
#include "language/file/TrigramArchiveSet.h"

#include "base/Identifiers.h"

#include <algorithm>

namespace Morphology {

using namespace TrigramFormat;

namespace {

/// The tables of more letters would not fit a section, and their size would overflow.
constexpr int MaxLetterCount = 4096;

} // namespace

bool CTrigramArchive::HasTrigram(TTrigramTable table, std::u16string_view trigram) const
{
    Vexo::Assert(table <= TTrigramTable::End && trigram.size() == TrigramLength);
    return Has(table, trigram[0], trigram[1], trigram[2]);
}

// For "cat" the start and end tables are both asked for "cat", then the inner table for
// boundary-c-a, c-a-t and a-t-boundary. Words of one or two letters skip the first test, and an
// empty word passes.
bool CTrigramArchive::CheckWord(std::u16string_view word) const
{
    if (word.size() >= TrigramLength &&
        !(HasTrigram(TTrigramTable::Start, word.substr(0, TrigramLength)) &&
          HasTrigram(TTrigramTable::End, word.substr(word.size() - TrigramLength)))) {
        return false;
    }
    for (size_t i = 0; i < word.size(); i++) {
        const char16_t before = i > 0 ? word[i - 1] : TrigramBoundary;
        const char16_t after = i + 1 < word.size() ? word[i + 1] : TrigramBoundary;
        if (!Has(TTrigramTable::Inner, before, word[i], after)) {
            return false;
        }
    }
    return true;
}

bool CTrigramArchive::Has(TTrigramTable table, char16_t first, char16_t second, char16_t third) const
{
    const int a = letterMap[first];
    const int b = letterMap[second];
    const int c = letterMap[third];
    // A code at or above the letter count has no place in the tables. Without this test it would
    // land on the bit of another trigram.
    if (std::max({a, b, c}) >= letterCount) {
        return false;
    }
    // With 30 letters, the codes 1, 2 and 3 give (1 * 30 + 2) * 30 + 3 = 963, which is bit 3 of
    // byte 120 in the chosen table.
    const int64_t bit = BitNumber(letterCount, a, b, c);
    const uint8_t byte = tables[static_cast<int>(table) * TableSize(letterCount) + bit / BitsPerByte];
    return (byte >> bit % BitsPerByte & 1) != 0;
}

CTrigramArchiveSet::CTrigramArchiveSet(std::span<const std::byte> bytes, std::u16string_view path)
    : source(ERR_LC_INVALID_TRIGRAM_FILE, path),
      section(bytes, source),
      letterMap(section.Table<uint8_t>(section.Read<uint32_t>(LetterMapOffset), LetterMapSize)),
      letterCount(section.Read<int32_t>(LetterCountOffset)),
      archiveCount(section.Read<int32_t>(ArchiveCountOffset))
{
    section.Check(section.Read<uint32_t>(TagOffset) == Tag &&
                  section.Read<uint32_t>(VersionOffset) == Version);
    // Must precede GetTables, which derives the table size from this count.
    section.Check(letterCount >= 1 && letterCount <= MaxLetterCount);
    // The other archives lie in a row, so the last one vouches for them all.
    GetTables(0);
    if (archiveCount > 1) {
        GetTables(archiveCount - 1);
    }
}

CTrigramArchive CTrigramArchiveSet::GetArchive(int index) const
{
    Vexo::Assert(HasArchive(index));
    CTrigramArchive archive;
    archive.letterMap = letterMap;
    archive.tables = GetTables(index);
    archive.letterCount = letterCount;
    return archive;
}

CTableView<uint8_t> CTrigramArchiveSet::GetTables(int index) const
{
    // Archive 0 has an offset of its own. The others are counted from the base with their full
    // index, so with a base of 1000 and a stride of 500, archive 1 starts at 1500 and archive 2 at
    // 2000.
    const int64_t offset = index == 0 ? section.Read<uint32_t>(MainArchiveOffset)
                                      : section.Read<uint32_t>(ArchiveBaseOffset) +
                                            int64_t{index} * section.Read<uint32_t>(ArchiveStrideOffset);
    return section.Table<uint8_t>(offset, TrigramTableCount * TableSize(letterCount));
}

} // namespace Morphology
