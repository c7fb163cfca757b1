/*
 * Searches the dictionaries for forms close to the whole word in lower case and, only if that
 * finds none, may cut the word at one separator and correct the two sides apart. A side can also
 * be read as a number. Two sides become one double form with the errors of both. Both ways end in
 * AddForm, which picks the letter case and fills the candidate map of the caller.
 */
#include "suggest/older/FuzzyStrategy.h"

#include "forms/NumberForm.h"
#include "forms/compounds/DoubleForm.h"
#include "suggest/older/ErrorState.h"
#include "ulmar/Languages.h"
#include "ulmar/Unicode.h"
#include "vexo/containers/HashTable.h"

namespace Morphology {

namespace {

/// In the order in which they are looked for.
constexpr std::u16string_view Separators = u"/ -'";

} // namespace

// `word` stays a view, so its text must outlive the strategy.
CFuzzyStrategy::CFuzzyStrategy(const CLanguageData& data, std::u16string_view word, CCandidateMap& candidates)
    : data(data),
      word(word),
      lowerCase(Ulmar::Unicode::ConvertToLowerCase(word, data.GetLanguage())),
      caseType(GetCaseTypeOfWord(word)),
      candidates(candidates)
{}

void CFuzzyStrategy::Run(bool splitsAtSeparator)
{
    // CFuzzyPattern asserts this length. The two sides are cut from the same text, so the check
    // covers them too.
    if (lowerCase.Length() > CFuzzyPattern::MaxLength || !data.GetAlphabet().ContainsAny(lowerCase)) {
        return;
    }
    const TFuzzyCandidates found = FindFuzzyCandidates(data, lowerCase);
    AddOneFormPerLemma(found);
    if (!found.IsEmpty() || !candidates.HasRoom() || !splitsAtSeparator) {
        return;
    }
    // The order of Separators decides, not the place in the word: "a-b/c" is cut at the slash into
    // "a-b" and "c", and no other cut is tried.
    for (const char16_t separator : Separators) {
        if (const size_t position = lowerCase.find(separator); position != lowerCase.npos) {
            return CorrectSides(position);
        }
    }
}

void CFuzzyStrategy::AddOneFormPerLemma(const TFuzzyCandidates& found)
{
    // Old spellings of one word differ so much that each is worth offering.
    const bool keepsAllForms = data.GetLanguage() == Ulmar::Languages::OldGerman;
    Vexo::CHashTable<Vexo::CUnicodeString> lemmas;
    for (const auto& [form, errors] : found) {
        if (!candidates.HasRoom()) {
            return;
        }
        if (keepsAllForms || lemmas.Add(form->GetLemmaText())) {
            AddForm(*form, errors);
        }
    }
}

void CFuzzyStrategy::CorrectSides(size_t separatorPosition)
{
    const char16_t separator = lowerCase[separatorPosition];
    const std::u16string_view leftText = lowerCase.View().substr(0, separatorPosition);
    const std::u16string_view rightText = lowerCase.View().substr(separatorPosition + 1);
    // An empty side, as in "/or", allows (0 + 4) / 5 = 0 errors and finds nothing, nor is it a
    // number, so no pair comes of it.
    const TFuzzyCandidates lefts = FindFuzzyCandidates(data, leftText);
    const TFuzzyCandidates rights = FindFuzzyCandidates(data, rightText);

    if (const auto number = ReadNumber(leftText)) {
        for (const CFuzzyCandidate& right : rights) {
            AddJoined(*number, separator, right);
        }
    }
    if (const auto number = ReadNumber(rightText)) {
        for (const CFuzzyCandidate& left : lefts) {
            AddJoined(left, separator, *number);
        }
    }
    for (const CFuzzyCandidate& left : lefts) {
        for (const CFuzzyCandidate& right : rights) {
            if (!candidates.HasRoom()) {
                return;
            }
            AddJoined(left, separator, right);
        }
    }
}

/// Each letter that is neither a digit nor a separator is an error. A separator is kept unless it starts the
/// text or follows another one.
std::optional<CFuzzyCandidate> CFuzzyStrategy::ReadNumber(std::u16string_view text) const
{
    const Vexo::CUnicodeSet& digits = Ulmar::Languages::GetDigits(data.GetLanguage());
    const Vexo::CUnicodeSet& separators = Ulmar::Languages::GetNumberSeparators(data.GetLanguage());
    Vexo::CTextBuffer kept;
    int errors = 0;
    for (size_t i = 0; i < text.size(); i++) {
        if (digits.Has(text[i])) {
            kept += text[i];
        } else if (!separators.Has(text[i])) {
            errors++;
        } else if (i > 0 && !separators.Has(text[i - 1])) {
            kept += text[i];
        }
    }
    // The text must end in a digit. If the comma is a separator, "1,,2x" gives "1,2" with 1 error,
    // as the dropped comma costs nothing, while "12," is no number.
    if (kept.IsEmpty() || !digits.Has(kept.Last()) || errors > CFuzzyPattern::MaxErrors) {
        return std::nullopt;
    }
    return CFuzzyCandidate{Vexo::MakePtr<CNumberForm>(kept, TLetterCaseClass::Caseless, data.GetLanguage()),
                           errors};
}

void CFuzzyStrategy::AddJoined(const CFuzzyCandidate& left, char16_t separator, const CFuzzyCandidate& right)
{
    const int errors = left.errors + right.errors;
    // Each side had its own allowance, so the sum can be too high: two sides of 6 letters may
    // bring 2 errors each, and 4 is above MaxErrors.
    if (errors <= CFuzzyPattern::MaxErrors) {
        const auto joined = Vexo::MakePtr<CDoubleForm>(left.form, right.form, separator);
        joined->SetVariantFromPart();
        AddForm(*joined, errors);
    }
}

void CFuzzyStrategy::AddForm(const CInternalForm& form, int errors)
{
    const double weight = form.GetTotalWeight();
    if (errors > 0) {
        Vexo::CTextBuffer text;
        // The calls inside the assertion fill the text, and the normal case is tried only when the
        // first call answers false.
        Vexo::Assert(form.GetTextInCaseType(caseType, text) ||
                     form.GetTextInCaseType(TCaseType::Normal, text));
        candidates.Add(text, errors, form.GetConfidence(), weight);
        return;
    }
    // With 0 errors the letter case may be all that differs, so each case variant is offered, and
    // one equal to the input is entered as the input word.
    for (const Vexo::CTextBuffer& text : form.GetCaseVariantTexts(CaseOnlySpelling)) {
        if (text == word) {
            candidates.AddInputWord(text, weight);
        } else {
            candidates.Add(text, 0, form.GetConfidence(), weight);
        }
    }
}

} // namespace Morphology
