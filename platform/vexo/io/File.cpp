/*
 * Implements a file on one POSIX descriptor. `Open` gets the descriptor, and `Prepare` decides
 * whether it may be kept: it turns away directories and pipes, takes the sharing lock and only
 * then empties the file. If it raises, the descriptor is closed again. Reads, writes, seeks and
 * range locks work on that descriptor, and errors carry the `name` that `Open` stored. `Close`
 * reports a failure, while `Abort`, which the destructor uses, drops it.
 */
#include "vexo/io/File.h"

#include "vexo/Errors.h"
#include "vexo/io/SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Vexo {

using namespace SystemCalls;

namespace {

constexpr mode_t DefaultPermissions = 0666;
constexpr mode_t PrivatePermissions = 0600;

int GetOpenFlags(TFileMode mode)
{
    switch (mode) {
    case TFileMode::Read:
        return O_RDONLY;
    case TFileMode::ReadOrCreate:
        return O_RDONLY | O_CREAT;
    case TFileMode::ReadWrite:
        return O_RDWR;
    case TFileMode::ReadWriteOrCreate:
    // `Create` does not ask for `O_TRUNC`, because that would empty the file before `Prepare` has
    // its lock.
    case TFileMode::Create:
        return O_RDWR | O_CREAT;
    // `O_EXCL` makes the open fail when the name already exists.
    case TFileMode::CreateNew:
    case TFileMode::CreatePrivate:
        return O_RDWR | O_CREAT | O_EXCL;
    }
    GenerateInternalError(u"unknown file mode");
}

CFileStatus ToStatus(const struct stat& status)
{
    return {status.st_size, S_ISDIR(status.st_mode), {status.st_dev, status.st_ino}};
}

// These locks belong to the open file. The classic ones belong to the process, so they neither exclude its
// threads from each other nor survive the closing of any other descriptor of the file.
int SetRangeLock(int handle, short type, int64_t offset, int64_t length)
{
    // To `fcntl` a length of 0 means up to the end of the file, however far it grows, so it is
    // refused here.
    Assert(offset >= 0 && length > 0);
    // The zeros matter: locks of this kind require `l_pid` to be 0.
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = length;
    return Retry([&] { return ::fcntl(handle, F_OFD_SETLK, &range); });
}

} // namespace

CFile::CFile(std::u16string_view path, TFileMode mode, TFileSharing sharing)
{
    Open(path, mode, sharing);
}

CFile::~CFile()
{
    Abort();
}

void CFile::Open(std::u16string_view path, TFileMode mode, TFileSharing sharing)
{
    Assert(!IsOpen());
    const std::string nativePath = ToNativePath(path);
    name = path;
    // Not waiting, so that opening a pipe returns, and `Prepare` can refuse it.
    const int flags = GetOpenFlags(mode) | O_CLOEXEC | O_NONBLOCK;
    const mode_t permissions = mode == TFileMode::CreatePrivate ? PrivatePermissions : DefaultPermissions;
    // The permissions count only when the call creates the file, and the umask still narrows them.
    handle = CheckCall(Retry([&] { return ::open(nativePath.c_str(), flags, permissions); }), name);
    try {
        Prepare(mode, sharing);
    } catch (...) {
        // Needed for the constructor too: when it raises, the destructor does not run, and the
        // descriptor would leak.
        Abort();
        throw;
    }
}

void CFile::Prepare(TFileMode mode, TFileSharing sharing)
{
    struct stat status = {};
    CheckCall(::fstat(handle, &status), name);
    if (S_ISDIR(status.st_mode)) {
        ThrowSystemError(EISDIR, name);
    }
    // A pipe would keep every read waiting for a writer, and anyone who may write to a shared folder can
    // put one under the name of a file there.
    if (S_ISFIFO(status.st_mode)) {
        ThrowFileException(TFileCause::AccessDenied, name);
    }
    const int flags = CheckCall(::fcntl(handle, F_GETFL), name);
    // From here on a read of a device waits for data instead of failing with `EAGAIN`.
    CheckCall(::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK), name);
    if (sharing != TFileSharing::Any) {
        const int kind = sharing == TFileSharing::Readers ? LOCK_SH : LOCK_EX;
        // `LOCK_NB` turns a conflict into an immediate error. The lock is advisory: an opener with
        // `Any` skips it, and so is not refused here.
        CheckCall(Retry([&] { return ::flock(handle, kind | LOCK_NB); }), name);
    }
    // Emptied only now: an opener that is refused must not harm the file.
    if (mode == TFileMode::Create && status.st_size > 0) {
        SetLength(0);
    }
}

