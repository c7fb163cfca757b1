#pragma once

#include "ulmar/LetterTable.h"
#include "vexo/Object.h"
#include "vexo/UnicodeSet.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Morphology {

/// The code units from `first` to `last`; by default, none.
struct CLetterSpan {
    char16_t first = UINT16_MAX;
    char16_t last = 0;
};

/// The letter facts of a language that tolerant matching needs on every word. Immutable: any number of
/// threads may share one.
class CSpecialLetters final : public Vexo::IObject {
public:
    /// `alphabet` holds the letters that the dictionaries use. All is empty for an unknown language.
    CSpecialLetters(TLanguageId language, const Vexo::CUnicodeSet& alphabet);

    /// The process-wide instance of the language. One that doesn't cover `alphabet` is replaced by a wider
    /// one.
    static Vexo::CPtr<const CSpecialLetters> Get(TLanguageId language, const Vexo::CUnicodeSet& alphabet);
    /// Forgets the process-wide instances; those in use stay alive.
    static void ClearCache();

    TLanguageId GetLanguage() const { return language; }
    const Ulmar::CLetterTable& GetLetterTable() const { return letters; }
    /// That of the language, whatever its dictionaries use.
    const Vexo::CUnicodeSet& GetLanguageAlphabet() const { return languageAlphabet; }

    /// Whether the language is written with Arabic vowel marks.
    bool HasArabicVowels() const { return hasArabicVowels; }

    /// Whether the letter is in the alphabet and has an optional accent or a capital.
    bool HasVariants(char16_t letter) const { return lettersWithVariants.Has(letter); }
    /// Whether some letter of the text is a letter with variants, less its accent.
    bool HasBaseLetter(std::u16string_view text) const { return baseLetters.ContainsAny(text); }
    /// Whether a word may have another letter in the place of this one, having left out an accent.
    bool IsAccented(char16_t letter) const { return allAccentedLetters.Has(letter); }
    /// Takes in every other letter with variants that gives this one when it, or its capital, loses an
    /// accent.
    CLetterSpan GetAccentedLetters(char16_t plainLetter) const
    {
        return plainLetter < accentedLetters.size() ? accentedLetters[plainLetter] : CLetterSpan();
    }

    /// The compound letters whose expansion begins with the letter, ascending.
    std::u16string_view GetCompoundLetters(char16_t firstLetter) const;
    /// The expansions of all compound letters, each once.
    std::span<const std::u16string_view> GetExpansions() const { return expansions; }
    /// Whether the text spells out some compound letter.
    bool HasExpansion(std::u16string_view text) const;

private:
    const TLanguageId language;
    const Ulmar::CLetterTable& letters;
    const Vexo::CUnicodeSet& languageAlphabet;
    const Vexo::CUnicodeSet alphabet;
    Vexo::CUnicodeSet lettersWithVariants;
    Vexo::CUnicodeSet baseLetters;
    Vexo::CUnicodeSet allAccentedLetters;
    /// By the plain letter, up to the last that has any.
    std::vector<CLetterSpan> accentedLetters;
    /// Two parallel lists, ordered by the first: how an expansion begins, and its compound letter.
    std::u16string expansionStarts;
    std::u16string compoundLetters;
    std::vector<std::u16string_view> expansions;
    bool hasArabicVowels = false;

    void BuildCompoundLetters();
    void BuildLettersWithVariants();
    void AddAccentedLetter(char16_t plainLetter, char16_t letter);
};

} // namespace Morphology
