// Writes dictionaries out as text; docs/formats/user-dictionary-text.md shows the files. Any thread may call
// these, and an edit meanwhile does not change what is written.
#pragma once

#include "language/LanguageData.h"
#include "morphology/AnalysisFlags.h"
#include "morphology/UserDictionary.h"

#include <span>

namespace Morphology {

/// The words of the user dictionary with their confidences. Without a word, it makes no file.
void ExportToTextFile(const CLanguageData& data, std::u16string_view path, int codePage);

/// The lemmas of the user dictionary with the names of their paradigms.
void ExportToSourceFile(const CLanguageData& data, std::u16string_view path);

/// The lexemes of the language-data file, which must have a model.
void ExportAllFormsToFile(const CLanguageData& data, std::u16string_view path, TAllFormsMode mode,
                          std::span<const int> categories, TAnalysisFlags flags);

} // namespace Morphology
