/*
 * Creates temporary files and folders at once, so a random name from `MakeUniquePath` is already
 * taken when the caller gets it. The two classes tie this to the life of an object: the
 * constructor creates or throws, and the destructor removes and reports a failure only as a
 * warning.
 */
#include "vexo/io/TempFile.h"

#include "vexo/Errors.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/SystemCalls.h"

#include <filesystem>
#include <sys/stat.h>

namespace Vexo {

using namespace SystemCalls;

CUnicodeString TempFile::New(std::u16string_view prefix, std::u16string_view extension)
{
    return NewInDir(FileSystem::GetTempDir(), prefix, extension);
}

CUnicodeString TempFile::NewInDir(std::u16string_view folder, std::u16string_view prefix,
                                  std::u16string_view extension)
{
    CUnicodeString path = MakeUniquePath(folder, prefix, extension);
    try {
        // Only the creation matters: the object ends with this block, and the path alone is
        // returned.
        const CFile file(path, TFileMode::CreatePrivate);
    } catch (const CFileException& exception) {
        // The user knows the folder, not the name of a file that was never made.
        if (exception.IsMissing()) {
            ThrowFileException(TFileCause::FolderNotFound, folder);
        }
        if (exception.GetCause() == TFileCause::AccessDenied) {
            ThrowFileException(TFileCause::AccessDenied, folder);
        }
        throw;
    }
    return path;
}

void TempFile::Delete(std::u16string_view path) noexcept
{
    try {
        FileSystem::Remove(path);
    } catch (const CException& error) {
        Warning(error);
    }
}

CTemporaryFileName::CTemporaryFileName(std::u16string_view prefix) : path(TempFile::New(prefix)) {}

CTemporaryFileName::CTemporaryFileName(std::u16string_view folder, std::u16string_view prefix)
    : path(TempFile::NewInDir(folder, prefix, u"tmp"))
{}

CTemporaryDir::CTemporaryDir(std::u16string_view prefix)
    : path(MakeUniquePath(FileSystem::GetTempDir(), prefix, {}))
{
    const std::string nativePath = ToNativePath(path);
    // If this throws, the destructor does not run, because construction never finished, so a
    // folder that this object did not make is not removed.
    CheckCall(::mkdir(nativePath.c_str(), S_IRWXU), path);
}

CTemporaryDir::~CTemporaryDir()
{
    std::error_code error;
    // The overload with an error code reports file system failures without throwing, which would
    // end the program in a destructor.
    std::filesystem::remove_all(ToNativePath(path), error);
    if (error) {
        Warning(CFileException(TFileCause::Other, path, error.value()));
    }
}

} // namespace Vexo
