// What is known about each language: names, alphabet, code page and the way it writes numbers.
// Every function may be called from any thread; the sets are built on first use and live as long as the
// process.
#pragma once

#include "ulmar/LanguageId.h"
#include "vexo/UnicodeSet.h"
#include "vexo/UnicodeString.h"

#include <span>
#include <string_view>

namespace Ulmar {

enum class TCodePageType {
    /// The Windows code page of the language; 0 for a language that is only written in Unicode.
    Windows = 0,
    /// A code page to fall back on: the Windows one where there is one, else the Western European one.
    Fallback = 4,
};

namespace Languages {

/// The identifier for a name such as "PortugueseBrazilian"; `None` for an unknown name.
TLanguageId GetId(std::string_view name);
TLanguageId GetId(std::u16string_view name);

/// Every valid identifier, ascending.
std::span<const TLanguageId> GetValidIds();
bool IsValidId(TLanguageId language);

/// The language of which this one is a regional or historical variant; otherwise the language itself.
TLanguageId GetPrimaryLanguage(TLanguageId language);

/// An English name for messages, such as "Portuguese (Brazil)". An unknown language is named by its number.
Vexo::CUnicodeString GetDisplayName(TLanguageId language);

int GetCodePage(TLanguageId language, TCodePageType type = TCodePageType::Windows);

/// All that words of the language are written with: the letters in both cases, the marks, and the hyphen,
/// apostrophe and period. Korean has both jamo and syllables. Empty for an unknown language.
const Vexo::CUnicodeSet& GetAlphabet(TLanguageId language);

// How numbers are written. An unknown language has the sets of the neutral one.
const Vexo::CUnicodeSet& GetDigits(TLanguageId language);
/// Signs that may precede a number, such as '+' and '$'.
const Vexo::CUnicodeSet& GetNumberPrefixes(TLanguageId language);
/// Signs that may follow a number, such as '%'.
const Vexo::CUnicodeSet& GetNumberSuffixes(TLanguageId language);
/// Signs that may stand between digits.
const Vexo::CUnicodeSet& GetNumberSeparators(TLanguageId language);

} // namespace Languages

} // namespace Ulmar
