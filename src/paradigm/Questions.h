// The questions that tell apart candidates of one lemma and part of speech. Each function gives the step a
// question and options, all of which rule out some candidate; or it gives it none, and answers false. They
// run on the builder's thread.
#pragma once

#include "paradigm/Candidates.h"

namespace Morphology {

/// The next question of the model, such as the gender, to which the candidates give different answers.
/// Answers that they all give are added to the step's value on the way.
bool AskGrammarQuestion(const CMorphologicalLanguageModel& model, CCandidateFormsCache& cache,
                        CParadigmBuilderStep& step);

/// The list view: the spellings of one form in which the candidates differ.
bool AskForForm(CCandidateFormsCache& cache, CParadigmBuilderStep& step);

/// The table view: the whole paradigm, with links in the cells in which the candidates differ.
bool AskForFormInTable(const CMorphologicalLanguageModel& model, CParadigmBuilderStep& step);

} // namespace Morphology
