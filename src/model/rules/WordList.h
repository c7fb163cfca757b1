#pragma once

#include "vexo/TextBuffer.h"
#include "vexo/containers/FastArray.h"

namespace Morphology {

inline constexpr int InlineWordListSize = 8;

/// Variants, candidates or endings, in an order that matters. A few short words need no heap.
using CWordList = Vexo::CFastArray<Vexo::CTextBuffer, InlineWordListSize>;

} // namespace Morphology
