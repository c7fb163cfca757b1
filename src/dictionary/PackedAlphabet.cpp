/*
 * Packs the archive form of a letter set into chunks and restores it. Each chunk starts with a
 * byte that holds a length and a flag: either one byte follows, to be repeated, or that many bytes
 * follow as they are. `Save` and `Load` pass the set through an archive in memory, so the packing
 * itself sees only plain bytes.
 */
#include "dictionary/PackedAlphabet.h"

#include "vexo/io/MemoryFile.h"
#include "vexo/io/archive/ContainerArchive.h"

namespace Morphology {

namespace {

/// In the first byte of a chunk, above its length: one byte follows, to be repeated.
constexpr uint8_t RunBit = 0x80;
// All seven bits below the flag, so `Unpack` can also use it as the mask for the length.
constexpr size_t MaxChunkLength = RunBit - 1;
// A run chunk takes two bytes, so a run of two would save nothing.
constexpr size_t MinRunLength = 3;

size_t RunLength(std::span<const std::byte> bytes)
{
    size_t length = 0;
    while (length < std::min(bytes.size(), MaxChunkLength) && bytes[length] == bytes[0]) {
        length++;
    }
    return length;
}

// Stops where a run worth packing begins. `Pack` calls it only where none does, so the result is
// at least 1 and `Pack` advances.
size_t LiteralLength(std::span<const std::byte> bytes)
{
    size_t length = 0;
    while (length < std::min(bytes.size(), MaxChunkLength) &&
           RunLength(bytes.subspan(length)) < MinRunLength) {
        length++;
    }
    return length;
}

} // namespace

void CPackedAlphabet::Save(const Vexo::CUnicodeSet& letters, Vexo::CArchive& archive)
{
    Vexo::CMemoryFile file;
    Vexo::CArchive unpacked(file, Vexo::TArchiveDirection::Storing);
    unpacked << letters;
    unpacked.Close();
    const std::vector<std::byte> packed = Pack(file.Bytes());
    // No length is stored with the bytes, and `Load` unpacks to the end of its view, so that view
    // must cover exactly these bytes.
    archive.Write(packed.data(), static_cast<int>(packed.size()));
}

Vexo::CUnicodeSet CPackedAlphabet::Load(const CByteView& packed)
{
    Vexo::CMemoryFile file(Unpack(packed));
    Vexo::CArchive unpacked(file, Vexo::TArchiveDirection::Loading);
    Vexo::CUnicodeSet letters;
    try {
        unpacked >> letters;
    } catch (const Vexo::CFileException&) {
        // A file in memory fails only by ending early, and that is the fault of the packed bytes.
        packed.Fail();
    }
    return letters;
}

std::vector<std::byte> CPackedAlphabet::Pack(std::span<const std::byte> bytes)
{
    std::vector<std::byte> packed;
    while (!bytes.empty()) {
        // Longer runs are split: 300 equal bytes become runs of 127, 127 and 46, six bytes in all.
        size_t length = RunLength(bytes);
        if (length >= MinRunLength) {
            packed.push_back(static_cast<std::byte>(RunBit | length));
            packed.push_back(bytes.front());
        } else {
            length = LiteralLength(bytes);
            packed.push_back(static_cast<std::byte>(length));
            packed.insert(packed.end(), bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(length));
        }
        bytes = bytes.subspan(length);
    }
    return packed;
}

std::vector<std::byte> CPackedAlphabet::Unpack(const CByteView& packed)
{
    std::vector<std::byte> bytes;
    for (int64_t offset = 0; offset < packed.Size();) {
        const auto head = packed.Read<uint8_t>(offset++);
        const size_t length = head & MaxChunkLength;
        if ((head & RunBit) != 0) {
            bytes.insert(bytes.end(), length, packed.Read<std::byte>(offset++));
            continue;
        }
        for (size_t i = 0; i < length; i++) {
            bytes.push_back(packed.Read<std::byte>(offset++));
        }
    }
    return bytes;
}

} // namespace Morphology
