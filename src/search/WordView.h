#pragma once

#include "morphology/AnalysisFlags.h"

#include <string_view>

namespace Morphology {

class CSpecialLetters;

/// What a dictionary search needs to know of a prepared word. It borrows everything, for one call.
struct CWordView {
    /// The spelling that is looked up.
    std::u16string_view lower;
    /// The same letters in the case in which they were written.
    std::u16string_view written;
    TAnalysisFlags flags;
    /// Those of the word's language. Never null.
    const CSpecialLetters* specialLetters = nullptr;

    int Length() const { return static_cast<int>(lower.size()); }
};

} // namespace Morphology
