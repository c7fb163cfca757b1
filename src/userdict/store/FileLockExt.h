#pragma once

#include "vexo/io/File.h"

namespace Morphology {

/// A lock on one byte of a file, held from a successful attempt until this object dies. It opens the file
/// for itself, so two locks conflict within a process just as between processes. One thread uses it.
class CFileLockExt {
public:
    /// Creates the file when it is missing.
    CFileLockExt(std::u16string_view path, int64_t offset)
        : file(path, Vexo::TFileMode::ReadWriteOrCreate), offset(offset)
    {}

    /// Never waits. A lock that is held changes its kind in one step.
    bool TryLock(Vexo::TRangeLock kind) { return file.TryLockRange(kind, offset, 1); }
    /// Waits up to a minute for the exclusive lock.
    bool LockWithTimeout();

private:
    Vexo::CFile file;
    const int64_t offset;
};

} // namespace Morphology
