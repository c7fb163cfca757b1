#pragma once

#include "base/ByteView.h"
#include "morphology/TrigramTable.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Morphology {

/// The layout of the trigram section; see docs/formats/language-data.md.
namespace TrigramFormat {

/// The bytes "SIAT".
constexpr uint32_t Tag = 0x54414953;
constexpr uint32_t Version = 4;

constexpr int TagOffset = 0;
constexpr int VersionOffset = 4;
constexpr int LetterCountOffset = 12;
constexpr int ArchiveCountOffset = 16;
constexpr int LetterMapOffset = 20;
constexpr int MainArchiveOffset = 24;
constexpr int ArchiveStrideOffset = 28;
constexpr int ArchiveBaseOffset = 32;
constexpr int HeaderSize = 36;

/// One byte for every code unit.
constexpr int LetterMapSize = 0x10000;
constexpr int BitsPerByte = 8;

/// The bytes of one of the three tables of an archive.
constexpr int64_t TableSize(int64_t letterCount)
{
    return (letterCount * letterCount * letterCount + BitsPerByte - 1) / BitsPerByte;
}

constexpr int64_t BitNumber(int64_t letterCount, int first, int second, int third)
{
    return (first * letterCount + second) * letterCount + third;
}

} // namespace TrigramFormat

/// The trigrams of all words, or of one part of speech. A view of its set, which threads may share.
class CTrigramArchive {
public:
    /// Takes three letters.
    bool HasTrigram(TTrigramTable table, std::u16string_view trigram) const;
    /// Whether every trigram of the word occurs where the word has it.
    bool CheckWord(std::u16string_view word) const;

private:
    friend class CTrigramArchiveSet;

    CTableView<uint8_t> letterMap;
    CTableView<uint8_t> tables;
    int letterCount = 0;

    bool Has(TTrigramTable table, char16_t first, char16_t second, char16_t third) const;
};

/// The letter trigrams of a language, read in place. Immutable, so threads may share it.
class CTrigramArchiveSet {
public:
    /// Raises `ERR_LC_INVALID_TRIGRAM_FILE` with the path of the file unless the section is sound. The bytes
    /// must outlive the set.
    CTrigramArchiveSet(std::span<const std::byte> bytes, std::u16string_view path);

    /// Whether `GetArchive` takes this index.
    bool HasArchive(int index) const { return index == 0 || (index > 0 && index < archiveCount); }
    /// 0 stands for all words, any other index for a part of speech. A missing one is an internal error.
    CTrigramArchive GetArchive(int index) const;

private:
    CByteSource source;
    CByteView section;
    CTableView<uint8_t> letterMap;
    int letterCount = 0;
    int archiveCount = 0;

    CTableView<uint8_t> GetTables(int index) const;
};

} // namespace Morphology
