// The alphabets of the language descriptions against the exemplar characters of the locale data that ICU
// carries. Every difference is deliberate and listed below with its reason; an alphabet that differs in any
// other letter, or a listed difference that no longer is one, fails.
#include "tests/support/Printers.h"
#include "ulmar/Languages.h"
#include "ulmar/data/LanguageDescriptions.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>

#include <algorithm>
#include <memory>
#include <set>

namespace Ulmar {
namespace {

using namespace Languages;
using Vexo::ToUtf8;
using TLetters = std::set<char16_t>;

/// The locale whose exemplar characters a language is compared with; none where the locale data has no
/// locale for it, which leaves that language out.
struct CLocale {
    TLanguageId language;
    const char* locale;
};

constexpr CLocale Locales[] = {
    {Chinese, "zh"},
    {Neutral, nullptr},
    {Arabic, "ar"},
    {Bulgarian, "bg"},
    {Catalan, "ca"},
    {ChineseTaiwan, "zh_Hant"},
    {Czech, "cs"},
    {Danish, "da"},
    {German, "de"},
    {Greek, "el"},
    {English, "en"},
    {Spanish, "es"},
    {Finnish, "fi"},
    {French, "fr"},
    {Hebrew, "he"},
    {Hungarian, "hu"},
    {Italian, "it"},
    {Japanese, "ja"},
    {Korean, "ko"},
    {Dutch, "nl"},
    {NorwegianBokmal, "nb"},
    {Polish, "pl"},
    {PortugueseBrazilian, "pt"},
    {Romanian, "ro"},
    {Russian, "ru"},
    {Croatian, "hr"},
    {Slovak, "sk"},
    {Swedish, "sv"},
    {Thai, "th"},
    {Turkish, "tr"},
    {Indonesian, "id"},
    {Ukrainian, "uk"},
    {Belarusian, "be"},
    {Slovenian, "sl"},
    {Estonian, "et"},
    {Latvian, "lv"},
    {Lithuanian, "lt"},
    {Tajik, "tg"},
    {Farsi, "fa"},
    {Vietnamese, "vi"},
    {ArmenianEastern, "hy"},
    {AzeriLatin, "az"},
    {Georgian, "ka"},
    {Hindi, "hi"},
    {Kazakh, "kk"},
    {UzbekLatin, "uz"},
    {Tatar, "tt"},
    {Burmese, "my"},
    // Neither Latin nor Bashkir has a locale of its own; both would get the plain Latin letters of the root.
    {Latin, nullptr},
    {Bashkir, nullptr},
    {Kirgiz, "ky"},
    {Universal, nullptr},
    // Romanised Chinese has no locale.
    {Pinyin, nullptr},
    {TurkmenLatin, "tk"},
    {ChinesePRC, "zh_Hans"},
    {NorwegianNynorsk, "nn"},
    {PortugueseStandard, "pt_PT"},
    {SerbianCyrillic, "sr"},
    {GermanLuxembourg, "de_LU"},
    // The historical languages are compared with the modern ones, their differences listed.
    {OldEnglish, "en"},
    {OldSpanish, "es"},
    {OldFrench, "fr"},
    {OldItalian, "it"},
    {RussianOldSpelling, "ru"},
    {ArmenianWestern, "hy"},
    {OldGerman, "de"},
    {ArmenianGrabar, "hy"},
};

enum class TDifference {
    /// Letters of the alphabet that are in neither exemplar set of the locale.
    Added,
    /// Letters of the standard exemplar set that the alphabet lacks.
    Left,
};

struct CDifference {
    TLanguageId language;
    TDifference kind;
    /// "a-z" stands for a range.
    std::u16string_view letters;
    std::string_view reason;
};

using enum TDifference;

constexpr std::u16string_view Ideographs = u"\u3005\u3007\u3400-\u4DBF\u4E00-\u9FFF";
constexpr std::string_view AllIdeographs = "Every unified ideograph of the basic plane, not only the common "
                                           "ones: names and rare words use the rest.";
constexpr std::string_view Apostrophe =
    "The modifier letter apostrophe is read as the apostrophe that every alphabet has.";
constexpr std::string_view LongS = "The long s of older print.";

constexpr CDifference Differences[] = {
    {Chinese, Added, Ideographs, AllIdeographs},
    {ChineseTaiwan, Added, Ideographs, AllIdeographs},
    {ChinesePRC, Added, Ideographs, AllIdeographs},
    {Japanese, Added, Ideographs, AllIdeographs},
    {Japanese, Added, u"\u3006\u3094-\u3096\u30F7-\u30FA",
     "The kana of loans that the exemplars leave out (vu, the small ka and ke, the voiced wa and wo), and "
     "the "
     "shime mark, which words write as a letter."},
    {Japanese, Added, u"\u30FB", "The middle dot joins the parts of a foreign name written in katakana."},
    {Korean, Added, u"\u3131-\u3163", "The compatibility jamo that keyboards type; they are read as jamo."},
    {Arabic, Added, u"\u0671", "The alef wasla of vocalised texts."},
    {Arabic, Left, u"\u0670",
     "The dagger alef belongs to vocalised texts, which the dictionaries do not hold."},
    {Hebrew, Added, u"\u05BA", "The holam for vav is a vowel point like the others."},
    {Hebrew, Added, u"\u05F3", "The geresh marks the sounds of loans and the abbreviations inside words."},
    {Farsi, Added, u"\u06C0", "Heh with yeh above writes the ezafe after a final heh."},
    {Hindi, Added, u"\u090E\u0912\u0929\u0931\u0934\u0946\u094A\u0958-\u095F\u0960-\u0963",
     "The letters with nukta as the single code points that texts also use, and the Sanskrit and Dravidian "
     "letters of loans and names."},
    {Burmese, Added, u"\u1035", "The vowel sign of Pali and Mon words written in Burmese script."},
    {Burmese, Added, u"\u104C-\u104E", "The signs that stand for whole words, which are written as letters."},
    {Danish, Added, u"ý", "Danish may mark stress on y as on any other vowel."},
    {Dutch, Added, u"ĳ", "The ligature of i and j, which the exemplars list as two letters."},
    {Croatian, Added, u"ǆǉǌ", "The digraph letters, which the exemplars list as two letters."},
    {PortugueseBrazilian, Left, u"ò",
     "It marked a secondary stress (sòmente) that the reforms of 1971 and 1973 abolished."},
    {PortugueseStandard, Left, u"ò",
     "It marked a secondary stress (sòmente) that the reforms of 1971 and 1973 abolished."},
    {Ukrainian, Left, u"\u02BC", Apostrophe},
    {UzbekLatin, Left, u"\u02BC", Apostrophe},
    {OldEnglish, Added, u"ðþſƿȝ", "The eth, thorn, long s, wynn and yogh of the manuscripts."},
    {OldSpanish, Added, u"ſ", LongS},
    {OldItalian, Added, u"ſ", LongS},
    {OldGerman, Added, u"ſ", LongS},
    {RussianOldSpelling, Added, u"іѣѳѵ", "The letters that the reform of 1918 abolished."},
};

TLetters Expand(std::u16string_view letters)
{
    TLetters result;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i + 2 < letters.size() && letters[i + 1] == u'-') {
            for (char16_t letter = letters[i]; letter <= letters[i + 2]; ++letter) {
                result.insert(letter);
            }
            i += 2;
        } else {
            result.insert(letters[i]);
        }
    }
    return result;
}

