/*
 * Tests a text against the digits, separators and affixes of several languages, and then against
 * Roman notation, and appends number forms for what matches. The constructor merges the character
 * sets of all the languages, so one number may mix them. A Roman numeral is consumed place by
 * place, from the thousands down to the units, and is valid when nothing remains.
 */
#include "analysis/NumberRecognizer.h"

#include "forms/NumberForm.h"
#include "ulmar/Languages.h"

#include <array>

namespace Morphology {

namespace {

/// The letters that write one decimal place: its unit, and five and ten times that. 0 where there is none.
struct CRomanPlace {
    char16_t one;
    char16_t five;
    char16_t ten;
};

using TRomanPlaces = std::array<CRomanPlace, 4>;

// The order is that of reading, and `IsRomanNumeral` depends on it.
constexpr TRomanPlaces UpperPlaces{
    {{u'M', 0, 0}, {u'C', u'D', u'M'}, {u'X', u'L', u'C'}, {u'I', u'V', u'X'}}};
constexpr TRomanPlaces LowerPlaces{
    {{u'm', 0, 0}, {u'c', u'd', u'm'}, {u'x', u'l', u'c'}, {u'i', u'v', u'x'}}};
constexpr int MaxRepeats = 3;

bool SkipLetter(std::u16string_view& text, char16_t letter)
{
    // Without the test for 0, a null character in the text would pass for a letter that the place
    // lacks.
    const bool isThere = letter != 0 && text.starts_with(letter);
    text.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

/// Skips the digit of one place, if the text begins with one.
void SkipDigit(std::u16string_view& text, const CRomanPlace& place)
{
    // Tried on a copy: in "XI" the X is followed by neither L nor C, and the text must still have
    // its X for the steps below.
    std::u16string_view rest = text;
    if (SkipLetter(rest, place.one) && (SkipLetter(rest, place.five) || SkipLetter(rest, place.ten))) {
        text = rest;
        return;
    }
    SkipLetter(text, place.five);
    // Takes up to three and does nothing when there are fewer. The fourth letter of "IIII" stays
    // behind, and so the numeral fails.
    for (int i = 0; i < MaxRepeats; i++) {
        SkipLetter(text, place.one);
    }
}

} // namespace

bool CRomanNumeralRecognizer::IsRomanNumeral(std::u16string_view text)
{
    if (text.empty()) {
        return false;
    }
    // The first letter picks the case for the whole text, so "Xiv" fails at its "i".
    for (const CRomanPlace& place : text.front() < u'a' ? UpperPlaces : LowerPlaces) {
        SkipDigit(text, place);
    }
    return text.empty();
}

void CRomanNumeralRecognizer::Recognize(std::u16string_view text, TFormArray& forms)
{
    if (IsRomanNumeral(text)) {
        forms.Add(Vexo::MakePtr<CNumberForm>(text, TLetterCaseClass::Upper, Ulmar::Languages::English));
        forms.Add(Vexo::MakePtr<CNumberForm>(text, TLetterCaseClass::KeptLower, Ulmar::Languages::English));
    }
}

CNumberRecognizer::CNumberRecognizer(std::span<const TLanguageId> languages)
    : language(languages.empty() ? Ulmar::Languages::English : languages.front())
{
    for (const TLanguageId each : languages) {
        digits |= Ulmar::Languages::GetDigits(each);
        prefixes |= Ulmar::Languages::GetNumberPrefixes(each);
        suffixes |= Ulmar::Languages::GetNumberSuffixes(each);
        separators |= Ulmar::Languages::GetNumberSeparators(each);
    }
}

bool CNumberRecognizer::IsNumber(std::u16string_view text) const
{
    if (text.empty() || !digits.Has(text.front()) || !digits.Has(text.back())) {
        return false;
    }
    // The ends are known to be digits, so only the inside is tested, and `text[i + 1]` always
    // exists. "1,000" passes; "1,,000" fails at its first comma.
    for (size_t i = 1; i + 1 < text.size(); i++) {
        if (!digits.Has(text[i]) && (!separators.Has(text[i]) || separators.Has(text[i + 1]))) {
            return false;
        }
    }
    return true;
}

void CNumberRecognizer::Recognize(std::u16string_view text, TFormArray& forms) const
{
    if (text.empty()) {
        return;
    }
    // One affix is allowed, not both at once. An affix on its own leaves an empty text, which
    // `IsNumber` rejects.
    if (IsNumber(text) || (prefixes.Has(text.front()) && IsNumber(text.substr(1))) ||
        (suffixes.Has(text.back()) && IsNumber(text.substr(0, text.size() - 1)))) {
        forms.Add(Vexo::MakePtr<CNumberForm>(text, TLetterCaseClass::Caseless, language));
    } else {
        CRomanNumeralRecognizer::Recognize(text, forms);
    }
}

} // namespace Morphology
