#pragma once

#include <algorithm>
#include <cstdint>

namespace Morphology {

/// Penalties come from a file and may be any numbers, so their sums stop at the ends of the range.
constexpr int AddPrices(int64_t first, int64_t second)
{
    return static_cast<int>(std::clamp<int64_t>(first + second, INT32_MIN, INT32_MAX));
}

} // namespace Morphology
