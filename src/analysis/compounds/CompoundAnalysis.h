#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"

namespace Morphology {

/// Appends the forms of the whole word that join two or more parts, whatever their letter case. The word has
/// from 2 to 79 letters, and its language has a model with composite rules. Any thread may call it.
void AnalyseCompounds(const CPreparedWord& word, TAnalysisFlags flags, TFormArray& forms);

} // namespace Morphology
