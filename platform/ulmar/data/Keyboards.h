// The keyboard layouts of the languages.
#pragma once

#include <array>
#include <string_view>

namespace Ulmar {

/// The four rows of keys from the top, unshifted, beginning with the keys 1, Q, A and Z of the US layout.
/// Each row lies about half a key to the right of the one above. A blank is a key without a letter.
using TKeyboard = std::array<std::u16string_view, 4>;

namespace Keyboards {

// Shared by the layouts whose top row is plain digits. The key 1 has place 0 and the key 0 has
// place 9, so a sign after it in a longer row, such as ß in German, has place 10.
inline constexpr std::u16string_view DigitRow = u"1234567890";

// Also serves languages whose script has no layout here, such as Chinese, Thai and Hindi, so their
// letters are on none of its keys. An inline constant is one object in the whole program, so the
// descriptions can keep its address.
inline constexpr TKeyboard Qwerty = {DigitRow, u"qwertyuiop[]", u"asdfghjkl;'", u"zxcvbnm,./"};
inline constexpr TKeyboard Azeri = {DigitRow, u"qüertyuiopöğ", u"asdfghjklıə", u"zxcvbnmçş"};
inline constexpr TKeyboard Croatian = {DigitRow, u"qwertzuiopšđ", u"asdfghjklčćž", u"yxcvbnm,.-"};
inline constexpr TKeyboard Czech = {u"+ěščřžýáíé", u"qwertzuiopú", u"asdfghjklů", u"yxcvbnm,.-"};
inline constexpr TKeyboard Danish = {DigitRow, u"qwertyuiopå", u"asdfghjklæø", u"zxcvbnm,.-"};
inline constexpr TKeyboard Estonian = {DigitRow, u"qwertyuiopüõ", u"asdfghjklöä", u"zxcvbnm,.-"};
// The blanks hold the places of the keys 3 and 8. They keep è at place 6, the key 7, which touches
// y and u in the row below; without them the later letters would get wrong neighbours.
inline constexpr TKeyboard French = {u"&é '(-è çà", u"azertyuiop", u"qsdfghjklmù", u"wxcvbn,;:!"};
inline constexpr TKeyboard German = {u"1234567890ß", u"qwertzuiopü", u"asdfghjklöä", u"yxcvbnm,.-"};
inline constexpr TKeyboard Hungarian = {u"123456789öüó", u"qwertzuiopőú", u"asdfghjkléáű", u"yxcvbnm,.-"};
inline constexpr TKeyboard Italian = {u"1234567890'ì", u"qwertyuiopè", u"asdfghjklòàù", u"zxcvbnm,.-"};
// Letters take the keys 1 to 8. The hyphen is a key like the others, since these rows are plain
// text and not a CLetterList with ranges.
inline constexpr TKeyboard Lithuanian = {u"ąčęėįšųū90-ž", u"qwertyuiop", u"asdfghjkl", u"zxcvbnm,./"};
inline constexpr TKeyboard Norwegian = {DigitRow, u"qwertyuiopå", u"asdfghjkløæ", u"zxcvbnm,.-"};
inline constexpr TKeyboard Portuguese = {DigitRow, u"qwertyuiop", u"asdfghjklç", u"zxcvbnm,."};
inline constexpr TKeyboard Romanian = {DigitRow, u"qwertyuiopăîâ", u"asdfghjklșț", u"zxcvbnm,./"};
inline constexpr TKeyboard Slovak = {u"+ľščťžýáíé", u"qwertzuiopúä", u"asdfghjklô ň", u"yxcvbnm,.-"};
inline constexpr TKeyboard Spanish = {DigitRow, u"qwertyuiop", u"asdfghjklñ ç", u"zxcvbnm,.-"};
inline constexpr TKeyboard Swedish = {DigitRow, u"qwertyuiopå", u"asdfghjklöä", u"zxcvbnm,.-"};
// ı has place 7, where Qwerty has i, and i ends the middle row at place 10.
inline constexpr TKeyboard Turkish = {DigitRow, u"qwertyuıopğü", u"asdfghjklşi", u"zxcvbnmöç."};
inline constexpr TKeyboard Turkmen = {DigitRow, u"äwertyuiopňöş", u"asdfghjkl", u"züçýbnm,./"};

inline constexpr TKeyboard Bashkir = {u"!өҡғҫ:ҙһ?()-ү", u"йцукенгшщзхъң", u"фывапролджэ", u"ячсмитьбю."};
inline constexpr TKeyboard Belarusian = {DigitRow, u"йцукенгшўзх'", u"фывапролджэ", u"ячсмітьбю."};
inline constexpr TKeyboard Bulgarian = {DigitRow, u",уеишщксдзц", u"ьяаожгтнвмч", u"юйъэфхпрлб"};
inline constexpr TKeyboard Kazakh = {u" әіңғ,.үұқөһ", u"йцукенгшщзхъ", u"фывапролджэ", u"ячсмитьбю"};
inline constexpr TKeyboard Russian = {DigitRow, u"йцукенгшщзхъ", u"фывапролджэ", u"ячсмитьбю."};
inline constexpr TKeyboard Serbian = {DigitRow, u"љњертзуиопшђ", u"асдфгхјклчћж", u"ѕџцвбнм,.-"};
inline constexpr TKeyboard Tajik = {u"1234567890ғӯ", u"йқукенгшҳзхъ", u"фҷвапролджэ", u"ячсмитӣбю."};
// A layout need not hold its whole alphabet: ө, ә, ү, ң and җ sit where Russian has ц, щ, ъ, ж and
// ь, so a search for ц finds no key.
inline constexpr TKeyboard Tatar = {DigitRow, u"йөукенгшәзхү", u"фывапролдңэ", u"ячсмитҗбю."};
inline constexpr TKeyboard Ukrainian = {DigitRow, u"йцукенгшщзхїґ", u"фівапролджє", u"ячсмитьбю."};

inline constexpr TKeyboard Georgian = {DigitRow, u"ქწერტყუიოპ", u"ასდფგჰჯკლ", u"ზხცვბნმ"};
inline constexpr TKeyboard Greek = {DigitRow, u";ςερτυθιοπ", u"ασδφγηξκλ", u"ζχψωβνμ,./"};

// Right-to-left rows are stored from the leftmost key on, whatever order an editor shows: ض has
// place 0, the key Q. The blank in the bottom row keeps the place of the key B.
inline constexpr TKeyboard Arabic = {
    DigitRow,
    u"ضصثقفغعهخحجد",
    u"شسيبلاتنمكط",
    u"ئءؤر ىةوزظ",
};
inline constexpr TKeyboard Farsi = {
    DigitRow,
    u"ضصثقفغعهخحجچ",
    u"شسیبلاتنمکگ",
    u"ظطزرذدپو",
};
// The two blanks keep ק at place 2, the key E.
inline constexpr TKeyboard Hebrew = {
    DigitRow,
    u"  קראטוןםפ",
    u"שדגכעיחלךף",
    u"זסבהנמצתץ",
};

} // namespace Keyboards

} // namespace Ulmar
