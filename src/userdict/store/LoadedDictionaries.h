// The owners of the bytes of a loaded user dictionary. Immutable; any number of threads may read one.
#pragma once

#include "userdict/MappedKyx.h"
#include "userdict/store/FileLockExt.h"
#include "vexo/io/FileMapping.h"
#include "vexo/io/MemoryFile.h"

#include <memory>

namespace Morphology {

class CFileMappingLoadedStemDictionaryImpl final : public CMappedKyx {
public:
    /// `useLock` keeps a slot of the cache from being given away for as long as it is mapped.
    explicit CFileMappingLoadedStemDictionaryImpl(const Vexo::CFile& file,
                                                  std::unique_ptr<CFileLockExt> useLock = nullptr)
        : useLock(std::move(useLock)), mapping(file)
    {
        Attach(mapping.Bytes());
    }

private:
    const std::unique_ptr<CFileLockExt> useLock;
    const Vexo::CFileMapping mapping;
};

class CMemoryLoadedStemDictionaryImpl final : public CMappedKyx {
public:
    /// Leaves the file empty.
    explicit CMemoryLoadedStemDictionaryImpl(Vexo::CMemoryFile& file) : content(file.TakeBytes())
    {
        Attach(content);
    }

private:
    const std::vector<std::byte> content;
};

} // namespace Morphology
