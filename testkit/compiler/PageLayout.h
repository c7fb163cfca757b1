// Lays out the cells of a paradigm as tables, and writes the templates of its page. Any thread may call this
// function.
#pragma once

#include "testkit/compiler/Lexicon.h"
#include "testkit/model/ModelSpecs.h"

namespace TestKit {

/// A V-paradigm with these cells, all of one part of speech. Its full template is XML, and its short one HTML
/// with the same tables. Numbers and genders make the columns, and all other grammemes the rows.
CVParadigmSpec LayOutPage(const CLexicon& lexicon, const std::vector<CLexicon::TValue>& cells);

} // namespace TestKit
