#include "vexo/io/text/TextFile.h"

#include "vexo/io/SystemCalls.h"

#include <algorithm>
#include <sys/stat.h>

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

constexpr int BlockSize = 64 * 1024;
/// The first block holds at least a whole mark, even of a file that says it is shorter than it is.
constexpr int MinFirstBlockSize = 3;
static_assert(std::ranges::all_of(ByteOrderMarks, [](const CByteOrderMark& mark) {
    return std::ssize(mark.bytes) <= MinFirstBlockSize;
}));

/// The code page of the mark at the start of the bytes, which it removes.
std::optional<int> TakeByteOrderMark(std::string_view& bytes)
{
    for (const CByteOrderMark& mark : ByteOrderMarks) {
        if (bytes.starts_with(mark.bytes)) {
            bytes.remove_prefix(mark.bytes.size());
            return mark.codePage;
        }
    }
    return std::nullopt;
}

} // namespace

CTextFile::CTextFile(std::u16string_view path, TTextFileMode mode, int codePage)
{
    if (mode == TTextFileMode::Read) {
        file.Open(path, TFileMode::Read);
        struct stat status = {};
        // A device may never end; a file of words does.
        if (::fstat(file.Handle(), &status) < 0 || !S_ISREG(status.st_mode)) {
            ThrowFileException(TFileCause::AccessDenied, path);
        }
        // A short file is read whole at once, without clearing a block that it would not fill.
        const int firstBlockSize =
            static_cast<int>(std::clamp<int64_t>(int64_t{status.st_size} + 1, MinFirstBlockSize, BlockSize));
        std::string start(firstBlockSize, '\0');
        start.resize(file.Read(start.data(), firstBlockSize));
        std::string_view bytes = start;
        decoder.emplace(TakeByteOrderMark(bytes).value_or(codePage));
        isAtEnd = std::ssize(start) < firstBlockSize;
        decoded = decoder->DecodePiece(bytes, isAtEnd);
        return;
    }
    encoder.emplace(codePage);
    struct stat status = {};
    if (::stat(SystemCalls::ToNativePath(path).c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        file.Open(path, TFileMode::Create);
        output.Open(file, TArchiveDirection::Storing);
    } else {
        output.Open(replacement.emplace(path).File(), TArchiveDirection::Storing);
    }
    if (codePage == Utf16CodePage || codePage == Utf16BigEndianCodePage) {
        WriteText(u"\uFEFF");
    }
}

bool CTextFile::ReadTextLine(CUnicodeString& line)
{
    Assert(decoder.has_value());
    for (;;) {
        const std::u16string_view rest = std::u16string_view(decoded).substr(position);
        const size_t length = rest.find_first_of(u"\r\n");
        // A CR at the end of what is decoded may be the start of a CR LF.
        const bool isEndingKnown =
            length < rest.size() && (rest[length] == u'\n' || length + 1 < rest.size() || isAtEnd);
        if (length <= MaxLinePart && isEndingKnown) {
            line = rest.substr(0, length);
            position += length + (rest.substr(length).starts_with(u"\r\n") ? 2 : 1);
            isLineCut = false;
            return true;
        }
        if (rest.size() > MaxLinePart) {
            line = rest.substr(0, MaxLinePart);
            position += MaxLinePart;
            isLineCut = true;
            return true;
        }
        if (isAtEnd) {
            line = rest;
            position = decoded.size();
            isLineCut = false;
            return !rest.empty();
        }
        ReadMore();
    }
}

void CTextFile::ReadMore()
{
    decoded.erase(0, position);
    position = 0;
    std::string bytes(BlockSize, '\0');
    bytes.resize(file.Read(bytes.data(), BlockSize));
    isAtEnd = bytes.size() < BlockSize;
    decoded += decoder->DecodePiece(bytes, isAtEnd);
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
    decoder.reset();
    output.Close();
    if (replacement.has_value()) {
        replacement->Commit();
        replacement.reset();
    }
    file.Close();
}

} // namespace Vexo
