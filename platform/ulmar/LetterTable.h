// The answers to all questions about single letters in one language, as table look-ups. Fetch the table once,
// outside the loop. Tables, and the views that they return, live as long as the process and may be used from
// any thread.
#pragma once

#include "ulmar/LanguageId.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ulmar {

/// Where a letter, or a piece of text, stands in its word.
enum class TSymbolPosition {
    Inner = 0,
    First = 1,
    Last = 2,
    /// The only letter; for a text, the whole word.
    Only = 3,
};

constexpr TSymbolPosition GetSymbolPosition(bool isFirst, bool isLast)
{
    if (isFirst) {
        return isLast ? TSymbolPosition::Only : TSymbolPosition::First;
    }
    return isLast ? TSymbolPosition::Last : TSymbolPosition::Inner;
}

/// The position of letter `index` in a word of `length` letters.
constexpr TSymbolPosition GetSymbolPosition(int index, int length)
{
    return GetSymbolPosition(index == 0, index == length - 1);
}

enum class TSymbolCase : std::uint8_t { None = 0, Lower = 1, Upper = 2, Title = 3 };

struct CLanguageDescription;

class CLetterTable {
public:
    /// No letter expands into more letters than this.
    static constexpr int MaxExpansionLength = 3;
    /// `GetLettersWithOptionalAccents` never gives more letters than this.
    static constexpr int MaxAccentVariants = 20;

    /// The table of a language; that of the neutral language for an unknown one.
    static const CLetterTable& Of(TLanguageId language);

    CLetterTable(const CLetterTable&) = delete;
    CLetterTable& operator=(const CLetterTable&) = delete;

    TSymbolCase GetSymbolCase(char16_t letter) const { return Entry(letter).symbolCase; }

    /// One code unit for one; a letter without the other case comes back unchanged. The position matters to
    /// the capital sigma alone, which becomes a final sigma as the last of several letters.
    char16_t ConvertToLowerCase(char16_t letter, TSymbolPosition position = TSymbolPosition::Inner) const
    {
        return IsFinalSigma(letter, position) ? FinalSigma.front() : Entry(letter).lower;
    }
    char16_t ConvertToUpperCase(char16_t letter) const { return Entry(letter).upper; }

    /// Writes `text.size()` letters to `result`, which may be the text itself.
    void ConvertToLowerCase(std::u16string_view text, char16_t* result,
                            TSymbolPosition position = TSymbolPosition::Only) const;

    /// The full case mappings, which may give several letters: "SS" for a sharp s.
    std::u16string_view MakeLower(char16_t letter, TSymbolPosition position = TSymbolPosition::Inner) const
    {
        return IsFinalSigma(letter, position) ? FinalSigma : ViewOf(Entry(letter).lower);
    }
    std::u16string_view MakeUpper(char16_t letter) const
    {
        const CEntry& entry = Entry(letter);
        return TextOr(entry.fullUpper, entry.upper);
    }

    /// The usual code unit for a letter that can be typed in several ways: curly apostrophes, full-width
    /// and presentation forms, the Arabic yeh in Farsi. Keeps the case.
    char16_t Normalize(char16_t letter) const { return Entry(letter).normal; }

    /// The letter without an accent that the language lets writers leave out, such as the Russian yo, or
    /// that a letter from outside its alphabet carries. Any other letter comes back unchanged: the Spanish
    /// a with acute as much as the n with tilde.
    char16_t DropAccent(char16_t letter) const { return Entry(letter).unaccented; }

    /// The letter itself, then every letter that `DropAccent` turns into it.
    std::u16string_view GetLettersWithOptionalAccents(char16_t letter) const
    {
        const CEntry& entry = Entry(letter);
        return TextOr(entry.accentVariants, entry.letter);
    }

    /// The letters that spell out a ligature, a sharp s or a German umlaut; any other letter by itself.
    std::u16string_view ExpandCompoundLetter(char16_t letter) const
    {
        const CEntry& entry = Entry(letter);
        return TextOr(entry.expansion, entry.letter);
    }
    bool IsCompoundLetter(char16_t letter) const { return Entry(letter).expansion != NoText; }
    /// Every compound letter, ascending, whether or not the alphabet has it.
    std::u16string GetCompoundLetters() const;

    /// Whether the letter is a vowel mark that the language usually leaves unwritten.
    bool IsOptionalVowel(char16_t letter) const { return Entry(letter).isOptionalVowel; }

    /// Whether two letters, in either case, lie on touching keys of the language's usual keyboard.
    bool AreKeyboardNeighbours(char16_t first, char16_t second) const;

private:
    class CPageBuilder;

    /// An index into `texts`.
    using TTextIndex = std::uint8_t;

    static constexpr TTextIndex NoText = 0;
    static constexpr int PageSize = 256;
    static constexpr int PageCount = 0x10000 / PageSize;
    static constexpr char16_t CapitalSigma = u'\u03A3';
    static constexpr std::u16string_view FinalSigma = u"\u03C2";

    struct CEntry {
        char16_t letter;
        char16_t lower;
        char16_t upper;
        char16_t normal;
        char16_t unaccented;
        TTextIndex fullUpper;
        TTextIndex accentVariants;
        TTextIndex expansion;
        std::uint8_t key;
        TSymbolCase symbolCase;
        bool isOptionalVowel;
    };
    using TPage = std::array<CEntry, PageSize>;

    /// A text of several letters and the field of a letter's entry that refers to it.
    struct CText {
        char16_t letter;
        TTextIndex CEntry::* field;
        std::u16string letters;
    };

    const CLanguageDescription& language;
    std::vector<CText> texts;
    /// Filled when first asked for, so that a process pays only for the scripts that it meets.
    mutable std::array<std::atomic<const TPage*>, PageCount> pages{};

    explicit CLetterTable(const CLanguageDescription& language);

    void AddAccentVariants();
    void AddCompoundLetters();
    [[gnu::cold]] const TPage& FillPage(int index) const;

    const CEntry& Entry(char16_t letter) const
    {
        const TPage* page = pages[letter / PageSize].load(std::memory_order_acquire);
        return (page != nullptr ? *page : FillPage(letter / PageSize))[letter % PageSize];
    }
    std::u16string_view TextOr(TTextIndex index, const char16_t& letter) const
    {
        return index == NoText ? ViewOf(letter) : std::u16string_view(texts[index].letters);
    }
    static std::u16string_view ViewOf(const char16_t& letter) { return {&letter, 1}; }
    static bool IsFinalSigma(char16_t letter, TSymbolPosition position)
    {
        return letter == CapitalSigma && position == TSymbolPosition::Last;
    }
};

inline void CLetterTable::ConvertToLowerCase(std::u16string_view text, char16_t* result,
                                             TSymbolPosition position) const
{
    if (text.empty()) {
        return;
    }
    const std::size_t last = text.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        result[i] = Entry(text[i]).lower;
    }
    const bool endsLongerWord =
        position == TSymbolPosition::Last || (position == TSymbolPosition::Only && last > 0);
    result[last] =
        ConvertToLowerCase(text[last], endsLongerWord ? TSymbolPosition::Last : TSymbolPosition::Inner);
}

} // namespace Ulmar
