#pragma once

#include "vexo/io/File.h"

#include <optional>

namespace Vexo {

/// Writes a file so that, whatever fails or crashes, the target holds either all of its old content or all
/// of the new. The new content is written beside the target and takes its name in `Commit`; without a commit
/// it is removed. One thread uses a replacement at a time.
///
/// An existing target keeps its permissions, and a symbolic link keeps leading to the file.
///
/// The new file is locked for as long as this object lives, so that a process killed before it could remove
/// its file can be told from one that is still writing: see `RemoveAbandoned`.
class CFileReplacement {
public:
    /// A folder of the target that is missing, or cannot be written, raises the file error with its name.
    /// `permissions` are for a target that does not exist yet; without them it gets those of any new file.
    explicit CFileReplacement(std::u16string_view target, std::optional<unsigned> permissions = {});
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;
    ~CFileReplacement();

    /// The new file, empty at first and open for reading and writing.
    CFile& File() { return file; }
    /// The path of the new file until the commit, for code that opens files by itself.
    const CUnicodeString& Path() const { return path; }

    /// Puts the new file on the disk, renames it and puts the rename on the disk.
    void Commit();

    /// Removes the new files that replacements in the folder have left behind in processes that have died.
    /// Files of replacements that are still alive, in any process, stay. Failures are only warned of.
    static void RemoveAbandoned(std::u16string_view folder) noexcept;

private:
    CUnicodeString targetPath;
    std::optional<unsigned> newTargetPermissions;
    /// Holds the lock of the new file, until it has been renamed or removed.
    CFile lock;
    CFile file;
    CUnicodeString path; // empty once committed

    void CreateLocked(TFileMode mode);
};

} // namespace Vexo
