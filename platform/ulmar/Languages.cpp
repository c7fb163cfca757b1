/*
 * Answers questions about a language from tables of descriptions. Names, primary languages and
 * code pages are read straight from the entry that `FindLanguage` gives, where null means an
 * unknown identifier. Alphabets and number sets are instead built on first request and kept in
 * static slots, one for each description, so the references handed out stay valid.
 */
#include "ulmar/Languages.h"

#include "ulmar/data/CaseMapping.h"
#include "ulmar/data/LanguageDescriptions.h"
#include "ulmar/data/Lazy.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Ulmar::Languages {

namespace {

constexpr int WesternCodePage = 1252;

/// Signs that stand inside words of any language.
constexpr std::u16string_view WordSigns = u"-'.";

/// No alphabet has cased letters from here on, which spares a look-up for each of thousands of ideographs.
constexpr char16_t EndOfCasedLetters = u'\u2000';

constexpr CNumberStyle CommonNumberStyle = {
    .digits = u"0-9",
    .prefixes = u"-+±\u2212#§№$€£¥₹₽₴₺₪₩",
    .suffixes = u"%‰°$€£¥¢₽₴₺₪₫",
    .separators = u".,",
};

struct CNumberSets {
    Vexo::CUnicodeSet digits;
    Vexo::CUnicodeSet prefixes;
    Vexo::CUnicodeSet suffixes;
    Vexo::CUnicodeSet separators;
};

// Static arrays of this type start out with null pointers, which mark the sets that are not built
// yet.
template<typename T>
using TPerLanguage = std::array<std::atomic<const T*>, LanguageDescriptionCount>;

void AddLetters(Vexo::CUnicodeSet& set, const CLetterList& letters)
{
    letters.ForEachRange([&](CLetterRange range) { set.AddRange(range.first, range.last); });
}

std::unique_ptr<Vexo::CUnicodeSet> MakeAlphabet(const CLanguageDescription& language)
{
    auto alphabet = std::make_unique<Vexo::CUnicodeSet>(WordSigns);
    const CCaseMapping cases(language);
    AddLetters(*alphabet, language.letters);
    language.letters.ForEachRange([&](CLetterRange range) {
        // The second limit also ends the loop for a range up to 0xFFFF, where `letter` would
        // otherwise wrap around to 0.
        for (char16_t letter = range.first; letter <= range.last && letter < EndOfCasedLetters; ++letter) {
            alphabet->Add(cases.Upper(letter));
        }
    });
    return alphabet;
}

std::unique_ptr<CNumberSets> MakeNumberSets(const CLanguageDescription& language)
{
    auto sets = std::make_unique<CNumberSets>();
    // Both styles go into the same sets, so a language can add signs to the common ones but not
    // take them away. `numbers` must not be null.
    for (const CNumberStyle* style : {&CommonNumberStyle, language.numbers}) {
        AddLetters(sets->digits, style->digits);
        AddLetters(sets->prefixes, style->prefixes);
        AddLetters(sets->suffixes, style->suffixes);
        AddLetters(sets->separators, style->separators);
    }
    return sets;
}

// `Describe` has a description even for an unknown language, so there is no null to handle here,
// unlike in `GetAlphabet`.
const CNumberSets& GetNumberSets(TLanguageId language)
{
    static TPerLanguage<CNumberSets> sets;
    const CLanguageDescription& description = Describe(language);
    return GetOrMake(sets[description.Index()], [&] { return MakeNumberSets(description); });
}

// Compares unit by unit, which lets one table serve narrow and UTF-16 names without conversion.
// The match is exact, including case.
template<typename TChar>
TLanguageId FindByName(std::basic_string_view<TChar> name)
{
    for (const CKnownLanguage& language : GetKnownLanguages()) {
        if (std::ranges::equal(language.name->name, name)) {
            return language.name->id;
        }
    }
    return None;
}

} // namespace

TLanguageId GetId(std::string_view name)
{
    return FindByName(name);
}

TLanguageId GetId(std::u16string_view name)
{
    return FindByName(name);
}

std::span<const TLanguageId> GetValidIds()
{
    return GetKnownLanguageIds();
}

bool IsValidId(TLanguageId language)
{
    return FindLanguage(language) != nullptr;
}

TLanguageId GetPrimaryLanguage(TLanguageId language)
{
    const CKnownLanguage* known = FindLanguage(language);
    // An unknown identifier comes back unchanged, not as `None`.
    return known != nullptr ? known->name->primary : language;
}

Vexo::CUnicodeString GetDisplayName(TLanguageId language)
{
    if (const CKnownLanguage* known = FindLanguage(language)) {
        return Vexo::CUnicodeString(known->name->displayName);
    }
    // Room for "0x", four digits and the terminating zero; a 16-bit identifier never needs more.
    // The number 5 becomes "0x0005".
    char number[sizeof "0xFFFF"];
    std::snprintf(number, sizeof number, "0x%04X", language);
    return Vexo::FromUtf8(number);
}

int GetCodePage(TLanguageId language, TCodePageType type)
{
    const CKnownLanguage* known = FindLanguage(language);
    // An unknown language counts as one without a code page: the result is 0 for `Windows` and
    // 1252 for `Fallback`.
    const int codePage = known != nullptr ? known->description->windowsCodePage : 0;
    return codePage == 0 && type == TCodePageType::Fallback ? WesternCodePage : codePage;
}

const Vexo::CUnicodeSet& GetAlphabet(TLanguageId language)
{
    static TPerLanguage<Vexo::CUnicodeSet> alphabets;
    // One empty set serves all unknown identifiers, which have no description and so no slot in
    // `alphabets`.
    static std::atomic<const Vexo::CUnicodeSet*> noLetters;
    const CKnownLanguage* known = FindLanguage(language);
    if (known == nullptr) {
        return GetOrMake(noLetters, [] { return std::make_unique<Vexo::CUnicodeSet>(); });
    }
    return GetOrMake(alphabets[known->description->Index()],
                     [&] { return MakeAlphabet(*known->description); });
}

const Vexo::CUnicodeSet& GetDigits(TLanguageId language)
{
    return GetNumberSets(language).digits;
}

const Vexo::CUnicodeSet& GetNumberPrefixes(TLanguageId language)
{
    return GetNumberSets(language).prefixes;
}

const Vexo::CUnicodeSet& GetNumberSuffixes(TLanguageId language)
{
    return GetNumberSets(language).suffixes;
}

const Vexo::CUnicodeSet& GetNumberSeparators(TLanguageId language)
{
    return GetNumberSets(language).separators;
}

} // namespace Ulmar::Languages
