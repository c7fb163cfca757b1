#pragma once

#include "vexo/io/MemoryFile.h"
#include "vexo/io/archive/Archive.h"

namespace Vexo {

/// What `write` puts into a storing archive.
template<class TWrite>
std::vector<std::byte> ArchiveToBytes(TWrite write)
{
    CMemoryFile file;
    CArchive archive(file, TArchiveDirection::Storing);
    write(archive);
    archive.Close();
    return file.TakeBytes();
}

} // namespace Vexo
