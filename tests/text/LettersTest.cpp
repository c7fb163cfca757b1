/*
 * Checks how words are folded into dictionary keys and how letter data is derived from a language
 * and a character set. The key test calls free functions on literals, and the others build letter
 * objects directly or get them from a static cache.
 */
#include "text/Normalization.h"
#include "text/SpecialLetters.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

using namespace Morphology;
using namespace Ulmar::Languages;
using Vexo::CUnicodeSet;

TEST(Normalization, AWordBecomesItsDictionaryKey)
{
    // The Arabic rows show the order of marks: shadda (U+0651) moves before a vowel sign that it
    // follows, but stays put at the start or after sukun (U+0652). Farsi keeps the typed order.
    const std::tuple<TLanguageId, std::u16string_view, std::u16string_view> cases[] = {
        {English, u"", u""},
        {English, u"It\u2019s\u2014A\u0301", u"it's-a'"},
        {Greek, u"ΣΟΣ", u"σος"},
        {Turkish, u"Iİ", u"ıi"},
        {Korean, u"한", u"\u1112\u1161\u11AB"},
        {Arabic, u"\u0628\u064E\u0651\u062A\u064B\u0651", u"\u0628\u0651\u064E\u062A\u0651\u064B"},
        {Arabic, u"\u0651\u0628\u0652\u0651", u"\u0651\u0628\u0652\u0651"},
        {Farsi, u"\u0628\u064E\u0651", u"\u0628\u064E\u0651"},
    };
    for (const auto& [language, word, key] : cases) {
        EXPECT_EQ(Vexo::ToUtf8(NormalizeWordInLanguage(word, language)), Vexo::ToUtf8(key));
    }

    Vexo::CTextBuffer text(u"A\u2013b");
    // The result says whether the text changed: the first call folds the capital and the en dash,
    // which leaves nothing for the second.
    EXPECT_TRUE(NormalizeLettersInString(text, English));
    EXPECT_FALSE(NormalizeLettersInString(text, English));
}

TEST(SpecialLetters, VariantsComeFromTheDataAndCompoundLettersFromTheLanguage)
{
    const CSpecialLetters english(English, CUnicodeSet(u"éb-"));
    EXPECT_TRUE(english.HasVariants(u'é'));
    EXPECT_TRUE(english.HasVariants(u'b'));
    EXPECT_FALSE(english.HasVariants(u'-'));
    EXPECT_TRUE(english.HasBaseLetter(u"xe"));
    EXPECT_FALSE(english.HasBaseLetter(u"é-x"));
    EXPECT_EQ(english.GetCompoundLetters(u'o'), u"œ");
    EXPECT_EQ(english.GetCompoundLetters(u'b'), u"");
    EXPECT_TRUE(english.HasExpansion(u"coeur"));
    EXPECT_FALSE(english.HasExpansion(u"cœo"));
    EXPECT_FALSE(english.HasArabicVowels());
    EXPECT_TRUE(CSpecialLetters(Arabic, {}).HasArabicVowels());

    const CSpecialLetters unknown(0x7777, CUnicodeSet(u"éb"));
    EXPECT_FALSE(unknown.HasVariants(u'é'));
    EXPECT_TRUE(unknown.GetExpansions().empty());
}

TEST(SpecialLetters, DataOpenedFirstDoesNotHideTheAccentsOfLaterData)
{
    const auto narrow = CSpecialLetters::Get(French, CUnicodeSet(u"à"));
    const auto wide = CSpecialLetters::Get(French, CUnicodeSet(u"é"));
    // Adding é gives another object and does not widen the one already handed out; the wide one
    // then also serves requests for à alone.
    EXPECT_FALSE(narrow->HasVariants(u'é'));
    EXPECT_TRUE(wide->HasVariants(u'é') && wide->HasVariants(u'à'));
    EXPECT_EQ(CSpecialLetters::Get(French, CUnicodeSet(u"à")).Get(), wide.Get());

    CSpecialLetters::ClearCache();
    EXPECT_FALSE(CSpecialLetters::Get(French, CUnicodeSet(u"à"))->HasVariants(u'é'));
}
