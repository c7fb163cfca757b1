#pragma once

#include "grammar/MappedTables.h"
#include "model/paradigms/ParadigmRecords.h"

#include <cstdint>
#include <vector>

namespace Morphology {

/// A quick no to "does this inflexion set take this ending?", which is the answer to most of the questions
/// that a search asks: a few bits for each list of ending keys, one set for each ending that the list
/// holds, at a place that the ending's id hashes to. A clear bit means the set lacks the ending; a set one
/// means only that its list must be searched. Built from the model when it is attached, and immutable
/// after that.
class CEndingFilter {
public:
    /// A set or a list that cannot be read gets no bits, nor does any list after it, so that each question
    /// about them reads the model, and raises its error, as without a filter. So do lists beyond a bound on
    /// the memory, which only lists that share their bytes would reach.
    void Build(const CRecordTable32& inflexionSets, const CRecordTable32& keyLists);

    /// False only when the set lacks the ending.
    bool MayHold(int inflexionSetId, int endingId) const
    {
        if (static_cast<unsigned>(inflexionSetId) >= setSpans.size()) {
            return true;
        }
        const CSpan span = setSpans[inflexionSetId];
        const uint32_t bit = GetBit(endingId, span.bitCount);
        return span.bitCount == 0 ||
               (bits[span.firstWord + bit / BitsPerWord] >> (bit % BitsPerWord) & 1) != 0;
    }

private:
    static constexpr uint32_t BitsPerWord = 64;
    /// 2^32 over the golden ratio: neighbouring ids land far apart.
    static constexpr uint32_t ScatterFactor = 0x9E3779B1U;

    struct CSpan {
        uint32_t firstWord = 0;
        /// None for a set without a filter.
        uint32_t bitCount = 0;
    };

    /// Those of each set's list: sets may share a list, and then share its bits.
    std::vector<CSpan> setSpans;
    std::vector<uint64_t> bits;

    /// The id scattered over 32 bits, then scaled to the list's bits.
    static uint32_t GetBit(int endingId, uint32_t bitCount)
    {
        const uint32_t hash = static_cast<uint32_t>(endingId) * ScatterFactor;
        return static_cast<uint32_t>((uint64_t{hash} * bitCount) >> 32);
    }

    std::vector<CSpan> BuildListFilters(const CRecordTable32& keyLists);
};

} // namespace Morphology
