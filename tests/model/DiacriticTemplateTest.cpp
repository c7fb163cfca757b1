/*
 * Checks the small pattern language for Arabic word shapes through three entry points: Matches
 * compares a word with a pattern, Transform rewrites a matched word by a second pattern, and Parse
 * lists the spellings of a pattern's tail. In the cases, small letters are placeholders for root
 * letters, digits are diacritics, brackets hold literal text and angle brackets hold alternatives.
 * Marked prepares the readable strings for the parser, and Listed makes the results comparable.
 */
#include "tests/model/RuleBench.h"

#include <gtest/gtest.h>

namespace Morphology {
namespace {

const CByteView NoModel;

using enum TDiacriticResult;

TEST(DiacriticTemplate, MatchesWordsOfItsShape)
{
    // Diacritics on one letter may come in any order, as "a 7 4" on "K47" shows. A star takes one
    // diacritic, and the same placeholder must take the same one again: "a* a*" fails on "K5K6".
    // In "<AB|A> c" on "ABC", A is taken first, c takes B, and C is left over.
    const std::tuple<std::u16string_view, std::u16string_view, TDiacriticResult> cases[] = {
        {u"a4", u"K4", Success},
        {u"a4", u"K", Mismatch},
        {u"a4", u"K47", Mismatch},
        {u"a4", u"K5", Mismatch},
        {u"a", u"4", Mismatch},
        {u"a 7 4", u"K47", Success},
        {u"a b a", u"KTK", Success},
        {u"a b a", u"KTB", Mismatch},
        {u"a*7 b* a*", u"K75T6K5", Success},
        {u"a* a*", u"K5K6", Mismatch},
        {u"a**", u"K56", Mismatch},
        {u"\u200Fa\t[ YA\u200E] b\u200E", u"KYAT", Success},
        {u"a b", u"K", Mismatch},
        {u"a", u"KT", Mismatch},
        {u"", u"", Success},
        // The piece written last is tried first, and there is no going back.
        {u"<A|AB> c", u"ABC", Success},
        {u"<AB|A> c", u"ABC", Mismatch},
        {u"<|A|B>", u"A", Success},
        // Waw is no root letter, and hamza not the last one, by the order of the placeholders' names.
        {u"a b", u"\u0648T", Mismatch},
        {u"a b", u"\u0621T", Success},
        {u"b a", u"\u0621T", Mismatch},
        {u"<A>", u"A", SyntaxError},
        {u"<|A>", u"A", SyntaxError},
        {u"<A||B>", u"A", SyntaxError},
        {u"<A|B", u"A", SyntaxError},
        {u"<>", u"A", SyntaxError},
        {u"[ ]", u"A", SyntaxError},
        {u"[A", u"A", SyntaxError},
        {u"A", u"A", SyntaxError},
        {u"a [", u"K", Mismatch},
    };
    for (const auto& [pattern, word, result] : cases) {
        EXPECT_EQ(CDiacriticTemplateParser::Matches(Marked(pattern), Marked(word)), result)
            << Vexo::ToUtf8(pattern) << " on " << Vexo::ToUtf8(word);
    }
}

TEST(DiacriticTemplate, NoPlaceholderStandsForAnAlefAHamzaCarrierTehMarbutaOrAWeakLetter)
{
    // Plain hamza, U+0621, is not in this list because it may stand first in a root; the check on
    // the last place excludes it separately.
    constexpr std::u16string_view nonRootLetters =
        u"\u0622\u0623\u0624\u0625\u0626\u0627\u0629\u0648\u0649\u064A";
    // The range is walked without gaps, so it also covers code points such as the tatweel, U+0640,
    // which a placeholder accepts like a root letter.
    for (char16_t letter = 0x0621; letter <= 0x064A; letter++) {
        const std::u16string first = {letter, u'T'};
        const std::u16string last = {u'K', letter};
        const bool isRootLetter = nonRootLetters.find(letter) == std::u16string_view::npos;
        EXPECT_EQ(CDiacriticTemplateParser::Matches(u"a b", first), isRootLetter ? Success : Mismatch)
            << std::hex << int{letter};
        // Hamza may stand for any root letter but the last.
        EXPECT_EQ(CDiacriticTemplateParser::Matches(u"a b", last),
                  isRootLetter && letter != 0x0621 ? Success : Mismatch)
            << std::hex << int{letter};
    }
}

/// The spellings, then each free length after a plus sign; "error" when they cannot be built.
std::string Transform(std::u16string_view word, std::u16string_view from, std::u16string_view to,
                      TSpellings wanted)
{
    CDiacriticSpellings built;
    CWorkBudget budget(NoModel);
    // A mismatch and a syntax error both become "error", so the cases cannot tell them apart.
    if (CDiacriticTemplateParser::Transform(Marked(word), Marked(from), Marked(to), wanted, built, budget) !=
        Success) {
        return "error";
    }
    std::string text = Listed(built.texts);
    for (const int length : built.freeLengths) {
        text += "+" + std::to_string(length);
    }
    return text;
}

TEST(DiacriticTemplate, BuildsOneSpellingOrAllInTheirFixedOrder)
{
    // Asking for one spelling fails when the target leaves a real choice, as "a*" does, but not
    // when only the order of diacritics is open. "UN" leads to "UT" although their places in the
    // lists differ. In the last case b has no letter, so the spelling stops after K. What follows
    // takes 2 for b4, 1 or 2, then 1 for a, and 1 or 2, which makes 5, 6 or 7.
    const struct {
        std::u16string_view word, from, to;
        std::string one, all;
    } cases[] = {
        {u"K", u"a", u"a456", "K456", "K456,K465,K546,K564,K654,K645"},
        {u"KT", u"a b", u"a45 b67", "K45T67", "K45T67,K54T67,K54T76,K45T76"},
        {u"K", u"a", u"a <A|B|C> <X|Y>", "error", "KAX,KCX,KBX,KBY,KCY,KAY"},
        {u"K", u"a", u"a*", "error", "K1,K2,K3,K4,K5,K6,K7,K8"},
        {u"K6T", u"a* b", u"b a*", "TK6", "TK6"},
        {u"KUN", u"a <AN|UN>", u"a [X] <UT|AT>", "KXUT", "KXUT"},
        {u"KUN", u"a <AN|UN>", u"a <IT|AT>", "error", "error"},
        {u"K", u"a", u"a b4 <X|YY|Z> a <P|QQ>", "K+6+5+7", "K+6+5+7"},
    };
    for (const auto& [word, from, to, one, all] : cases) {
        EXPECT_EQ(Transform(word, from, to, TSpellings::One), one) << Vexo::ToUtf8(to);
        EXPECT_EQ(Transform(word, from, to, TSpellings::All), all) << Vexo::ToUtf8(to);
    }
}

TEST(DiacriticTemplate, SpellsWhatFollowsTheLastPlaceholder)
{
    CWorkBudget budget(NoModel);
    // With "[Y] a5 c47 [T]" the last placeholder is c, so only its diacritics in both orders and
    // the T remain. Without a placeholder the whole pattern counts. "a7*" gives 15 spellings, not
    // 16, because "77" is the same in both orders.
    const std::pair<std::u16string_view, std::string> cases[] = {
        {u"[Y] a5 c47 [T]", "47T,74T"},
        {u"[Y] <A|B>", "YA,YB"},
        {u"a", ""},
        {u"a7*", "71,72,73,74,75,76,77,78,17,27,37,47,57,67,77,87"},
    };
    // The same list serves all patterns, so Parse has to replace its contents instead of adding to
    // them.
    CWordList tails;
    for (const auto& [pattern, spellings] : cases) {
        EXPECT_EQ(CDiacriticTemplateParser::Parse(Marked(pattern), tails, budget), Success);
        EXPECT_EQ(Listed(tails), spellings);
    }
    // Parse reports the open bracket, while Matches with the same pattern on "K" gives only a
    // mismatch.
    EXPECT_EQ(CDiacriticTemplateParser::Parse(u"a [", tails, budget), SyntaxError);
}

} // namespace
} // namespace Morphology
