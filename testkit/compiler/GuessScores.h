// Learns from the known words how to rank the guesses for unknown ones. Any thread may call this function.
#pragma once

#include "testkit/compiler/WordClasses.h"
#include "testkit/model/ModelWriter.h"

namespace TestKit {

/// The section of a language-data file that scores guesses, for the classes that are guessed in the model.
TBytes DeriveGuessScores(const CModelWriter& model, int paradigmCount,
                         const std::vector<CWordClass>& classes);

} // namespace TestKit
