/*
 * Compares a word's written letters with their lower-case counterparts once, when it is built, and
 * then judges forms against the outcome. The constructor settles a verdict and a length limit.
 * `Accepts` reads both to choose how closely to look at a form: by its case mode, letter by
 * letter, or by spelling it out. `Filter` applies that test to the tail of an array.
 */
#include "analysis/CaseFilter.h"

#include "forms/InternalForm.h"
#include "ulmar/LetterTable.h"

namespace Morphology {

CCaseFilter::CCaseFilter(const CPreparedWord& word) : word(word)
{
    // A word without capitals keeps the defaults: the verdict `Lower` and no length limit.
    if (word.GetWritten() != word.GetLowerCase()) {
        JudgeCapitals();
    }
}

bool CCaseFilter::Accepts(const CInternalForm& form) const
{
    if (verdict == TVerdict::AllUpper) {
        return true;
    }
    // The letters of such a form are not those of the word, so it has to be spelled out.
    if (form.GetVariantFlags(0).HasAny({TVariantFlag::AccentDropped, TVariantFlag::CompoundLetterExpanded})) {
        return form.GetFormCase().IsSpellingOfCase(form.GetLanguage(), word.GetWritten(),
                                                   form.GetTextBuffer(), word.GetFlags());
    }
    const TCaseMode mode = form.GetCaseMode();
    if (mode >= TCaseMode::Explicit || (plainLength < word.Length() && form.GetWordLength() > plainLength)) {
        return FitsLetterByLetter(form);
    }
    if (verdict == TVerdict::Lower) {
        return mode == TCaseMode::Lower;
    }
    // "A" and "B12" have one capital, and yet are in capitals throughout.
    return mode != TCaseMode::AllUpper || FitsLetterByLetter(form);
}

bool CCaseFilter::Filter(TFormArray& forms, int firstIndex) const
{
    if (verdict == TVerdict::AllUpper) {
        return true;
    }
    bool hasFittingForm = false;
    // Runs backwards so that `DeleteAt` shifts only forms that have been judged already.
    for (int i = forms.Size() - 1; i >= firstIndex; i--) {
        auto& form = static_cast<CInternalForm&>(*forms[i]);
        if (Accepts(form)) {
            hasFittingForm = true;
        } else if (word.GetFlags().Has(TAnalysisFlag::StrictCase)) {
            forms.DeleteAt(i);
        } else {
            form.AddVariantFlags(TVariantFlag::CaseMismatch);
        }
    }
    return hasFittingForm;
}

/// Takes a word with at least one capital.
void CCaseFilter::JudgeCapitals()
{
    int firstCapital = 0;
    // Has no bound of its own: it ends because the constructor calls this only when the two
    // spellings differ.
    while (!IsCapital(firstCapital)) {
        firstCapital++;
    }
    const std::u16string_view lower = word.GetLowerCase();
    if (firstCapital == 0 && word.GetWritten().substr(1) == lower.substr(1)) {
        verdict = TVerdict::FirstUpper;
        return;
    }
    const auto& letters = Ulmar::CLetterTable::Of(word.GetLanguage());
    for (int i = 0; i < word.Length(); i++) {
        // A small letter that has a capital rules out `AllUpper`, while a digit does not, so "AB1"
        // counts as capitals throughout. "abC" stops at position 0 with `Lower` and a
        // `plainLength` of 2: a form "ab" is judged by its mode, a longer one letter by letter.
        if (!IsCapital(i) && letters.ConvertToUpperCase(lower[i]) != lower[i]) {
            verdict = firstCapital == 0 ? TVerdict::FirstUpper : TVerdict::Lower;
            plainLength = firstCapital;
            return;
        }
    }
    verdict = TVerdict::AllUpper;
}

bool CCaseFilter::IsCapital(int position) const
{
    return position < word.Length() && word.GetWritten()[position] != word.GetLowerCase()[position];
}

bool CCaseFilter::FitsLetterByLetter(const CInternalForm& form) const
{
    using enum TLetterCaseClass;
    const TLetterCaseClasses classes = form.GetFormCase().GetClasses();
    for (int i = 0; i < std::ssize(classes); i++) {
        // A `Lower` letter may be a capital in first position only, a `KeptLower` one nowhere.
        // Past the end of the word `IsCapital` is false, so there only `Upper` fails.
        const bool mustBeSmall = classes[i] == KeptLower || (classes[i] == Lower && i > 0);
        if (IsCapital(i) ? mustBeSmall : classes[i] == Upper) {
            return false;
        }
    }
    return true;
}

} // namespace Morphology
