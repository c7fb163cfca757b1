/*
 * Collects trigrams in sets, by archive and table, and turns them into bit tables on request.
 * Letters are numbered only in Build, because the size of each table depends on how many different
 * ones were added. Adding may therefore go on after a Build, and the next one numbers the letters
 * afresh.
 */
#include "testkit/TrigramWriter.h"

#include "language/file/TrigramArchiveSet.h"

namespace TestKit {

using Morphology::TTrigramTable;
using namespace Morphology::TrigramFormat;

void CTrigramWriter::AddTrigram(TTrigramTable table, std::u16string_view trigram, int archiveIndex)
{
    Vexo::Assert(trigram.size() == Morphology::TrigramLength);
    ReserveArchives(archiveIndex + 1);
    archives.at(archiveIndex).at(static_cast<int>(table)).emplace(trigram);
    letters.insert(trigram.begin(), trigram.end());
}

void CTrigramWriter::AddWord(std::u16string_view word, int partOfSpeech)
{
    using Morphology::TrigramLength;
    const std::u16string padded =
        Morphology::TrigramBoundary + std::u16string(word) + Morphology::TrigramBoundary;
    // With part of speech 0 both rounds fill the same archive, which changes nothing, as sets
    // ignore duplicates.
    for (const int archiveIndex : {0, partOfSpeech}) {
        // There are as many inner trigrams as letters: with # as the boundary, "cat" gives "#ca",
        // "cat" and "at#". An empty word adds none.
        for (size_t i = 0; i < word.size(); i++) {
            AddTrigram(TTrigramTable::Inner, padded.substr(i, TrigramLength), archiveIndex);
        }
        if (word.size() >= TrigramLength) {
            AddTrigram(TTrigramTable::Start, word.substr(0, TrigramLength), archiveIndex);
            AddTrigram(TTrigramTable::End, word.substr(word.size() - TrigramLength), archiveIndex);
        }
    }
}

void CTrigramWriter::ReserveArchives(int count)
{
    // Never shrinks, so a smaller count keeps the trigrams already there.
    archives.resize(std::max<size_t>(archives.size(), count));
}

TBytes CTrigramWriter::Build() const
{
    // Index 0 is left to all other letters.
    Vexo::Assert(letters.size() <= UINT8_MAX);
    std::vector<uint8_t> letterMap(LetterMapSize);
    // Ends as the number of letters plus one: three letters get 1 to 3, and the count is 4.
    int letterCount = 1;
    for (const char16_t letter : letters) {
        letterMap[letter] = static_cast<uint8_t>(letterCount++);
    }

    CByteWriter section(HeaderSize);
    section.Set<uint32_t>(TagOffset, Tag)
        .Set<uint32_t>(VersionOffset, Version)
        .Set<int32_t>(LetterCountOffset, letterCount)
        .Set<int32_t>(ArchiveCountOffset, static_cast<int32_t>(archives.size()))
        .Set<uint32_t>(LetterMapOffset, HeaderSize)
        .Set<uint32_t>(MainArchiveOffset, HeaderSize + LetterMapSize)
        .Set<uint32_t>(ArchiveBaseOffset, HeaderSize + LetterMapSize)
        .Set<uint32_t>(ArchiveStrideOffset, Morphology::TrigramTableCount * TableSize(letterCount))
        .AppendBytes(std::as_bytes(std::span(letterMap)));
    for (const TArchive& archive : archives) {
        for (const auto& trigrams : archive) {
            TBytes table(TableSize(letterCount));
            for (const std::u16string& trigram : trigrams) {
                const int64_t bit = BitNumber(letterCount, letterMap[trigram[0]], letterMap[trigram[1]],
                                              letterMap[trigram[2]]);
                // Bits count from the lowest of each byte, so bit 10 is the third lowest of byte
                // 1.
                table[bit / BitsPerByte] |= std::byte{1} << bit % BitsPerByte;
            }
            section.AppendBytes(table);
        }
    }
    return section.Bytes();
}

} // namespace TestKit
