// The numbering of languages and letters in the oldest user-dictionary formats.
#pragma once

#include "ulmar/LanguageId.h"

namespace OldUlmar {

/// Letter codes run from 0 to one below this.
inline constexpr int LetterCodeCount = 1600;

/// An old language number is the language's identifier.
constexpr TLanguageId ToLanguageId(std::uint16_t number)
{
    return number;
}

/// An old letter code is the letter's code point.
constexpr char16_t ToLetter(int code)
{
    return static_cast<char16_t>(code);
}

} // namespace OldUlmar
