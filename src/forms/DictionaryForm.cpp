/*
 * Represents a word form as a dictionary stem plus the id of an ending, and works out text, case,
 * lemma and weights from the two when asked. The language model supplies the paradigm rule, the
 * inflexion set and their weights. Where no model is found, flags and names are empty, logarithms
 * are 0 and the form counts as its own lemma. Qualities stay in compact logarithmic units, where a
 * product is a sum, and are converted only at the end.
 */
#include "forms/DictionaryForm.h"

#include "forms/FormServices.h"
#include "forms/GrammarValueFilters.h"
#include "forms/StemText.h"
#include "model/LanguageModel.h"
#include "model/paradigms/InflexionWeights.h"
#include "model/paradigms/Paradigm.h"

namespace Morphology {

namespace {

/// The product of two compact qualities, either of which may be zero.
int MultiplyCompact(int left, int right)
{
    // Zero has no logarithm and is held as a special value. It must be caught before the addition,
    // which would turn it into an ordinary number.
    if (left == MinCompactQuality || right == MinCompactQuality) {
        return MinCompactQuality;
    }
    // Adding logarithms multiplies the qualities: -3 and -5 give -8. The floor keeps a very small
    // product from sinking below the lowest weight.
    return std::max(left + right, MinCompactLogWeight);
}

} // namespace

const CStem& CReferredLemma::Get(const CLanguageData& data, const CStem& stem) const
{
    // Threads that share this object wait for a single search and then read the same stem. If the
    // search throws, the next call tries again. The first `stem` passed decides the result, so all
    // callers must pass the same one.
    std::call_once(once, [&] { lemmaStem = FindReferredLemmaStem(data, stem); });
    return lemmaStem;
}

CGRuleEntry CDictionaryForm::GetRule(const CMorphologicalLanguageModel& model) const
{
    return model.GetParadigmModel().GetParadigm(stem.attributes).GetRule(stem.attributes.ruleIndex);
}

TVariantFlags CDictionaryForm::GetRuleFlags() const
{
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    if (model == nullptr) {
        return {};
    }
    return GetRuleFlags(model->GetParadigmModel().GetParadigm(stem.attributes), stem.attributes.ruleIndex);
}

TVariantFlags CDictionaryForm::GetRuleFlags(const CGParadigm& paradigm, int ruleIndex)
{
    // Takes the paradigm and rule as arguments, so the flags can be found without a form object.
    if (paradigm.IsRuleRare(ruleIndex)) {
        return TVariantFlag::Rare;
    }
    return {};
}

bool CDictionaryForm::AddDictionaryVariant(const CGrammarValue& value, TVariantFlags flags,
                                           TVariantFlags ruleFlags, const CInflexion& inflexion, int position)
{
    // Flags come from four places: the caller, the rule, the inflexion and the stem. The
    // inflexion's rarity counts only where there is a language model.
    flags |= ruleFlags;
    if (inflexion.IsRare() && FindLanguageModel() != nullptr) {
        flags |= TVariantFlag::Rare;
    }
    return AddVariant({value, flags | GetFlagsOfStem(stem.attributes), position});
}

// Text and letter case

std::u16string_view CDictionaryForm::GetCheckedEndingText() const
{
    // `NoEndingId` itself is refused too: a form must have an ending id here, even if the text of
    // that ending is empty.
    Vexo::Assert(info.endingId < NoEndingId);
    const std::u16string_view ending = GetEndingText(*GetLanguageData(), info.endingId);
    // A stem and an ending without letters make no word, and only a damaged file pairs them.
    CheckStem(*GetLanguageData(), stem, !stem.text.IsEmpty() || !ending.empty());
    return ending;
}

void CDictionaryForm::CalculateText(Vexo::CTextBuffer& result) const
{
    // The ending is read first: if that fails, the form must not be left with half a text.
    const std::u16string_view ending = GetCheckedEndingText();
    result = stem.text;
    result += ending;
}

void CDictionaryForm::CalculateFormCase(CFormCase& result) const
{
    InitCaseOfStemWord(stem, GetTextBuffer(), GetLanguage(), result);
}

// Avoids building the text just to measure it. A stem of four letters with an ending of two gives
// 6, whether or not the text has been calculated.
int CDictionaryForm::GetWordLength() const
{
    if (IsTextCalculated()) {
        return GetTextBuffer().Length();
    }
    return stem.text.Length() + Vexo::Length(GetEndingText(*GetLanguageData(), info.endingId));
}

int CDictionaryForm::GetTextLength() const
{
    // `OwnLength` marks that no other length was recorded; otherwise the recorded one wins over
    // that of the word.
    return info.textLength != OwnLength ? info.textLength : GetWordLength();
}

bool CDictionaryForm::IsFirstLetterNotUpper() const
{
    // A stem in lower case settles the question without a look at the text.
    return stem.attributes.caseMode == TCaseMode::Lower || CInternalForm::IsFirstLetterNotUpper();
}

TCaseMode CDictionaryForm::GetCaseMode() const
{
    // Only after a stem in capitals does the ending have a say.
    const TCaseMode mode = stem.attributes.caseMode;
    // A stem in any other mode fixes the mode of the form. After a stem in capitals the base class
    // decides.
    return mode != TCaseMode::AllUpper ? mode : CInternalForm::GetCaseMode();
}

// The lexeme

int CDictionaryForm::GetLemmaEndingId(const CGParadigmModel& paradigms) const
{
    // `UnreadLemmaEnding` means not looked up yet, whereas `NoEndingId` is a real answer: the
    // inflexion set names no lemma ending. The value read below is not stored.
    if (info.lemmaEndingId != CDictionaryFormInfo::UnreadLemmaEnding) {
        return info.lemmaEndingId;
    }
    return paradigms.GetStemInflexions(stem.attributes.inflexionSetId).GetLemmaEndingId();
}

bool CDictionaryForm::IsLemmaForm() const
{
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    if (model == nullptr) {
        // Without a model there are no paradigms to name another form, so each form is its own
        // lemma.
        return true;
    }
    const int lemmaEndingId = GetLemmaEndingId(model->GetParadigmModel());
    // The first test keeps a missing lemma ending from matching a form whose own ending id is
    // missing too.
    return lemmaEndingId != NoEndingId && lemmaEndingId == info.endingId;
}

Vexo::CPtr<ILexeme> CDictionaryForm::GetLexeme() const
{
    // `None` marks a guessed form, whose stem comes from no dictionary.
    if (info.dictionaryKind == TDictionaryKind::None) {
        return MakeLexemeOfGuess(*GetLanguageData(), info.analysisFlags, stem);
    }
    // `Rare` may have come from this form's rule or inflexion, so it is not passed on to the
    // lexeme as a whole.
    return MakeLexemeOfStem(*GetLanguageData(), info.analysisFlags, stem,
                            GetVariantFlags(0).Without(TVariantFlag::Rare));
}

Vexo::CUnicodeString CDictionaryForm::GetLemmaText() const
{
    // Also true without a model, so the code further down, which requires one, is not reached in
    // that case.
    if (IsLemmaForm()) {
        // In lower case the form's own text needs no pattern, and need not be kept.
        return stem.attributes.caseMode == TCaseMode::Lower
                   ? SpellStemWord(*GetLanguageData(), stem, GetCheckedEndingText(), TCaseType::Lower)
                   : GetText();
    }
    if (info.dictionaryKind == TDictionaryKind::None) {
        // The lemma of a guess is the guesser's.
        return CInternalForm::GetLemmaText();
    }
    // Spelled as the lexeme of the stem spells it, without making the lexeme.
    const CGParadigmModel& paradigms = GetRequiredModel(*GetLanguageData()).GetParadigmModel();
    const int lemmaEndingId = GetLemmaEndingId(paradigms);
    // A missing ending id alone does not send the search to another stem. That happens only if the
    // inflexion set has no lemma at all.
    if (lemmaEndingId != NoEndingId ||
        paradigms.GetStemInflexions(stem.attributes.inflexionSetId).HasLemma()) {
        return SpellStemWord(*GetLanguageData(), stem, GetEndingText(*GetLanguageData(), lemmaEndingId),
                             TCaseType::Normal);
    }
    // Uses the shared result when the form has one; otherwise the search is repeated on each call.
    const CStem lemmaStem = referredLemma != nullptr ? referredLemma->Get(*GetLanguageData(), stem)
                                                     : FindReferredLemmaStem(*GetLanguageData(), stem);
    // The ending must come from the inflexion set of the lemma's own stem, since this form's set
    // has no lemma.
    const int referredEndingId =
        paradigms.GetStemInflexions(lemmaStem.attributes.inflexionSetId).GetLemmaEndingId();
    return SpellStemWord(*GetLanguageData(), lemmaStem, GetEndingText(*GetLanguageData(), referredEndingId),
                         TCaseType::Normal);
}

Vexo::CUnicodeString CDictionaryForm::GetSourceName() const
{
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    if (model == nullptr) {
        return {};
    }
    return model->GetParadigmModel().GetParadigmName(stem.attributes.paradigmId);
}

void CDictionaryForm::GetCompoundParts(TAnalysisFlags flags, Vexo::CArray<CFormPart>& parts) const
{
    CGrammarValueArray values;
    // The values of all variants go into the search, not just the first.
    for (const CFormVariant& variant : GetVariants()) {
        values.Add(variant.value);
    }
    // Built aside, since the old parts may hold the last reference to this form.
    Vexo::CArray<CFormPart> found;
    Vexo::CArray<CFormPart> partsOfCompound;
    for (const auto& compound : FindCompoundsOfWord(*GetLanguageData(), flags, GetText(), values)) {
        compound->GetCompoundParts(flags, partsOfCompound);
        found.AddAll(partsOfCompound);
    }
    // Replaces the old parts in one step, after the last use of this form's members. A failure in
    // the loop leaves them unchanged.
    parts = std::move(found);
}

// Weights

int CDictionaryForm::GetStoredCompactValue(int variant) const
{
    // A variant keeps the position in the paradigm that `AddDictionaryVariant` gave it, so two
    // variants with the same ending may have different weights.
    const int position = GetVariant(variant).paradigmFormIndex;
    const CGParadigmModel& paradigms = GetRequiredModel(*GetLanguageData()).GetParadigmModel();
    return GetInflexionWeight(paradigms, stem.attributes.inflexionSetId, position);
}

double CDictionaryForm::GetLogQuality(int variant) const
{
    // Comes before the test for a model, so a wrong index is caught even where the answer would be
    // 0.
    CheckVariantIndex(variant);
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    if (model == nullptr) {
        // A logarithm of 0 stands for a quality of 1, which leaves any product unchanged.
        return 0;
    }
    // Rule times inflexion, without the stem's frequency: -2 and -5 give -7 before conversion.
    // `GetVariantLogWeight` adds the frequency.
    return CompactToLogQuality(MultiplyCompact(GetRule(*model).quality, GetStoredCompactValue(variant)));
}

double CDictionaryForm::GetVariantLogWeight(int variant) const
{
    CheckVariantIndex(variant);
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    // Data that consist of a user dictionary alone give every variant the same neutral weight.
    if (model == nullptr || GetLanguageData()->IsUserDictionaryOnly()) {
        return 0;
    }
    // For a guess the stem's frequency is the whole weight; neither rule nor inflexion is
    // multiplied in.
    if (info.dictionaryKind == TDictionaryKind::None) {
        return CompactToLogQuality(stem.attributes.frequency);
    }
    // Frequency -10 and rule -2 give -12, and an inflexion of -5 then gives -17, if the floor lies
    // lower. A zero in any of the three makes the result zero, as `MultiplyCompact` passes it
    // through both steps.
    const int stemWeight = MultiplyCompact(stem.attributes.frequency, GetRule(*model).quality);
    return CompactToLogQuality(MultiplyCompact(stemWeight, GetStoredCompactValue(variant)));
}

double CDictionaryForm::GetQuality(int variant) const
{
    return LogQualityToQuality(GetLogQuality(variant));
}

double CDictionaryForm::GetVariantWeight(int variant) const
{
    return LogQualityToQuality(GetVariantLogWeight(variant));
}

} // namespace Morphology
