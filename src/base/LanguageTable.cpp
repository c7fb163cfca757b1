/*
 * Holds the built-in list of languages and looks them up by id. The list is a constant array in
 * ascending order of id, which the binary search in `FindLanguageTableEntry` depends on and the
 * compiler checks. Both functions hand out views of that one array, so nothing is copied or freed.
 */
#include "base/LanguageTable.h"

#include <algorithm>

namespace Morphology {

namespace {

// Names for the flag in the last column, so that a row does not end in a bare `true` or `false`.
constexpr bool Full = true;
constexpr bool Basic = false;

// A new row goes where its id belongs, not its name: the two Portuguese rows stand apart, at
// 0x0416 and 0x0816. The second name cannot be derived from the first, since Hungarian has
// `Hungar` but Danish keeps `Danish`, so each row spells out both.
constexpr CLanguageTableEntry LanguageTable[] = {
    {0x0401, u"Arabic", u"Arabic", Full},
    {0x0402, u"Bulgarian", u"Bulgar", Full},
    {0x0403, u"Catalan", u"Catalan", Full},
    {0x0404, u"ChineseTaiwan", u"ChineseTaiwan", Basic},
    {0x0405, u"Czech", u"Czech", Full},
    {0x0406, u"Danish", u"Danish", Full},
    {0x0407, u"German", u"German", Full},
    {0x0408, u"Greek", u"Greek", Full},
    {0x0409, u"English", u"English", Full},
    {0x040A, u"Spanish", u"Spanish", Full},
    {0x040B, u"Finnish", u"Finnish", Full},
    {0x040C, u"French", u"French", Full},
    {0x040D, u"Hebrew", u"Hebrew", Basic},
    {0x040E, u"Hungarian", u"Hungar", Full},
    {0x0410, u"Italian", u"Italian", Full},
    {0x0411, u"Japanese", u"Japanese", Full},
    {0x0412, u"Korean", u"Korean", Full},
    {0x0413, u"Dutch", u"Dutch", Full},
    {0x0414, u"NorwegianBokmal", u"NorwBok", Full},
    {0x0415, u"Polish", u"Polish", Full},
    {0x0416, u"PortugueseBrazilian", u"PortugueseBrazilian", Full},
    {0x0418, u"Romanian", u"Roman", Full},
    {0x0419, u"Russian", u"Russian", Full},
    {0x041A, u"Croatian", u"Croatian", Full},
    {0x041B, u"Slovak", u"Slovak", Full},
    {0x041D, u"Swedish", u"Swedish", Full},
    {0x041E, u"Thai", u"Thai", Full},
    {0x041F, u"Turkish", u"Turkish", Full},
    {0x0421, u"Indonesian", u"Indonesian", Full},
    {0x0422, u"Ukrainian", u"Ukrainian", Full},
    {0x0423, u"Belarusian", u"Belarusian", Full},
    {0x0424, u"Slovenian", u"Sloven", Full},
    {0x0425, u"Estonian", u"Eston", Full},
    {0x0426, u"Latvian", u"Latvian", Full},
    {0x0427, u"Lithuanian", u"Lithuan", Full},
    {0x0428, u"Tajik", u"Tajik", Full},
    {0x0429, u"Farsi", u"Farsi", Full},
    {0x042A, u"Vietnamese", u"Vietnamese", Full},
    {0x042B, u"ArmenianEastern", u"ArmEast", Full},
    {0x042C, u"AzeriLatin", u"AzeriLatin", Full},
    {0x0437, u"Georgian", u"Georgian", Full},
    {0x0439, u"Hindi", u"Hindi", Full},
    {0x043F, u"Kazakh", u"Kazakh", Full},
    {0x0443, u"UzbekLatin", u"UzbekLatin", Full},
    {0x0444, u"Tatar", u"Tatar", Full},
    {0x0455, u"Burmese", u"Burmese", Basic},
    {0x0476, u"Latin", u"Latin", Full},
    {0x0619, u"Bashkir", u"Bashkir", Basic},
    {0x063B, u"Kirgiz", u"Kirgiz", Full},
    {0x0675, u"Universal", u"Univers", Full},
    {0x0676, u"Pinyin", u"Pinyin", Basic},
    {0x0678, u"TurkmenLatin", u"TurkmenLatin", Full},
    {0x0804, u"ChinesePRC", u"ChinesePRC", Basic},
    {0x0814, u"NorwegianNynorsk", u"NorwNyn", Full},
    {0x0816, u"PortugueseStandard", u"Portug", Full},
    {0x0C1A, u"SerbianCyrillic", u"Serbian", Full},
    {0x1007, u"GermanLuxembourg", u"GermanLx", Basic},
    {0x8009, u"OldEnglish", u"OldEnglish", Full},
    {0x800A, u"OldSpanish", u"OldSpanish", Full},
    {0x800C, u"OldFrench", u"OldFrench", Full},
    {0x8010, u"OldItalian", u"OldItalian", Full},
    {0x8019, u"RussianOldSpelling", u"RusOS", Full},
    {0x802B, u"ArmenianWestern", u"ArmWest", Full},
    {0x8407, u"OldGerman", u"OldGerman", Full},
    {0x842B, u"ArmenianGrabar", u"ArmGrab", Full},
};

// A misplaced row stops the build instead of making lookups miss. Equal ids would pass this check,
// and the search would then find only the first of them.
static_assert(std::ranges::is_sorted(LanguageTable, {}, &CLanguageTableEntry::id));

} // namespace

// The array lives as long as the program, so the span may be kept. Its order is by id.
std::span<const CLanguageTableEntry> GetLanguageTable()
{
    return LanguageTable;
}

const CLanguageTableEntry* FindLanguageTableEntry(TLanguageId language)
{
    // Finds the first entry whose id is not below `language`, which need not be a match: 0x040F is
    // absent and leads to Italian at 0x0410.
    const auto* const entry = std::ranges::lower_bound(LanguageTable, language, {}, &CLanguageTableEntry::id);
    // The end test must come first, because an id above 0x842B gives the end position, which may
    // not be dereferenced. An unknown id gives null.
    return entry != std::end(LanguageTable) && entry->id == language ? entry : nullptr;
}

} // namespace Morphology
