/*
 * Appends bytes, text and zero padding to a growing array, and returns the writer so that calls
 * can be chained.
 */
#include "testkit/ByteWriter.h"

namespace TestKit {

CByteWriter& CByteWriter::AppendBytes(std::span<const std::byte> more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

CByteWriter& CByteWriter::AppendText(std::u16string_view text)
{
    return AppendBytes(std::as_bytes(std::span(text)));
}

CByteWriter& CByteWriter::AppendTerminatedText(std::u16string_view text)
{
    return AppendText(text).Append<char16_t>(0);
}

CByteWriter& CByteWriter::Align(int alignment)
{
    // Rounds up: with an alignment of 4, 5 bytes become 8, and 8 stay 8.
    bytes.resize((bytes.size() + alignment - 1) / alignment * alignment);
    return *this;
}

} // namespace TestKit
