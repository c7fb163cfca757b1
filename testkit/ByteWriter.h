#pragma once

#include "vexo/Errors.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TestKit {

using TBytes = std::vector<std::byte>;

/// Builds little-endian bytes: the counterpart of `Morphology::CByteView`.
class CByteWriter {
public:
    CByteWriter() = default;
    /// Starts with `size` zero bytes, for a record that is filled in by offset.
    explicit CByteWriter(std::size_t size) : bytes(size) {}

    int Size() const { return static_cast<int>(bytes.size()); }
    const TBytes& Bytes() const { return bytes; }

    /// Name the type, as in `Append<std::uint16_t>(count)`: it is part of the format.
    template<class T>
    CByteWriter& Append(std::type_identity_t<T> value);
    CByteWriter& AppendBytes(std::span<const std::byte> more);
    CByteWriter& AppendText(std::u16string_view text);
    CByteWriter& AppendTerminatedText(std::u16string_view text);
    /// Pads with zeros to a multiple of `alignment`.
    CByteWriter& Align(int alignment);

    /// Overwrites bytes that are already there.
    template<class T>
    CByteWriter& Set(int offset, std::type_identity_t<T> value);

private:
    TBytes bytes;
};

template<class T>
CByteWriter& CByteWriter::Append(std::type_identity_t<T> value)
{
    return AppendBytes(std::as_bytes(std::span(&value, 1)));
}

template<class T>
CByteWriter& CByteWriter::Set(int offset, std::type_identity_t<T> value)
{
    Vexo::Assert(offset >= 0 && offset + sizeof(T) <= bytes.size());
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return *this;
}

} // namespace TestKit
