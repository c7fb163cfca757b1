#pragma once

#include "ulmar/Languages.h"
#include "vexo/UnicodeString.h"

#include <vector>

namespace Fuzz {

/// A tiny language that uses every part of the file format that it can.
struct CTinyLanguage {
    TLanguageId id;
    /// Words that reach all its parts: known, joined, misspelt and unknown.
    std::vector<std::u16string_view> words;
};

/// No tiny language has more words.
constexpr size_t MaxTinyWordCount = 14;

const std::vector<CTinyLanguage>& GetTinyLanguages();
/// Writes their files, and that of the universal language.
void WriteTinyLanguages(std::u16string_view folder);

} // namespace Fuzz
