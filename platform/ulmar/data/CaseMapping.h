// One-to-one case mappings straight from the Unicode database, for building tables and sets.
#pragma once

#include "ulmar/LetterTable.h"
#include "ulmar/data/LanguageDescriptions.h"

namespace Ulmar {

TSymbolCase LookUpCase(char16_t letter);

/// The case mappings of one language. A letter without case maps to itself.
class CCaseMapping {
public:
    explicit CCaseMapping(const CLanguageDescription& language);

    char16_t Lower(char16_t letter) const;
    char16_t Upper(char16_t letter) const;
    std::u16string Upper(std::u16string_view text) const;

private:
    /// Turkic alphabets have an i with a dot and one without, in both cases.
    bool hasDotlessI;
};

} // namespace Ulmar
