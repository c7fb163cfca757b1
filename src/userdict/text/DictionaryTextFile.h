#pragma once

#include "morphology/UserDictionary.h"
#include "vexo/io/text/TextFile.h"

#include <optional>

namespace Morphology {

/// A text file of words that opens itself on first use, so a writer that is given nothing leaves the disk
/// alone. An object either reads or writes, and the other use is an internal error. One thread uses it.
class CDictionaryTextFile : public IEnumWordForms {
public:
    /// A writer calls this to learn of a failed write. Does nothing to a file that is not open.
    void Close();

protected:
    /// UTF-16 takes the place of a code page that is not valid.
    CDictionaryTextFile(std::u16string_view path, Vexo::TTextFileMode mode, int codePage);

    /// Opens the file anew, at its first line.
    void OpenForReading();
    /// The open file; the first call runs `Reset`.
    Vexo::CTextFile& Input();
    /// The open file; the first call creates it and runs `WriteHeader`.
    Vexo::CTextFile& Output();
    /// Reads up to a line that is not blank, and trims it. False at the end of the file.
    bool ReadTrimmedLine(Vexo::CUnicodeString& line);

private:
    const Vexo::CUnicodeString path;
    const Vexo::TTextFileMode mode;
    const int codePage;
    std::optional<Vexo::CTextFile> file;

    virtual void WriteHeader(Vexo::CTextFile& output) const = 0;
};

} // namespace Morphology
