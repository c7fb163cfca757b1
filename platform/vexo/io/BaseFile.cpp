/*
 * Builds exact reads, copying and seek arithmetic on the virtual calls of a derived file.
 */
#include "vexo/io/BaseFile.h"

#include "vexo/Errors.h"

#include <vector>

namespace Vexo {

void CBaseFile::ReadRecord(void* buffer, int size)
{
    if (Read(buffer, size) != size) {
        ThrowFileException(TFileCause::EndOfFile, GetFileName());
    }
}

void CBaseFile::CopyTo(CBaseFile& target)
{
    constexpr int chunkSize = 64 * 1024;
    std::vector<uint8_t> chunk(chunkSize);
    // A short last chunk is still written; the read after it returns 0.
    while (const int size = Read(chunk.data(), chunkSize)) {
        target.Write(chunk.data(), size);
    }
}

int64_t CBaseFile::GetSeekTarget(int64_t offset, TSeekOrigin origin) const
{
    int64_t target = 0;
    if (origin != TSeekOrigin::Begin) {
        target = origin == TSeekOrigin::Current ? GetPosition() : GetLength();
    }
    // With a length of 100, -100 from the end gives 0, and -101 raises.
    if (__builtin_add_overflow(target, offset, &target) || target < 0) {
        ThrowFileException(TFileCause::BadSeek, GetFileName());
    }
    return target;
}

} // namespace Vexo
