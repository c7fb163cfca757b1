#pragma once

#include "forms/InternalForm.h"

namespace Morphology {

struct CFuzzyCandidate {
    Vexo::CPtr<CInternalForm> form;
    int errors = 0;
};

using TFuzzyCandidates = Vexo::CArray<CFuzzyCandidate>;

/// The forms of all dictionaries that may be suggested and are within a few errors of a lower-case word of
/// at most `CFuzzyPattern::MaxLength` letters; those with the fewest errors first. Any thread may call it.
TFuzzyCandidates FindFuzzyCandidates(const CLanguageData& data, std::u16string_view word);

} // namespace Morphology
