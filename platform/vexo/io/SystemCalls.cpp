/*
 * Stands between the file classes and the operating system: UTF-16 paths go in as UTF-8, and
 * failed calls come out as exceptions. `CheckCall` hands `errno` to `ThrowSystemError`, where
 * `GetCause` sorts it into the few causes that callers tell apart, while the number itself is
 * passed on with the exception.
 */
#include "vexo/io/SystemCalls.h"

#include "vexo/Errors.h"
#include "vexo/io/FileSystem.h"

#include <array>
#include <cstdlib>
#include <unistd.h>

namespace Vexo::SystemCalls {

namespace {

TFileCause GetCause(int error, std::u16string_view path)
{
    switch (error) {
    // The system does not say which part of the path is missing, so the folder is probed: for
    // "/a/b.txt" without "/a" the cause is `FolderNotFound`. A path with no folder part counts as
    // a missing file.
    case ENOENT: {
        const CUnicodeString folder = FileSystem::GetDrivePath(path);
        return folder.IsEmpty() || FileSystem::AccessDir(folder) ? TFileCause::FileNotFound
                                                                 : TFileCause::FolderNotFound;
    }
    case ENOTDIR:
        return TFileCause::FolderNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return TFileCause::AccessDenied;
    case ESPIPE:
        return TFileCause::BadSeek;
    case EWOULDBLOCK:
    case ETXTBSY:
        return TFileCause::SharingViolation;
    case ENOSPC:
    case EDQUOT:
        return TFileCause::DiskFull;
    default:
        return TFileCause::Other;
    }
}

} // namespace

std::optional<std::string> TryToNativePath(std::u16string_view path)
{
    // A C string ends at its first zero, so the system would see only the part before it.
    if (path.find(u'\0') != std::u16string_view::npos) {
        return std::nullopt;
    }
    return TryToUtf8(path);
}

std::string ToNativePath(std::u16string_view path)
{
    std::optional<std::string> nativePath = TryToNativePath(path);
    if (!nativePath.has_value()) {
        ThrowFileException(TFileCause::Other, path, EINVAL);
    }
    return std::move(*nativePath);
}

void ThrowSystemError(int error, std::u16string_view path)
{
    if (error == ENOMEM) {
        ThrowMemoryException();
    }
    ThrowFileException(GetCause(error, path), path, error);
}

CUnicodeString GetEnvironmentVariable(const char* name)
{
    const char* const value = ::secure_getenv(name);
    return value == nullptr ? CUnicodeString() : FromUtf8(value);
}

CUnicodeString MakeUniquePath(std::u16string_view folder, std::u16string_view prefix,
                              std::u16string_view extension)
{
    // With 100 random bits a name is never taken, by chance or by a guess, so nobody has to try a second one.
    constexpr std::u16string_view letters = u"0123456789abcdefghijklmnopqrstuv";
    std::array<uint8_t, 20> random{};
    CheckCall(::getentropy(random.data(), random.size()), folder);

    std::u16string name(prefix);
    for (const uint8_t byte : random) {
        // The 256 values of a byte divide evenly among 32 letters, so none is favoured, and each
        // of the 20 letters carries 5 random bits.
        name += letters[byte % letters.size()];
    }
    return FileSystem::MergePath(folder, name, extension);
}

} // namespace Vexo::SystemCalls
