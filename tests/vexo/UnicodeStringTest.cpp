#include "vexo/UnicodeString.h"

#include "tests/support/Errors.h"
#include "tests/support/Printers.h"

namespace Vexo {
namespace {

TEST(UnicodeString, InsertedTextIsNeverScannedAgain)
{
    EXPECT_EQ(CUnicodeString(u"%1 %0 %2 100%").SubstParam({u"%1", u"%0"}), u"%0 %1 %2 100%");

    CUnicodeString text = u"aXaa";
    text.Replace(u"a", u"aa");
    EXPECT_EQ(text, u"aaXaaaa");
}

TEST(UnicodeString, ANumberIsReadOnlyFromAWholeText)
{
    const std::tuple<const char16_t*, int, std::optional<int>> cases[] = {
        {u" 42\u00A0", 10, 42}, {u"+7", 10, 7},  {u"-7", 10, -7},  {u"00e9", 16, 0xE9},
        {u"", 10, {}},          {u"4x", 10, {}}, {u"+-4", 10, {}}, {u"2147483648", 10, {}},
    };
    for (const auto& [text, radix, expected] : cases) {
        int value = 0;
        const bool isNumber = CUnicodeString(text).Value(value, radix);
        EXPECT_EQ(isNumber ? std::optional(value) : std::nullopt, expected) << ToUtf8(text);
    }
    EXPECT_EQ(UnicodeStr(-255, 16), u"-FF");
}

TEST(UnicodeString, Utf8RoundTripsAndDamageIsNoticed)
{
    EXPECT_EQ(ToUtf8(u"aя한\U0001F600"), "aя한\U0001F600");
    EXPECT_EQ(TryFromUtf8("aя한\U0001F600"), u"aя한\U0001F600");
    EXPECT_EQ(TryToUtf8(u"aя\U0001F600"), "aя\U0001F600");
    EXPECT_EQ(TryToUtf8(u""), "");
    // Each lone surrogate stands for one letter, wherever it is.
    constexpr char16_t Lead = 0xD800;
    constexpr char16_t Trail = 0xDC00;
    const std::pair<std::u16string, std::string_view> lones[] = {
        {{Lead}, "\uFFFD"},
        {{Lead, u'a'}, "\uFFFDa"},
        {{u'a', Lead}, "a\uFFFD"},
        {{u'a', Trail, u'b'}, "a\uFFFDb"},
        {{Trail, Lead}, "\uFFFD\uFFFD"},
    };
    for (const auto& [lone, written] : lones) {
        EXPECT_EQ(ToUtf8(lone), written);
        EXPECT_EQ(TryToUtf8(lone), std::nullopt);
    }
    for (const char* damaged : {"\xD1", "\xC0\x80", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_EQ(TryFromUtf8(damaged), std::nullopt);
        EXPECT_EQ(FromUtf8(damaged).front(), u'\uFFFD');
    }
}

} // namespace
} // namespace Vexo
