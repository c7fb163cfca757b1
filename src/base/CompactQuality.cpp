/*
 * Converts between plain qualities and the compact scale; rounding happens in `RoundToCompact`
 * alone.
 */
#include "base/CompactQuality.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Morphology {

namespace {

/// The quality that `MinCompactQuality` would stand for: a few units in the last place above 2^-30.
constexpr double MinQuality = 9.313225746154793e-10;

} // namespace

int RoundToCompact(double value)
{
    if (std::isnan(value)) {
        return MinCompactQuality;
    }
    // The cast truncates, so -2.5 becomes -3.0 and then -3; clamping first keeps the cast defined.
    return static_cast<int>(std::clamp<double>(value + (value >= 0 ? 0.5 : -0.5), INT_MIN, INT_MAX));
}

int QualityToCompact(double quality)
{
    // Zero, negative values and NaN fail this test too, so they never reach the logarithm; 0.5
    // gives -1092.
    if (quality > MinQuality) {
        return RoundToCompact(std::log(quality) / LogQualityUnit * CompactUnitsPerLogQuality);
    }
    return MinCompactQuality;
}

double CompactToQuality(int compact)
{
    return compact <= MinCompactQuality ? 0.0 : std::exp(CompactToLogQuality(compact) * LogQualityUnit);
}

double QualityToLogQuality(double quality)
{
    return CompactToLogQuality(QualityToCompact(quality));
}

double LogQualityToQuality(double logQuality)
{
    return CompactToQuality(RoundToCompact(logQuality * CompactUnitsPerLogQuality));
}

} // namespace Morphology
