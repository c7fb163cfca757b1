// Any thread may call this, with a table of its own.
#pragma once

#include "recognition/matchers/PatternLetterMasks.h"

namespace Morphology {

/// Matches the words whole, block by block in each language, and where that leaves doubt also in two parts.
void AnswerTemplateRequest(const CRecognitionRequest& request, CPatternMaskTable& masks,
                           IRecognitionResultCollector& collector);

} // namespace Morphology
