/*
 * Keeps what all word forms share: the stored text, its letter-case pattern and the variants. Text
 * and pattern are filled on first use through the two Calculate methods, unless a constructor has
 * set them, and a spelling is made by laying the pattern over the stored letters. Variants enter
 * through AddVariant, whose flags depend on the pattern, and GetVariant reads them only after
 * FinishVariants has closed the list. The qualities and weights are plain defaults that subclasses
 * may override.
 */
#include "forms/InternalForm.h"

#include "base/CompactQuality.h"
#include "base/Identifiers.h"
#include "dictionary/StemDictionary.h"
#include "grammar/GrammarValueImpl.h"
#include "model/LanguageModel.h"
#include "ulmar/Languages.h"
#include "ulmar/LettersSets.h"
#include "ulmar/Unicode.h"

namespace Morphology {

namespace {

constexpr double NoQuality = -1.0;

TAnalysisFlags ToSpellingFlags(TTextOptions options)
{
    TAnalysisFlags flags = TAnalysisFlag::ExactVowels;
    // The option asks to drop accents and the flag to keep them, hence the negation: with no
    // options, accents stay exact.
    flags.Set(TAnalysisFlag::ExactAccents, !options.Has(TTextOption::DropOptionalAccents));
    flags.Set(TAnalysisFlag::ExpandCompoundLetters, options.Has(TTextOption::ExpandCompoundLetters));
    return flags;
}

// Expanding a compound letter changes the letters themselves, so such a request can't be answered
// with the stored text as it is.
bool ChangesOnlyCase(TAnalysisFlags spellingFlags)
{
    return spellingFlags.HasAll(CaseOnlySpelling) && !spellingFlags.Has(TAnalysisFlag::ExpandCompoundLetters);
}

TRecognitionKind ToRecognitionKind(TFormType type)
{
    if (type == TFormType::Number) {
        return TRecognitionKind::Number;
    }
    return type == TFormType::Template ? TRecognitionKind::Template : TRecognitionKind::Ordinary;
}

} // namespace

TVariantFlags GetAlphabetFlags(std::u16string_view text, TLanguageId language)
{
    if (language == Ulmar::Languages::None || Ulmar::Languages::GetAlphabet(language).ContainsAll(text)) {
        return {};
    }
    return TVariantFlag::OutsideAlphabet;
}

void FailForMissingModel(const CLanguageData& data)
{
    // Passes for a user dictionary alone, which then reaches the internal error below; other data
    // fails here under its file name.
    Vexo::Check(data.IsUserDictionaryOnly(), ERR_LC_INVALID_MODEL_FILE, data.GetFile().GetFileName());
    Vexo::GenerateInternalError(u"the language has no model");
}

void FailForStem(const CLanguageData& data, const CStem& stem)
{
    // A stem without a dictionary leaves only the model to report. If that is missing too,
    // GetRequiredModel raises its own error first.
    if (stem.dictionary != nullptr) {
        stem.dictionary->GetTree().Check(false);
    }
    GetRequiredModel(data).Check(false);
}

TVariantFlags GetAlphabetFlags(std::u16string_view text, const CLanguageData& data)
{
    if (data.GetLanguage() == Ulmar::Languages::None ||
        data.GetSpecialLetters().GetLanguageAlphabet().ContainsAll(text)) {
        return {};
    }
    return TVariantFlag::OutsideAlphabet;
}

Vexo::CUnicodeString ComposeForHost(std::u16string_view text, TLanguageId language)
{
    if (language == Ulmar::Languages::Korean) {
        return Ulmar::Unicode::ComposeHangul(text);
    }
    return text;
}

// Text and letter case

void CInternalForm::SetText(std::u16string_view newText)
{
    Vexo::Assert(text.IsEmpty() && !newText.empty());
    text = newText;
    // Without a language there is no letter table to ask, so the text stays as it was written.
    if (language != Ulmar::Languages::None) {
        // Source and target are the same buffer, so the conversion has to keep the number of
        // letters.
        Ulmar::CLetterTable::Of(language).ConvertToLowerCase(text, text.GetPtr());
    }
}

void CInternalForm::CalculateText(Vexo::CTextBuffer&) const
{
    Vexo::GenerateInternalError(u"the form was given no text");
}

void CInternalForm::CalculateFormCase(CFormCase&) const
{
    Vexo::GenerateInternalError(u"the form was given no letter case");
}

void CInternalForm::FillText() const
{
    CalculateText(text);
    // An empty buffer means "not calculated yet", so an empty result would be calculated again at
    // each request.
    Vexo::Assert(!text.IsEmpty());
}

void CInternalForm::FillFormCase() const
{
    CalculateFormCase(formCase);
    Vexo::Assert(formCase.IsComputed());
}

bool CInternalForm::IsFirstLetterNotUpper() const
{
    // Reads the first letter's class, so the pattern must cover at least one letter.
    return GetFormCase().GetClasses().front() != TLetterCaseClass::Upper;
}

bool CInternalForm::GetTextInCaseType(TCaseType caseType, Vexo::CTextBuffer& result,
                                      TAnalysisFlags spellingFlags) const
{
    // An explicit request for lower case is settled without calculating the pattern; Normal needs
    // the pattern to learn the form's mode.
    const bool isAllLower =
        caseType == TCaseType::Lower || (caseType == TCaseType::Normal && GetCaseMode() == TCaseMode::Lower);
    if (isAllLower && ChangesOnlyCase(spellingFlags)) {
        result = GetTextBuffer();
        return true;
    }
    return GetFormCase().SpellInCaseType(language, caseType, GetTextBuffer(), result, spellingFlags);
}

Vexo::CArray<Vexo::CTextBuffer> CInternalForm::GetCaseVariantTexts(TAnalysisFlags spellingFlags) const
{
    return GetFormCase().GetCaseVariantTexts(language, GetTextBuffer(), spellingFlags);
}

// Works on the stored lower-case letters only. Accents are dropped first, so the expansion sees
// the text without them.
Vexo::CUnicodeString CInternalForm::GetSimplifiedText(TTextOptions options) const
{
    Vexo::CUnicodeString result = GetTextBuffer().View();
    if (options.Has(TTextOption::DropOptionalAccents)) {
        result = Ulmar::Unicode::DropOptionalAccents(result, language);
    }
    if (options.Has(TTextOption::ExpandCompoundLetters)) {
        result = Ulmar::Unicode::ExpandCompoundLetters(result, language);
    }
    return result;
}

Vexo::CUnicodeString CInternalForm::GetText(TCaseType caseType, TTextOptions options) const
{
    Vexo::Assert(caseType >= TCaseType::Normal && caseType <= TCaseType::Lower);
    // Lower case with options needs no pattern, so the stored letters are simplified directly.
    // Without options the call goes on to GetTextInCaseType, which may return the stored text
    // unchanged.
    if (caseType == TCaseType::Lower && !options.IsEmpty()) {
        return ComposeForHost(GetSimplifiedText(options), language);
    }
    Vexo::CTextBuffer spelling;
    Vexo::Assert(GetTextInCaseType(caseType, spelling, ToSpellingFlags(options)));
    return ComposeForHost(spelling, language);
}

void CInternalForm::GetCaseTypes(Vexo::CArray<TCaseType>& caseTypes) const
{
    caseTypes.Assign(GetFormCase().GetCaseTypes());
}

// Walks the stored text and the lowered word side by side, and notes for each letter of the word
// the index of the stored letter it matched. If "ß" expands to "ss", the word "strasse" matches
// the stored "straße" with positions 0, 1, 2, 3, 4, 4, 5. The positions mean something only when
// the result is true, since a failed match leaves them partly filled.
bool CInternalForm::MatchesWord(std::u16string_view word, Vexo::CArray<int>& positions) const
{
    const auto& letters = Ulmar::CLetterTable::Of(language);
    Vexo::CTextBuffer lower = word;
    letters.ConvertToLowerCase(lower, lower.GetPtr());
    positions.DeleteAll();
    positions.SetSize(lower.Length());

    const Vexo::CTextBuffer& own = GetTextBuffer();
    int matched = 0;
    int position = 0;
    for (; position < own.Length() && matched < lower.Length(); position++) {
        if (own[position] == lower[matched]) {
            // Equality is tested before the vowel rule, so an Arabic vowel that the word also has
            // is matched, and only one that differs from the word's next letter is skipped.
            positions[matched++] = position;
        } else if (!Ulmar::LettersSets::IsArabicVowel(own[position])) {
            const auto expansion = letters.ExpandCompoundLetter(own[position]);
            for (int i = 0; i < Vexo::Length(expansion) && matched < lower.Length(); i++) {
                if (expansion[i] != lower[matched]) {
                    return false;
                }
                // Letters from one expansion share the index of the stored letter they came from.
                positions[matched++] = position;
            }
        }
    }
    return position == own.Length() && matched == lower.Length();
}

// Variants

TVariantFlags CInternalForm::CompleteFlags(TVariantFlags flags) const
{
    if (!IsFirstLetterNotUpper()) {
        flags |= TVariantFlag::FirstLetterUpper;
    }
    if (language == Ulmar::Languages::Universal) {
        flags |= TVariantFlag::Universal;
    }
    return flags;
}

bool CInternalForm::AddVariant(const CFormVariant& variant)
{
    if (areVariantsFinal) {
        return false;
    }
    // Completed before the comparison, because the stored flags of the first variant are completed
    // too.
    const TVariantFlags flags = CompleteFlags(variant.flags);
    // Comparing with the first variant is enough to keep the whole list alike, which lets
    // GetPartOfSpeech answer from variant 0. Variants may differ in Rare: a rare reading can
    // follow a common one.
    if (!variants.IsEmpty()) {
        const CFormVariant& first = variants.First();
        if (variant.value.GetPartOfSpeech() != first.value.GetPartOfSpeech() ||
            flags.Without(TVariantFlag::Rare) != first.flags.Without(TVariantFlag::Rare)) {
            return false;
        }
    }
    // The stored copy gets the completed flags; the caller's variant is left as it was.
    variants.Add(variant).flags = flags;
    return true;
}

bool CInternalForm::RepeatsLastVariant(const CFormVariant& variant) const
{
    return !variants.IsEmpty() && variants.Last().value == variant.value &&
           variants.Last().flags == CompleteFlags(variant.flags);
}

void CInternalForm::FinishVariants()
{
    Vexo::Assert(!variants.IsEmpty());
    // Defaults come with a language model, so a form without one, such as a number, keeps its
    // values as given.
    if (FindLanguageModel() != nullptr) {
        for (CFormVariant& variant : variants) {
            if (!variant.value.IsEmpty()) {
                variant.value.FillDefaultValues();
            }
        }
    }
    areVariantsFinal = true;
}

// The pattern has to be available before this call, because AddVariant derives FirstLetterUpper
// from it. The list must be empty, so there is no first variant to disagree with.
void CInternalForm::SetOnlyVariant(const CGrammarValue& value, TVariantFlags flags)
{
    Vexo::Assert(variants.IsEmpty());
    AddVariant({value, flags});
    FinishVariants();
}

// Bypasses the comparison in AddVariant and works on finished variants too; giving all of them the
// same flags keeps them alike.
void CInternalForm::AddVariantFlags(TVariantFlags flags)
{
    for (CFormVariant& variant : variants) {
        variant.flags |= flags;
    }
}

Vexo::CPtr<IGrammarValue> CInternalForm::GetGrammarValue(int variant) const
{
    return Vexo::MakePtr<CGrammarValueImpl>(GetVariant(variant).value);
}

bool CInternalForm::HasMarkedValue(int variant) const
{
    return !GetVariant(variant).GetMarks().IsEmpty();
}

bool CInternalForm::HasFirstMark(int variant) const
{
    return GetVariant(variant).GetMarks().Has(TGrammarMark::First);
}

bool CInternalForm::HasSecondMark(int variant) const
{
    return GetVariant(variant).GetMarks().Has(TGrammarMark::Second);
}

bool CInternalForm::AreAllVariantsMarked() const
{
    // GetVariants insists on a finished list, which is never empty, so the answer can't be true
    // for want of variants. A variant with an empty value counts as unmarked.
    const auto all = GetVariants();
    return std::none_of(all.begin(), all.end(),
                        [](const CFormVariant& variant) { return variant.GetMarks().IsEmpty(); });
}

bool CInternalForm::IsFunctionWord() const
{
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    // The model is tested first: without one the answer is false, and the variants need not be
    // finished.
    return model != nullptr && model->IsFunctionWord(GetPartOfSpeech());
}

// Weights

double CInternalForm::GetQuality(int variant) const
{
    // Only the index is checked, so unlike GetVariant this also works before the variants are
    // finished.
    CheckVariantIndex(variant);
    return NoQuality;
}

double CInternalForm::GetLogQuality(int variant) const
{
    // Goes through the virtual GetQuality, so a subclass that overrides only that gets a matching
    // logarithm.
    return QualityToLogQuality(GetQuality(variant));
}

double CInternalForm::GetVariantWeight(int variant) const
{
    CheckVariantIndex(variant);
    return 0;
}

double CInternalForm::GetVariantLogWeight(int variant) const
{
    return QualityToLogQuality(GetVariantWeight(variant));
}

// Sums the virtual weights over the variants added so far. With the default weight of 0 the total
// is 0 for any number of variants.
double CInternalForm::GetTotalWeight() const
{
    double total = 0;
    for (int i = 0; i < variants.Size(); i++) {
        total += GetVariantWeight(i);
    }
    return total;
}

// The form as a whole

void CInternalForm::GetFormItem(CRecognitionFormItem& item) const
{
    item.confidence = GetConfidence();
    item.wordIndex = wordIndex;
    item.kind = ToRecognitionKind(formType);
    // The caller may reuse an item, so junctions left from an earlier form are removed.
    item.junctions.DeleteAll();
    item.weight = GetTotalWeight();
}

Vexo::CUnicodeString CInternalForm::GetLemmaText() const
{
    // Needs a form that has a lexeme: for a number, GetLexeme raises an internal error.
    return GetLexeme()->GetLemmaText();
}

void CInternalForm::GetCompoundParts(TAnalysisFlags, Vexo::CArray<CFormPart>& parts) const
{
    // By default a form has no parts; the array is still cleared, so that the caller doesn't read
    // old ones.
    parts.DeleteAll();
}

bool CInternalForm::GetFormPart(CFormPart&) const
{
    return false;
}

} // namespace Morphology
