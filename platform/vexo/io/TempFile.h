#pragma once

#include "vexo/UnicodeString.h"

#include <string_view>

// Temporary files and folders are created under names that nobody else has, and only their owner has access
// to them. Any thread may make one.

namespace Vexo {

namespace TempFile {

/// Creates an empty file in the temporary folder and returns its path. A folder that is missing or cannot be
/// written raises the file error with the folder's name.
CUnicodeString New(std::u16string_view prefix = u"tmp", std::u16string_view extension = u"tmp");
CUnicodeString NewInDir(std::u16string_view folder, std::u16string_view prefix,
                        std::u16string_view extension);
/// Removes the file if it can.
void Delete(std::u16string_view path) noexcept;

} // namespace TempFile

/// An empty temporary file, removed with this object.
class CTemporaryFileName {
public:
    explicit CTemporaryFileName(std::u16string_view prefix = u"tmp");
    CTemporaryFileName(std::u16string_view folder, std::u16string_view prefix);
    CTemporaryFileName(const CTemporaryFileName&) = delete;
    CTemporaryFileName& operator=(const CTemporaryFileName&) = delete;
    ~CTemporaryFileName() { TempFile::Delete(path); }

    const CUnicodeString& Path() const { return path; }

private:
    CUnicodeString path;
};

/// An empty temporary folder, removed with this object together with all that it holds by then.
class CTemporaryDir {
public:
    explicit CTemporaryDir(std::u16string_view prefix = u"tmp");
    CTemporaryDir(const CTemporaryDir&) = delete;
    CTemporaryDir& operator=(const CTemporaryDir&) = delete;
    ~CTemporaryDir();

    const CUnicodeString& Path() const { return path; }

private:
    CUnicodeString path;
};

} // namespace Vexo
