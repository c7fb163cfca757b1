#pragma once

// The two Japanese syllabaries, as far as their letters correspond one to one.

#include "vexo/Errors.h"

namespace Morphology {

inline constexpr char16_t FirstHiragana = u'\u3041';
inline constexpr char16_t LastHiragana = u'\u3094';
inline constexpr char16_t FirstKatakana = u'\u30A1';
inline constexpr char16_t LastKatakana = u'\u30F4';

constexpr bool IsHiragana(char16_t letter)
{
    return letter >= FirstHiragana && letter <= LastHiragana;
}

constexpr bool IsKatakana(char16_t letter)
{
    return letter >= FirstKatakana && letter <= LastKatakana;
}

/// Any other letter is an internal error.
constexpr char16_t KatakanaToHiragana(char16_t letter)
{
    Vexo::Assert(IsKatakana(letter));
    return letter - FirstKatakana + FirstHiragana;
}

} // namespace Morphology
