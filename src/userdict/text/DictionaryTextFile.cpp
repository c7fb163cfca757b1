/*
 * Opens a text file of words on demand, for reading through `Input` or for writing through
 * `Output`, and lets go of it in `Close`, after which the next use opens it again.
 */
#include "userdict/text/DictionaryTextFile.h"

namespace Morphology {

CDictionaryTextFile::CDictionaryTextFile(std::u16string_view path, Vexo::TTextFileMode mode, int codePage)
    : path(path), mode(mode), codePage(Vexo::IsValidCodePage(codePage) ? codePage : Vexo::Utf16CodePage)
{}

void CDictionaryTextFile::Close()
{
    if (file.has_value()) {
        file->Close();
        file.reset();
    }
}

void CDictionaryTextFile::OpenForReading()
{
    Vexo::Assert(mode == Vexo::TTextFileMode::Read);
    file.emplace(path, mode, codePage);
}

Vexo::CTextFile& CDictionaryTextFile::Input()
{
    Vexo::Assert(mode == Vexo::TTextFileMode::Read);
    if (!file.has_value()) {
        // An override of `Reset` must call `OpenForReading` before it uses `Input`, or the two
        // would call each other without end.
        Reset();
    }
    return file.value();
}

Vexo::CTextFile& CDictionaryTextFile::Output()
{
    Vexo::Assert(mode == Vexo::TTextFileMode::Write);
    if (!file.has_value()) {
        WriteHeader(file.emplace(path, mode, codePage));
    }
    return *file;
}

bool CDictionaryTextFile::ReadTrimmedLine(Vexo::CUnicodeString& line)
{
    while (Input().ReadTextLine(line)) {
        line.Trim();
        if (!line.IsEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace Morphology
