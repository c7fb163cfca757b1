/*
 * Converts between UTF-16 text and the bytes of a numbered code page. The two UTF-16 pages are
 * handled by arranging bytes and leave `converter` null, which is how the methods tell them apart;
 * other pages use an ICU converter that the object owns. Bytes that cannot be decoded become
 * U+FFFD, whereas `Encode` returns nothing when the text would not survive the trip. A conversion
 * changes the state of the object, so it can serve only one at a time.
 */
#include "vexo/io/text/CodePage.h"

#include "vexo/Errors.h"

#include <climits>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace Vexo {

namespace {

constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr int IsoCodePageBase = 28590; // ISO 8859-N has the number 28590 + N
constexpr int LastIsoPart = 16;
/// Keeps the size of every conversion buffer within an `int`.
constexpr size_t MaxTextSize = INT_MAX / 8;

bool IsUtf16(int codePage)
{
    return codePage == Utf16CodePage || codePage == Utf16BigEndianCodePage;
}

UConverter* OpenConverter(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU returns null when it fails, so the status is not needed. The caller has to close the
    // converter.
    return ucnv_open(name.c_str(), &status);
}

/// Null for a number that names no code page.
UConverter* OpenConverter(int codePage)
{
    if (codePage == Utf8CodePage) {
        return OpenConverter("UTF-8");
    }
    // For example, 28605 opens "ISO-8859-15", and 1251, outside this range, opens "windows-1251"
    // below.
    if (codePage > IsoCodePageBase && codePage <= IsoCodePageBase + LastIsoPart) {
        return OpenConverter("ISO-8859-" + std::to_string(codePage - IsoCodePageBase));
    }
    return codePage > 0 ? OpenConverter("windows-" + std::to_string(codePage)) : nullptr;
}

// The converter's own substitute is a control character in some code pages.
void ReplaceBadBytes(const void*, UConverterToUnicodeArgs* arguments, const char*, int32_t,
                     UConverterCallbackReason reason, UErrorCode* status)
{
    // The reasons after this one, such as reset and close, announce no bad bytes and must produce
    // no text. Clearing the status tells ICU that the error is dealt with; otherwise the
    // conversion would stop there.
    if (reason <= UCNV_IRREGULAR) {
        *status = U_ZERO_ERROR;
        ucnv_cbToUWriteUChars(arguments, &ReplacementCharacter, 1, 0, status);
    }
}

// `lowByte` is the place of the low byte in each pair, 0 for little-endian and 1 for big-endian:
// with 1, the bytes 04 10 give U+0410. A single byte left at the end becomes one replacement
// character.
CUnicodeString DecodeUtf16(std::string_view bytes, size_t lowByte)
{
    CUnicodeString text;
    text.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // A plain `char` may be signed, and without the cast a byte from 0x80 up would spread its
        // sign over the other half.
        const auto low = static_cast<uint8_t>(bytes[i + lowByte]);
        const auto high = static_cast<uint8_t>(bytes[i + 1 - lowByte]);
        text += static_cast<char16_t>(high << CHAR_BIT | low);
    }
    if (bytes.size() % 2 != 0) {
        text += ReplacementCharacter;
    }
    return text;
}

std::string EncodeUtf16(std::u16string_view text, size_t lowByte)
{
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i + lowByte] = static_cast<char>(text[i]);
        bytes[2 * i + 1 - lowByte] = static_cast<char>(text[i] >> CHAR_BIT);
    }
    return bytes;
}

} // namespace

bool IsValidCodePage(int codePage)
{
    return IsUtf16(codePage) || icu::LocalUConverterPointer(OpenConverter(codePage)).isValid();
}

CCodePageConverter::CCodePageConverter(int newCodePage) : codePage(newCodePage)
{
    if (!IsUtf16(codePage)) {
        converter = OpenConverter(codePage);
        Assert(converter != nullptr);
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setToUCallBack(converter, ReplaceBadBytes, nullptr, nullptr, nullptr, &status);
    }
}

CCodePageConverter::~CCodePageConverter()
{
    // ICU ignores null, which is what the UTF-16 pages have here.
    ucnv_close(converter);
}

CUnicodeString CCodePageConverter::Decode(std::string_view bytes)
{
    CUnicodeString text;
    // Pieces that fit an `int` with room to spare, however long the text.
    while (bytes.size() > MaxTextSize) {
        text += DecodePiece(bytes.substr(0, MaxTextSize), false);
        bytes.remove_prefix(MaxTextSize);
    }
    // Runs even when no bytes are left, because only the last piece turns a character cut off at
    // the end into U+FFFD and clears the held state for the next text.
    text += DecodePiece(bytes, true);
    return text;
}

CUnicodeString CCodePageConverter::DecodePiece(std::string_view bytes, bool isLast)
{
    Assert(bytes.size() <= MaxTextSize);
    if (converter == nullptr) {
        const std::string joined = pendingBytes + std::string(bytes);
        // Half a pair waits for the next piece: of 5 joined bytes, 4 are decoded and 1 is kept.
        // The last piece keeps nothing.
        const size_t whole = isLast ? joined.size() : joined.size() / 2 * 2;
        pendingBytes = joined.substr(whole);
        return DecodeUtf16(std::string_view(joined).substr(0, whole), codePage == Utf16CodePage ? 0 : 1);
    }
    // No byte stands for more than two units, and the converter may hold a few from the last piece.
    constexpr size_t HeldUnits = 8;
    CUnicodeString text(bytes.size() * 2 + HeldUnits, u'\0');
    char16_t* target = text.data();
    const char* source = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter, &target, text.data() + text.size(), &source, bytes.data() + bytes.size(),
                   nullptr, isLast, &status);
    Assert(U_SUCCESS(status));
    text.resize(static_cast<size_t>(target - text.data()));
    return text;
}

// Must not be called between two pieces of a decoding on the same object: the check at the end
// runs `Decode`, which would take up the bytes held from the earlier piece.
std::optional<std::string> CCodePageConverter::Encode(std::u16string_view text)
{
    if (text.size() > MaxTextSize) {
        ThrowMemoryException();
    }
    if (converter == nullptr) {
        // Needs no check by reading back, as each unit becomes two bytes that give the same unit
        // again.
        return EncodeUtf16(text, codePage == Utf16CodePage ? 0 : 1);
    }
    const int length = static_cast<int>(text.size());
    // Room for the worst case, so one call is enough; 5 units in UTF-8 get (5 + 10) * 3 = 45
    // bytes, and the unused ones are cut off afterwards.
    std::string bytes(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter)), '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int size = ucnv_fromUChars(converter, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                     length, &status);
    Assert(U_SUCCESS(status));
    bytes.resize(size);
    // A converter substitutes, approximates or drops what it lacks; reading back catches all three.
    if (Decode(bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace Vexo
