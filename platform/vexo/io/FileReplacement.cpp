#include "vexo/io/FileReplacement.h"

#include "vexo/Errors.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/SystemCalls.h"
#include "vexo/io/TempFile.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Vexo {

using namespace SystemCalls;

namespace {

constexpr mode_t PermissionBits = 07777;

/// The file at the end of a chain of symbolic links, which need not exist.
CUnicodeString FollowLinks(std::u16string_view path)
{
    constexpr int maxLinks = 40;
    CUnicodeString current(path);
    for (int i = 0; i < maxLinks; ++i) {
        std::error_code notALink;
        const std::string link = std::filesystem::read_symlink(ToNativePath(current), notALink);
        if (notALink) {
            return current;
        }
        current = FileSystem::Merge(FileSystem::GetDrivePath(current), FromUtf8(link));
    }
    ThrowSystemError(ELOOP, path);
}

/// Nothing when the target is missing.
std::optional<struct stat> QueryTarget(std::u16string_view path)
{
    const std::string nativePath = ToNativePath(path);
    struct stat status = {};
    const int result = ::stat(nativePath.c_str(), &status);
    if (result < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    CheckCall(result, path);
    // A rename would put a plain file in the place of a device or a pipe.
    if (!S_ISREG(status.st_mode)) {
        ThrowFileException(TFileCause::AccessDenied, path);
    }
    return status;
}

/// Only a privileged process can give a file away; any other keeps at least the group if it may.
bool TryKeepOwner(const CFile& file, const struct stat& target)
{
    constexpr auto sameUser = static_cast<uid_t>(-1);
    return ::fchown(file.Handle(), target.st_uid, target.st_gid) == 0 ||
           ::fchown(file.Handle(), sameUser, target.st_gid) == 0;
}

void FlushFolder(std::u16string_view folder)
{
    const std::string nativePath = folder.empty() ? "." : ToNativePath(folder);
    const int handle = Retry([&] { return ::open(nativePath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    // A folder that may be written but not listed cannot be flushed.
    if (handle < 0 && errno == EACCES) {
        return;
    }
    CheckCall(handle, folder);
    const int error = Retry([&] { return ::fsync(handle); }) < 0 ? errno : 0;
    ::close(handle);
    // Nor can a folder on some file systems.
    if (error != 0 && error != EINVAL) {
        ThrowSystemError(error, folder);
    }
}

} // namespace

CFileReplacement::CFileReplacement(std::u16string_view target, std::optional<unsigned> permissions)
    : targetPath(FollowLinks(target)),
      newTargetPermissions(permissions),
      path(MakeUniquePath(FileSystem::GetDrivePath(targetPath), u"safecopy.new.", u"tmp"))
{
    // Nobody gets to read the content before its permissions are set.
    const bool hasOwnPermissions = QueryTarget(targetPath).has_value() || permissions.has_value();
    try {
        file.Open(path, hasOwnPermissions ? TFileMode::CreatePrivate : TFileMode::CreateNew);
    } catch (const CFileException& exception) {
        // The user knows the folder, not the name of a file that was never made.
        if (exception.GetCause() == TFileCause::AccessDenied) {
            ThrowFileException(TFileCause::AccessDenied, FileSystem::GetDrivePath(targetPath));
        }
        throw;
    }
}

CFileReplacement::~CFileReplacement()
{
    if (!path.IsEmpty()) {
        TempFile::Delete(path);
    }
}

void CFileReplacement::Commit()
{
    Assert(!path.IsEmpty());
    // Whoever wrote by the path may have put another file there.
    file.Close();
    CFile written(path, TFileMode::Read);
    if (const auto target = QueryTarget(targetPath)) {
        TryKeepOwner(written, *target);
        CheckCall(::fchmod(written.Handle(), target->st_mode & PermissionBits), path);
    } else if (newTargetPermissions.has_value()) {
        CheckCall(::fchmod(written.Handle(), *newTargetPermissions), path);
    }
    written.Flush();
    written.Close();

    FileSystem::Move(path, targetPath);
    path = CUnicodeString();
    FlushFolder(FileSystem::GetDrivePath(targetPath));
}

} // namespace Vexo
