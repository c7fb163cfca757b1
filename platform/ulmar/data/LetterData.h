// Facts about letters that hold in every language unless its description says otherwise.
#pragma once

#include "ulmar/UnicodeScripts.h"

#include <string_view>

namespace Ulmar {

/// A small letter and a text that belongs to it. The same holds for their capitals.
struct CLetterText {
    char16_t letter;
    std::u16string_view text;
};

/// Each plain letter with those that are the same letter under an accent. The lists cover the letters of the
/// known alphabets and stop there: a dictionary search tries every one of them for a word's first letter.
inline constexpr CLetterText AccentedLetters[] = {
    {u'a', u"àáâãäåāăąǎ"},
    {u'c', u"çćĉċč"},
    {u'd', u"ďđ"},
    {u'e', u"èéêëēĕėęě"},
    {u'g', u"ĝğġģ"},
    {u'h', u"ĥħ"},
    {u'i', u"ìíîïĩīĭįǐ"},
    {u'j', u"ĵ"},
    {u'k', u"ķ"},
    {u'l', u"ĺļľł"},
    {u'n', u"ñńņň"},
    {u'o', u"òóôõöøōŏőǒ"},
    {u'r', u"ŕŗř"},
    {u's', u"śŝşšș"},
    {u't', u"ţťț"},
    {u'u', u"ùúûüũūŭůűųǔǖǘǚǜ"},
    {u'w', u"ŵ"},
    {u'y', u"ýÿŷ"},
    {u'z', u"źżž"},
    // Greek
    {u'α', u"ά"},
    {u'ε', u"έ"},
    {u'η', u"ή"},
    {u'ι', u"ίϊΐ"},
    {u'ο', u"ό"},
    {u'υ', u"ύϋΰ"},
    {u'ω', u"ώ"},
    // Cyrillic
    {u'е', u"ѐё"},
    {u'и', u"йѝ"},
    {u'і', u"ї"},
    {u'у', u"ў"},
    // The Arabic alef with madda, hamza or wasla
    {u'\u0627', u"\u0622\u0623\u0625\u0671"},
};

inline constexpr CLetterText CompoundLetters[] = {
    {u'ß', u"ss"},  {u'æ', u"ae"},  {u'œ', u"oe"}, {u'ĳ', u"ij"}, {u'ǆ', u"dž"},
    {u'ǉ', u"lj"},  {u'ǌ', u"nj"},  {u'ﬀ', u"ff"}, {u'ﬁ', u"fi"}, {u'ﬂ', u"fl"},
    {u'ﬃ', u"ffi"}, {u'ﬄ', u"ffl"}, {u'ﬅ', u"st"}, {u'ﬆ', u"st"}, {u'և', u"եւ"},
};

/// Compound letters whose capital or title form the case mappings do not lead to.
inline constexpr CLetterText CapitalCompoundLetters[] = {
    {u'ẞ', u"SS"},
    {u'ǅ', u"Dž"},
    {u'ǈ', u"Lj"},
    {u'ǋ', u"Nj"},
};

/// In German alone the umlauts may be spelled out.
inline constexpr CLetterText GermanUmlauts[] = {{u'ä', u"ae"}, {u'ö', u"oe"}, {u'ü', u"ue"}};

/// Greek letters with two accents have no capital of their own; in capitals they keep only the diaeresis.
inline constexpr CLetterText GreekCapitals[] = {{u'ΐ', u"Ϊ"}, {u'ΰ', u"Ϋ"}};

/// Signs that are typed for an apostrophe.
inline constexpr std::u16string_view Apostrophes = u"`\u00B4\u02BC\u2018\u2019\u201B\u2032";

inline constexpr CLetterRange HebrewPoints = {u'\u05B0', u'\u05BC'};

/// Unicode gives modern Georgian letters capitals, but only headings use them: words have no letter case.
inline constexpr CLetterRange GeorgianLetters = {u'\u10D0', u'\u10FF'};

} // namespace Ulmar
