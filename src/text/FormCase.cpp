/*
 * Keeps the letter case of a word form as one class for each letter plus a mode that sums them up.
 * The classes come from a written spelling, from which the mode is derived, or from a stored mode
 * and mask, from which the classes are rebuilt. Setting another mode later rewrites the classes in
 * place. Every question about spellings is passed on to the case types factory along with the
 * classes, so these have to be filled in first.
 */
#include "text/FormCase.h"

#include "ulmar/LettersSets.h"
#include "vexo/Errors.h"

#include <algorithm>

namespace Morphology {

using Ulmar::LettersSets::IsAccent;
using Ulmar::LettersSets::IsDash;

namespace {

/// Whether a letter has a case, and which, is the same in every language.
const Ulmar::CLetterTable& NeutralLetters()
{
    return Ulmar::CLetterTable::Of(Ulmar::Languages::Neutral);
}

TLetterCaseClass ClassOfCase(Ulmar::TSymbolCase symbolCase)
{
    if (symbolCase == Ulmar::TSymbolCase::None) {
        return TLetterCaseClass::Caseless;
    }
    return symbolCase == Ulmar::TSymbolCase::Lower ? TLetterCaseClass::Lower : TLetterCaseClass::Upper;
}

// Gives `NotFound` for a text of nothing but accent marks.
int FindFirstProperLetter(std::u16string_view text)
{
    const auto found = std::find_if_not(text.begin(), text.end(), IsAccent);
    return found == text.end() ? Vexo::NotFound : static_cast<int>(found - text.begin());
}

/// A letter that stands for any letter of the class.
char16_t SampleLetter(TLetterCaseClass caseClass)
{
    // `AfterDash` and `KeptLower` share the small letter with `Lower`. That is enough, because the
    // classes are handed over next to the sample and decide what may be raised.
    if (caseClass == TLetterCaseClass::Caseless) {
        return u'-';
    }
    return caseClass == TLetterCaseClass::Upper ? u'A' : u'a';
}

} // namespace

// `isDashAt` tells whether a dash stands at an index. Only lower letters become `AfterDash`; a
// capital after a dash stays `Upper`. So "a-b" gives `Lower`, `Caseless`, `AfterDash`, and "a-B"
// ends in `Upper`.
template<class TIsDash>
void CFormCase::ClassifySpelling(std::u16string_view spelling, TIsDash isDashAt, TLowerLetters lowerLetters)
{
    using enum TLetterCaseClass;
    Vexo::Assert(!spelling.empty());
    const auto& letters = NeutralLetters();
    classes.SetSize(static_cast<int>(spelling.size()));
    bool followsDash = false;
    for (int i = 0; i < classes.Size(); i++) {
        const bool isAccent = IsAccent(spelling[i]);
        classes[i] = ClassOfCase(letters.GetSymbolCase(spelling[i]));
        // Goes first, so a kept lower letter after a dash is `KeptLower` and can't be raised there
        // either.
        if (classes[i] == Lower && lowerLetters == TLowerLetters::Kept) {
            classes[i] = KeptLower;
        } else if (classes[i] == Lower && followsDash) {
            classes[i] = AfterDash;
        }
        // Accent marks between a dash and its letter don't break the link.
        followsDash = (followsDash && isAccent) || isDashAt(i);
    }
    firstProperLetter = FindFirstProperLetter(spelling);
    // Reads both the classes and `firstProperLetter`, so it has to come last.
    mode = DeriveMode();
}

void CFormCase::InitFromWord(std::u16string_view spelling, TLowerLetters lowerLetters)
{
    ClassifySpelling(spelling, [spelling](int i) { return IsDash(spelling[i]); }, lowerLetters);
}

// Only the listed positions count as dashes, whatever character stands there. They may come in any
// order.
void CFormCase::InitFromSpelling(std::u16string_view spelling, std::span<const int> dashPositions,
                                 TLowerLetters lowerLetters)
{
    const auto isDashAt = [dashPositions](int i) {
        return std::find(dashPositions.begin(), dashPositions.end(), i) != dashPositions.end();
    };
    ClassifySpelling(spelling, isDashAt, lowerLetters);
}

// `length` may exceed the text. Places past its end get `Upper` in `AllUpper` and `Lower`
// otherwise, and the mask isn't asked about them. "ab-cd" with length 6 in `FirstUpper` gives
// `Upper`, `Lower`, `Caseless`, `AfterDash`, `Lower`, `Lower`.
void CFormCase::InitFromMode(std::u16string_view text, int length, TCaseMode newMode,
                             const CUpperCaseMask& mask)
{
    using enum TLetterCaseClass;
    const int textLength = static_cast<int>(text.size());
    Vexo::Assert(newMode >= TCaseMode::Lower && newMode <= TCaseMode::Explicit);
    Vexo::Assert(length >= 1 && textLength <= length);
    mode = newMode;
    firstProperLetter = FindFirstProperLetter(text);
    classes.SetSize(length);
    std::fill(classes.begin(), classes.end(), mode == TCaseMode::AllUpper ? Upper : Lower);

    const auto& letters = NeutralLetters();
    bool followsDash = false;
    for (int i = 0; i < textLength; i++) {
        // Tested before the mask, so a bit set for a caseless letter has no effect.
        if (letters.GetSymbolCase(text[i]) == Ulmar::TSymbolCase::None) {
            // In `Explicit` the mask alone decides on letters with a case, and none becomes
            // `AfterDash`.
            classes[i] = Caseless;
        } else if (mode == TCaseMode::Explicit) {
            classes[i] = mask.Has(i) ? Upper : Lower;
        } else if (mode == TCaseMode::FirstUpper && i == firstProperLetter) {
            classes[i] = Upper;
        } else if (followsDash && mode != TCaseMode::AllUpper) {
            classes[i] = AfterDash;
        }
        followsDash = (followsDash && IsAccent(text[i])) || IsDash(text[i]);
    }
}

// Works on the classes alone, without the text, so it can't find dashes again. "ab-cd" set to
// `AllUpper` or `Lower` loses its `AfterDash`, and a later `FirstUpper` leaves the "c" plain
// `Lower`.
void CFormCase::SetMode(TCaseMode newMode)
{
    using enum TLetterCaseClass;
    Vexo::Assert(newMode >= TCaseMode::Lower && newMode <= TCaseMode::FirstUpperWithParts);
    mode = newMode;
    // The classes stay as they are and serve as the mask.
    if (mode == TCaseMode::Explicit) {
        return;
    }
    const bool raisesFirst = mode == TCaseMode::FirstUpper || mode == TCaseMode::FirstUpperWithParts;
    for (int i = 0; i < classes.Size(); i++) {
        if (classes[i] == Caseless) {
            continue;
        }
        if (mode == TCaseMode::AllUpper || (raisesFirst && i <= firstProperLetter)) {
            // In the two modes that raise the first letter, an `AfterDash` further on matches
            // neither branch and survives.
            classes[i] = Upper;
        } else if (mode == TCaseMode::Lower || classes[i] != AfterDash) {
            classes[i] = Lower;
        }
    }
}

TCaseMode CFormCase::ModeOfLetterClass(TLetterCaseClass caseClass)
{
    // Holds for the first letter of a word, which has no dash before it.
    Vexo::Assert(caseClass != TLetterCaseClass::AfterDash);
    if (caseClass == TLetterCaseClass::KeptLower) {
        return TCaseMode::Explicit;
    }
    return caseClass == TLetterCaseClass::Upper ? TCaseMode::AllUpper : TCaseMode::Lower;
}

TCaseMode CFormCase::ModeOfWord(std::u16string_view spelling)
{
    CFormCase pattern;
    pattern.InitFromWord(spelling);
    return pattern.GetMode();
}

// "AB", "A-B" and the single letter "A" are uniform and give `AllUpper`; "Ab" gives `FirstUpper`;
// "a-b" gives `Lower`. "aB" and "1A" have a capital that isn't the first proper letter and need
// `Explicit`.
TCaseMode CFormCase::DeriveMode() const
{
    using enum TLetterCaseClass;
    const TLetterCaseClass first = classes.First();
    // Later caseless letters are passed over, but a caseless first letter leaves no class to
    // compare with.
    bool isUniform = first != Caseless;
    bool needsMask = false;
    for (int i = 0; i < classes.Size(); i++) {
        isUniform &= classes[i] == first || classes[i] == Caseless;
        needsMask |= classes[i] == KeptLower || (classes[i] == Upper && i != firstProperLetter);
    }
    if (isUniform) {
        return ModeOfLetterClass(first);
    }
    if (needsMask) {
        return TCaseMode::Explicit;
    }
    // Any capital left at this point is the first proper letter.
    return classes.Has(Upper) ? TCaseMode::FirstUpper : TCaseMode::Lower;
}

CCaseModeAndMask CFormCase::GetCaseModeAndMask() const
{
    Vexo::Assert(!classes.IsEmpty());
    CCaseModeAndMask result{mode, {}};
    if (mode == TCaseMode::Explicit) {
        for (int i = 0; i < classes.Size(); i++) {
            // The mask holds capitals only. In the other modes it is returned empty.
            if (classes[i] == TLetterCaseClass::Upper) {
                result.mask.Set(i);
            }
        }
        Vexo::Assert(!result.mask.IsEmpty());
    }
    return result;
}

// Finds the types by spelling a sample with the same classes. These flags let nothing split, so
// each possible type gives one record and is listed once.
CCaseTypeList CFormCase::GetCaseTypes() const
{
    Vexo::Assert(IsComputed());
    Vexo::CTextBuffer sample;
    for (const TLetterCaseClass caseClass : classes) {
        sample += SampleLetter(caseClass);
    }
    CCaseTypeList caseTypes;
    for (const auto& record :
         GetCaseVariants(Ulmar::Languages::English, sample, TAnalysisFlag::ExactAccents)) {
        caseTypes.Add(record.caseType);
    }
    return caseTypes;
}

// Unlike `GetCaseVariants` it doesn't require as many letters as classes; letters beyond the
// classes count as `Lower`.
bool CFormCase::SpellInCaseType(TLanguageId language, TCaseType caseType, std::u16string_view text,
                                Vexo::CTextBuffer& result, TAnalysisFlags flags) const
{
    return CCaseTypesFactory(language, flags).CreateVariant(text, GetClasses(), caseType, result);
}

Vexo::CArray<CWordCaseRecord> CFormCase::GetCaseVariants(TLanguageId language, std::u16string_view text,
                                                         TAnalysisFlags flags) const
{
    Vexo::Assert(std::ssize(text) == classes.Size());
    Vexo::CArray<CWordCaseRecord> records;
    CCaseTypesFactory(language, flags).CreateAllVariants(text, GetClasses(), records);
    return records;
}

Vexo::CArray<Vexo::CTextBuffer> CFormCase::GetCaseVariantTexts(TLanguageId language, std::u16string_view text,
                                                               TAnalysisFlags flags) const
{
    Vexo::CArray<Vexo::CTextBuffer> texts;
    // The array returned lives until the loop ends, so its texts can be moved out.
    for (CWordCaseRecord& record : GetCaseVariants(language, text, flags)) {
        texts.Add(std::move(record.text));
    }
    return texts;
}

// Letters of `written` after the end of a spelling don't matter: for "ab" in lower-case classes,
// "Abc" is accepted too. A caller that needs the whole of it to match has to compare the lengths.
bool CFormCase::IsCaseVariant(TLanguageId language, std::u16string_view written, std::u16string_view text,
                              TAnalysisFlags flags) const
{
    return CCaseTypesFactory(language, flags).HasVariant(text, GetClasses(), written);
}

bool CFormCase::IsSpellingOfCase(TLanguageId language, std::u16string_view written, std::u16string_view text,
                                 TAnalysisFlags flags) const
{
    Vexo::Assert(!text.empty() && !classes.IsEmpty());
    // The direct comparison accepts a text that the flags would have changed. Without
    // `ExactVowels` the factory drops Arabic vowels, so a text written with them would not be
    // found among its own spellings.
    return (mode == TCaseMode::Lower && written == text) || IsCaseVariant(language, written, text, flags);
}

// A one-letter capital such as "A" counts as `Upper`, not `Capitalized`. Mixed case such as "aB"
// falls under `Normal`, like lower case.
TCaseType GetCaseTypeOfWord(std::u16string_view spelling)
{
    switch (CFormCase::ModeOfWord(spelling)) {
    case TCaseMode::FirstUpper:
        return TCaseType::Capitalized;
    case TCaseMode::AllUpper:
        return TCaseType::Upper;
    default:
        return TCaseType::Normal;
    }
}

} // namespace Morphology
