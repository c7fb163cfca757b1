// Chooses the V-paradigm, that is the page layout, of a lexeme. Runs on the thread that uses the lexeme.
#pragma once

#include "forms/Lexeme.h"

namespace Morphology {

inline constexpr int NoVParadigm = 0xFFFF;

/// Of the V-paradigms whose value the lexeme has, those made for its inflexion key win, then those with the
/// most specific value, then one whose condition the lemma meets. `NoVParadigm` when none is left.
int ChooseVParadigm(const CMorphologicalLanguageModel& model, const CLexeme& lexeme);

/// The grammemes that all the forms of the lexeme have.
CGrammarValue GetSharedGrammarValue(const CLexeme& lexeme);

} // namespace Morphology
