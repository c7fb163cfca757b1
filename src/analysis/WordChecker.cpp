#include "analysis/WordChecker.h"

#include "analysis/CaseFilter.h"
#include "analysis/LanguageMorphoAnalyser.h"
#include "analysis/NumberRecognizer.h"
#include "analysis/dictionary/DictionarySearch.h"
#include "forms/DictionaryForm.h"
#include "model/LanguageModel.h"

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

/// Whether the forms of the stem are sure to have `FirstLetterUpper`.
bool IsCapitalised(const CStem& stem, const Ulmar::CLetterTable& letters)
{
    const TCaseMode mode = stem.attributes.caseMode;
    return (mode == TCaseMode::FirstUpper || mode == TCaseMode::AllUpper) &&
           letters.GetSymbolCase(stem.text.First()) != Ulmar::TSymbolCase::None;
}

/// Whether the stem and the ending have a reading that is neither rare nor marked.
bool HasUsualReading(const CMorphologicalLanguageModel& model, const CStemEndingMatch& match,
                     bool allowsMarks)
{
    const CStemAttributes& stem = match.stem.attributes;
    const CGParadigm paradigm = model.GetParadigmModel().GetParadigm(stem);
    if (paradigm.IsRuleRare(stem.ruleIndex)) {
        return false;
    }
    const auto isMarked = [&](const CInflexion& inflexion) {
        CGrammarValue value = paradigm.GetGrammarValue();
        value.Merge(stem.grammarValue);
        value.Merge(inflexion.grammarValue);
        return !value.GetMarks().IsEmpty();
    };
    const bool takesAnyValue = allowsMarks || model.GetGrammarModel().GetMarkedValues().IsEmpty();
    const CStemInflexions inflexions = model.GetParadigmModel().GetStemInflexions(stem.inflexionSetId);
    for (int i = inflexions.FindEnding(match.endingId, 0); i < inflexions.Size();
         i = inflexions.FindEnding(match.endingId, i + 1)) {
        if (!inflexions[i].IsRare() && (takesAnyValue || !isMarked(inflexions[i]))) {
            return true;
        }
    }
    return false;
}

/// The first of the most confident matches that have a reading without drawbacks. Null when there is none, or
/// when it takes a form to judge the letter case of one that might be it.
const CStemEndingMatch* FindBestPlainMatch(const CPreparedWord& word, const TStemEndingMatches& matches)
{
    const CLanguageData& data = word.GetLanguageData();
    const CStemEndingMatch* best = nullptr;
    for (const CStemEndingMatch& match : matches) {
        if (match.stem.attributes.confidence <= (best != nullptr ? best->stem.attributes.confidence : 0) ||
            IsCapitalised(match.stem, data.GetSpecialLetters().GetLetterTable())) {
            continue;
        }
        if (match.stem.attributes.caseMode != TCaseMode::Lower || !match.flags.IsEmpty()) {
            return nullptr;
        }
        if (HasUsualReading(GetRequiredModel(data), match,
                            word.GetFlags().Has(TAnalysisFlag::AllowMarkedValues))) {
            best = &match;
        }
    }
    return best;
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
    const CMainDictionarySearch search(word);
    if (PlainWordVerdict(word, search, result)) {
        return result;
    }
    TFormArray forms;
    CLanguageMorphoAnalyser(word, &search).Analyse(forms);
    if (forms.IsEmpty() || !AnalysisVerdict(forms, result)) {
        result.flags |= GetAlphabetFlags(text, data);
        RomanNumeralVerdict(text, result);
    }
    return result;
}

/// Most words of a text are usual forms of a stem in lower case in the main dictionary. The analysis stops at
/// that dictionary, and no other reading beats such a one, so the verdict needs no forms. Tells whether this
/// is such a word.
bool CWordChecker::PlainWordVerdict(const CPreparedWord& word, const CMainDictionarySearch& search,
                                    CWordCheckResult& result) const
{
    using enum TAnalysisFlag;
    if (!flags.Has(StopAtFirstSuccess) || flags.HasAny({ReportWeight, NoDictionaryForms}) ||
        data.GetLanguageModel() == nullptr || data.GetLanguage() == Ulmar::Languages::Universal ||
        !CCaseFilter(word).AcceptsLowerCase()) {
        return false;
    }
    const CStemEndingMatch* const best = FindBestPlainMatch(word, search.matches);
    if (best == nullptr) {
        return false;
    }
    const TVariantFlags bestFlags =
        GetFlagsOfStem(best->stem.attributes) | GetAlphabetFlags(best->stem.text, data);
    // A form counts or not by its first reading, which may be a rare one.
    if (bestFlags.With(TVariantFlag::Rare).HasAny(wrongCaseFlags | ignoredFlags)) {
        return false;
    }
    result = {
        .status = TWordStatus::Known, .flags = bestFlags, .confidence = best->stem.attributes.confidence};
    return true;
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
