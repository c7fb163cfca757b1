// Which accents of its alphabet a language lets a writer leave out, and why. A word spelled without an accent
// that is not listed here is a misspelling: dictionary look-ups do not find the accented word through it.
// Letters that lie outside a language's alphabet, as in foreign names, may always lose their accents.
// docs/accents.md shows the same decisions as a table.
#pragma once

#include "ulmar/data/LanguageDescriptions.h"

#include <span>
#include <string_view>

namespace Ulmar {

struct CAccentDecision {
    /// The language whose description holds the letters; its regional variants write as it does.
    TLanguageId language;
    /// Letters of the alphabet whose accent may be left out, and their capitals.
    CLetterList optional;
    /// Letters whose capitals may be written without the accent, though the small letters keep it.
    CLetterList optionalOnCapitals = {};
    /// Why, in a sentence or two.
    std::string_view reason;
};

/// One for each language description.
std::span<const CAccentDecision> GetAccentDecisions();

/// The decision for the language of a description.
const CAccentDecision& GetAccentDecision(const CLanguageDescription& language);

} // namespace Ulmar
