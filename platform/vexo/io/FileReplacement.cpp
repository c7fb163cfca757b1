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
constexpr std::u16string_view NewFilePrefix = u"safecopy.new.";
constexpr std::u16string_view NewFileExtension = u"tmp";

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
    : targetPath(FollowLinks(target)), newTargetPermissions(permissions)
{
    // Nobody gets to read the content before its permissions are set.
    const bool hasOwnPermissions = QueryTarget(targetPath).has_value() || permissions.has_value();
    try {
        CreateLocked(hasOwnPermissions ? TFileMode::CreatePrivate : TFileMode::CreateNew);
    } catch (const CFileException& exception) {
        // The user knows the folder, not the name of a file that was never made.
        if (exception.GetCause() == TFileCause::AccessDenied || exception.IsMissing()) {
            const TFileCause cause =
                exception.IsMissing() ? TFileCause::FolderNotFound : exception.GetCause();
            ThrowFileException(cause, FileSystem::GetDrivePath(targetPath));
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

/// A file is created before it can be locked, so a rival who finds it unlocked in between may remove it.
/// Then the lock is on a file without a name, and another name is tried.
void CFileReplacement::CreateLocked(TFileMode mode)
{
    // A rival would have to win that race every time.
    constexpr int MaxAttempts = 16;
    const CUnicodeString folder = FileSystem::GetDrivePath(targetPath);
    for (int attempt = 1;; attempt++) {
        path = MakeUniquePath(folder, NewFilePrefix, NewFileExtension);
        file.Open(path, mode);
        try {
            // Where locks go over the network, an exclusive lock needs a file open for writing.
            lock.Open(path, TFileMode::ReadWrite, TFileSharing::None);
            const std::optional<CFileStatus> named = CFile::FindStatus(path);
            if (named.has_value() && named->identity == lock.GetStatus().identity) {
                return;
            }
        } catch (const CFileException& exception) {
            if (!exception.IsMissing() && exception.GetCause() != TFileCause::SharingViolation) {
                TempFile::Delete(path);
                throw;
            }
        }
        lock.Abort();
        file.Abort();
        if (attempt == MaxAttempts) {
            ThrowFileException(TFileCause::SharingViolation, folder);
        }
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
    lock.Close();
    FlushFolder(FileSystem::GetDrivePath(targetPath));
}

void CFileReplacement::RemoveAbandoned(std::u16string_view folder) noexcept
{
    try {
        const CUnicodeString mask = Concat({NewFilePrefix, u"*.", NewFileExtension});
        for (const FileSystem::CDirEntry& entry : FileSystem::GetFilesInDir(folder, mask)) {
            const CUnicodeString found = FileSystem::Merge(folder, entry.name);
            try {
                // Names are never used twice, so while this lock is held the name stays that of the file.
                const CFile abandoned(found, TFileMode::ReadWrite, TFileSharing::None);
                FileSystem::Remove(found);
            } catch (const CFileException& exception) {
                // Busy, gone by now, or of another user who alone can tell.
                const TFileCause cause = exception.GetCause();
                if (!exception.IsMissing() && cause != TFileCause::SharingViolation &&
                    cause != TFileCause::AccessDenied) {
                    Warning(exception);
                }
            }
        }
    } catch (const CException& exception) {
        Warning(exception);
    }
}

} // namespace Vexo
