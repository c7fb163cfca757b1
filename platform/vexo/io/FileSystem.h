#pragma once

#include "vexo/UnicodeString.h"
#include "vexo/io/File.h"

#include <string_view>
#include <vector>

/// Paths, files and folders. Any thread may call these; failures raise `CFileException`.
/// Extensions are given and returned without their dot.
namespace Vexo::FileSystem {

/// `folder/name`; just `name` when that is absolute or the folder is empty.
CUnicodeString Merge(std::u16string_view folder, std::u16string_view name);
/// `folder/name.extension`.
CUnicodeString MergePath(std::u16string_view folder, std::u16string_view name, std::u16string_view extension);
/// As `Merge`, with "." and ".." resolved in the text alone.
CUnicodeString CombinePath(std::u16string_view folder, std::u16string_view relativePath);
/// The absolute path without "." and ".."; symbolic links stay. An empty path stays empty.
CUnicodeString CanonicalizePath(std::u16string_view path);

/// The folder part of the path; empty when it has none.
CUnicodeString GetDrivePath(std::u16string_view path);
/// The last part of the path.
CUnicodeString GetNameExt(std::u16string_view path);
CUnicodeString GetExt(std::u16string_view path);
/// Adds the extension when the path has none; an empty one removes it.
CUnicodeString ReplaceExt(std::u16string_view path, std::u16string_view extension);

/// Whether the path names something other than a folder.
bool AccessFile(std::u16string_view path);
bool AccessDir(std::u16string_view path);
/// Whether both paths exist and lead to one file.
bool IsSameFile(std::u16string_view first, std::u16string_view second);

struct CDirEntry {
    CUnicodeString name;
    CFileStatus status;
};

/// The files and folders whose names match a mask of "*" and "?", ordered by name.
std::vector<CDirEntry> GetFilesInDir(std::u16string_view folder, std::u16string_view mask = u"*");

enum class TDirAccess { Default, OwnerOnly };

/// Creates the folder and its missing parents. An empty path is the current folder.
void MakeDir(std::u16string_view path, TDirAccess access = TDirAccess::Default);
/// Removes a file; a missing one is no error.
void Remove(std::u16string_view path);
/// Copies a file. The target is replaced in one step, and a new one gets the permissions of the source.
void Copy(std::u16string_view source, std::u16string_view target);
/// Renames within one file system, replacing the target in one step.
void Move(std::u16string_view source, std::u16string_view target);

/// `$XDG_DATA_HOME`, else `.local/share` in the user's home folder.
CUnicodeString GetApplicationDataPath();
/// `$TMPDIR`, else `/tmp`.
CUnicodeString GetTempDir();

} // namespace Vexo::FileSystem
