#pragma once

// Qualities are weights like probabilities. They are stored and compared on a compact logarithmic scale: the
// integer n stands for exp(n / 1024 * LogQualityUnit). A host sees n / 1024, the log quality.

namespace Morphology {

/// The natural logarithm of the factor that one unit of log quality stands for: 15/16 of ln 2.
inline constexpr double LogQualityUnit = 0.6498254817749487;
inline constexpr int CompactUnitsPerLogQuality = 1024;
/// Stands for a quality of zero, and for any too small to represent.
inline constexpr int MinCompactQuality = -32768;
/// The floor of log weights that are sums of compact qualities.
inline constexpr int MinCompactLogWeight = -10000 * CompactUnitsPerLogQuality;
/// Its mirror, far above any real sum: a few such weights still add up within an `int`.
inline constexpr int MaxCompactLogWeight = -MinCompactLogWeight;

/// Rounds half away from zero and saturates at the limits of `int`. NaN gives `MinCompactQuality`.
int RoundToCompact(double value);

int QualityToCompact(double quality);
/// Zero at or below `MinCompactQuality`.
double CompactToQuality(int compact);

constexpr double CompactToLogQuality(int compact)
{
    return static_cast<double>(compact) / CompactUnitsPerLogQuality;
}

double QualityToLogQuality(double quality);
/// The quality of the nearest compact value.
double LogQualityToQuality(double logQuality);

} // namespace Morphology
