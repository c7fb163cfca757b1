/*
 * Holds the constant facts about the known languages and finds them by identifier. Descriptions
 * has the full rows with letters, keyboard and number style, while RegionalVariants has only names
 * that borrow the row of their primary language. At compile time both are merged into
 * AllLanguages, sorted by identifier; AllIds repeats the identifiers in that order, and Slots
 * hashes them to their places. FindLanguage searches Slots, and Describe adds Neutral as the
 * fallback. Nothing is built or changed at run time, so no lock or set-up call is needed.
 */
#include "ulmar/data/LanguageDescriptions.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Ulmar {

namespace {

using namespace Languages;

// Empty lists add nothing to the shared digits and signs, as ForEachRange visits no range in them.
constexpr CNumberStyle PlainNumbers = {};
// A space, a no-break space and a narrow no-break space, so that 1 234 may be grouped with any of
// the three. The escapes tell apart the last two, which look like a plain space on screen.
constexpr CNumberStyle SpacedNumbers = {.separators = u" \u00A0\u202F"};
// Adds the apostrophe, as in 1'234, to the three spaces. A hyphen must not be put between two
// signs of such a list, since CLetterList would read the three as a range.
constexpr CNumberStyle GermanNumbers = {.separators = u"' \u00A0\u202F"};
// The ordinal signs follow the number, as in 1º and 1ª. Italian uses this style too.
constexpr CNumberStyle IberianNumbers = {.suffixes = u"ºª"};
// Turkish writes the percent sign before the number, as in %50.
constexpr CNumberStyle TurkishNumbers = {.prefixes = u"%‰"};
// Arabic and Farsi share this style, so it has both sets of digits. ForEachRange reads the six
// code units of `digits` as two ranges of ten, U+0660 to U+0669 and U+06F0 to U+06F9. The suffix
// is the Arabic percent sign, and the separators are the decimal and the thousands sign.
constexpr CNumberStyle ArabicNumbers = {
    .digits = u"\u0660-\u0669\u06F0-\u06F9", .suffixes = u"\u066A", .separators = u"\u066B\u066C"};
// The letters of Hindi leave this range out, so none of these is both a letter and a digit.
// Burmese leaves out its digits, U+1040 to U+1049, in the same way.
constexpr CNumberStyle DevanagariNumbers = {.digits = u"\u0966-\u096F"};
// U+0E3F is the baht sign, which stands before an amount. It lies in the gap that the letters of
// Thai leave between U+0E3A and U+0E40.
constexpr CNumberStyle ThaiNumbers = {.digits = u"\u0E50-\u0E59", .prefixes = u"\u0E3F"};
constexpr CNumberStyle MyanmarNumbers = {.digits = u"\u1040-\u1049"};
// The fullwidth forms: digits, the yen and won signs before a number, the percent sign after it,
// and the comma and full stop within it.
constexpr CNumberStyle EastAsianNumbers = {.digits = u"\uFF10-\uFF19",
                                           .prefixes = u"\uFFE5\uFFE6",
                                           .suffixes = u"\uFF05",
                                           .separators = u"\uFF0C\uFF0E"};

// The iteration mark 々, the zero 〇 and two blocks of ideographs, shared by the three Chinese
// descriptions. Ideographs beyond U+FFFF take two code units, so a list of single units cannot
// name them.
constexpr std::u16string_view HanLetters = u"\u3005\u3007\u3400-\u4DBF\u4E00-\u9FFF";

// clang-format off
constexpr CLanguageDescription Descriptions[] = {
    {{Chinese, Chinese, "Chinese", u"Chinese"}, 936, &Keyboards::Qwerty, &EastAsianNumbers, HanLetters},
    {{Neutral, Neutral, "Neutral", u"Neutral"}, 1252, &Keyboards::Qwerty, &PlainNumbers, u"a-z"},
    {{Arabic, Arabic, "Arabic", u"Arabic"}, 1256, &Keyboards::Arabic, &ArabicNumbers,
        u"\u0621-\u063A\u0640-\u0652\u0671", u"\u06A9\u0643\u06CC\u064A"},
    {{Bulgarian, Bulgarian, "Bulgarian", u"Bulgarian"}, 1251, &Keyboards::Bulgarian, &SpacedNumbers,
        u"а-ъьюяѝ"},
    {{Catalan, Catalan, "Catalan", u"Catalan"}, 1252, &Keyboards::Spanish, &IberianNumbers,
        u"a-zç·àèéíïòóúü"},
    {{ChineseTaiwan, Chinese, "ChineseTaiwan", u"Chinese (Traditional)"}, 950, &Keyboards::Qwerty,
        &EastAsianNumbers, HanLetters},
    {{Czech, Czech, "Czech", u"Czech"}, 1250, &Keyboards::Czech, &SpacedNumbers, u"a-záčďéěíňóřšťúůýž"},
    {{Danish, Danish, "Danish", u"Danish"}, 1252, &Keyboards::Danish, &PlainNumbers, u"a-zæøåáéíóúý"},
    {{German, German, "German", u"German"}, 1252, &Keyboards::German, &GermanNumbers, u"a-zäöüßẞàé"},
    {{Greek, Greek, "Greek", u"Greek"}, 1253, &Keyboards::Greek, &PlainNumbers, u"α-ωάέήίόύώϊϋΐΰ"},
    {{English, English, "English", u"English"}, 1252, &Keyboards::Qwerty, &PlainNumbers,
        u"a-zæœàâäçèéêëîïñôöûü"},
    {{Spanish, Spanish, "Spanish", u"Spanish"}, 1252, &Keyboards::Spanish, &IberianNumbers, u"a-zñáéíóúü"},
    {{Finnish, Finnish, "Finnish", u"Finnish"}, 1252, &Keyboards::Swedish, &SpacedNumbers, u"a-zåäöšžé"},
    {{French, French, "French", u"French"}, 1252, &Keyboards::French, &SpacedNumbers, u"a-zæœàâçèéêëîïôùûüÿ"},
    {{Hebrew, Hebrew, "Hebrew", u"Hebrew"}, 1255, &Keyboards::Hebrew, &PlainNumbers,
        u"\u05B0-\u05BC\u05C1\u05C2\u05D0-\u05EA\u05F3\u05F4"},
    {{Hungarian, Hungarian, "Hungarian", u"Hungarian"}, 1250, &Keyboards::Hungarian, &SpacedNumbers,
        u"a-záéíóöőúüű"},
    {{Italian, Italian, "Italian", u"Italian"}, 1252, &Keyboards::Italian, &IberianNumbers, u"a-zàèéìíîòóùú"},
    {{Japanese, Japanese, "Japanese", u"Japanese"}, 932, &Keyboards::Qwerty, &EastAsianNumbers,
        u"\u3005-\u3007\u3041-\u3096\u309D\u309E\u30A1-\u30FE\u3400-\u4DBF\u4E00-\u9FFF"},
    {{Korean, Korean, "Korean", u"Korean"}, 949, &Keyboards::Qwerty, &EastAsianNumbers,
        u"\u1100-\u1112\u1161-\u1175\u11A8-\u11C2\u3131-\u3163\uAC00-\uD7A3"},
    {{Dutch, Dutch, "Dutch", u"Dutch"}, 1252, &Keyboards::Qwerty, &PlainNumbers, u"a-zĳàáâäçèéêëíîïñóôöúûü"},
    {{NorwegianBokmal, NorwegianBokmal, "NorwegianBokmal", u"Norwegian (Bokmål)"}, 1252, &Keyboards::Norwegian,
        &SpacedNumbers, u"a-zæøåàèéêòóô"},
    {{Polish, Polish, "Polish", u"Polish"}, 1250, &Keyboards::Qwerty, &SpacedNumbers, u"a-ząćęłńóśźż"},
    {{PortugueseBrazilian, PortugueseStandard, "PortugueseBrazilian", u"Portuguese (Brazil)"}, 1252, &Keyboards::Portuguese,
        &IberianNumbers, u"a-zàáâãçéêíóôõúü"},
    {{Romanian, Romanian, "Romanian", u"Romanian"}, 1250, &Keyboards::Romanian, &PlainNumbers,
        u"a-zăâîșț", u"şșŞȘţțŢȚ"},
    {{Russian, Russian, "Russian", u"Russian"}, 1251, &Keyboards::Russian, &SpacedNumbers, u"а-яё"},
    {{Croatian, Croatian, "Croatian", u"Croatian"}, 1250, &Keyboards::Croatian, &PlainNumbers,
        u"a-zčćđšžǆǉǌǅǈǋ"},
    {{Slovak, Slovak, "Slovak", u"Slovak"}, 1250, &Keyboards::Slovak, &SpacedNumbers,
        u"a-záäčďéíĺľňóôŕšťúýž"},
    {{Swedish, Swedish, "Swedish", u"Swedish"}, 1252, &Keyboards::Swedish, &SpacedNumbers, u"a-zåäöàéü"},
    {{Thai, Thai, "Thai", u"Thai"}, 874, &Keyboards::Qwerty, &ThaiNumbers, u"\u0E01-\u0E3A\u0E40-\u0E4E"},
    {{Turkish, Turkish, "Turkish", u"Turkish"}, 1254, &Keyboards::Turkish, &TurkishNumbers, u"a-zçğıöşüâîû"},
    {{Indonesian, Indonesian, "Indonesian", u"Indonesian"}, 1252, &Keyboards::Qwerty, &PlainNumbers, u"a-zé"},
    {{Ukrainian, Ukrainian, "Ukrainian", u"Ukrainian"}, 1251, &Keyboards::Ukrainian, &SpacedNumbers,
        u"а-щьюяєіїґ"},
    {{Belarusian, Belarusian, "Belarusian", u"Belarusian"}, 1251, &Keyboards::Belarusian, &SpacedNumbers,
        u"а-зй-шы-яёіў"},
    {{Slovenian, Slovenian, "Slovenian", u"Slovenian"}, 1250, &Keyboards::Croatian, &PlainNumbers,
        u"a-zčćđšž"},
    {{Estonian, Estonian, "Estonian", u"Estonian"}, 1257, &Keyboards::Estonian, &SpacedNumbers, u"a-zäõöüšž"},
    {{Latvian, Latvian, "Latvian", u"Latvian"}, 1257, &Keyboards::Qwerty, &SpacedNumbers, u"a-zāčēģīķļņšūž"},
    {{Lithuanian, Lithuanian, "Lithuanian", u"Lithuanian"}, 1257, &Keyboards::Lithuanian, &SpacedNumbers,
        u"a-ząčęėįšųūž"},
    {{Tajik, Tajik, "Tajik", u"Tajik"}, 1251, &Keyboards::Tajik, &SpacedNumbers, u"а-яёғӣқӯҳҷ"},
    {{Farsi, Farsi, "Farsi", u"Farsi"}, 1256, &Keyboards::Farsi, &ArabicNumbers,
        u"\u0621-\u063A\u0640-\u0642\u0644-\u0648\u064B-\u0652\u0654\u067E\u0686\u0698"
        u"\u06A9\u06AF\u06C0\u06CC\u200C", u"\u0643\u06A9\u0649\u06CC\u064A\u06CC"},
    {{Vietnamese, Vietnamese, "Vietnamese", u"Vietnamese"}, 1258, &Keyboards::Qwerty, &PlainNumbers,
        u"a-zàáâãèéêìíòóôõùúýăđĩũơưẠ-ỹ"},
    {{ArmenianEastern, ArmenianEastern, "ArmenianEastern", u"Armenian (Eastern)"}, 0, &Keyboards::Qwerty,
        &SpacedNumbers, u"ա-և"},
    {{AzeriLatin, AzeriLatin, "AzeriLatin", u"Azeri (Latin)"}, 1254, &Keyboards::Azeri, &SpacedNumbers,
        u"a-zçəğıöşü"},
    {{Georgian, Georgian, "Georgian", u"Georgian"}, 0, &Keyboards::Georgian, &SpacedNumbers, u"ა-ჰ"},
    {{Hindi, Hindi, "Hindi", u"Hindi"}, 0, &Keyboards::Qwerty, &DevanagariNumbers,
        u"\u0901-\u0903\u0905-\u0939\u093C-\u094D\u0950\u0958-\u0963\u200C\u200D"},
    {{Kazakh, Kazakh, "Kazakh", u"Kazakh"}, 1251, &Keyboards::Kazakh, &SpacedNumbers, u"а-яәғқңөұүһіё"},
    {{UzbekLatin, UzbekLatin, "UzbekLatin", u"Uzbek (Latin)"}, 1254, &Keyboards::Qwerty, &SpacedNumbers,
        u"a-z", u"\u02BB'"},
    {{Tatar, Tatar, "Tatar", u"Tatar"}, 1251, &Keyboards::Tatar, &SpacedNumbers, u"а-яәөүҗңһё"},
    {{Burmese, Burmese, "Burmese", u"Burmese"}, 0, &Keyboards::Qwerty, &MyanmarNumbers,
        u"\u1000-\u103F\u104C-\u104F"},
    {{Latin, Latin, "Latin", u"Latin"}, 1252, &Keyboards::Qwerty, &PlainNumbers, u"a-zæœāēīōūăĕĭŏŭë"},
    {{Bashkir, Bashkir, "Bashkir", u"Bashkir"}, 1251, &Keyboards::Bashkir, &SpacedNumbers, u"а-яғҙҡңөҫүһәё"},
    {{Kirgiz, Kirgiz, "Kirgiz", u"Kirgiz"}, 1251, &Keyboards::Russian, &SpacedNumbers, u"а-яңөүё"},
    {{Universal, Universal, "Universal", u"Universal"}, 1252, &Keyboards::Qwerty, &PlainNumbers, u"a-z"},
    {{Pinyin, Pinyin, "Pinyin", u"Pinyin"}, 936, &Keyboards::Qwerty, &PlainNumbers,
        u"a-zāáǎàēéěèêīíǐìōóǒòūúǔùüǖǘǚǜ"},
    {{TurkmenLatin, TurkmenLatin, "TurkmenLatin", u"Turkmen (Latin)"}, 1250, &Keyboards::Turkmen,
        &SpacedNumbers, u"a-zäçňöşüýž"},
    {{ChinesePRC, Chinese, "ChinesePRC", u"Chinese (Simplified)"}, 936, &Keyboards::Qwerty, &EastAsianNumbers,
        HanLetters},
    {{NorwegianNynorsk, NorwegianNynorsk, "NorwegianNynorsk", u"Norwegian (Nynorsk)"}, 1252, &Keyboards::Norwegian,
        &SpacedNumbers, u"a-zæøåàèéêòóô"},
    {{PortugueseStandard, PortugueseStandard, "PortugueseStandard", u"Portuguese (Portugal)"}, 1252, &Keyboards::Portuguese,
        &IberianNumbers, u"a-zàáâãçéêíóôõúü"},
    {{SerbianCyrillic, SerbianCyrillic, "SerbianCyrillic", u"Serbian (Cyrillic)"}, 1251, &Keyboards::Serbian,
        &PlainNumbers, u"а-ик-шђјљњћџ"},
    {{GermanLuxembourg, German, "GermanLuxembourg", u"German (Luxembourg)"}, 1252, &Keyboards::German,
        &GermanNumbers, u"a-zäöüßẞàâçèéêëîôû"},
    {{OldEnglish, English, "OldEnglish", u"Old English"}, 1252, &Keyboards::Qwerty, &PlainNumbers,
        u"a-zæœðþƿȝſāēīōūàâèéêëïôö"},
    {{OldSpanish, Spanish, "OldSpanish", u"Old Spanish"}, 1252, &Keyboards::Spanish, &IberianNumbers,
        u"a-zçñſàáâèéêìíîïòóôùúûü"},
    {{OldFrench, French, "OldFrench", u"Old French"}, 1252, &Keyboards::French, &SpacedNumbers,
        u"a-zæœſàâçèéêëîïôùûüÿ"},
    {{OldItalian, Italian, "OldItalian", u"Old Italian"}, 1252, &Keyboards::Italian, &IberianNumbers,
        u"a-zſàáâçèéêìíîïòóôùú"},
    {{RussianOldSpelling, Russian, "RussianOldSpelling", u"Russian (old spelling)"}, 1251, &Keyboards::Russian,
        &SpacedNumbers, u"а-яіѣѳѵё"},
    {{ArmenianWestern, ArmenianEastern, "ArmenianWestern", u"Armenian (Western)"}, 0, &Keyboards::Qwerty,
        &SpacedNumbers, u"ա-և"},
    {{OldGerman, German, "OldGerman", u"Old German"}, 1252, &Keyboards::German, &GermanNumbers,
        u"a-zäöüßẞſàé"},
    {{ArmenianGrabar, ArmenianEastern, "ArmenianGrabar", u"Armenian (Grabar)"}, 0, &Keyboards::Qwerty,
        &SpacedNumbers, u"ա-և"},
};
// clang-format on
static_assert(std::size(Descriptions) == LanguageDescriptionCount);

/// These are written as their primary language is.
constexpr CLanguageName RegionalVariants[] = {
    {0x0801, Arabic, "ArabicIraq", u"Arabic (Iraq)"},
    {0x0C01, Arabic, "ArabicEgypt", u"Arabic (Egypt)"},
    {0x1001, Arabic, "ArabicLibya", u"Arabic (Libya)"},
    {0x1401, Arabic, "ArabicAlgeria", u"Arabic (Algeria)"},
    {0x1801, Arabic, "ArabicMorocco", u"Arabic (Morocco)"},
    {0x1C01, Arabic, "ArabicTunisia", u"Arabic (Tunisia)"},
    {0x2001, Arabic, "ArabicOman", u"Arabic (Oman)"},
    {0x2401, Arabic, "ArabicYemen", u"Arabic (Yemen)"},
    {0x2801, Arabic, "ArabicSyria", u"Arabic (Syria)"},
    {0x2C01, Arabic, "ArabicJordan", u"Arabic (Jordan)"},
    {0x3001, Arabic, "ArabicLebanon", u"Arabic (Lebanon)"},
    {0x3401, Arabic, "ArabicKuwait", u"Arabic (Kuwait)"},
    {0x3801, Arabic, "ArabicUnitedArabEmirates", u"Arabic (United Arab Emirates)"},
    {0x3C01, Arabic, "ArabicBahrain", u"Arabic (Bahrain)"},
    {0x4001, Arabic, "ArabicQatar", u"Arabic (Qatar)"},
    {0x0C04, Chinese, "ChineseHongKong", u"Chinese (Hong Kong)"},
    {0x1004, Chinese, "ChineseSingapore", u"Chinese (Singapore)"},
    {0x1404, Chinese, "ChineseMacau", u"Chinese (Macau)"},
    {0x0807, German, "GermanSwitzerland", u"German (Switzerland)"},
    {0x0C07, German, "GermanAustria", u"German (Austria)"},
    {0x1407, German, "GermanLiechtenstein", u"German (Liechtenstein)"},
    {0x0809, English, "EnglishUnitedKingdom", u"English (United Kingdom)"},
    {0x0C09, English, "EnglishAustralia", u"English (Australia)"},
    {0x1009, English, "EnglishCanada", u"English (Canada)"},
    {0x1409, English, "EnglishNewZealand", u"English (New Zealand)"},
    {0x1809, English, "EnglishIreland", u"English (Ireland)"},
    {0x1C09, English, "EnglishSouthAfrica", u"English (South Africa)"},
    {0x2009, English, "EnglishJamaica", u"English (Jamaica)"},
    {0x2409, English, "EnglishCaribbean", u"English (Caribbean)"},
    {0x2809, English, "EnglishBelize", u"English (Belize)"},
    {0x2C09, English, "EnglishTrinidad", u"English (Trinidad)"},
    {0x3009, English, "EnglishZimbabwe", u"English (Zimbabwe)"},
    {0x3409, English, "EnglishPhilippines", u"English (Philippines)"},
    {0x4009, English, "EnglishIndia", u"English (India)"},
    {0x4409, English, "EnglishMalaysia", u"English (Malaysia)"},
    {0x4809, English, "EnglishSingapore", u"English (Singapore)"},
    {0x080A, Spanish, "SpanishMexico", u"Spanish (Mexico)"},
    {0x0C0A, Spanish, "SpanishModernSort", u"Spanish (Modern Sort)"},
    {0x100A, Spanish, "SpanishGuatemala", u"Spanish (Guatemala)"},
    {0x140A, Spanish, "SpanishCostaRica", u"Spanish (Costa Rica)"},
    {0x180A, Spanish, "SpanishPanama", u"Spanish (Panama)"},
    {0x1C0A, Spanish, "SpanishDominicanRepublic", u"Spanish (Dominican Republic)"},
    {0x200A, Spanish, "SpanishVenezuela", u"Spanish (Venezuela)"},
    {0x240A, Spanish, "SpanishColombia", u"Spanish (Colombia)"},
    {0x280A, Spanish, "SpanishPeru", u"Spanish (Peru)"},
    {0x2C0A, Spanish, "SpanishArgentina", u"Spanish (Argentina)"},
    {0x300A, Spanish, "SpanishEcuador", u"Spanish (Ecuador)"},
    {0x340A, Spanish, "SpanishChile", u"Spanish (Chile)"},
    {0x380A, Spanish, "SpanishUruguay", u"Spanish (Uruguay)"},
    {0x3C0A, Spanish, "SpanishParaguay", u"Spanish (Paraguay)"},
    {0x400A, Spanish, "SpanishBolivia", u"Spanish (Bolivia)"},
    {0x440A, Spanish, "SpanishElSalvador", u"Spanish (El Salvador)"},
    {0x480A, Spanish, "SpanishHonduras", u"Spanish (Honduras)"},
    {0x4C0A, Spanish, "SpanishNicaragua", u"Spanish (Nicaragua)"},
    {0x500A, Spanish, "SpanishPuertoRico", u"Spanish (Puerto Rico)"},
    {0x540A, Spanish, "SpanishUnitedStates", u"Spanish (United States)"},
    {0x080C, French, "FrenchBelgium", u"French (Belgium)"},
    {0x0C0C, French, "FrenchCanada", u"French (Canada)"},
    {0x100C, French, "FrenchSwitzerland", u"French (Switzerland)"},
    {0x140C, French, "FrenchLuxembourg", u"French (Luxembourg)"},
    {0x180C, French, "FrenchMonaco", u"French (Monaco)"},
    {0x0810, Italian, "ItalianSwitzerland", u"Italian (Switzerland)"},
    {0x0813, Dutch, "DutchBelgium", u"Dutch (Belgium)"},
    {0x0818, Romanian, "RomanianMoldova", u"Romanian (Moldova)"},
    {0x0819, Russian, "RussianMoldova", u"Russian (Moldova)"},
    {0x101A, Croatian, "CroatianBosnia", u"Croatian (Bosnia)"},
    {0x081D, Swedish, "SwedishFinland", u"Swedish (Finland)"},
};

// Merges the 67 descriptions and the 67 variants into 134 entries at compile time. An entry only
// points into the two tables, which a constant may do because they have static storage.
constexpr auto AllLanguages = [] {
    // The size is the sum of both tables, so the two loops fill the array exactly, and a new row
    // in either table needs no change here.
    std::array<CKnownLanguage, std::size(Descriptions) + std::size(RegionalVariants)> all{};
    auto next = all.begin();
    // The loop has to bind by reference: the entry keeps the address of the row and of the name
    // inside it, and the address of a loop copy would dangle.
    for (const CLanguageDescription& description : Descriptions) {
        *next++ = {&description.name, &description};
    }
    for (const CLanguageName& variant : RegionalVariants) {
        // Compares the identifier of a description, not its primary language. ChineseTaiwan and
        // ChinesePRC also have Chinese as primary, but a variant such as ChineseHongKong must get
        // the row of Chinese itself. The primary of a variant therefore has to be the identifier
        // of a row in Descriptions.
        const auto isPrimary = [&](const CLanguageDescription& other) {
            return other.name.id == variant.primary;
        };
        *next++ = {&variant, std::find_if(std::begin(Descriptions), std::end(Descriptions), isPrimary)};
    }
    // The variants were appended after the descriptions, so it is this sort that gives the
    // ascending order the header promises. It moves only pairs of pointers; the rows stay where
    // they are, and so do the results of Index.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name->id < b.name->id; });
    return all;
}();

// One place is valid both here and in AllLanguages, as the order is the same. FindLanguage can
// thus compare identifiers without following the `name` pointer of each entry that it probes.
constexpr auto AllIds = [] {
    std::array<TLanguageId, AllLanguages.size()> ids{};
    std::transform(AllLanguages.begin(), AllLanguages.end(), ids.begin(),
                   [](const CKnownLanguage& language) { return language.name->id; });
    return ids;
}();

// Every letter question that names its language starts here, so identifiers are found through an
// open-addressed hash table of places in `AllLanguages`.
constexpr unsigned SlotCount = 1021;
// Zero would not do as the mark of a free slot, since it is the place of the language with the
// lowest identifier.
constexpr std::uint8_t EmptySlot = 0xFF;
// With 134 languages the highest place is 133. The build stops once there are 255 languages,
// before a place could equal the mark or outgrow a byte; the slots would then need a wider type.
static_assert(AllLanguages.size() < EmptySlot);

// Linear probing: a language goes to the slot of its remainder or, if that is taken, to the next
// free one after it. Only 134 of the 1021 slots are filled, so runs of taken slots stay short and
// an empty one is there to end a search.
constexpr auto Slots = [] {
    std::array<std::uint8_t, SlotCount> slots{};
    slots.fill(EmptySlot);
    for (std::size_t place = 0; place < AllIds.size(); ++place) {
        // The variants of a language differ by multiples of 1024, so with 1024 slots they would
        // all start at the same one. Modulo 1021 they start three apart for each step of 1024:
        // 0x0801 gives 7, 0x0C01 gives 10 and 0x1001 gives 13.
        unsigned slot = AllIds[place] % SlotCount;
        // 0x0807, 0x0C04 and 0x1001 all give 13, so at most one of them gets that slot and the
        // others move on. The step wraps from slot 1020 to 0, and the loop ends because there are
        // fewer languages than slots.
        while (slots[slot] != EmptySlot) {
            slot = (slot + 1) % SlotCount;
        }
        // The cast loses nothing, as the assertion on the number of languages keeps the places
        // below 0xFF.
        slots[slot] = static_cast<std::uint8_t>(place);
    }
    return slots;
}();

} // namespace

