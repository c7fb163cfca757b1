/*
 * Edits a text buffer and a standard string side by side, then checks where the letters are
 * stored, how texts are ordered and how they are split.
 */
#include "vexo/TextBuffer.h"
#include "vexo/SplitString.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <random>

namespace Vexo {
namespace {

bool IsInline(const CTextBuffer& text)
{
    // The subtraction is unsigned, so an address below the object wraps to a huge number and one
    // comparison covers both ends.
    return reinterpret_cast<uintptr_t>(text.GetPtr()) - reinterpret_cast<uintptr_t>(&text) < sizeof(text);
}

TEST(TextBuffer, MatchesAStringEvenWhenEditedWithItsOwnLetters)
{
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    CTextBuffer text;
    std::u16string model;
    for (int round = 0; round < 5000; round++) {
        const auto letter = static_cast<char16_t>(u'a' + below(26));
        text += letter;
        model += letter;
        const int position = below(text.Length() + 1);
        const int length = below(text.Length() - position + 1);
        // The text has at least the letter just appended, so the limit for the start is never 0.
        // The view may overlap the place being edited.
        const std::u16string_view own = text.View().substr(below(text.Length()), below(50));
        // Copied before the edit, which may overwrite or move the letters that `own` points to.
        const std::u16string copy(own);
        // Past 100 letters the text is always replaced by a piece of itself of at most 49, which
        // keeps it short and lets it grow again.
        switch (text.Length() > 100 ? 0 : below(6)) {
        case 0:
            text = own;
            model = copy;
            break;
        case 1:
            text.AppendText(own);
            model += copy;
            break;
        case 2:
            text.InsertText(own, position);
            model.insert(position, copy);
            break;
        case 3:
            text.DeleteTextAt(position, length);
            model.erase(position, length);
            break;
        case 4:
            text.ReplaceText(position, length, own);
            model.replace(position, length, copy);
            break;
        default:
            // Also shrinks the buffer, so that later edits have to grow it again.
            text = CTextBuffer(text.View().substr(0, position), text.View().substr(position));
        }
        ASSERT_TRUE(text == model) << round;
        // Whatever the edit, a zero must follow the last letter.
        ASSERT_EQ(text.GetPtr()[text.Length()], 0);
    }
}

TEST(TextBuffer, NineteenLettersNeedNoHeapAndALongTextMovesWithoutACopy)
{
    CTextBuffer text(std::u16string(19, u'a'));
    EXPECT_TRUE(IsInline(text));
    text.AppendText(u"b");
    // Nineteen letters and the zero fill 20 units. The twentieth letter needs 21, and the buffer
    // doubles to 40.
    EXPECT_EQ(text.BufferSize(), 40);

    const char16_t* const block = text.GetPtr();
    CTextBuffer target;
    text.MoveTo(target);
    // The same address shows that the block itself changed hands. The source must then read as
    // empty.
    EXPECT_EQ(target.GetPtr(), block);
    EXPECT_TRUE(text == u"");

    target.SetLength(5);
    target.MoveTo(text);
    // Five letters fit inside the object again, so this move copies them and does not pass the
    // block on.
    EXPECT_TRUE(IsInline(text));
    EXPECT_TRUE(CUnicodeString(u"aaaaa") == text);
}

TEST(TextBuffer, OrdersByUnsignedCodeUnitWithAPrefixFirst)
{
    EXPECT_EQ(CompareCharArrays(u"ab", u"abc"), -1);
    // The result is the difference of the first units that differ: 0xFFFF - 1 = 0xFFFE. Signed
    // 16-bit units would give -2 and turn the order round.
    EXPECT_EQ(CompareCharArrays(u"\xFFFF", u"\x0001z"), 0xFFFE);
    EXPECT_EQ(CompareCharArrays({}, {}), 0);
    EXPECT_TRUE(CTextBuffer(u"ab") < CTextBuffer(u"abc"));
    EXPECT_TRUE(CTextBuffer(u"ab") != CTextBuffer(u"abc"));
}

TEST(SplitString, DropsEmptyPieces)
{
    EXPECT_THAT(SplitString(u"  a  b ", u" "), testing::ElementsAre(u"a", u"b"));
    // The separator matches as a whole and from the left: the first two colons split, the third
    // stays with "b", and the single colon before "c" is plain text.
    EXPECT_THAT(SplitString(u"a:::b:c", u"::"), testing::ElementsAre(u"a", u":b:c"));
    EXPECT_TRUE(SplitString(u"", u" ").IsEmpty());
    EXPECT_INTERNAL_ERROR(SplitString(u"a", u""));
}

} // namespace
} // namespace Vexo
