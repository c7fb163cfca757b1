/*
 * Checks how a word is normalised before analysis and which flags it ends up with. A small data
 * file is made for the language, the word is built from text, data and flags, and its written
 * form, length and completed flags are compared with a table. The outcome depends on language,
 * file flags and caller's flags together, so the rows vary them one by one.
 */
#include "language/PreparedWord.h"

#include "testkit/LanguageFileWriter.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Morphology;
using namespace Ulmar::Languages;
using enum TAnalysisFlag;

namespace {

Vexo::CPtr<CLanguageData> OpenLanguage(TLanguageId language, TKyzFileFlags flags = {})
{
    // Letters of other data of the language would count too.
    CSpecialLetters::ClearCache();
    const CTestFolder folder;
    TestKit::CLanguageFileWriter file(language);
    file.AddLetters(u"éb");
    file.AddFlags(flags);
    return Vexo::MakePtr<CLanguageData>(language, u"", folder.Write(u"data.kyz", file.Build()));
}

} // namespace

TEST(PreparedWord, FollowsTheScriptRulesOfItsLanguageAndData)
{
    const std::u16string_view vowelled = u"\u0628\u064E\u0651";
    // The rows replace typographic marks and drop a loose accent, split a syllable into three
    // jamo, and put the doubling mark before the vowel. Marks are dropped if the Arabic data omits
    // them, and for Farsi unless ExactVowels is given, which also keeps their order.
    const std::tuple<TLanguageId, TKyzFileFlags, TAnalysisFlags, std::u16string_view, std::u16string_view,
                     bool>
        cases[] = {
            {French, {}, {}, u"L\u2019A\u2013\u0301", u"L'A-'", true},
            {Korean, {}, {}, u"한", u"\u1112\u1161\u11AB", true},
            {Arabic, {}, {}, vowelled, u"\u0628\u0651\u064E", false},
            {Arabic, TKyzFileFlag::OmitsOptionalVowels, {}, vowelled, u"\u0628", true},
            {Farsi, {}, {}, vowelled, u"\u0628", false},
            {Farsi, {}, ExactVowels, vowelled, vowelled, true},
        };
    for (const auto& [language, fileFlags, flags, text, written, hasExactVowels] : cases) {
        const auto data = OpenLanguage(language, fileFlags);
        const CPreparedWord word(text, *data, flags);
        EXPECT_EQ(Vexo::ToUtf8(word.GetWritten()), Vexo::ToUtf8(written));
        EXPECT_EQ(word.Length(), std::ssize(written));
        EXPECT_EQ(word.GetFlags().Has(ExactVowels), hasExactVowels) << language;
    }
}

TEST(PreparedWord, KeepsOnlyTheToleranceThatCanMatter)
{
    const auto data = OpenLanguage(English);
    // ExactAccents is added when no letter can take an accent, as in "xyz"; an e rules it out
    // because the data has é. ExpandCompoundLetters survives in "coeur", which contains "oe", and
    // is dropped for "ceo", which does not.
    const std::tuple<std::u16string_view, TAnalysisFlags, TAnalysisFlags> cases[] = {
        {u"E", StrictCase, StrictCase},
        {u"xyz", {}, ExactAccents},
        {u"", {}, ExactAccents},
        {u"coeur", ExpandCompoundLetters, ExpandCompoundLetters},
        {u"coeur", {}, {}},
        {u"ceo", ExpandCompoundLetters, {}},
    };
    for (const auto& [text, given, completed] : cases) {
        EXPECT_EQ(CPreparedWord(text, *data, given).GetFlags(), completed | ExactVowels)
            << Vexo::ToUtf8(text);
    }
}

TEST(PreparedWord, APartKeepsBothSpellingsAndTheLimitCountsJamo)
{
    const auto data = OpenLanguage(Korean);
    // Three letters from index 1 are "BcD"; both spellings must be reversed together. The flags
    // are those of the call, without the additions made for a whole word.
    CPreparedWord part = CPreparedWord(u"aBcDe", *data).GetPart(1, 3, NoCompounds);
    part.Reverse();
    EXPECT_EQ(part.View().written, u"DcB");
    EXPECT_EQ(part.View().lower, u"dcb");
    EXPECT_EQ(part.GetFlags(), NoCompounds);

    // Each syllable is two jamo, so 40 make 80, which is still accepted; one more letter makes 81.
    EXPECT_TRUE(CPreparedWord(std::u16string(40, u'하'), *data).IsAnalysable());
    EXPECT_FALSE(CPreparedWord(std::u16string(40, u'하') + u'a', *data).IsAnalysable());
    EXPECT_FALSE(CPreparedWord(u"", *data).IsAnalysable());
}
