#include "language/file/KyzFormat.h"

#include <cstring>

namespace Morphology {

namespace {

constexpr int TagOffset = 0;
constexpr int SubVersionOffset = 4;
constexpr int LanguageOffset = 8;
constexpr int FlagsOffset = 12;
constexpr int DataAreaOffset = 16;
constexpr int PartTableOffset = 24;
constexpr int ValueOffset = 144;
constexpr int WordCount1Offset = 152;
constexpr int WordCount2Offset = 160;

constexpr int RangeLengthOffset = 4;
constexpr int RangeSize = 8;

CKyzFileRange ReadRange(const CByteView& header, int offset)
{
    return {header.Read<uint32_t>(offset), header.Read<uint32_t>(offset + RangeLengthOffset)};
}

} // namespace

CKyzFileHeader CKyzFileHeader::Read(const CByteView& file)
{
    const CByteView bytes = file.Slice(0, KyzFormat::HeaderSize);
    bytes.Check(bytes.Read<uint32_t>(TagOffset) == KyzFormat::Tag);
    bytes.Check(bytes.Read<uint32_t>(SubVersionOffset) == KyzFormat::SubVersion);

    CKyzFileHeader header;
    header.language = bytes.Read<TLanguageId>(LanguageOffset);
    header.flags = TKyzFileFlags::FromBits(bytes.Read<uint32_t>(FlagsOffset));
    header.dataArea = ReadRange(bytes, DataAreaOffset);
    for (int i = 0; i < LanguageDataPartCount; i++) {
        header.parts[i] = ReadRange(bytes, PartTableOffset + i * RangeSize);
    }
    header.value = bytes.Read<uint64_t>(ValueOffset);
    header.wordCount1 = bytes.Read<uint64_t>(WordCount1Offset);
    header.wordCount2 = bytes.Read<uint64_t>(WordCount2Offset);
    return header;
}

std::array<std::byte, KyzFormat::HeaderSize> CKyzFileHeader::ToBytes() const
{
    std::array<std::byte, KyzFormat::HeaderSize> bytes{};
    const auto put = [&bytes](int offset, auto number) {
        std::memcpy(&bytes[offset], &number, sizeof(number));
    };
    const auto putRange = [&put](int offset, CKyzFileRange range) {
        put(offset, range.offset);
        put(offset + RangeLengthOffset, range.length);
    };
    put(TagOffset, KyzFormat::Tag);
    put(SubVersionOffset, KyzFormat::SubVersion);
    put(LanguageOffset, language);
    put(FlagsOffset, flags.Bits());
    putRange(DataAreaOffset, dataArea);
    for (int i = 0; i < LanguageDataPartCount; i++) {
        putRange(PartTableOffset + i * RangeSize, parts[i]);
    }
    put(ValueOffset, value);
    put(WordCount1Offset, wordCount1);
    put(WordCount2Offset, wordCount2);
    return bytes;
}

} // namespace Morphology
