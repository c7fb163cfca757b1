#include "analysis/WordChecker.h"

#include "analysis/LanguageMorphoAnalyser.h"
#include "analysis/NumberRecognizer.h"
#include "forms/InternalForm.h"

namespace Morphology {

namespace {

/// The flags that make a reading worse, each more so than all the lower ones together.
constexpr TVariantFlags Drawbacks{TVariantFlag::Compound, TVariantFlag::FirstLetterUpper,
                                  TVariantFlag::Universal, TVariantFlag::Rare};

uint32_t GetRank(TVariantFlags flags)
{
    return (flags & Drawbacks).Bits();
}

bool IsExcluded(const IForm& form, TVariantFlags excludedFlags)
{
    return form.GetVariantFlags(0).HasAny(excludedFlags);
}

/// Sets the flags and the confidence of the result: the fewest drawbacks win, then the highest confidence.
void FindBestVariant(const TFormArray& forms, TVariantFlags excludedFlags, CWordCheckResult& result)
{
    result.flags = Drawbacks;
    result.confidence = 0;
    for (const auto& form : forms) {
        if (IsExcluded(*form, excludedFlags)) {
            continue;
        }
        const int confidence = form->GetConfidence();
        for (int i = 0, count = form->GetVariantCount(); i < count; i++) {
            const TVariantFlags flags = form->GetVariantFlags(i);
            if (GetRank(flags) < GetRank(result.flags) ||
                (GetRank(flags) == GetRank(result.flags) && confidence > result.confidence)) {
                result.flags = flags;
                result.confidence = confidence;
            }
        }
    }
}

double GetTotalWeight(const TFormArray& forms, TVariantFlags excludedFlags)
{
    double weight = 0;
    for (const auto& form : forms) {
        if (!IsExcluded(*form, excludedFlags)) {
            weight += static_cast<const CInternalForm&>(*form).GetTotalWeight();
        }
    }
    return weight;
}

void RomanNumeralVerdict(std::u16string_view text, CWordCheckResult& result)
{
    TFormArray forms;
    CRomanNumeralRecognizer::Recognize(text, forms);
    if (!forms.IsEmpty()) {
        result.status = TWordStatus::Known;
        FindBestVariant(forms, {}, result);
    }
}

} // namespace

CWordChecker CWordChecker::ForHost(const CLanguageData& data, TAnalysisFlags flags)
{
    using enum TAnalysisFlag;
    // Forms in the wrong case must stay, to tell a miscased word from an unknown one.
    TVariantFlags wrongCaseFlags;
    wrongCaseFlags.Set(TVariantFlag::CaseMismatch, flags.Has(StrictCase));
    return {data, flags.Without(StrictCase).With({StopAtFirstSuccess, OneFormPerStem}), wrongCaseFlags, {}};
}

CWordCheckResult CWordChecker::CheckWord(std::u16string_view text) const
{
    CWordCheckResult result;
    const CPreparedWord word(text, data, flags);
    if (!word.IsAnalysable()) {
        return result;
    }
    TFormArray forms;
    CLanguageMorphoAnalyser(word).Analyse(forms);
    if (forms.IsEmpty() || !AnalysisVerdict(forms, result)) {
        result.flags |= GetAlphabetFlags(text, data.GetLanguage());
        RomanNumeralVerdict(text, result);
    }
    return result;
}

/// Tells whether the forms decide the matter.
bool CWordChecker::AnalysisVerdict(const TFormArray& forms, CWordCheckResult& result) const
{
    const bool reportsWeight = flags.Has(TAnalysisFlag::ReportWeight);
    FindBestVariant(forms, wrongCaseFlags | ignoredFlags, result);
    if (result.confidence != 0) {
        result.status = TWordStatus::Known;
        result.weight =
            reportsWeight ? GetTotalWeight(forms, wrongCaseFlags | ignoredFlags) : CWordCheckResult::NoWeight;
        return true;
    }
    FindBestVariant(forms, ignoredFlags, result);
    if (result.confidence != 0) {
        result.status = TWordStatus::WrongCase;
        result.weight = reportsWeight ? 0.0 : CWordCheckResult::NoWeight;
        return true;
    }
    return false;
}

} // namespace Morphology
