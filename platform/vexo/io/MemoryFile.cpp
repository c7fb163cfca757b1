/*
 * Keeps a file's content in a vector beside a separate position, which may lie past the end.
 * Reading there gives nothing, while writing there first grows the vector.
 */
#include "vexo/io/MemoryFile.h"

#include "vexo/Errors.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Vexo {

std::vector<std::byte> CMemoryFile::TakeBytes()
{
    position = 0;
    return std::exchange(bytes, {});
}

CUnicodeString CMemoryFile::GetFileName() const
{
    return u"memory file";
}

int CMemoryFile::Read(void* buffer, int size)
{
    Assert(size >= 0);
    // The difference is negative when the file was shortened below the position; the clamp turns
    // that into zero bytes.
    const int count = static_cast<int>(std::clamp<int64_t>(GetLength() - position, 0, size));
    if (count > 0) {
        std::memcpy(buffer, bytes.data() + position, count);
        position += count;
    }
    return count;
}

void CMemoryFile::Write(const void* data, int size)
{
    Assert(size >= 0);
    if (size == 0) {
        return;
    }
    // Compared by subtraction, since the sum itself could overflow.
    if (position > INT64_MAX - size) {
        ThrowMemoryException();
    }
    // Growth fills any gap with zeros: writing 2 bytes at position 10 of a 4-byte file makes it 12
    // long, with bytes 4 to 9 zero.
    if (position + size > GetLength()) {
        SetLength(position + size);
    }
    std::memcpy(bytes.data() + position, data, size);
    position += size;
}

int64_t CMemoryFile::Seek(int64_t offset, TSeekOrigin origin)
{
    position = GetSeekTarget(offset, origin);
    return position;
}

void CMemoryFile::SetLength(int64_t length)
{
    Assert(length >= 0);
    try {
        bytes.resize(length);
    } catch (const std::bad_alloc&) {
        ThrowMemoryException();
    }
}

} // namespace Vexo
