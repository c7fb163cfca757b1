// Fills the misprint model of a language-data file. Any thread may call this function.
#pragma once

#include "testkit/compiler/LanguageCompiler.h"

namespace TestKit {

/// Adds the misprints that the options list, and slips of the hand in the most frequent forms of `lexemes`.
void AddMisprints(CLanguageFileWriter& file, TLanguageId language, const CLexicon& lexicon,
                  std::span<const CLexicon::CLexeme* const> lexemes, const CCompilerOptions& options);

} // namespace TestKit
