#pragma once

#include "vexo/UnicodeString.h"

#include <string_view>
#include <vector>

// The folders where an installation keeps the files that programs share. A key names an environment variable
// with a colon-separated list of folders: the key "StandardMorphologyDictionaries" is the variable
// STANDARD_MORPHOLOGY_DICTIONARIES. Any thread may ask while nobody changes the environment.

namespace Vexo {

/// The folders of the key as absolute paths, in the order listed.
std::vector<CUnicodeString> GetSharedFilesFolders(std::u16string_view key);
bool HasSharedFilesFolder(std::u16string_view key);
/// The first folder of the key; empty when it has none.
CUnicodeString GetSharedFilesFolder(std::u16string_view key);

} // namespace Vexo
