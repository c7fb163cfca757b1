#pragma once

#include "vexo/FastArray.h"
#include "vexo/TextBuffer.h"

namespace Morphology {

inline constexpr int InlineWordListSize = 8;

/// Variants, candidates or endings, in an order that matters. A few short words need no heap.
using CWordList = Vexo::CFastArray<Vexo::CTextBuffer, InlineWordListSize>;

} // namespace Morphology
