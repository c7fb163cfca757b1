/*
 * Tells which case a letter has and maps single code units between the cases through ICU, with the
 * Turkic pair of i settled before ICU is asked. Both mappings go through LookUpCase first, so a
 * letter that counts as caseless there comes back unchanged.
 */
#include "ulmar/data/CaseMapping.h"

#include "ulmar/data/LetterData.h"

#include <unicode/uchar.h>

namespace Ulmar {

namespace {

constexpr char16_t DotlessSmallI = u'\u0131';
constexpr char16_t DottedCapitalI = u'\u0130';

} // namespace

TSymbolCase LookUpCase(char16_t letter)
{
    switch (u_charType(letter)) {
    case U_LOWERCASE_LETTER:
        return GeorgianLetters.Has(letter) ? TSymbolCase::None : TSymbolCase::Lower;
    case U_UPPERCASE_LETTER:
        return TSymbolCase::Upper;
    case U_TITLECASE_LETTER:
        return TSymbolCase::Title;
    default:
        return TSymbolCase::None;
    }
}

CCaseMapping::CCaseMapping(const CLanguageDescription& language)
    : hasDotlessI(language.letters.Has(DotlessSmallI))
{}

char16_t CCaseMapping::Lower(char16_t letter) const
{
    if (hasDotlessI && letter == u'I') {
        return DotlessSmallI;
    }
    return LookUpCase(letter) == TSymbolCase::None ? letter : static_cast<char16_t>(u_tolower(letter));
}

char16_t CCaseMapping::Upper(char16_t letter) const
{
    if (hasDotlessI && letter == u'i') {
        return DottedCapitalI;
    }
    return LookUpCase(letter) == TSymbolCase::None ? letter : static_cast<char16_t>(u_toupper(letter));
}

// Keeps the length of the text: ß has no single capital in ICU's simple mapping and stays ß.
std::u16string CCaseMapping::Upper(std::u16string_view text) const
{
    std::u16string result(text);
    for (char16_t& letter : result) {
        letter = Upper(letter);
    }
    return result;
}

} // namespace Ulmar
