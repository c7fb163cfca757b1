#pragma once

namespace Morphology {

/// The compact quality, rounded down, of the sum of two qualities. Any thread may call it.
int AddCompactQualities(int left, int right);

} // namespace Morphology
