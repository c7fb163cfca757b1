/*
 * Implements the text operations on UTF-16 strings: searching and replacing, placeholders, parsing
 * and printing of numbers, white space, and conversion to and from UTF-8. Trimmed works on views
 * and serves Trim and both Value methods, and integer parsing also goes through ToUtf8 to reach
 * the standard parser. Each strict or lenient pair of UTF-8 functions shares one converter, which
 * either substitutes for malformed input or reports it.
 */
#include "vexo/UnicodeString.h"

#include "vexo/Errors.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>

namespace Vexo {

namespace {

constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr char16_t LastAsciiLetter = 0x7F;
constexpr int MinRadix = 2;
constexpr int MaxRadix = 36;

// Only one digit is read, so "%12" is parameter 1 followed by "2". There is no escape: in "%%1"
// the first sign is copied and "%1" is still replaced.
template<class TText>
CUnicodeString Substitute(std::u16string_view format, std::span<const TText> parameters)
{
    CUnicodeString result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool isPlaceholder =
            format[i] == u'%' && i + 1 < format.size() && format[i + 1] >= u'0' && format[i + 1] <= u'9';
        if (isPlaceholder && static_cast<std::size_t>(format[i + 1] - u'0') < parameters.size()) {
            ++i;
            result += parameters[format[i] - u'0'];
        } else {
            result += format[i];
        }
    }
    return result;
}

/// Answers whether every sequence was well formed.
bool AppendFromUtf8(std::string_view bytes, CUnicodeString& text)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    bool isWellFormed = true;
    for (std::size_t position = 0; position < bytes.size();) {
        UChar32 codePoint = 0;
        // Moves `position` past the sequence and gives a negative code point for a malformed one,
        // so the loop goes on with the bytes after it.
        U8_NEXT(data, position, bytes.size(), codePoint);
        if (codePoint < 0) {
            isWellFormed = false;
            text += ReplacementCharacter;
        } else if (U_IS_BMP(codePoint)) {
            text += static_cast<char16_t>(codePoint);
        } else {
            text += U16_LEAD(codePoint);
            text += U16_TRAIL(codePoint);
        }
    }
    return isWellFormed;
}

} // namespace

CUnicodeString CUnicodeString::Mid(int position, int count) const
{
    // A position equal to the length is allowed and gives an empty text. A negative count would
    // turn into a huge unsigned one in `substr`.
    Assert(position >= 0 && position <= Length() && count >= 0);
    return View().substr(position, count);
}

void CUnicodeString::Replace(std::u16string_view from, std::u16string_view to)
{
    // An empty `from` would match at `start` without moving it, and the loop would never end.
    Assert(!from.empty());
    // The result is built apart, so `from` and `to` may be views of this text. Replacing "aa" by
    // "b" in "aaa" gives "ba".
    CUnicodeString result;
    std::size_t start = 0;
    for (std::size_t found = find(from); found != npos; found = find(from, start)) {
        result.append(*this, start, found - start).append(to);
        start = found + from.size();
    }
    result.append(*this, start);
    *this = std::move(result);
}

// The trimmed view points into this text, but it is copied into a temporary before the assignment
// changes the text.
void CUnicodeString::Trim()
{
    *this = Trimmed(*this);
}

CUnicodeString CUnicodeString::SubstParam(std::span<const CUnicodeString> parameters) const
{
    return Substitute(*this, parameters);
}

CUnicodeString CUnicodeString::SubstParam(std::initializer_list<std::u16string_view> parameters) const
{
    return Substitute(*this, std::span(parameters));
}

bool CUnicodeString::Value(int& value, int radix) const
{
    Assert(radix >= MinRadix && radix <= MaxRadix);
    std::u16string_view number = Trimmed(*this);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, where dropping it would read -5.
    if (number.starts_with(u'+') && !number.starts_with(u"+-")) {
        number.remove_prefix(1);
    }
    const std::string digits = ToUtf8(number);
    const char* const digitsEnd = digits.data() + digits.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digitsEnd, parsed, radix);
    // An empty text or an overflow sets `error`; "12x" parses 12 but stops before the end. Both
    // are refused before `value` is touched.
    if (error != std::errc() || stop != digitsEnd) {
        return false;
    }
    value = parsed;
    return true;
}

bool CUnicodeString::Value(bool& value) const
{
    const CUnicodeString word = Trimmed(*this);
    const bool isTrue = word == u"1" || word.CompareNoCase(u"true") == 0;
    const bool isFalse = word == u"0" || word.CompareNoCase(u"false") == 0;
    if (isTrue || isFalse) {
        value = isTrue;
    }
    return isTrue || isFalse;
}

