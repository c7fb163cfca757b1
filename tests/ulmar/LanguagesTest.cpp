/*
 * Checks the language tables against one another and against sample text. Several tests loop over
 * GetValidIds, so a language added there is tested at once for its primary language, alphabet,
 * letter rules and fallback code page. The identifier 0x0417 plays the language that the tables do
 * not list: it gets plain defaults, such as an empty alphabet, and not an error.
 */
#include "ulmar/Languages.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "ulmar/LettersSets.h"
#include "ulmar/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Ulmar {
namespace {

using namespace Languages;
using Vexo::ToUtf8;

TEST(Languages, NamesAndIdentifiersAgree)
{
    // Lookup is case-sensitive: "english" yields None, just as the empty name does.
    const std::pair<std::string_view, TLanguageId> cases[] = {
        {"Arabic", 0x0401}, {"English", 0x0409},        {"Universal", 0x0675}, {"EnglishCanada", 0x1009},
        {"Neutral", 255},   {"ArmenianGrabar", 0x842B}, {"english", None},     {"", None},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(GetId(name), id) << name;
        EXPECT_EQ(GetId(Vexo::FromUtf8(name)), id) << name;
    }
    EXPECT_EQ(GetDisplayName(PortugueseBrazilian), u"Portuguese (Brazil)");
    // An unlisted identifier is shown as its hexadecimal number, so there is still something to
    // display.
    EXPECT_EQ(GetDisplayName(0x0417), u"0x0417");
}

TEST(Languages, ExactlyTheListedIdentifiersAreValid)
{
    std::vector<TLanguageId> valid;
    // An int can pass 0xFFFF and so end the loop; a 16-bit counter would wrap to 0 and run on.
    for (int id = 0; id <= 0xFFFF; ++id) {
        if (IsValidId(static_cast<TLanguageId>(id))) {
            valid.push_back(static_cast<TLanguageId>(id));
            EXPECT_TRUE(IsValidId(GetPrimaryLanguage(valid.back()))) << id;
        }
    }
    // The comparison includes the order, so GetValidIds has to be ascending and free of
    // duplicates.
    EXPECT_TRUE(std::ranges::equal(valid, GetValidIds()));
    EXPECT_FALSE(IsValidId(None));
    EXPECT_TRUE(GetAlphabet(0x0417).IsEmpty());
}

TEST(Languages, VariantsLeadToTheirPrimaryLanguage)
{
    // A primary language leads to itself, and so does the unlisted 0x0417.
    const std::pair<TLanguageId, TLanguageId> cases[] = {
        {English, English},    {0x0809, English},        {0x0C01, Arabic}, {GermanLuxembourg, German},
        {ChinesePRC, Chinese}, {ChineseTaiwan, Chinese}, {Farsi, Farsi},   {0x0417, 0x0417},
    };
    for (const auto& [language, primary] : cases) {
        EXPECT_EQ(GetPrimaryLanguage(language), primary) << language;
    }
    EXPECT_EQ(GetAlphabet(0x0807), GetAlphabet(German));
}

TEST(Languages, AlphabetsHoldTheirWordsAndNotTheirNeighbours)
{
    // Each case gives characters that the alphabet must hold and characters of which it may hold
    // none. For English the apostrophe, hyphen and full stop belong to it, but digits and the
    // space do not.
    const std::tuple<TLanguageId, std::u16string_view, std::u16string_view> cases[] = {
        {English, u"Don't-café.", u"ßя1 "},
        {German, u"GrößeÄÖÜ", u"ñ"},
        {French, u"ŒuvreÉçœ", u"ß"},
        {Russian, u"ЁлкаЙъё", u"aії"},
        {Ukrainian, u"ЇжакҐє", u"ыэъё"},
        {Belarusian, u"Ўзыход", u"ищъ"},
        {SerbianCyrillic, u"ЂорђеЏ", u"йя"},
        {Turkish, u"İıIiĞş", u"é"},
        {Vietnamese, u"ViệtĐường", u"ñ"},
        {Greek, u"ΟδόςΆΐ", u"o"},
        {ArmenianEastern, u"Երևան", u"a"},
        {Georgian, u"ქართული", u"Ა"},
        {Arabic, u"أَكَلْتُ", u"پ"},
        {Farsi, u"پژوهشگری", u"ي"},
        {Hindi, u"हिन्दी", u"a"},
        {Thai, u"ภาษาไทย", u"a"},
        {Korean, u"\u1112\u1161\u11AB한", u"a"},
        {Japanese, u"ひらカター漢", u"한"},
        {Universal, u"azAZ", u"я"},
    };
    for (const auto& [language, inside, outside] : cases) {
        EXPECT_TRUE(GetAlphabet(language).ContainsAll(inside)) << ToUtf8(inside);
        EXPECT_FALSE(GetAlphabet(language).ContainsAny(outside)) << ToUtf8(inside);
    }
    EXPECT_TRUE(GetAlphabet(Arabic).HasAll(LettersSets::ArabicVowels()));
}

TEST(Languages, EveryAlphabetIsClosedUnderItsLetterRules)
{
    for (const TLanguageId language : GetValidIds()) {
        const Vexo::CUnicodeSet& alphabet = GetAlphabet(language);
        const CLetterTable& table = CLetterTable::Of(language);
        // Guards the loop below, which would pass without checking anything if an alphabet were
        // empty.
        EXPECT_GT(alphabet.ElementCount(), 30) << language;
        for (const char16_t letter : alphabet) {
            // Whatever a letter turns into by case, accent or normalisation must stay in the
            // alphabet, or a word could leave its language merely by being converted.
            const char16_t forms[] = {table.ConvertToLowerCase(letter), table.ConvertToUpperCase(letter),
                                      table.DropAccent(letter), table.Normalize(letter)};
            ASSERT_TRUE(alphabet.ContainsAll({forms, std::size(forms)})) << language << ' ' << int{letter};
        }
    }
}

TEST(Languages, CodePagesDecodeTheirLanguage)
{
    // Georgian has no code page of its own and gets 0, with which plain ASCII still decodes.
    const std::tuple<TLanguageId, std::string_view, std::u16string_view> cases[] = {
        {Russian, "\xB8\xE6", u"ёж"}, {French, "\x9C\xE9", u"œé"}, {Czech, "\xF8", u"ř"},
        {Greek, "\xF2", u"ς"},        {Turkish, "\xFD", u"ı"},     {Japanese, "\x82\xA0", u"あ"},
        {Georgian, "abc", u"abc"},
    };
    for (const auto& [language, bytes, text] : cases) {
        EXPECT_EQ(Unicode::TranslateCharToUnicode(bytes, GetCodePage(language)), text) << language;
    }
    EXPECT_EQ(GetCodePage(Georgian), 0);
    // With Fallback the answer is never 0, and the page found must at least decode ASCII.
    for (const TLanguageId language : GetValidIds()) {
        const int codePage = GetCodePage(language, TCodePageType::Fallback);
        EXPECT_EQ(Unicode::TranslateCharToUnicode("a", codePage), u"a") << language;
        EXPECT_NE(codePage, 0) << language;
    }
}

TEST(Languages, NumberSignsAddToTheCommonOnes)
{
    // The English sets are compared whole because they are the common signs; other languages are
    // only asked for what they add, such as the percent sign before a Turkish number.
    EXPECT_EQ(GetDigits(English), Vexo::CUnicodeSet(u"0123456789"));
    EXPECT_TRUE(GetDigits(Arabic).ContainsAll(u"7\u0667"));
    EXPECT_EQ(GetNumberSeparators(English), Vexo::CUnicodeSet(u".,"));
    EXPECT_TRUE(GetNumberSeparators(French).ContainsAll(u", "));
    EXPECT_TRUE(GetNumberPrefixes(English).ContainsAll(u"-+$"));
    EXPECT_FALSE(GetNumberPrefixes(English).ContainsAny(u"%,"));
    EXPECT_TRUE(GetNumberPrefixes(Turkish).Has(u'%'));
    EXPECT_TRUE(GetNumberSuffixes(Spanish).ContainsAll(u"%º"));
}

} // namespace
} // namespace Ulmar
