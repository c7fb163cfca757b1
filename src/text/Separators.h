#pragma once

#include "ulmar/LettersSets.h"
#include "ulmar/Symbols.h"

namespace Morphology {

/// Whether the letter may stand between the parts of a word of one language.
constexpr bool IsCompoundSeparator(char16_t letter)
{
    using namespace Ulmar::Symbols;
    return letter == Hyphen || letter == Dash || letter == Apostrophe || letter == Slash ||
           Ulmar::LettersSets::IsAccent(letter);
}

/// Whether it may stand between words of two languages.
constexpr bool IsMixedWordSeparator(char16_t letter)
{
    using namespace Ulmar::Symbols;
    return letter == Hyphen || letter == Space || letter == Slash;
}

} // namespace Morphology
