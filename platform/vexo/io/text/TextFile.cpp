#include "vexo/io/text/TextFile.h"

#include "vexo/io/MemoryFile.h"

#include <algorithm>

namespace Vexo {

namespace {

struct CByteOrderMark {
    std::string_view bytes;
    int codePage;
};

constexpr CByteOrderMark ByteOrderMarks[] = {
    {"\xFF\xFE", Utf16CodePage},
    {"\xFE\xFF", Utf16BigEndianCodePage},
    {"\xEF\xBB\xBF", Utf8CodePage},
};

CUnicodeString ReadText(CFile& file, int codePage)
{
    CMemoryFile copy;
    file.CopyTo(copy);
    std::string_view bytes(reinterpret_cast<const char*>(copy.Bytes().data()), copy.Bytes().size());
    for (const CByteOrderMark& mark : ByteOrderMarks) {
        if (bytes.starts_with(mark.bytes)) {
            bytes.remove_prefix(mark.bytes.size());
            codePage = mark.codePage;
            break;
        }
    }
    return CCodePageConverter(codePage).Decode(bytes);
}

} // namespace

CTextFile::CTextFile(std::u16string_view path, TTextFileMode mode, int codePage)
{
    if (mode == TTextFileMode::Read) {
        file.Open(path, TFileMode::Read);
        content = ReadText(file, codePage);
        unread = content;
        file.Close();
        return;
    }
    encoder.emplace(codePage);
    file.Open(path, TFileMode::Create);
    output.Open(file, TArchiveDirection::Storing);
    if (codePage == Utf16CodePage || codePage == Utf16BigEndianCodePage) {
        WriteText(u"\uFEFF");
    }
}

bool CTextFile::ReadTextLine(CUnicodeString& line)
{
    Assert(unread.has_value());
    const std::u16string_view rest = *unread;
    const size_t length = std::min(rest.find_first_of(u"\r\n"), rest.size());
    line = rest.substr(0, length);
    const size_t endingLength = rest.substr(length).starts_with(u"\r\n") ? 2 : 1;
    unread->remove_prefix(std::min(length + endingLength, rest.size()));
    return !rest.empty();
}

bool CTextFile::CanWrite(std::u16string_view text)
{
    Assert(output.IsStoring());
    return encoder->Encode(text).has_value();
}

void CTextFile::WriteTextLine(std::u16string_view line)
{
    WriteText(line);
    WriteText(u"\n");
}

void CTextFile::WriteText(std::u16string_view text)
{
    Assert(output.IsStoring());
    const std::optional<std::string> bytes = encoder->Encode(text);
    if (!bytes.has_value()) {
        GenerateCheck(ERR_TEXT_OUTSIDE_CODE_PAGE, file.GetFileName(), text);
    }
    output.Write(bytes->data(), static_cast<int>(bytes->size()));
}

void CTextFile::Close()
{
    unread.reset();
    output.Close();
    file.Close();
}

} // namespace Vexo
