#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Vexo {

/// The position that a search answers when it finds nothing.
inline constexpr int NotFound = -1;

/// An owned UTF-16 text, ordered by code unit: a `std::u16string` that converts from a view and counts
/// positions in `int`. A plain value.
class CUnicodeString : public std::u16string {
public:
    CUnicodeString() = default;
    CUnicodeString(const char16_t* text) : std::u16string(text) {}
    CUnicodeString(std::u16string_view text) : std::u16string(text) {}
    CUnicodeString(std::u16string text) : std::u16string(std::move(text)) {}
    CUnicodeString(const char16_t* text, std::size_t length) : std::u16string(text, length) {}
    CUnicodeString(std::size_t count, char16_t letter) : std::u16string(count, letter) {}

    int Length() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    std::u16string_view View() const { return *this; }

    /// The first position at or after `from` that holds the text or letter, or `NotFound`.
    int Find(std::u16string_view text, int from = 0) const { return ToPosition(find(text, from)); }
    int Find(char16_t letter, int from = 0) const { return ToPosition(find(letter, from)); }

    /// At most `count` letters from `position` on. A position outside the text is an internal error.
    CUnicodeString Mid(int position, int count = INT32_MAX) const;

    /// Replaces every occurrence of a non-empty text. Inserted text is not searched again.
    void Replace(std::u16string_view from, std::u16string_view to);
    /// Removes the white space at both ends.
    void Trim();

    /// The text with "%0" to "%9" replaced by the parameters, in one pass: a parameter may itself hold
    /// "%1". A placeholder without a parameter stays as it is.
    CUnicodeString SubstParam(std::span<const CUnicodeString> parameters) const;
    CUnicodeString SubstParam(std::initializer_list<std::u16string_view> parameters) const;

    /// Reads the whole text as a signed integer, white space around it allowed. On failure the answer is
    /// false and `value` is unchanged.
    bool Value(int& value, int radix = 10) const;
    /// Reads "true", "false", "1" or "0" likewise, in any letter case.
    bool Value(bool& value) const;

    /// Negative, zero or positive, as the text sorts before, with or after `other` once case is folded.
    int CompareNoCase(std::u16string_view other) const;
    std::uint32_t HashKey() const;

private:
    static int ToPosition(std::size_t found) { return found == npos ? NotFound : static_cast<int>(found); }
};

/// The length of a view, in the type that positions have everywhere.
constexpr int Length(std::u16string_view text)
{
    return static_cast<int>(text.size());
}

/// An unseeded hash of a text, the same in every process.
constexpr std::uint32_t HashText(std::u16string_view text)
{
    constexpr std::uint32_t Multiplier = 33;
    std::uint32_t hash = 0;
    for (const char16_t letter : text) {
        hash = hash * Multiplier + letter;
    }
    return hash;
}

inline std::uint32_t CUnicodeString::HashKey() const
{
    return HashText(*this);
}

CUnicodeString Concat(std::initializer_list<std::u16string_view> texts);

/// The digits of a number, with capital letters above radix 10.
CUnicodeString UnicodeStr(std::int64_t value, int radix = 10);

/// "true" or "false".
template<std::same_as<bool> TBool>
CUnicodeString UnicodeStr(TBool value)
{
    return value ? u"true" : u"false";
}

/// Every white-space character of Unicode.
std::u16string_view GetUnicodeSpaces();
bool IsSpace(char16_t letter);
/// The text without the white space at both ends.
std::u16string_view Trimmed(std::u16string_view text);

/// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
/// Nothing when the text has a lone surrogate.
std::optional<std::string> TryToUtf8(std::u16string_view text);
/// A malformed sequence becomes U+FFFD.
CUnicodeString FromUtf8(std::string_view bytes);
/// Nothing when the bytes are not well-formed UTF-8.
std::optional<CUnicodeString> TryFromUtf8(std::string_view bytes);

} // namespace Vexo

template<>
struct std::hash<Vexo::CUnicodeString> : std::hash<std::u16string_view> {};
