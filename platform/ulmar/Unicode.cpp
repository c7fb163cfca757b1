/*
 * Applies the single-letter answers of `CLetterTable` to whole texts: a function fetches the table
 * of its language once, then builds a new string letter by letter. Look-alike letters are swapped
 * by position in two parallel strings, without a table or a language. The rest turns symbol names
 * into letters and decodes bytes in a code page.
 */
#include "ulmar/Unicode.h"

#include "ulmar/Languages.h"
#include "ulmar/Symbols.h"
#include "ulmar/data/CaseMapping.h"
#include "ulmar/data/Lazy.h"
#include "vexo/Errors.h"
#include "vexo/io/text/CodePage.h"

#include <array>
#include <limits>
#include <utility>

namespace Ulmar::Unicode {

namespace {

// Cases serve as array indices in `GetLettersWithCase`, so this count relies on `Title` having the
// highest value.
constexpr int SymbolCaseCount = static_cast<int>(TSymbolCase::Title) + 1;

/// Letters in the same place look the same.
constexpr std::u16string_view LatinLookAlikes = u"aceijopsxyëïABCEHIJKMOPSTXYËÏ";
constexpr std::u16string_view CyrillicLookAlikes = u"асеіјорѕхуёїАВСЕНІЈКМОРЅТХУЁЇ";
// `Translate` uses a place found in one string as an index into the other, so a shorter partner
// would be read past its end. Only the lengths are checked here; the order must be kept by hand.
static_assert(LatinLookAlikes.size() == CyrillicLookAlikes.size());

// Each name here is longer than one character, so none can hide a printable ASCII character, which
// is its own name.
constexpr std::pair<std::string_view, char16_t> NamedSymbols[] = {
    {"NewLine", Symbols::NewLine}, {"CARRY", Symbols::Carry}, {"UNKNOWN", Symbols::Unknown},
    {"--", Symbols::Dash},         {"SPACE", Symbols::Space},
};

/// The text with each letter replaced by the letter or letters that `convert` gives for it.
template<typename TConvert>
Vexo::CUnicodeString ConvertEach(std::u16string_view text, TConvert convert)
{
    Vexo::CUnicodeString result;
    // Only a first estimate: `convert` may return a view of several letters, as `MakeUpper` does,
    // and the string then grows.
    result.reserve(text.size());
    for (const char16_t letter : text) {
        result += convert(letter);
    }
    return result;
}

char16_t Translate(char16_t letter, std::u16string_view from, std::u16string_view to)
{
    const std::size_t place = from.find(letter);
    return place == from.npos ? letter : to[place];
}

std::unique_ptr<Vexo::CUnicodeSet> MakeLettersWithCase(TSymbolCase symbolCase)
{
    auto letters = std::make_unique<Vexo::CUnicodeSet>();
    // The counter is an int because a `char16_t` would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int code = 0; code <= std::numeric_limits<char16_t>::max(); ++code) {
        const auto letter = static_cast<char16_t>(code);
        if (LookUpCase(letter) == symbolCase) {
            letters->Add(letter);
        }
    }
    return letters;
}

} // namespace

TSymbolCase GetSymbolCase(char16_t letter)
{
    static const CLetterTable& table = CLetterTable::Of(Languages::Neutral);
    return table.GetSymbolCase(letter);
}

const Vexo::CUnicodeSet& GetLettersWithCase(TSymbolCase symbolCase)
{
    static std::array<std::atomic<const Vexo::CUnicodeSet*>, SymbolCaseCount> sets;
    // One slot for each case, so asking for one set does not build the others. `at` throws for a
    // value outside the enumeration.
    return GetOrMake(sets.at(static_cast<int>(symbolCase)), [&] { return MakeLettersWithCase(symbolCase); });
}

Vexo::CUnicodeString ConvertToLowerCase(std::u16string_view text, TLanguageId language,
                                        TSymbolPosition position)
{
    // The copy gives the result its final length, which the table then overwrites in place. With
    // the default position ΟΔΟΣ ends in ς, but a lone Σ gives σ, because a final sigma needs a
    // letter before it.
    Vexo::CUnicodeString result(text);
    CLetterTable::Of(language).ConvertToLowerCase(text, result.data(), position);
    return result;
}

Vexo::CUnicodeString ConvertToUpperCase(std::u16string_view text, TLanguageId language)
{
    const CLetterTable& table = CLetterTable::Of(language);
    return ConvertEach(text, [&](char16_t letter) { return table.ConvertToUpperCase(letter); });
}

