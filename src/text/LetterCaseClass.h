#pragma once

#include <cstdint>
#include <span>

namespace Morphology {

/// What a case type may do to one letter of a form.
enum class TLetterCaseClass : uint8_t {
    /// Lower case, unless the case type raises it.
    Lower = 0,
    /// Lower case; a case type that would raise it is impossible.
    KeptLower = 1,
    /// Upper or title case.
    Upper = 2,
    /// As `Lower`, right after a dash.
    AfterDash = 3,
    Caseless = 4,
};

/// One class for each letter of a text. Letters beyond its end count as `Lower`.
using TLetterCaseClasses = std::span<const TLetterCaseClass>;

} // namespace Morphology
