#pragma once

#include "analysis/compounds/Gld.h"
#include "language/PreparedWord.h"

#include <array>
#include <limits>
#include <optional>

namespace Morphology {

/// Parts are joined two by two, in passes. Each pass must be able to halve the number of parts, and so this
/// is the most that the word may still need before each.
inline constexpr std::array PassPartLimits{16, 8, 4, 2};
/// Joining stops when it has made about so many arcs.
inline constexpr int MaxJoinCount = 10000;

/// Lists, pass after pass, the pairs of adjacent arcs that no earlier pass has seen. Between the passes the
/// graph may gain arcs but lose none. One thread uses it.
template<class TArc>
class CArcPairing {
public:
    explicit CArcPairing(const CGLD<TArc>& graph) : graph(graph), lastPosition(graph.GetLastPosition()) {}

    /// Calls `join(left, right)`, which must leave the graph alone, until `joinCount` has passed its limit.
    /// With `partLimit` it skips the pairs that are on no way through the word with at most that many parts.
    template<class TJoin>
    void RunPass(std::optional<int> partLimit, const int& joinCount, TJoin join)
    {
        if (partLimit.has_value()) {
            ComputeMinPartCounts();
            if (minPartCounts[lastPosition] > *partLimit) {
                return;
            }
        }
        for (int split = 1; split < lastPosition && joinCount <= MaxJoinCount; split++) {
            const auto leftArcs = graph.GetInArcs(split);
            const auto rightArcs = graph.GetOutArcs(split);
            const CArcCounts old = std::exchange(seen[split], {leftArcs.size(), rightArcs.size()});
            for (size_t i = 0; i < leftArcs.size() && joinCount <= MaxJoinCount; i++) {
                for (TArc* const right : rightArcs.subspan(i < old.inArcs ? old.outArcs : 0)) {
                    if (!partLimit.has_value() || CountParts(*leftArcs[i], *right) <= *partLimit) {
                        join(*leftArcs[i], *right);
                    }
                }
            }
        }
    }

private:
    static constexpr int Unreachable = std::numeric_limits<int>::max();

    struct CArcCounts {
        size_t inArcs = 0;
        size_t outArcs = 0;
    };

    const CGLD<TArc>& graph;
    const int lastPosition;
    std::array<CArcCounts, MaxWordLength + 1> seen;
    /// The fewest arcs that lead from the start to each position.
    std::array<int, MaxWordLength + 1> minPartCounts{};

    void ComputeMinPartCounts()
    {
        std::fill_n(minPartCounts.begin() + 1, lastPosition, Unreachable);
        for (int position = 0; position < lastPosition; position++) {
            if (minPartCounts[position] == Unreachable) {
                continue;
            }
            for (const TArc* const arc : graph.GetOutArcs(position)) {
                minPartCounts[arc->end] = std::min(minPartCounts[arc->end], minPartCounts[position] + 1);
            }
        }
    }

    int64_t CountParts(const TArc& left, const TArc& right) const
    {
        return int64_t{minPartCounts[left.begin]} + 2 + minPartCounts[lastPosition] -
               minPartCounts[right.end];
    }
};

} // namespace Morphology
