// Classes of letters that are the same in every language. The sets are built on first use, live as long as
// the process and may be read from any thread. To test one letter, prefer the `Is...` functions.
#pragma once

#include "vexo/UnicodeSet.h"

#include <algorithm>
#include <string_view>

namespace Ulmar::LettersSets {

/// The combining stress marks, grave and acute.
const Vexo::CUnicodeSet& Accents();
/// The Arabic vowel marks, with shadda and sukun.
const Vexo::CUnicodeSet& ArabicVowels();
/// Hyphens and dashes, and the minus sign that is often typed for one.
const Vexo::CUnicodeSet& DashPunctuationMarks();
/// Every combining mark without a width of its own, accents and Arabic vowels included.
const Vexo::CUnicodeSet& NonSpacingMarks();
/// The vowel letters of the alphabetic scripts, in both cases, with and without accents.
const Vexo::CUnicodeSet& Vowels();

/// The members of `ArabicVowels`, ascending.
inline constexpr std::u16string_view ArabicVowelLetters = u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652";
/// The members of `DashPunctuationMarks`, ascending.
inline constexpr std::u16string_view DashLetters =
    u"-\u058A\u05BE\u1400\u1806\u2010\u2011\u2012\u2013\u2014\u2015\u2212\u2E17\u2E1A\u2E3A\u2E3B\u2E40\u2E5D"
    u"\u301C\u3030\u30A0\uFE31\uFE32\uFE58\uFE63\uFF0D";
/// The members of `Accents`, ascending.
inline constexpr std::u16string_view AccentLetters = u"\u0300\u0301";

constexpr bool IsAccent(char16_t letter)
{
    return letter >= AccentLetters.front() && letter <= AccentLetters.back();
}

constexpr bool IsArabicVowel(char16_t letter)
{
    return letter >= ArabicVowelLetters.front() && letter <= ArabicVowelLetters.back();
}

constexpr bool IsDash(char16_t letter)
{
    // Latin, Greek and Cyrillic letters all lie between the first dash and the second.
    return letter < DashLetters[1] ? letter == DashLetters[0]
                                   : std::ranges::binary_search(DashLetters, letter);
}

} // namespace Ulmar::LettersSets
