#include "machine/CompactSum.h"

#include "base/CompactQuality.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Morphology {

namespace {

/// A quality that lies further than this below another adds nothing to it.
constexpr int MaxDistance = 10 * CompactUnitsPerLogQuality;

/// By the distance of two qualities, how far their sum lies above the lower.
using TSumTable = std::array<int16_t, MaxDistance + 1>;

TSumTable MakeSumTable()
{
    constexpr double UnitsPerLogarithm = CompactUnitsPerLogQuality / LogQualityUnit;
    TSumTable table{};
    for (int distance = 0; distance <= MaxDistance; distance++) {
        table[distance] = static_cast<int16_t>(
            std::floor(distance + UnitsPerLogarithm * std::log1p(std::exp(-distance / UnitsPerLogarithm))));
    }
    return table;
}

} // namespace

int AddCompactQualities(int left, int right)
{
    static const TSumTable table = MakeSumTable();
    const auto [low, high] = std::minmax(left, right);
    return low == MinCompactQuality || high - low > MaxDistance ? high : low + table[high - low];
}

} // namespace Morphology