/// The single letters of an exemplar set, lower-cased; sequences such as "ch" are left out.
TLetters GetExemplars(const char* locale, ULocaleDataExemplarSetType type)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<ULocaleData, decltype(&ulocdata_close)> data(ulocdata_open(locale, &status),
                                                                       ulocdata_close);
    const std::unique_ptr<USet, decltype(&uset_close)> set(
        ulocdata_getExemplarSet(data.get(), nullptr, 0, type, &status), uset_close);
    EXPECT_TRUE(U_SUCCESS(status)) << locale << ' ' << u_errorName(status);
    TLetters letters;
    for (int32_t i = 0; set != nullptr && i < uset_getItemCount(set.get()); ++i) {
        UChar32 first = 0;
        UChar32 last = 0;
        UErrorCode itemStatus = U_ZERO_ERROR;
        if (uset_getItem(set.get(), i, &first, &last, nullptr, 0, &itemStatus) != 0) {
            continue;
        }
        for (UChar32 letter = first; letter <= last && letter <= 0xFFFF; ++letter) {
            letters.insert(static_cast<char16_t>(u_tolower(letter)));
        }
    }
    return letters;
}

/// The small letters of the alphabet and its caseless ones: capitals follow from them. The signs that every
/// alphabet has for words such as "o'clock" are left out.
TLetters GetSmallLetters(TLanguageId language)
{
    constexpr std::u16string_view WordSigns = u"-'.";
    TLetters letters;
    for (const char16_t letter : GetAlphabet(language)) {
        if (WordSigns.find(letter) == WordSigns.npos) {
            letters.insert(static_cast<char16_t>(u_tolower(letter)));
        }
    }
    return letters;
}

std::string Show(const TLetters& letters)
{
    return ToUtf8(std::u16string(letters.begin(), letters.end()));
}

TLetters Minus(const TLetters& from, const TLetters& taken)
{
    TLetters rest;
    std::ranges::set_difference(from, taken, std::inserter(rest, rest.end()));
    return rest;
}

/// The listed letters of one kind that really differ. A listing none of whose letters differs is stale.
TLetters Listed(TLanguageId language, TDifference kind, const TLetters& known, const TLetters& standard)
{
    TLetters letters;
    for (const CDifference& difference : Differences) {
        if (difference.language != language || difference.kind != kind) {
            continue;
        }
        const TLetters listed = Expand(difference.letters);
        const TLetters differing =
            kind == Added ? Minus(listed, known) : Minus(listed, Minus(listed, standard));
        EXPECT_FALSE(difference.reason.empty()) << Show(listed);
        EXPECT_FALSE(differing.empty()) << "No longer a difference: " << Show(listed);
        letters.insert(differing.begin(), differing.end());
    }
    return letters;
}

TEST(CldrAlphabets, EachAlphabetDiffersFromTheExemplarCharactersOnlyWhereAReasonIsListed)
{
    ASSERT_EQ(std::size(Locales), LanguageDescriptionCount);
    for (const auto& [language, locale] : Locales) {
        const std::string name = ToUtf8(GetDisplayName(language));
        ASSERT_EQ(Describe(language).name.id, language) << name;
        if (locale == nullptr) {
            EXPECT_TRUE(std::ranges::none_of(Differences, [&](const auto& d) {
                return d.language == language;
            })) << name;
            continue;
        }
        const TLetters standard = GetExemplars(locale, ULOCDATA_ES_STANDARD);
        TLetters known = GetExemplars(locale, ULOCDATA_ES_AUXILIARY);
        known.insert(standard.begin(), standard.end());
        const TLetters alphabet = GetSmallLetters(language);

        EXPECT_EQ(Show(Minus(alphabet, known)), Show(Listed(language, Added, known, standard)))
            << name << " has letters beyond those of " << locale;
        EXPECT_EQ(Show(Minus(standard, alphabet)), Show(Listed(language, Left, known, standard)))
            << name << " lacks letters of " << locale;
    }
}

} // namespace
} // namespace Ulmar