// The span refers to a constant that lives as long as the process, so a caller may keep it. It can
// be used even by static initialisers, since the array needs no construction at run time.
std::span<const CKnownLanguage> GetKnownLanguages()
{
    return AllLanguages;
}

// The identifier at a place here is that of the entry at the same place in GetKnownLanguages.
std::span<const TLanguageId> GetKnownLanguageIds()
{
    return AllIds;
}

// Repeats the probing that filled Slots. The first slot and the step have to stay the same in
// both, or known languages would be missed.
const CKnownLanguage* FindLanguage(TLanguageId id)
{
    // An empty slot ends the search, because the filling would have put the identifier there
    // rather than beyond it. This holds only while no slot is emptied again: a gap in a run would
    // hide the languages after it.
    for (unsigned slot = id % SlotCount; Slots[slot] != EmptySlot; slot = (slot + 1) % SlotCount) {
        // A taken slot proves nothing by itself: it may hold another language with the same
        // remainder, or one pushed on from an earlier slot.
        if (AllIds[Slots[slot]] == id) {
            return &AllLanguages[Slots[slot]];
        }
    }
    return nullptr;
}

// Gives a variant the row of its primary language: 0x0C07, GermanAustria, gives that of German. An
// unknown identifier and Neutral give the same row, so a caller that must tell them apart needs
// FindLanguage.
const CLanguageDescription& Describe(TLanguageId id)
{
    const CKnownLanguage* language = FindLanguage(id);
    // Neutral has a row in Descriptions, so the second search finds it and the pointer is not
    // null. That row must therefore stay in the table.
    return *(language != nullptr ? language : FindLanguage(Neutral))->description;
}

// Subtracts the address of the first row, so it may be called only on a row of Descriptions
// itself; for a copy the difference is undefined. Chinese gives 0 and German 8, and GermanAustria
// leads to 8 as well, since it shares the row of German. Inserting or moving a row changes the
// numbers of those after it.
int CLanguageDescription::Index() const
{
    return static_cast<int>(this - Descriptions);
}

} // namespace Ulmar
