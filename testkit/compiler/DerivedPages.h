// Derives the paradigm pages of a language, and the questions of its paradigm builder. Any thread may call
// this function.
#pragma once

#include "testkit/compiler/WordClasses.h"
#include "testkit/model/ModelWriter.h"

namespace TestKit {

/// Needs the grammar, and to know which classes are guessed. Gives each class the inflexion key of its page.
void AddPagesAndQuestions(CModelWriter& model, const CLexicon& lexicon, std::span<CWordClass> classes);

} // namespace TestKit
