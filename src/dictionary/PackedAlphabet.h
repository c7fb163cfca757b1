#pragma once

#include "base/ByteView.h"
#include "vexo/UnicodeSet.h"

#include <vector>

namespace Vexo {
class CArchive;
}

namespace Morphology {

/// The stored form of a letter set: its archive form, which is mostly zeros, packed by run length. Any thread
/// may call these functions. Damage raises the error of the bytes' source.
class CPackedAlphabet {
public:
    static void Save(const Vexo::CUnicodeSet& letters, Vexo::CArchive& archive);
    static Vexo::CUnicodeSet Load(const CByteView& packed);

    static std::vector<std::byte> Pack(std::span<const std::byte> bytes);
    static std::vector<std::byte> Unpack(const CByteView& packed);
};

} // namespace Morphology
