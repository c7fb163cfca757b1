#pragma once

#include "vexo/UnicodeString.h"

#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace Vexo {

constexpr int Utf16CodePage = 1200;
constexpr int Utf16BigEndianCodePage = 1201;
constexpr int Utf8CodePage = 65001;

bool IsValidCodePage(int codePage);

/// Converts between UTF-16 and the bytes of a numbered code page. One thread uses it at a time.
class CCodePageConverter {
public:
    /// The code page must be valid.
    explicit CCodePageConverter(int codePage);
    CCodePageConverter(const CCodePageConverter&) = delete;
    CCodePageConverter& operator=(const CCodePageConverter&) = delete;
    ~CCodePageConverter();

    /// Bytes that stand for no character become U+FFFD.
    CUnicodeString Decode(std::string_view bytes);
    /// Decodes a text piece by piece, in bounded memory: a character may begin in one piece and end in the
    /// next. After the last piece the converter is ready for another text.
    CUnicodeString DecodePiece(std::string_view bytes, bool isLast);
    /// Nothing when the bytes would not decode to the very same text.
    std::optional<std::string> Encode(std::u16string_view text);

private:
    int codePage;
    UConverter* converter = nullptr; // none for UTF-16, whose units pass as they are, paired or not
    std::string pendingBytes;        // of a UTF-16 unit that began in the last piece
};

} // namespace Vexo