Vexo::CUnicodeString MakeLower(std::u16string_view text, TLanguageId language, TSymbolPosition position)
{
    // Unicode's one longer lowering, of the dotted capital I, only adds a dot that no dictionary has.
    return ConvertToLowerCase(text, language, position);
}

Vexo::CUnicodeString MakeUpper(std::u16string_view text, TLanguageId language)
{
    const CLetterTable& table = CLetterTable::Of(language);
    return ConvertEach(text, [&](char16_t letter) { return table.MakeUpper(letter); });
}

Vexo::CUnicodeString DropOptionalAccents(std::u16string_view text, TLanguageId language)
{
    const CLetterTable& table = CLetterTable::Of(language);
    return ConvertEach(text, [&](char16_t letter) { return table.DropAccent(letter); });
}

Vexo::CUnicodeString DropOptionalVowels(std::u16string_view text, TLanguageId language)
{
    const CLetterTable& table = CLetterTable::Of(language);
    Vexo::CUnicodeString result;
    // Letters are only left out, so this is enough room; a text of nothing but optional vowels
    // gives an empty string.
    result.reserve(text.size());
    for (const char16_t letter : text) {
        if (!table.IsOptionalVowel(letter)) {
            result += letter;
        }
    }
    return result;
}

Vexo::CUnicodeString ExpandCompoundLetters(std::u16string_view text, TLanguageId language)
{
    const CLetterTable& table = CLetterTable::Of(language);
    Vexo::CUnicodeString result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::u16string_view expansion = table.ExpandCompoundLetter(text[i]);
        // Looks at the source text, not at the result. In "Œuvre" the next letter u is small, so
        // "OE" is written as O and e; before a capital, or at the end of the text, both letters
        // stay capital. A letter without an expansion comes back as itself and skips the inner
        // loop.
        const bool isBeforeSmallLetter =
            i + 1 < text.size() && table.GetSymbolCase(text[i + 1]) == TSymbolCase::Lower;
        result += expansion.front();
        for (const char16_t letter : expansion.substr(1)) {
            result += isBeforeSmallLetter ? table.ConvertToLowerCase(letter) : letter;
        }
    }
    return result;
}

char16_t CorrectToCyrillicLetters(char16_t letter)
{
    return Translate(letter, LatinLookAlikes, CyrillicLookAlikes);
}

Vexo::CUnicodeString CorrectToCyrillicLetters(std::u16string_view text)
{
    // The lambda selects the overload for one letter; the bare name is overloaded, so `TConvert`
    // could not be deduced from it.
    return ConvertEach(text, [](char16_t letter) { return CorrectToCyrillicLetters(letter); });
}

char16_t CorrectCyrillicLetters(char16_t letter)
{
    return Translate(letter, CyrillicLookAlikes, LatinLookAlikes);
}

Vexo::CUnicodeString CorrectCyrillicLetters(std::u16string_view text)
{
    return ConvertEach(text, [](char16_t letter) { return CorrectCyrillicLetters(letter); });
}

char16_t GetSymbol(std::string_view name)
{
    for (const auto& [symbolName, symbol] : NamedSymbols) {
        if (symbolName == name) {
            return symbol;
        }
    }
    // The size is tested first, so an empty name fails before `name[0]` is read. A blank is
    // refused, as it has the name "SPACE", and so are bytes beyond ASCII, whether `char` is signed
    // or not.
    Vexo::Assert(name.size() == 1 && name[0] > ' ' && name[0] <= '~');
    return static_cast<char16_t>(name[0]);
}

Vexo::CUnicodeString CreateStringFromNames(std::string_view names)
{
    Vexo::CUnicodeString result;
    for (std::size_t start = names.find_first_not_of(' '); start != names.npos;) {
        // For the last name `end` is `npos`: `substr` then stops at the end of the text, and the
        // next search gives `npos`, which ends the loop. In "a  --" the names start at 0 and 3,
        // and the extra blank is skipped.
        const std::size_t end = names.find(' ', start);
        result += GetSymbol(names.substr(start, end - start));
        start = names.find_first_not_of(' ', end);
    }
    return result;
}

Vexo::CUnicodeString TranslateCharToUnicode(std::string_view bytes, int codePage)
{
    if (codePage == 0) {
        codePage = Languages::GetCodePage(Languages::Neutral);
    }
    return Vexo::CCodePageConverter(codePage).Decode(bytes);
}

} // namespace Ulmar::Unicode
