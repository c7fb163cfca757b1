#pragma once

#include "vexo/Errors.h"
#include "vexo/io/File.h"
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
/// mark; on reading, a mark of UTF-8 or UTF-16 overrides the code page.
class CTextFile {
public:
    /// Writing creates or empties the file. The code page must be valid.
    CTextFile(std::u16string_view path, TTextFileMode mode, int codePage);

    /// Reads a line without its ending; false, and an empty line, at the end of the file.
    bool ReadTextLine(CUnicodeString& line);

    /// Whether the code page of a file being written has every character of the text.
    bool CanWrite(std::u16string_view text);
    void WriteTextLine(std::u16string_view line);

    /// A writer calls this to learn of a failed write; the destructor can only warn.
    void Close();

private:
    CFile file;
    CArchive output;
    std::optional<CCodePageConverter> encoder;
    CUnicodeString content;
    std::optional<std::u16string_view> unread; // the rest of `content`, while reading

    void WriteText(std::u16string_view text);
};

} // namespace Vexo
