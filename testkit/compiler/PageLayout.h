// Lays out the cells of a paradigm as tables, and writes the templates of its page. Any thread may call this
// function.
#pragma once

#include "testkit/compiler/Lexicon.h"
#include "testkit/model/ModelSpecs.h"

namespace TestKit {

/// A V-paradigm with these cells, all of one part of speech. Its short template is HTML tables; its full one
/// heads the same tables with the lemma and the grammar value, and is an XML document too, whose hidden
/// "paradigm" element holds the forms by group and column. Numbers and genders make the columns, and all
/// other grammemes the rows.
CVParadigmSpec LayOutPage(const CLexicon& lexicon, const std::vector<CLexicon::TValue>& cells);

} // namespace TestKit
