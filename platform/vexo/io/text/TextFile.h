#pragma once

#include "vexo/Errors.h"
#include "vexo/io/File.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/archive/Archive.h"
#include "vexo/io/text/CodePage.h"

namespace Vexo {

/// Raised with the path and the line when a line has a character that the file's code page lacks.
inline constexpr CError ERR_TEXT_OUTSIDE_CODE_PAGE{
    u"ERR_TEXT_OUTSIDE_CODE_PAGE", u"The code page of the file \"%0\" cannot hold the text \"%1\"."};

enum class TTextFileMode { Read = 1, Write = 2 };

/// A text file, read or written by lines. One thread uses it at a time.
///
/// Lines are written with LF and read with LF, CR LF or CR. A UTF-16 file is written with a byte-order
/// mark; on reading, a mark of UTF-8 or UTF-16 overrides the code page. A file is read as a stream, in
/// memory that does not grow with it: a line longer than `MaxLinePart` comes in parts.
class CTextFile {
public:
    static constexpr size_t MaxLinePart = 64 * 1024;

    /// Writing creates the file, or replaces it on `Close`, so that a process that has it mapped keeps the
    /// old content; a device is written as it is. The code page must be valid. Only a regular file can be
    /// read: a device or a pipe raises the access error.
    CTextFile(std::u16string_view path, TTextFileMode mode, int codePage);

    /// Reads a line, or the next part of a long one, without its ending; false, and an empty line, at the
    /// end of the file.
    bool ReadTextLine(CUnicodeString& line);
    /// Whether the last line that was read goes on in the next.
    bool IsLineCut() const { return isLineCut; }

    /// Whether the code page of a file being written has every character of the text.
    bool CanWrite(std::u16string_view text);
    void WriteTextLine(std::u16string_view line);

    /// A writer calls this to put the file in place and to learn of a failed write. Without it a new file
    /// is dropped.
    void Close();

private:
    CFile file;
    std::optional<CFileReplacement> replacement;
    CArchive output;
    std::optional<CCodePageConverter> encoder;
    /// While reading: the text decoded so far, of which `position` has been read.
    std::optional<CCodePageConverter> decoder;
    CUnicodeString decoded;
    size_t position = 0;
    bool isAtEnd = false;
    bool isLineCut = false;

    void ReadMore();
    void WriteText(std::u16string_view text);
};

} // namespace Vexo
