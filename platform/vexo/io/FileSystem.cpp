/*
 * Works on paths as text and carries out file operations through system calls and `CFile`. The
 * text functions share the helpers that find the last name and its extension, and they never touch
 * the disk, except that `CanonicalizePath` asks for the current folder when the path is relative.
 * `Copy` writes through `CFileReplacement`, whose commit comes back to `Move` for the final
 * rename. The functions keep no state between calls, so what one learns about a path may be
 * outdated by the next.
 */
#include "vexo/io/FileSystem.h"

#include "vexo/Errors.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/SystemCalls.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vexo::FileSystem {

using namespace SystemCalls;

namespace {

constexpr char16_t Separator = u'/';
constexpr size_t NoPosition = std::u16string_view::npos;
constexpr mode_t AccessBits = 0777;
constexpr mode_t OwnerAccessBits = 0700;

bool IsAbsolute(std::u16string_view path)
{
    return path.starts_with(Separator);
}

size_t FindName(std::u16string_view path)
{
    const size_t separator = path.rfind(Separator);
    return separator == NoPosition ? 0 : separator + 1;
}

/// The position of the extension's dot, or the length. The dot that hides a file starts no extension.
size_t FindExtension(std::u16string_view path)
{
    // The dot must come after the first character of the last name. In "dir.d/file" the dot at 3
    // lies before the name at 6, and in "a/.rc" it is at the name's start, so both have no
    // extension.
    const size_t dot = path.rfind(u'.');
    return dot != NoPosition && dot > FindName(path) ? dot : path.size();
}

CUnicodeString AddExtension(std::u16string_view path, std::u16string_view extension)
{
    return Concat({path, extension.empty() ? u"" : u".", extension});
}

CUnicodeString Normalize(std::u16string_view path)
{
    std::string normal = std::filesystem::path(ToNativePath(path)).lexically_normal();
    // The standard normal form keeps a final slash, as "a/b/.." becomes "a/". It is cut so that a
    // folder has one spelling, but the root stays "/".
    if (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return FromUtf8(normal);
}

// Matches greedily and goes back only to the last star. With mask "*ab" and name "aab", the star
// first stands for nothing and "b" fails against the second "a"; the star then takes one character
// and "ab" matches the rest. Earlier stars need no second try, since a longer run for the last
// star covers those cases.
bool MatchesMask(std::u16string_view name, std::u16string_view mask)
{
    size_t inMask = 0;
    size_t afterStar = NoPosition;
    size_t starEnd = 0; // where the run that the last star stands for ends in the name
    for (size_t inName = 0; inName < name.size();) {
        const bool hasMask = inMask < mask.size();
        if (hasMask && mask[inMask] == u'*') {
            afterStar = ++inMask;
            starEnd = inName;
        } else if (hasMask && (mask[inMask] == u'?' || mask[inMask] == name[inName])) {
            ++inMask;
            ++inName;
        } else if (afterStar != NoPosition) {
            inMask = afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the mask may only be stars, which can stand for
    // nothing.
    return mask.find_first_not_of(u'*', inMask) == NoPosition;
}

CUnicodeString GetHomeDir()
{
    CUnicodeString home = GetEnvironmentVariable("HOME");
    // An unset or relative value is passed over in favour of the user database, looked up by the
    // effective user.
    if (IsAbsolute(home)) {
        return home;
    }
    constexpr size_t recordSize = 16 * 1024;
    std::array<char, recordSize> texts{};
    passwd record = {};
    passwd* found = nullptr;
    ::getpwuid_r(::geteuid(), &record, texts.data(), texts.size(), &found);
    if (found == nullptr) {
        ThrowFileException(TFileCause::FolderNotFound, u"~");
    }
    // The folder's text lies in the local buffer, so it has to be converted before the function
    // returns.
    return FromUtf8(found->pw_dir);
}

} // namespace

CUnicodeString Merge(std::u16string_view folder, std::u16string_view name)
{
    if (folder.empty() || IsAbsolute(name)) {
        return name;
    }
    return Concat({folder, folder.ends_with(Separator) || name.empty() ? u"" : u"/", name});
}

CUnicodeString MergePath(std::u16string_view folder, std::u16string_view name, std::u16string_view extension)
{
    return AddExtension(Merge(folder, name), extension);
}

CUnicodeString CombinePath(std::u16string_view folder, std::u16string_view relativePath)
{
    return Normalize(Merge(folder, relativePath));
}

CUnicodeString CanonicalizePath(std::u16string_view path)
{
    if (path.empty() || IsAbsolute(path)) {
        return Normalize(path);
    }
    std::error_code error;
    const std::string current = std::filesystem::current_path(error);
    if (error) {
        ThrowSystemError(error.value(), path);
    }
    return CombinePath(FromUtf8(current), path);
}

CUnicodeString GetDrivePath(std::u16string_view path)
{
    std::u16string_view folder = path.substr(0, FindName(path));
    // Repeated slashes go too, so "a//b" gives "a", but one is kept so that "/b" gives "/" and not
    // the empty path, which means the current folder.
    while (folder.size() > 1 && folder.back() == Separator) {
        folder.remove_suffix(1);
    }
    return folder;
}

CUnicodeString GetNameExt(std::u16string_view path)
{
    return path.substr(FindName(path));
}

CUnicodeString GetExt(std::u16string_view path)
{
    // Without an extension the position after the dot would be one past the length, where `substr`
    // throws; the limit makes the result empty.
    return path.substr(std::min(FindExtension(path) + 1, path.size()));
}

CUnicodeString ReplaceExt(std::u16string_view path, std::u16string_view extension)
{
    return AddExtension(path.substr(0, FindExtension(path)), extension);
}

bool AccessFile(std::u16string_view path)
{
    const auto status = CFile::GetStatus(path);
    return status.has_value() && !status->isDirectory;
}

bool AccessDir(std::u16string_view path)
{
    const auto status = CFile::GetStatus(path);
    return status.has_value() && status->isDirectory;
}

bool IsSameFile(std::u16string_view first, std::u16string_view second)
{
    const auto firstStatus = CFile::GetStatus(first);
    const auto secondStatus = CFile::GetStatus(second);
    return firstStatus.has_value() && secondStatus.has_value() &&
           firstStatus->identity == secondStatus->identity;
}

std::vector<CDirEntry> GetFilesInDir(std::u16string_view folder, std::u16string_view mask)
{
    std::vector<CDirEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator next(folder.empty() ? "." : ToNativePath(folder), error);
    for (; !error && next != std::filesystem::directory_iterator(); next.increment(error)) {
        CUnicodeString name = FromUtf8(next->path().filename().native());
        if (!MatchesMask(name, mask)) {
            continue;
        }
        // An entry that disappears between the listing and this query is left out and does not
        // fail the whole call.
        if (const auto status = CFile::FindStatus(Merge(folder, name))) {
            entries.push_back({std::move(name), *status});
        }
    }
    // A failed step also ends the loop, so an error midway raises here and no partial list is
    // returned.
    if (error) {
        ThrowSystemError(error == std::errc::no_such_file_or_directory ? ENOTDIR : error.value(), folder);
    }
    std::ranges::sort(entries, {}, [](const CDirEntry& entry) { return entry.name.View(); });
    return entries;
}

// Works from the outermost missing parent inwards, giving each new folder the same access;
// existing folders keep theirs. The recursion ends at an existing folder, an empty path or the
// root, which is its own parent.
void MakeDir(std::u16string_view path, TDirAccess access)
{
    if (path.empty() || AccessDir(path)) {
        return;
    }
    const CUnicodeString parent = GetDrivePath(path);
    if (parent != path) {
        MakeDir(parent, access);
    }
    if (::mkdir(ToNativePath(path).c_str(), access == TDirAccess::OwnerOnly ? OwnerAccessBits : AccessBits) <
        0) {
        // Saved first, because the check below makes system calls that can overwrite it.
        const int error = errno;
        // Another process may have been quicker.
        if (!AccessDir(path)) {
            // The name is taken but not by a folder, so the error says that.
            ThrowSystemError(error == EEXIST ? ENOTDIR : error, path);
        }
    }
}

void Remove(std::u16string_view path)
{
    const std::string nativePath = ToNativePath(path);
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
    if (::unlink(nativePath.c_str()) < 0 && errno != ENOENT && errno != ENOTDIR) {
        ThrowSystemError(errno, path);
    }
}

void Copy(std::u16string_view source, std::u16string_view target)
{
    CFile original(source, TFileMode::Read);
    struct stat status = {};
    CheckCall(::fstat(original.Handle(), &status), source);
    // Only the access bits pass to a new target: mode 04755 arrives as 0755. If copying throws
    // before the commit, the destructor removes the unfinished file and the target is untouched.
    CFileReplacement copy(target, status.st_mode & AccessBits);
    original.CopyTo(copy.File());
    copy.Commit();
}

void Move(std::u16string_view source, std::u16string_view target)
{
    if (std::rename(ToNativePath(source).c_str(), ToNativePath(target).c_str()) < 0) {
        const int error = errno;
        // One error code covers two paths. If the source can still be queried, the target is named
        // as the one at fault.
        ThrowSystemError(error, CFile::GetStatus(source).has_value() ? target : source);
    }
}

CUnicodeString GetApplicationDataPath()
{
    const CUnicodeString path = GetEnvironmentVariable("XDG_DATA_HOME");
    // A relative value counts as unset, whereas `GetTempDir` resolves one against the current
    // folder.
    return IsAbsolute(path) ? path : Merge(GetHomeDir(), u".local/share");
}

CUnicodeString GetTempDir()
{
    const CUnicodeString path = GetEnvironmentVariable("TMPDIR");
    return path.IsEmpty() ? CUnicodeString(u"/tmp") : CanonicalizePath(path);
}

} // namespace Vexo::FileSystem
