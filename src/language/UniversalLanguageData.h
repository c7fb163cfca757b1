// The process-wide data of the universal language: words that belong to every language written in its
// letters. Any thread may call these functions.
#pragma once

#include "language/LanguageData.h"

#include <span>

namespace Morphology {

/// Opens the data on first use, from the first folder that has its file. Raises
/// `ERR_LC_NO_STANDARD_DICTIONARY` when none has. Cheap enough to call on every word.
CLanguageDataRef GetUniversalLanguageData();

/// Whether one of the folders has the file.
bool HasUniversalLanguageData();

/// Forgets the data, which stays alive for those who hold it, and sets the folders to search next time.
void ResetUniversalLanguageData(std::span<const Vexo::CUnicodeString> folders);

} // namespace Morphology
