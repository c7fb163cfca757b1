#pragma once

#include "morphology/ParadigmBuilder.h"
#include "paradigm/Candidates.h"

namespace Morphology {

/// The dialogue that finds the paradigm of a new word: its history, and the order of its questions. Used by
/// one thread at a time.
class CParadigmBuilder final : public IParadigmBuilder {
public:
    /// `value` may be null. An empty word and data without a model are internal errors.
    CParadigmBuilder(const CLanguageData& data, std::u16string_view text, const IGrammarValue* value,
                     bool isLemma);

    Vexo::CUnicodeString Start() override;
    Vexo::CUnicodeString Select(std::u16string_view answer) override;
    bool IsFinished() const override { return GetCurrentStep().candidates.size() == 1; }
    Vexo::CUnicodeString GoBack() override;
    Vexo::CUnicodeString GoForward() override;
    bool CanGoBack() const override { return current > 0; }
    bool CanGoForward() const override { return current + 1 < std::ssize(steps); }
    Vexo::CPtr<ILexeme> GetResult() const override;

private:
    using CStep = CParadigmBuilderStep;

    const CLanguageDataRef languageData;
    const CMorphologicalLanguageModel& model;
    const CGrammarValue invariableValue;
    const CGrammarValue requiredValue;
    const bool isLemma;
    const CPreparedWord word;
    const bool isTableView;

    TCaseMode chosenCaseMode = TCaseMode::Unknown;
    /// Only of candidates of the first step, which lives until the next start.
    CCandidateFormsCache formsCache;
    /// Those after the current one are kept for `GoForward`.
    std::vector<CStep> steps;
    int current = CStep::NoIndex;

    const CStep& GetCurrentStep() const;
    void TruncateSteps();
    void PushStep(CStep step);
    void PushNextStep(const CParadigmOption& option);
    void ApplyOption(const CParadigmOption& option);

    Vexo::CUnicodeString GetWrittenWord() const;
    TCandidates GetInvariableCandidates() const;
    void PruneCandidates(TCandidates& candidates) const;
    bool HasCandidateWithPartOfSpeech(const CStep& step, const CGrammarValue& value) const;

    // Each filler gives the step its question and options, or hands it on to the filler of a later kind.
    void FillStep(CStep& step);
    void FillCaseTypeStep(CStep& step);
    void FillPartOfSpeechStep(CStep& step);
    void FillPrimaryFormStep(CStep& step);
    void FillGrammarCategoryStep(CStep& step);
    void FillFormStep(CStep& step);
    void FillParadigmCheckStep(CStep& step) const;
    void FillCannotBuildStep(CStep& step) const;
    static void FillDuplicateStep(CStep& step);

    void AddCaseTypeOption(CStep& step, TCaseMode mode, bool isSelected) const;
    void AddPartOfSpeechOption(CStep& step, const Vexo::CMessage& name, const CGrammarValue& value) const;
    void AddPrimaryFormOptions(CStep& step, std::vector<CCandidateGroup> lemmas) const;
    static void AddPrimaryFormConfirmOptions(CStep& step, std::u16string_view lemma);
    static void AddBeginOption(CStep& step);
};

} // namespace Morphology
