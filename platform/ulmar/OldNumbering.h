// The numbering of languages in the oldest user-dictionary formats.
#pragma once

#include "ulmar/LanguageId.h"

namespace OldUlmar {

/// An old language number is the language's identifier.
constexpr TLanguageId ToLanguageId(std::uint16_t number)
{
    return number;
}

} // namespace OldUlmar
