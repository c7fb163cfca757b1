/*
 * Turns words into text that fits a dictionary file, and back. Escaping replaces the letters that
 * the format itself would misread, and `EscapeLetter` also serves callers who must replace others.
 * Unescaping passes over the text once, so what an escape yields is never taken for the start of
 * another: `%00250041` gives `%0041`.
 */
#include "userdict/text/WordEscape.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr char16_t EscapeMark = u'%';
constexpr size_t DigitCount = 4;
constexpr int Radix = 16;

bool IsHexDigit(char16_t letter)
{
    return std::u16string_view(u"0123456789ABCDEFabcdef").find(letter) != std::u16string_view::npos;
}

/// The letter that the text begins with in escaped form, or 0.
char16_t ReadEscape(std::u16string_view text)
{
    // An escape takes five units, the mark and four digits, so `%004` is too short.
    if (text.size() <= DigitCount || text.front() != EscapeMark) {
        return 0;
    }
    const Vexo::CUnicodeString digits = text.substr(1, DigitCount);
    int code = 0;
    const bool isNumber = std::ranges::all_of(digits, IsHexDigit) && digits.Value(code, Radix);
    return isNumber ? static_cast<char16_t>(code) : char16_t{0};
}

} // namespace

Vexo::CUnicodeString EscapeLetter(char16_t letter)
{
    Vexo::CUnicodeString text = Vexo::UnicodeStr(letter, Radix);
    // A space gives `20`, then `0020`. One UTF-16 unit needs at most four digits, so the
    // subtraction cannot go below zero.
    text.insert(0, DigitCount - text.size(), u'0');
    text.insert(0, 1, EscapeMark);
    return text;
}

Vexo::CUnicodeString EscapeDictionaryWord(std::u16string_view word)
{
    Vexo::CUnicodeString text;
    text.reserve(word.size());
    for (const char16_t letter : word) {
        // Readers trim their lines, which would take a leading no-break space from the word.
        if (letter == EscapeMark || letter <= u' ' || (text.IsEmpty() && Vexo::IsSpace(letter))) {
            text += EscapeLetter(letter);
        } else {
            text += letter;
        }
    }
    return text;
}

Vexo::CUnicodeString UnescapeDictionaryWord(std::u16string_view text)
{
    Vexo::CUnicodeString word;
    word.reserve(text.size());
    while (!text.empty()) {
        const char16_t escaped = ReadEscape(text);
        word += escaped != 0 ? escaped : text.front();
        // A `%` that starts no escape is passed alone, so that one right after it still counts:
        // `%%0041` gives `%A`.
        text.remove_prefix(escaped != 0 ? 1 + DigitCount : 1);
    }
    return word;
}

} // namespace Morphology