// Folds one code unit at a time, so a letter made of a surrogate pair is compared without folding,
// and "ß" does not equal "ss". When one text begins with the other, the shorter sorts first.
int CUnicodeString::CompareNoCase(std::u16string_view other) const
{
    for (std::size_t i = 0; i < std::min(size(), other.size()); ++i) {
        const int difference =
            u_foldCase((*this)[i], U_FOLD_CASE_DEFAULT) - u_foldCase(other[i], U_FOLD_CASE_DEFAULT);
        if (difference != 0) {
            return difference;
        }
    }
    return Length() - Vexo::Length(other);
}

CUnicodeString Concat(std::initializer_list<std::u16string_view> texts)
{
    CUnicodeString result;
    for (const std::u16string_view text : texts) {
        result += text;
    }
    return result;
}

CUnicodeString UnicodeStr(std::int64_t value, int radix)
{
    Assert(radix >= MinRadix && radix <= MaxRadix);
    // The lowest 64-bit value in radix 2 takes 64 digits and a sign, so `to_chars` cannot run out
    // of room.
    constexpr int MaxBinaryDigitsWithSign = 65;
    char digits[MaxBinaryDigitsWithSign];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), value, radix).ptr;
    CUnicodeString text;
    for (const char digit : std::string_view(digits, end - digits)) {
        // `to_chars` writes small letters and no terminator: -255 in radix 16 arrives as "-ff" and
        // becomes "-FF".
        text += static_cast<char16_t>(digit >= 'a' ? digit - 'a' + 'A' : digit);
    }
    return text;
}

std::u16string_view GetUnicodeSpaces()
{
    return u"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
           u"\u200A\u2028\u2029\u202F\u205F\u3000";
}

bool IsSpace(char16_t letter)
{
    // A shortcut that spares most ASCII characters the search. The space itself and the control
    // characters below it must still go through the list.
    if (letter > u' ' && letter <= LastAsciiLetter) {
        return false;
    }
    return GetUnicodeSpaces().find(letter) != std::u16string_view::npos;
}

std::u16string_view Trimmed(std::u16string_view text)
{
    // The result is a view into `text` and lives no longer than its characters. The emptiness
    // tests come first because `front` and `back` need a character; a text of white space alone
    // ends up empty.
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

namespace {

/// Converts in one call into ICU, since a loop over the letters here made the conversion of paths the dearest
/// part of opening a file in a sanitized build. `substitute` stands for each lone surrogate; without it, a
/// lone surrogate is a failure.
std::optional<std::string> ConvertToUtf8(std::u16string_view text, std::optional<char16_t> substitute)
{
    // A unit of UTF-16 takes at most three bytes, a pair of them four. ICU counts in 32 bits, which no path
    // or message comes near.
    constexpr std::size_t MaxBytesPerUnit = 3;
    if (text.size() > INT32_MAX / MaxBytesPerUnit) {
        ThrowMemoryException();
    }
    // Sized for the worst case, so one call is enough; the unused end is cut off below.
    std::string bytes(text.size() * MaxBytesPerUnit, '\0');
    int32_t length = 0;
    int32_t substitutions = 0;
    UErrorCode status = U_ZERO_ERROR;
    // With U_SENTINEL as the substitute, ICU stops at a lone surrogate and reports
    // U_INVALID_CHAR_FOUND.
    u_strToUTF8WithSub(bytes.data(), static_cast<int32_t>(bytes.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), substitute.has_value() ? *substitute : U_SENTINEL,
                       &substitutions, &status);
    if (status == U_INVALID_CHAR_FOUND && !substitute.has_value()) {
        return std::nullopt;
    }
    // A result that fills the buffer exactly, such as two units of three bytes each, gives only a
    // warning about the missing terminator, which counts as success.
    Assert(U_SUCCESS(status));
    bytes.resize(length);
    return bytes;
}

} // namespace

std::string ToUtf8(std::u16string_view text)
{
    // The dereference holds because the converter returns nothing only when it has no substitute.
    return *ConvertToUtf8(text, ReplacementCharacter);
}

std::optional<std::string> TryToUtf8(std::u16string_view text)
{
    return ConvertToUtf8(text, std::nullopt);
}

CUnicodeString FromUtf8(std::string_view bytes)
{
    CUnicodeString text;
    AppendFromUtf8(bytes, text);
    return text;
}

std::optional<CUnicodeString> TryFromUtf8(std::string_view bytes)
{
    CUnicodeString text;
    if (!AppendFromUtf8(bytes, text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace Vexo
