/*
 * Unpacks 16-bit units into one form per call; `entry` and `nextBit` keep the place, so a mask
 * naming several rules is spread over several calls.
 */
#include "model/guessing/PseudoForms.h"

#include <algorithm>

namespace Morphology {

bool CPseudoFormsIterator::GetNext(CPseudoForm& form)
{
    while (entry < units.Size()) {
        const uint16_t descriptor = units[entry + 1];
        const int maskUnitCount = descriptor >> PayloadBits & MaskUnitCountMask;
        // Two mask units give 11 + 16 = 27 rule bits; a single index counts as one.
        const int bitCount = maskUnitCount == 0 ? 1 : PayloadBits + (maskUnitCount - 1) * UnitBits;
        while (nextBit < bitCount) {
            const int bit = nextBit++;
            if (maskUnitCount == 0 || HasMaskBit(bit)) {
                const int ruleIndex = maskUnitCount == 0 ? descriptor & PayloadMask : bit;
                form = {units[entry], ruleIndex, (descriptor & ExcludedBit) != 0};
                return true;
            }
        }
        entry += 1 + std::max(maskUnitCount, 1);
        nextBit = 0;
    }
    return false;
}

bool CPseudoFormsIterator::HasMaskBit(int bit) const
{
    const int position = GetMaskPosition(bit);
    // Rule 11 has position 16, the lowest bit of the unit after the descriptor.
    return (units[entry + 1 + position / UnitBits] >> position % UnitBits & 1) != 0;
}

} // namespace Morphology
