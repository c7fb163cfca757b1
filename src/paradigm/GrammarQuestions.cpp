/*
 * Looks for the next grammar question that splits the candidates of a step and turns its answers
 * into options. The questions are tried in the model's order, and the candidates are grouped by
 * the grammemes that all their cached forms share. A question that leaves one group is not asked
 * but adds to the known value of the step, which can make later questions needless. When no
 * question is found the step is left without options, so the caller can go on to fill it with a
 * question of another kind.
 */
#include "base/Identifiers.h"
#include "model/LanguageModel.h"
#include "paradigm/Questions.h"
#include "tools/XmlEntities.h"
#include "ulmar/Languages.h"
#include "ulmar/Unicode.h"

namespace Morphology {

namespace {

Vexo::CUnicodeString GetModelTextAsHtml(const CMorphologicalLanguageModel& model, int stringId)
{
    return VexaTools::EscapeXml(Ulmar::Unicode::TranslateCharToUnicode(
        model.GetStringText(stringId), Ulmar::Languages::GetCodePage(model.GetLanguage())));
}

/// Empty when there are no forms.
CGrammarValue IntersectValues(const CInternalFormArray& forms)
{
    if (forms.IsEmpty()) {
        return {};
    }
    // The first form gives the starting value and the others can only take grammemes away, so the
    // order of the forms does not matter.
    CGrammarValue common = forms[0]->GetVariant(0).value;
    for (int i = 1; i < forms.Size(); i++) {
        common.Intersect(forms[i]->GetVariant(0).value.GetPacked());
    }
    return common;
}

bool IsAnswered(const CGrammarQuestion& question, const CGrammarValue& known)
{
    for (const CGrammarAnswer& answer : question.answers) {
        // An answer with an empty value is passed over, as it names nothing that the known value
        // could confirm.
        if (!answer.grammarValue.IsEmpty() && known.MatchesExactly(answer.grammarValue)) {
            return true;
        }
    }
    return false;
}

/// Each candidate gives the first answer that fits all its forms, if there is one.
std::vector<TCandidates> GroupByAnswer(const CGrammarQuestion& question, const TCandidates& candidates,
                                       CCandidateFormsCache& cache)
{
    // Runs parallel to the answers: group 2 belongs to answer 2, and a group may stay empty.
    std::vector<TCandidates> groups(question.answers.Size());
    for (const auto& candidate : candidates) {
        const CGrammarValue value = IntersectValues(cache.GetCandidateForms(*candidate));
        // A candidate without cached forms, or whose forms share nothing, has an empty value and
        // joins no group. It is then missing from the options if the question is asked.
        for (int i = 0; i < question.answers.Size() && !value.IsEmpty(); i++) {
            if (value.MatchesExactly(question.answers[i].grammarValue)) {
                groups[i].push_back(candidate);
                // Stopping here keeps a candidate out of a second group, so the order of the
                // answers decides when several fit.
                break;
            }
        }
    }
    return groups;
}

/// Adds the options of the question to the step if it is worth asking.
bool TestGrammarQuestion(const CMorphologicalLanguageModel& model, const CGrammarQuestion& question,
                         CCandidateFormsCache& cache, CParadigmBuilderStep& step)
{
    if (!step.value.IsCompatible(question.grammarValue) || IsAnswered(question, step.value)) {
        return false;
    }
    std::vector<TCandidates> groups = GroupByAnswer(question, step.candidates, cache);
    const Vexo::CUnicodeString label = GetModelTextAsHtml(model, question.labelStringId);
    for (int i = 0; i < question.answers.Size(); i++) {
        if (groups[i].empty()) {
            continue;
        }
        const CGrammarAnswer answer = question.answers[i];
        const Vexo::CUnicodeString text = GetModelTextAsHtml(model, answer.textStringId);
        step.AddOption({.text = text,
                        .summaryLine = Vexo::Concat({label, u" - ", text}),
                        .nextKind = TParadigmStepKind::GrammarCategory,
                        .value = model.MakeGrammarValue(answer.grammarValue.IsEmpty() ? question.grammarValue
                                                                                      : answer.grammarValue),
                        .candidates = std::move(groups[i])});
    }
    // If two answers get no candidates and the third gets four, there is nothing to choose. What
    // the answer says is kept for the questions that follow, and the candidates of the step stay
    // as they were, even those that fit no answer. The count is right only if the step had no
    // options before the call.
    if (step.options.size() == 1) {
        step.value.Merge(step.options.front().value.GetPacked());
        step.options.clear();
    }
    return !step.options.empty();
}

} // namespace

bool AskGrammarQuestion(const CMorphologicalLanguageModel& model, CCandidateFormsCache& cache,
                        CParadigmBuilderStep& step)
{
    for (int index = step.firstQuestion; index < model.GetQuestionCount(); index++) {
        const CGrammarQuestion question = model.GetQuestion(index);
        if (TestGrammarQuestion(model, question, cache, step)) {
            // The next step starts after this index: once question 3 is answered, the search
            // resumes at 4.
            step.questionIndex = index;
            step.question = Vexo::Concat({MSG_LC_IS_VALID_GRAMMAR_CATEGORY.UnicodeStr(), u"<BR>",
                                          GetModelTextAsHtml(model, question.labelStringId)});
            return true;
        }
    }
    return false;
}

} // namespace Morphology
