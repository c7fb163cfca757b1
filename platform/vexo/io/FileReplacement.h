#pragma once

#include "vexo/io/File.h"

#include <optional>

namespace Vexo {

/// Writes a file so that, whatever fails or crashes, the target holds either all of its old content or all
/// of the new. The new content is written beside the target and takes its name in `Commit`; without a commit
/// it is removed. One thread uses a replacement at a time.
///
/// An existing target keeps its permissions, and a symbolic link keeps leading to the file.
class CFileReplacement {
public:
    /// The folder of the target must exist; one that cannot be written raises the access error with its name.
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

private:
    CUnicodeString targetPath;
    std::optional<unsigned> newTargetPermissions;
    CFile file;
    CUnicodeString path; // empty once committed
};

} // namespace Vexo
