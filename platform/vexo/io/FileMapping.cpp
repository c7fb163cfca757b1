/*
 * Maps a whole file for reading, with one object at a time owning the mapping. Opening by path
 * goes through a temporary file object, as a mapping outlives its descriptor. The span says what
 * to unmap, while a flag of its own lets an empty file count as open.
 */
#include "vexo/io/FileMapping.h"

#include "vexo/Errors.h"
#include "vexo/io/File.h"
#include "vexo/io/SystemCalls.h"

#include <sys/mman.h>
#include <utility>

namespace Vexo {

CFileMapping::CFileMapping(CFileMapping&& other) noexcept
{
    *this = std::move(other);
}

CFileMapping& CFileMapping::operator=(CFileMapping&& other) noexcept
{
    if (this != &other) {
        Close();
        name = std::move(other.name);
        // A moved span keeps its value, so it is emptied here, or both objects would unmap the
        // same bytes.
        bytes = std::exchange(other.bytes, {});
        isOpen = std::exchange(other.isOpen, false);
    }
    return *this;
}

void CFileMapping::Open(std::u16string_view path)
{
    Open(CFile(path, TFileMode::Read));
}

void CFileMapping::Open(const CFile& file)
{
    Assert(!isOpen);
    name = file.GetFileName();
    const auto length = static_cast<size_t>(file.GetLength());
    // The system refuses to map nothing.
    if (length > 0) {
        const void* const start = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, file.Handle(), 0);
        if (start == MAP_FAILED) {
            SystemCalls::ThrowSystemError(errno, name);
        }
        bytes = {static_cast<const std::byte*>(start), length};
    }
    // Reached only on success; after a failed mapping the object still counts as closed.
    isOpen = true;
}

void CFileMapping::Close() noexcept
{
    if (!bytes.empty()) {
        ::munmap(const_cast<std::byte*>(bytes.data()), bytes.size());
    }
    bytes = {};
    isOpen = false;
}

} // namespace Vexo
