/*
 * Runs the dialogue that leads from a word to its paradigm by narrowing a list of guessed
 * candidates. A selected option hands its candidates and value to a new step, and filling that
 * step may pass through several kinds until one has something to ask. The steps form a history
 * with a current position: going back or forward moves the position, while a new answer drops what
 * lies after it. The candidate lexemes are shared between steps, and the case mode and the cache
 * of forms belong to the builder, so a change to them reaches beyond one step.
 */
#include "paradigm/ParadigmBuilder.h"

#include "base/Identifiers.h"
#include "grammar/GrammarValueImpl.h"
#include "model/LanguageModel.h"
#include "paradigm/ParadigmPages.h"
#include "paradigm/Questions.h"
#include "paradigm/Settings.h"
#include "tools/XmlEntities.h"
#include "vexo/containers/Sort.h"

#include <algorithm>

namespace Morphology {

namespace {

using VexaTools::EscapeXml;

constexpr std::u16string_view LineBreak = u"<BR>";

// Ties the name under which the model's grammar lists a part of speech to the message that the
// user sees.
struct COfferedPartOfSpeech {
    std::u16string_view name;
    const Vexo::CMessage& text;
};

// The options appear on the page in this order. A name that the grammar of the language lacks is
// passed over.
constexpr COfferedPartOfSpeech InflectedPartsOfSpeech[] = {{u"Noun", MSG_LC_NOUN},
                                                           {u"Verb", MSG_LC_VERB},
                                                           {u"Adjective", MSG_LC_ADJECTIVE},
                                                           {u"Adverb", MSG_LC_ADVERB}};

// The word is escaped because the result goes into HTML; the text of the message goes in as it is.
Vexo::CUnicodeString FormatWithWord(const Vexo::CMessage& message, std::u16string_view word)
{
    return message.SubstParam({EscapeXml(word).View()});
}

} // namespace

// A null `value` asks for nothing in particular. Members are initialised in the order of their
// declaration, so `model` must be declared ahead of `invariableValue` and `requiredValue`, which
// are made from it.
CParadigmBuilder::CParadigmBuilder(const CLanguageData& data, std::u16string_view text,
                                   const IGrammarValue* value, bool isLemma)
    : languageData(data),
      model(GetRequiredModel(data)),
      invariableValue(model.GetInvariableGrammarValue()),
      requiredValue(model.MakeGrammarValue(value != nullptr ? CGrammarValueImpl::Unwrap(*value).GetPacked()
                                                            : CPackedGrammarValue{})),
      isLemma(isLemma),
      word(text, data, TAnalysisFlag::StrictCase),
      isTableView(AddWordViewInTable().Get())
{
    Vexo::Assert(word.Length() > 0);
}

// The history

Vexo::CUnicodeString CParadigmBuilder::Start()
{
    // The cache is keyed by the addresses of the candidates. Dropping the steps may free them, and
    // a new candidate at an old address would then be given the forms of another lexeme.
    formsCache.Clear();
    steps.clear();
    // `PushStep` truncates to `current + 1` steps and then advances, so `NoIndex` has to be one
    // below the first index.
    current = CStep::NoIndex;

    CStep step{.value = model.MakeGrammarValue({}), .candidates = GuessCandidates(word)};
    PruneCandidates(step.candidates);
    PushStep(std::move(step));
    return GetCurrentStep().GetPage();
}

Vexo::CUnicodeString CParadigmBuilder::Select(std::u16string_view answer)
{
    const std::vector<CParadigmOption>& options = GetCurrentStep().options;
    int index = 0;
    // The condition also sets `index`, so it is more than a check. With three options, "0" to "2"
    // are accepted.
    Vexo::Assert(Vexo::CUnicodeString(answer).Value(index) && index >= 0 && index < std::ssize(options));
    const CParadigmOption& option = options[index];
    // An option of this kind begins anew. The first step is shown again as it was filled, without
    // a new guess, and all later ones are dropped.
    if (option.nextKind == TParadigmStepKind::CaseType) {
        current = 0;
        TruncateSteps();
    } else {
        ApplyOption(option);
        PushNextStep(option);
    }
    return GetCurrentStep().GetPage();
}

Vexo::CUnicodeString CParadigmBuilder::GoBack()
{
    Vexo::Assert(CanGoBack());
    // The later steps stay in the history for `GoForward` until a new answer truncates them.
    return steps[--current].GetPage();
}

Vexo::CUnicodeString CParadigmBuilder::GoForward()
{
    Vexo::Assert(CanGoForward());
    return steps[++current].GetPage();
}

Vexo::CPtr<ILexeme> CParadigmBuilder::GetResult() const
{
    Vexo::Assert(IsFinished());
    return GetCurrentStep().candidates.front();
}

const CParadigmBuilderStep& CParadigmBuilder::GetCurrentStep() const
{
    Vexo::Assert(current != CStep::NoIndex);
    return steps[current];
}

void CParadigmBuilder::TruncateSteps()
{
    // With five steps and `current` at 2, the first three stay.
    steps.resize(current + 1);
}

/// Fills the step first, so that an error leaves no half-made page in the history.
void CParadigmBuilder::PushStep(CStep step)
{
    FillStep(step);
    TruncateSteps();
    steps.push_back(std::move(step));
    current++;
}

void CParadigmBuilder::PushNextStep(const CParadigmOption& option)
{
    // This reference, and `option` too, may point into the history. All that the new step needs is
    // therefore copied before `PushStep` can make the vector move its elements.
    const CStep& answered = GetCurrentStep();
    CStep step{.kind = option.nextKind,
               .firstQuestion = answered.questionIndex + 1,
               .value = option.value,
               .candidates = option.candidates,
               .summary = answered.summary};
    // Answers such as a plain yes or no have no line, and the summary passes on unchanged.
    if (!option.summaryLine.IsEmpty()) {
        step.summary += Vexo::Concat({option.summaryLine, LineBreak});
    }
    PushStep(std::move(step));
}

/// Only an answer about the letter case changes the candidates, which all steps share.
void CParadigmBuilder::ApplyOption(const CParadigmOption& option)
{
    // `Unknown` marks an option that is not about the letter case.
    if (option.caseMode == TCaseMode::Unknown) {
        return;
    }
    chosenCaseMode = option.caseMode;
    if (chosenCaseMode != TCaseMode::Explicit) {
        // The cached forms were made in the former case mode and would otherwise be compared in
        // the next questions.
        formsCache.Clear();
        for (const auto& candidate : option.candidates) {
            candidate->SetCaseMode(chosenCaseMode);
        }
    }
}

// The candidates

Vexo::CUnicodeString CParadigmBuilder::GetWrittenWord() const
{
    return ComposeForHost(word.GetWritten(), word.GetLanguage());
}

/// None for a word that the language cannot store.
TCandidates CParadigmBuilder::GetInvariableCandidates() const
{
    const Vexo::CPtr<CDictionaryLexeme> lexeme = CreateInvariableLexeme(word, chosenCaseMode);
    return lexeme ? TCandidates{lexeme} : TCandidates();
}

// If the word was given as a lemma, a candidate must have a lemma form spelt exactly as written,
// capitals included. A candidate must fit the required value in either case. The list may end up
// empty, which the steps allow for.
void CParadigmBuilder::PruneCandidates(TCandidates& candidates) const
{
    const Vexo::CUnicodeString written = GetWrittenWord();
    std::erase_if(candidates, [&](const auto& candidate) {
        return (isLemma && candidate->CreateLemmaForm()->GetText() != written) ||
               !GetParadigmValue(*candidate).MatchesExactly(requiredValue.GetPacked());
    });
}

// Compares nothing but the part of speech of the candidates, so a true result does not yet mean
// that one of them matches the whole value.
bool CParadigmBuilder::HasCandidateWithPartOfSpeech(const CStep& step, const CGrammarValue& value) const
{
    return requiredValue.IsCompatible(value.GetPacked()) &&
           std::ranges::any_of(step.candidates, [&value](const auto& candidate) {
               return GetParadigmValue(*candidate).GetPartOfSpeech() == value.GetPartOfSpeech();
           });
}

// The steps

void CParadigmBuilder::FillStep(CStep& step)
{
    // The kind tells where the filling begins, not where it ends. A filler with nothing to ask
    // calls the one for a later stage, which sets `step.kind` to its own, so that the stored step
    // names the page really shown.
    switch (step.kind) {
    case TParadigmStepKind::CaseType:
        return FillCaseTypeStep(step);
    case TParadigmStepKind::PartOfSpeech:
        return FillPartOfSpeechStep(step);
    case TParadigmStepKind::PrimaryForm:
        return FillPrimaryFormStep(step);
    case TParadigmStepKind::GrammarCategory:
        return FillGrammarCategoryStep(step);
    case TParadigmStepKind::Form:
        return FillFormStep(step);
    case TParadigmStepKind::ParadigmCheck:
        return FillParadigmCheckStep(step);
    case TParadigmStepKind::CannotBuild:
        return FillCannotBuildStep(step);
    case TParadigmStepKind::DuplicateCheck:
        return FillDuplicateStep(step);
    }
}

/// Capitals may be the word's own, or come of its place in a sentence or a heading.
void CParadigmBuilder::FillCaseTypeStep(CStep& step)
{
    const TCaseMode written = CFormCase::ModeOfWord(word.GetWritten());
    // Holds until an answer says otherwise, and stays in force when no question about the case is
    // asked.
    chosenCaseMode = written;
    const bool hasPlainCapitals = written == TCaseMode::FirstUpper || written == TCaseMode::AllUpper;
    // A lemma is taken with the letters it was given. Without candidates there is nothing whose
    // case could be settled, so the dialogue moves on to the part of speech, which also deals with
    // an empty list.
    if (isLemma || !hasPlainCapitals || step.candidates.empty()) {
        step.summary = Vexo::Concat({FormatWithWord(MSG_LC_ADDED_WORD, GetWrittenWord()), LineBreak});
        FillPartOfSpeechStep(step);
        return;
    }
    step.question = MSG_LC_SELECT_CASE_TYPE.UnicodeStr();
    for (const TCaseMode mode : {TCaseMode::Lower, TCaseMode::FirstUpper, TCaseMode::AllUpper}) {
        // Relies on the enumerators following the order of this list. A word with a capital first
        // letter is then offered two spellings, and one all in capitals three, with the written
        // one selected.
        if (mode <= written) {
            AddCaseTypeOption(step, mode, mode == written);
        }
    }
}

void CParadigmBuilder::AddCaseTypeOption(CStep& step, TCaseMode mode, bool isSelected) const
{
    const Vexo::CUnicodeString spelling = SpellWordInCaseMode(word, mode);
    // The mode is read back from the spelling, so that it describes the letters shown and not the
    // mode asked for. The candidates pass on whole, as this answer rules none of them out.
    step.AddOption({.text = EscapeXml(spelling),
                    .summaryLine = FormatWithWord(MSG_LC_ADDED_WORD, spelling),
                    .nextKind = TParadigmStepKind::PartOfSpeech,
                    .caseMode = CFormCase::ModeOfWord(spelling),
                    .candidates = step.candidates},
                   isSelected);
}

void CParadigmBuilder::FillPartOfSpeechStep(CStep& step)
{
    step.kind = TParadigmStepKind::PartOfSpeech;
    for (const auto& [name, text] : InflectedPartsOfSpeech) {
        // Index 0 means that the grammar has no such part of speech.
        if (const int index = model.GetGrammarModel().FindValueInCategory(PartOfSpeechCategory, name);
            index != 0) {
            AddPartOfSpeechOption(step, text, model.MakeGrammarValue(CPackedGrammarValue::OfType(index, 0)));
        }
    }
    AddPartOfSpeechOption(step, MSG_LC_INFLEXIBLE, invariableValue);

    if (step.options.empty()) {
        FillCannotBuildStep(step);
    } else if (step.options.size() == 1) {
        // Only the candidates of that part of speech: a guess that the word never changes, listed first,
        // would else end the dialogue with all of them and no result.
        step.value = step.options.front().value;
        // The candidates must be moved out before the options that hold them are cleared. The
        // clearing itself is needed because the next filler adds its own options to the same step.
        step.candidates = std::move(step.options.front().candidates);
        step.options.clear();
        FillPrimaryFormStep(step);
    } else {
        step.question = MSG_LC_SELECT_PART_OF_SPEECH.UnicodeStr();
    }
}

void CParadigmBuilder::AddPartOfSpeechOption(CStep& step, const Vexo::CMessage& name,
                                             const CGrammarValue& value) const
{
    // This holds for the invariable option too: it is offered when a guess has that part of
    // speech, although its lexeme is made anew.
    if (!HasCandidateWithPartOfSpeech(step, value)) {
        return;
    }
    TCandidates candidates;
    if (value == invariableValue) {
        candidates = GetInvariableCandidates();
    } else {
        std::ranges::copy_if(step.candidates, std::back_inserter(candidates),
                             [&value](const auto& candidate) {
                                 return GetParadigmValue(*candidate).MatchesExactly(value.GetPacked());
                             });
    }
    // Reached when the guesses share the part of speech but not the whole value, or when no
    // invariable lexeme can be made. Leaving the option out means that a chosen part of speech has
    // at least one candidate, on which the next step relies.
    if (candidates.empty()) {
        return;
    }
    step.AddOption({.text = name.UnicodeStr(),
                    .summaryLine = MSG_LC_PART_OF_SPEECH.SubstParam({name.UnicodeStr().View()}),
                    .nextKind = TParadigmStepKind::PrimaryForm,
                    .value = value,
                    .candidates = std::move(candidates)});
}

void CParadigmBuilder::FillPrimaryFormStep(CStep& step)
{
    step.kind = TParadigmStepKind::PrimaryForm;
    // A word that never changes has neither a lemma to confirm nor forms to compare, so what
    // remains is to look it up in the dictionaries. `front()` needs a list that is not empty.
    if (step.value == invariableValue ||
        GetParadigmValue(*step.candidates.front()).GetPartOfSpeech() == invariableValue.GetPartOfSpeech()) {
        FillDuplicateStep(step);
        return;
    }
    // Pruning has left just candidates whose lemma is the word as written, so there is nothing to
    // ask.
    if (isLemma) {
        FillGrammarCategoryStep(step);
        return;
    }
    std::vector<CCandidateGroup> lemmas;
    for (const auto& candidate : step.candidates) {
        AddToGroup(lemmas, candidate->GetLemmaText(), candidate);
    }
    // Several paradigms may share one lemma. Five candidates with the same lemma text make one
    // group and a yes-or-no question; two texts among them make a list to select from.
    if (lemmas.size() == 1) {
        step.question = FormatWithWord(MSG_LC_IS_PRIMARY_FORM_CORRECT, lemmas.front().text);
        AddPrimaryFormConfirmOptions(step, lemmas.front().text);
    } else {
        step.question = MSG_LC_SELECT_PRIMARY_FORM.UnicodeStr();
        AddPrimaryFormOptions(step, std::move(lemmas));
    }
}

void CParadigmBuilder::AddPrimaryFormConfirmOptions(CStep& step, std::u16string_view lemma)
{
    step.AddOption({.text = MSG_LC_YES.UnicodeStr(),
                    .summaryLine = FormatWithWord(MSG_LC_PRIMARY_FORM, lemma),
                    .nextKind = TParadigmStepKind::GrammarCategory,
                    .candidates = step.candidates});
    // Carries no candidates, as the step it leads to makes its own.
    step.AddOption({.text = MSG_LC_NO.UnicodeStr(), .nextKind = TParadigmStepKind::CannotBuild});
}

void CParadigmBuilder::AddPrimaryFormOptions(CStep& step, std::vector<CCandidateGroup> lemmas) const
{
    // The lemma spelt like the word itself, in the case mode chosen earlier, is the one selected
    // beforehand.
    const Vexo::CUnicodeString spelling = SpellWordInCaseMode(word, chosenCaseMode);
    for (CCandidateGroup& lemma : lemmas) {
        step.AddOption({.text = EscapeXml(lemma.text),
                        .summaryLine = FormatWithWord(MSG_LC_PRIMARY_FORM, lemma.text),
                        .nextKind = TParadigmStepKind::GrammarCategory,
                        .candidates = std::move(lemma.candidates)},
                       lemma.text == spelling);
    }
}

void CParadigmBuilder::FillGrammarCategoryStep(CStep& step)
{
    step.kind = TParadigmStepKind::GrammarCategory;
    if (!AskGrammarQuestion(model, formsCache, step)) {
        // Sorting waits until the grammar questions are used up. From here on the order matters:
        // the form questions compare earlier candidates with later ones, and the paradigm check
        // shows the front one first.
        Vexo::QuickSort(std::span(step.candidates), CompareParadigmCandidates);
        FillFormStep(step);
    }
}

void CParadigmBuilder::FillFormStep(CStep& step)
{
    step.kind = TParadigmStepKind::Form;
    // Both ways of asking return false without leaving options in the step, so the check can add
    // its own. A single candidate ends up there at once, as there is nothing to compare it with.
    if (!(isTableView ? AskForFormInTable(model, step) : AskForForm(formsCache, step))) {
        FillParadigmCheckStep(step);
    }
}

/// Shows the candidates that no question tells apart, one after the other.
void CParadigmBuilder::FillParadigmCheckStep(CStep& step) const
{
    step.kind = TParadigmStepKind::ParadigmCheck;
    const auto& first = step.candidates.front();
    TCandidates rest(step.candidates.begin() + 1, step.candidates.end());
    // Without a V-paradigm the page is empty, and the question stands alone.
    step.question =
        BuildParadigmHtml({model, *first, GetBuilderPageView()}) + MSG_LC_IS_PARADIGM_CORRECT.UnicodeStr();
    step.AddOption({.text = MSG_LC_YES.UnicodeStr(),
                    .nextKind = TParadigmStepKind::DuplicateCheck,
                    .candidates = {first}});
    // Of three candidates, the first "no" passes on two, the second one, and the third leads to
    // the step for failure. Initialisers in braces are evaluated in order, so `rest` is tested
    // before it is moved from; the kind must stay ahead of the candidates.
    step.AddOption(
        {.text = MSG_LC_NO.UnicodeStr(),
         .nextKind = rest.empty() ? TParadigmStepKind::CannotBuild : TParadigmStepKind::ParadigmCheck,
         .candidates = std::move(rest)});
}

void CParadigmBuilder::FillCannotBuildStep(CStep& step) const
{
    step.kind = TParadigmStepKind::CannotBuild;
    step.question = MSG_LC_CANT_BUILD_PARADIGM.UnicodeStr();
    // The way out of adding the word as one that never changes is offered if the model can make
    // such a lexeme. Beginning anew is offered in either case.
    if (TCandidates invariable = GetInvariableCandidates(); !invariable.empty()) {
        step.AddOption({.text = MSG_LC_ADD_AS_INFLEXIBLE.UnicodeStr(),
                        .nextKind = TParadigmStepKind::DuplicateCheck,
                        .candidates = std::move(invariable)});
    }
    AddBeginOption(step);
}

/// A new word leaves the page empty, which ends the dialogue.
void CParadigmBuilder::FillDuplicateStep(CStep& step)
{
    step.kind = TParadigmStepKind::DuplicateCheck;
    if (step.candidates.size() != 1) {
        return;
    }
    const CDictionaryLexeme& candidate = *step.candidates.front();
    // The candidate has to be new to both dictionaries; having all its stems in one of them is
    // enough to make it a duplicate.
    if (IsNewInDictionary(candidate, TLanguageDataPart::MainDictionary) &&
        IsNewInDictionary(candidate, TLanguageDataPart::SecondDictionary)) {
        return;
    }
    // `candidate` refers to an element of this list and must not be used after this line. With the
    // list empty, the duplicate cannot be taken for a result.
    step.candidates.clear();
    step.question = MSG_LC_DUPLICATED_PARADIGM.UnicodeStr();
    AddBeginOption(step);
}

void CParadigmBuilder::AddBeginOption(CStep& step)
{
    // `Select` takes this kind as the sign to return to the first step, which still has its own
    // candidates, so the option carries none.
    step.AddOption(
        {.text = MSG_LC_BEGIN_PARADIGM_BUILDING.UnicodeStr(), .nextKind = TParadigmStepKind::CaseType});
}

} // namespace Morphology
