#pragma once

#include "vexo/io/File.h"

#include <chrono>

namespace Morphology {

/// Holds, for its lifetime, the lock file beside a user dictionary. Any number of readers, or one writer, may
/// hold it, in this process and in others; the death of a process releases it. The file is never removed.
class CFileLock {
public:
    enum class TMode { Read, Write };

    static Vexo::CUnicodeString GetLockPath(std::u16string_view dictionaryPath);

    /// Tries again and again while others hold the file, and after the time-out raises the sharing error with
    /// the dictionary's path. A reader who cannot create a missing lock file holds nothing: nobody has ever
    /// written there. A writer who cannot create it raises the access error with the folder's name at once,
    /// and so does anyone refused an existing lock file, with its name.
    CFileLock(std::u16string_view dictionaryPath, TMode mode, std::chrono::milliseconds timeout);

private:
    Vexo::CFile file;

    bool TryLock(std::u16string_view lockPath, TMode mode);
};

} // namespace Morphology
