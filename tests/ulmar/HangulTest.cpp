/*
 * Tests that splitting Hangul syllables into jamo and joining them again undo each other, and how
 * other letters, stray jamo and compatibility consonants are treated.
 */
#include "tests/support/Printers.h"
#include "ulmar/Unicode.h"

#include <gtest/gtest.h>

namespace Ulmar::Unicode {
namespace {

TEST(Hangul, EverySyllableSurvivesARoundTrip)
{
    Vexo::CUnicodeString syllables;
    for (char16_t syllable = 0xAC00; syllable <= 0xD7A3; ++syllable) {
        syllables += syllable;
    }
    const Vexo::CUnicodeString jamo = DecomposeHangul(syllables);
    // One syllable in 28 has no final.
    EXPECT_EQ(jamo.Length(), 11172 * 3 - 11172 / 28);
    EXPECT_EQ(ComposeHangul(jamo), syllables);
}

TEST(Hangul, OtherLettersAndStrayJamoPassThrough)
{
    EXPECT_EQ(DecomposeHangul(u"a한가ㄱ"), u"a\u1112\u1161\u11AB\u1100\u1161ㄱ");
    EXPECT_EQ(ComposeHangul(u"\u11AB\u1161a\u1100"), u"\u11AB\u1161a\u1100");
    // A syllable takes one final, so the second stays separate.
    EXPECT_EQ(ComposeHangul(u"가\u11AB\u11AB"), u"간\u11AB");
    // U+11A7 lies just below the first final, where composing arithmetic has "no final", so it
    // must not be swallowed.
    EXPECT_EQ(ComposeHangul(u"가\u11A7"), u"가\u11A7");
}

TEST(Hangul, TheModeSaysWhereACompatibilityConsonantStands)
{
    using enum TCompatibilityJamoMode;
    // A consonant with no form for the requested position, such as ㄳ as an initial, empties the
    // whole result, 가 included.
    const std::tuple<std::u16string_view, TCompatibilityJamoMode, std::u16string_view> cases[] = {
        {u"ㄱㅎㅏ", Initial, u"\u1100\u1112\u1161"},
        {u"ㄱㅎㅣ", Final, u"\u11A8\u11C2\u1175"},
        {u"ㅂ다", Final, u"\u11B8\u1103\u1161"},
        {u"가ㄳ", Initial, u""},
        {u"가ㄸ", Final, u""},
    };
    for (const auto& [text, mode, expected] : cases) {
        EXPECT_EQ(DecomposeHangul(text, mode), expected) << Vexo::ToUtf8(text);
    }
}

} // namespace
} // namespace Ulmar::Unicode
