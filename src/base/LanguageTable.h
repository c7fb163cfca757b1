#pragma once

#include "ulmar/LanguageId.h"

#include <span>
#include <string_view>

namespace Morphology {

/// A language that the engine can have data for. The table is constant.
struct CLanguageTableEntry {
    TLanguageId id;
    std::u16string_view name;
    /// The name, without extension, of its language-data file and of its user dictionary.
    std::u16string_view fileBase;
    bool isFullySupported;
};

/// Every such language, by ascending id.
std::span<const CLanguageTableEntry> GetLanguageTable();
/// Null when the language has no row.
const CLanguageTableEntry* FindLanguageTableEntry(TLanguageId language);

} // namespace Morphology
