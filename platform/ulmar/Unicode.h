// Letter case, accents, compound letters, Hangul and look-alikes, for letters and for texts. Every function
// may be called from any thread. Those that take a language find its `CLetterTable`, which says what each
// answer means, on every call: a loop over letters should fetch the table once instead.
#pragma once

#include "ulmar/LanguageId.h"
#include "ulmar/LetterTable.h"
#include "vexo/UnicodeSet.h"
#include "vexo/UnicodeString.h"

#include <string_view>

namespace Ulmar {

/// How to read compatibility jamo, whose consonants do not say which end of a syllable they belong to.
enum class TCompatibilityJamoMode {
    /// They stay as they are.
    Keep = 0,
    Initial = 1,
    Final = 2,
};

namespace Unicode {

// Letter case

TSymbolCase GetSymbolCase(char16_t letter);
const Vexo::CUnicodeSet& GetLettersWithCase(TSymbolCase symbolCase);

inline char16_t ConvertToLowerCase(char16_t letter, TLanguageId language, TSymbolPosition position)
{
    return CLetterTable::Of(language).ConvertToLowerCase(letter, position);
}

/// No capital depends on its position, so none is asked for.
inline char16_t ConvertToUpperCase(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).ConvertToUpperCase(letter);
}

/// These two keep the length of the text.
Vexo::CUnicodeString ConvertToLowerCase(std::u16string_view text, TLanguageId language,
                                        TSymbolPosition position = TSymbolPosition::Only);
Vexo::CUnicodeString ConvertToUpperCase(std::u16string_view text, TLanguageId language);

inline std::u16string_view MakeLower(char16_t letter, TLanguageId language, TSymbolPosition position)
{
    return CLetterTable::Of(language).MakeLower(letter, position);
}

inline std::u16string_view MakeUpper(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).MakeUpper(letter);
}

/// These two apply the full case mappings, so the text may grow.
Vexo::CUnicodeString MakeLower(std::u16string_view text, TLanguageId language,
                               TSymbolPosition position = TSymbolPosition::Only);
Vexo::CUnicodeString MakeUpper(std::u16string_view text, TLanguageId language);

// Normal forms, accents and compound letters

inline char16_t NormalizeInLanguage(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).Normalize(letter);
}

/// Drops an accent that a word may be looked up without.
inline char16_t DropInternationalAccent(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).DropAccent(letter);
}

/// Drops an accent that a word may be written without. These are the same accents, so that every spelling
/// which finds a word can also be produced from it.
inline char16_t DropOptionalAccent(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).DropAccent(letter);
}

inline std::u16string_view GetLettersWithOptionalAccents(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).GetLettersWithOptionalAccents(letter);
}

inline std::u16string_view ExpandCompoundLetter(char16_t letter, TLanguageId language)
{
    return CLetterTable::Of(language).ExpandCompoundLetter(letter);
}

Vexo::CUnicodeString DropOptionalAccents(std::u16string_view text, TLanguageId language);
Vexo::CUnicodeString DropOptionalVowels(std::u16string_view text, TLanguageId language);
/// A capital before a small letter gives one capital only: "Oeuvre", but "OEUVRE".
Vexo::CUnicodeString ExpandCompoundLetters(std::u16string_view text, TLanguageId language);

// Hangul

/// Joins jamo into syllables; everything else passes through.
Vexo::CUnicodeString ComposeHangul(std::u16string_view text);

/// Splits each syllable into an initial, a vowel and perhaps a final; everything else passes through.
/// Empty when the text holds a compatibility consonant that cannot stand where the mode puts it.
Vexo::CUnicodeString DecomposeHangul(std::u16string_view text,
                                     TCompatibilityJamoMode mode = TCompatibilityJamoMode::Keep);

// Typing mistakes

/// Replaces Latin letters by the Cyrillic ones that look the same.
char16_t CorrectToCyrillicLetters(char16_t letter);
Vexo::CUnicodeString CorrectToCyrillicLetters(std::u16string_view text);

/// Replaces Cyrillic letters by the Latin ones that look the same.
char16_t CorrectCyrillicLetters(char16_t letter);
Vexo::CUnicodeString CorrectCyrillicLetters(std::u16string_view text);

inline bool AreKeyboardNeighbours(char16_t first, char16_t second, TLanguageId language)
{
    return CLetterTable::Of(language).AreKeyboardNeighbours(first, second);
}

// Named symbols and code pages

/// The symbol with one of the names in `ulmar/Symbols.h`. Raises an internal error for any other name.
char16_t GetSymbol(std::string_view name);
/// The symbols of a list of names separated by blanks.
Vexo::CUnicodeString CreateStringFromNames(std::string_view names);

/// Decodes text in a Windows code page. Code page 0 stands for the Western European one.
Vexo::CUnicodeString TranslateCharToUnicode(std::string_view bytes, int codePage);

} // namespace Unicode

} // namespace Ulmar