int CFile::Handle() const
{
    Assert(IsOpen());
    return handle;
}

// Every failure gives an empty result, even a path that cannot be converted; `FindStatus` raises
// for all but a missing file.
std::optional<CFileStatus> CFile::GetStatus(std::u16string_view path)
{
    const std::optional<std::string> nativePath = TryToNativePath(path);
    struct stat status = {};
    if (!nativePath.has_value() || ::stat(nativePath->c_str(), &status) < 0) {
        return std::nullopt;
    }
    return ToStatus(status);
}

std::optional<CFileStatus> CFile::FindStatus(std::u16string_view path)
{
    const std::string nativePath = ToNativePath(path);
    struct stat status = {};
    const int result = ::stat(nativePath.c_str(), &status);
    // `ENOTDIR` means that a parent in the path is not a directory, so nothing can exist there
    // either.
    if (result < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    CheckCall(result, path);
    return ToStatus(status);
}

CFileStatus CFile::GetStatus() const
{
    struct stat status = {};
    CheckCall(::fstat(Handle(), &status), name);
    return ToStatus(status);
}

bool CFile::TryLockRange(TRangeLock kind, int64_t offset, int64_t length)
{
    const int result = SetRangeLock(Handle(), kind == TRangeLock::Shared ? F_RDLCK : F_WRLCK, offset, length);
    // Another holder's conflicting lock is an expected answer, not an error.
    if (result < 0 && (errno == EAGAIN || errno == EACCES)) {
        return false;
    }
    CheckCall(result, name);
    return true;
}

void CFile::UnlockRange(int64_t offset, int64_t length)
{
    CheckCall(SetRangeLock(Handle(), F_UNLCK, offset, length), name);
}

int CFile::Read(void* buffer, int size)
{
    Assert(IsOpen() && size >= 0);
    int done = 0;
    while (done < size) {
        const ssize_t count =
            Retry([&] { return ::read(handle, static_cast<char*>(buffer) + done, size - done); });
        // One `read` may return less than was asked for, so only 0 marks the end of the file.
        if (CheckCall(count, name) == 0) {
            break;
        }
        done += static_cast<int>(count);
    }
    return done;
}

void CFile::Write(const void* data, int size)
{
    Assert(IsOpen() && size >= 0);
    for (int done = 0; done < size;) {
        const ssize_t count =
            Retry([&] { return ::write(handle, static_cast<const char*>(data) + done, size - done); });
        // If 4 of 10 bytes are taken, the next round writes 6 from offset 4.
        done += static_cast<int>(CheckCall(count, name));
    }
}

int64_t CFile::GetPosition() const
{
    return CheckCall(::lseek(Handle(), 0, SEEK_CUR), name);
}

int64_t CFile::Seek(int64_t offset, TSeekOrigin origin)
{
    // The target is already absolute, hence `SEEK_SET` for every origin.
    const off_t position = ::lseek(Handle(), GetSeekTarget(offset, origin), SEEK_SET);
    if (position < 0) {
        // Copied at once, before a later call can overwrite `errno`.
        const int error = errno;
        ThrowFileException(TFileCause::BadSeek, name, error);
    }
    return position;
}

void CFile::SetLength(int64_t length)
{
    Assert(length >= 0);
    CheckCall(Retry([&] { return ::ftruncate(Handle(), length); }), name);
}

void CFile::Abort() noexcept
{
    if (IsOpen()) {
        ::close(std::exchange(handle, -1));
    }
}

void CFile::Flush()
{
    CheckCall(Retry([&] { return ::fsync(Handle()); }), name);
}

// The handle is cleared before the result is checked, so a failed close is not repeated on a
// number that another open may have received since.
void CFile::Close()
{
    // An interrupted close has released the descriptor all the same.
    if (IsOpen() && ::close(std::exchange(handle, -1)) < 0 && errno != EINTR) {
        ThrowSystemError(errno, name);
    }
}

} // namespace Vexo
