/*
 * Records for each described language which accents a writer may leave out, and why. The decisions
 * are a constant table with one row per description, kept apart from the letters themselves.
 * GetAccentDecisions hands out the whole table, and GetAccentDecision finds the row of one
 * description by its identifier. A regional variant has no row: its description is that of its
 * primary language, so it gets that language's decision.
 */
#include "ulmar/data/OptionalAccents.h"

#include "vexo/Errors.h"

#include <algorithm>

namespace Ulmar {

namespace {

using namespace Languages;

// Goes with an empty `optional`. It also covers scripts whose vowel signs or marks are part of the
// letters listed for them, such as Thai and Hindi.
constexpr std::string_view Unaccented = "Its letters carry no accent that a writer could leave out.";
// Goes with an empty `optional` too, but for alphabets that do have accented letters. Czech is
// one: AccentedLetters groups č with c, yet the decision keeps č required.
constexpr std::string_view OwnLetters =
    "Every accented letter of its alphabet is a letter of its own, which no standard spelling leaves out.";
// For Old Spanish and Old Italian, which list their accented vowels as optional. They differ in ç:
// Old Italian lists it, while Old Spanish leaves out both ç and ñ, which therefore stay required.
constexpr std::string_view NoStandard =
    "Its texts predate a standard spelling and place accents irregularly, so no accent is required.";
// Shared by Russian and by Kazakh, Tatar, Bashkir and Kirgiz, and in each of them ё is the one
// optional letter. й stays required, although AccentedLetters groups it with и. Belarusian and
// Tajik must not use this reason, as they keep ё.
constexpr std::string_view RussianYo =
    "The Russian rules of spelling make ё optional in ordinary texts; words from Russian keep that rule.";
// Shared by Bokmål and Nynorsk, which list the same seven letters. å is not among them, although
// AccentedLetters groups it with a, so it stays required.
constexpr std::string_view NorwegianAccents =
    "The accents mark stress or tell homographs apart, and the official rules leave them to the "
    "writer (idé, ide).";
// Shared by both Portuguese descriptions, where ü is the only optional letter; ã, ç, é and the
// others stay required.
constexpr std::string_view PortugueseAccents =
    "The accents are required; since the spelling agreement of 1990 ü remains only in foreign names "
    "and their derivatives, which are also written without it.";

// `optional` names, as small letters, those letters of the description that may lose their accent;
// a letter that is not named keeps it. German lists à and é but not ä, ö and ü, so Café may be
// written Cafe, while the umlauts have to stay. Only Greek sets `optionalOnCapitals`: ά may lose
// its tonos in a word in capitals but not in small letters. ϊ, ϋ, ΐ and ΰ are absent there,
// because their diaeresis stays on capitals. A letter added to a description is required until it
// is named here.
constexpr CAccentDecision Decisions[] = {
    {.language = Chinese, .optional = u"", .reason = Unaccented},
    {.language = Neutral, .optional = u"", .reason = "It has only the plain Latin letters."},
    {.language = Arabic,
     .optional = u"\u0622\u0623\u0625\u0671",
     .reason =
         "Print and handwriting commonly leave out the hamza and madda of alef, and the wasla is written "
         "only in vocalised scripture."},
    {.language = Bulgarian,
     .optional = u"",
     .reason = "The official spelling requires ѝ, which tells the pronoun from the conjunction и."},
    {.language = Catalan,
     .optional = u"",
     .reason =
         "The accents and the diaeresis are required, on capitals as well, and tell words apart (més, mes)."},
    {.language = ChineseTaiwan, .optional = u"", .reason = Unaccented},
    {.language = Czech, .optional = u"", .reason = OwnLetters},
    {.language = Danish,
     .optional = u"áíóúý",
     .reason =
         "The acute on á, í, ó, ú and ý only marks stress where a writer wants it (fór); é is required in "
         "the loans that the official word list spells with it (allé, idé)."},
    {.language = German,
     .optional = u"àé",
     .reason = "These occur only in loans that the dictionaries also list without the accent (Café, Cafe)."},
    {.language = Greek,
     .optional = u"",
     .optionalOnCapitals = u"άέήίόύώ",
     .reason = "Small letters keep their tonos, and so does the capital that begins a word (Όταν), but words "
               "in capitals are written without it; the diaeresis stays on capitals too."},
    {.language = English,
     .optional = u"àâäçèéêëîïñôöûü",
     .reason = "Accents occur only in loans that the dictionaries list with and without them (café, naïve)."},
    {.language = Spanish,
     .optional = u"",
     .reason = "The written accent and the diaeresis are required, on capitals as well, and tell words apart "
               "(bajó, bajo)."},
    {.language = Finnish,
     .optional = u"é",
     .reason = "é occurs only in loans and names, which are also written without it; š and ž are letters of "
               "the alphabet."},
    {.language = French,
     .optional = u"",
     .reason =
         "The accents are required, and the Académie française and the Office québécois de la langue "
         "française require them on capitals too. Spellings of 1990 without a circumflex are words of "
         "their own in a dictionary, since the circumflex stays where it tells words apart (sûr, sur)."},
    {.language = Hebrew, .optional = u"", .reason = "Its points are optional vowels, not accents."},
    {.language = Hungarian, .optional = u"", .reason = OwnLetters},
    {.language = Italian,
     .optional = u"î",
     .reason =
         "The accents that mark a final stress (città, perché) are required, and so are í and ú, which "
         "some printers set for ì and ù (cosí, virtú); î, the old plural in -ii (principî), is optional."},
    {.language = Japanese, .optional = u"", .reason = Unaccented},
    {.language = Korean, .optional = u"", .reason = Unaccented},
    {.language = Dutch,
     .optional = u"áéíóú",
     .reason =
         "The acute marks stress only where a writer wants it (één, vóór); the diaeresis (ruïne) and the "
         "accents of loans as the word list spells them (crème, façade) are required."},
    {.language = NorwegianBokmal, .optional = u"àèéêòóô", .reason = NorwegianAccents},
    {.language = Polish, .optional = u"", .reason = OwnLetters},
    {.language = PortugueseBrazilian, .optional = u"ü", .reason = PortugueseAccents},
    {.language = Romanian, .optional = u"", .reason = OwnLetters},
    {.language = Russian, .optional = u"ё", .reason = RussianYo},
    {.language = Croatian, .optional = u"", .reason = OwnLetters},
    {.language = Slovak, .optional = u"", .reason = OwnLetters},
    {.language = Swedish,
     .optional = u"àü",
     .reason = "é is required where the word list has it (idé, armé); à (price each) and ü (müsli, musli) "
               "are written either way."},
    {.language = Thai, .optional = u"", .reason = Unaccented},
    {.language = Turkish,
     .optional = u"",
     .reason =
         "The spelling guide requires the circumflex where it tells words apart (kâr, kar; hâlâ, hala)."},
    {.language = Indonesian,
     .optional = u"é",
     .reason = "The official spelling uses é only to guide pronunciation, where a writer wants it."},
    {.language = Ukrainian, .optional = u"", .reason = OwnLetters},
    {.language = Belarusian, .optional = u"", .reason = "Unlike Russian, Belarusian always writes ё."},
    {.language = Slovenian, .optional = u"", .reason = OwnLetters},
    {.language = Estonian, .optional = u"", .reason = OwnLetters},
    {.language = Latvian, .optional = u"", .reason = OwnLetters},
    {.language = Lithuanian, .optional = u"", .reason = OwnLetters},
    {.language = Tajik, .optional = u"", .reason = "ё, ӣ and ӯ are letters of the Tajik alphabet."},
    {.language = Farsi,
     .optional = u"\u0623\u0625",
     .reason = "آ is required (آب); the hamza on alef of Arabic loans is left out, as the Academy of Persian "
               "recommends."},
    {.language = Vietnamese,
     .optional = u"",
     .reason = "Its tone marks and vowel signs are letters of its own."},
    {.language = ArmenianEastern, .optional = u"", .reason = Unaccented},
    {.language = AzeriLatin, .optional = u"", .reason = OwnLetters},
    {.language = Georgian, .optional = u"", .reason = Unaccented},
    {.language = Hindi, .optional = u"", .reason = Unaccented},
    {.language = Kazakh, .optional = u"ё", .reason = RussianYo},
    {.language = UzbekLatin, .optional = u"", .reason = Unaccented},
    {.language = Tatar, .optional = u"ё", .reason = RussianYo},
    {.language = Burmese, .optional = u"", .reason = Unaccented},
    {.language = Latin,
     .optional = u"āēīōūăĕĭŏŭë",
     .reason = "Macrons, breves and the diaeresis are aids for learners that most texts leave out."},
    {.language = Bashkir, .optional = u"ё", .reason = RussianYo},
    {.language = Kirgiz, .optional = u"ё", .reason = RussianYo},
    {.language = Universal, .optional = u"", .reason = "It has only the plain Latin letters."},
    {.language = Pinyin,
     .optional = u"āáǎàēéěèêīíǐìōóǒòūúǔùüǖǘǚǜ",
     .reason = "Pinyin is as often written without tone marks as with them, and ü is written u after j, q, x "
               "and y."},
    {.language = TurkmenLatin, .optional = u"", .reason = OwnLetters},
    {.language = ChinesePRC, .optional = u"", .reason = Unaccented},
    {.language = NorwegianNynorsk, .optional = u"àèéêòóô", .reason = NorwegianAccents},
    {.language = PortugueseStandard, .optional = u"ü", .reason = PortugueseAccents},
    {.language = SerbianCyrillic, .optional = u"", .reason = OwnLetters},
    {.language = GermanLuxembourg,
     .optional = u"àâçèéêëîôû",
     .reason = "These occur only in French loans that are also written without the accent."},
    {.language = OldEnglish,
     .optional = u"āēīōūàâèéêëïôö",
     .reason = "The manuscripts mark no length or stress; the marks of modern editions are the editors'."},
    {.language = OldSpanish, .optional = u"àáâèéêìíîïòóôùúûü", .reason = NoStandard},
    {.language = OldFrench,
     .optional = u"àâçèéêëîïôùûüÿ",
     .reason = "Old French was written without accents; those of modern editions are the editors'."},
    {.language = OldItalian, .optional = u"àáâçèéêìíîïòóôùú", .reason = NoStandard},
    {.language = RussianOldSpelling,
     .optional = u"ё",
     .reason = "Texts in the old spelling seldom print ё at all."},
    {.language = ArmenianWestern, .optional = u"", .reason = Unaccented},
    {.language = OldGerman,
     .optional = u"àé",
     .reason = "These occur only in loans that are also written without the accent."},
    {.language = ArmenianGrabar, .optional = u"", .reason = Unaccented},
};
// A description added without a decision stops the build here. Only the numbers of rows are
// compared; that the identifiers match as well is checked by the Assert in GetAccentDecision when
// a language is looked up.
static_assert(std::size(Decisions) == LanguageDescriptionCount);

} // namespace

// The span refers to a constant of static storage, so a caller may keep it. The rows stand in the
// same order as the descriptions.
std::span<const CAccentDecision> GetAccentDecisions()
{
    return Decisions;
}

// Takes a description rather than an identifier, so variants and unknown languages are already
// resolved: Describe turns 0x0C07 into German and an unknown identifier into Neutral, and both
// have a row. The reference stays valid until the process ends.
const CAccentDecision& GetAccentDecision(const CLanguageDescription& language)
{
    // Compares identifiers through the projection to `language`, not places, so the result does
    // not hang on both tables having the same order. The search is linear, with at most 67
    // comparisons.
    const CAccentDecision* found = std::ranges::find(Decisions, language.name.id, &CAccentDecision::language);
    // A failed search gives the end of the array, which must not be dereferenced. This happens if
    // a description has an identifier that no row of Decisions carries.
    Vexo::Assert(found != std::end(Decisions));
    return *found;
}

} // namespace Ulmar
