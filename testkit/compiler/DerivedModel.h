// Makes a language model of what a table says. Any thread may call this function.
#pragma once

#include "testkit/compiler/WordClasses.h"
#include "testkit/model/ModelWriter.h"

namespace TestKit {

/// Adds the grammar, a paradigm for each class, the pages and the composite rules to a new model. Notes in
/// the classes what they became.
void DeriveModel(CModelWriter& model, const CLexicon& lexicon, std::vector<CWordClass>& classes,
                 const CCompilerOptions& options);

} // namespace TestKit
