#pragma once

#include "vexo/UnicodeString.h"

namespace Morphology {

/// A text for the caller, with its price: the lower, the likelier.
struct CSuggestion {
    Vexo::CUnicodeString text;
    int price = 0;
};

} // namespace Morphology
