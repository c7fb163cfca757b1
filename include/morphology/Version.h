// The versions of the data formats that the module reads. These are its only exported functions: link the
// module to call them, or look them up with `Vexo::CModule::FindSymbol`. Any thread may call them.
#pragma once

#include "morphology/Api.h"

namespace Morphology {

extern "C" {

/// The version of the language model inside a language-data file.
MORPHOLOGY_API int GetCurrentModelVersion();
/// The first four bytes of a language-data file, as a little-endian number, and its sub-version.
MORPHOLOGY_API void GetCurrentDictionaryVersion(int& tag, int& subVersion);
}

} // namespace Morphology
