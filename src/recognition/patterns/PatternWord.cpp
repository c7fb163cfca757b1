#include "recognition/patterns/PatternWord.h"

namespace Morphology {

CPatternWord::CPatternWord(std::span<const char16_t* const> positions,
                           const Vexo::CUnicodeSet& optionalCharacters)
    : positions(positions)
{
    if (positions.empty() || positions.size() > MaxWordLength) {
        return;
    }
    for (const char16_t* const alternatives : positions) {
        Vexo::Assert(alternatives != nullptr);
        if (*alternatives == 0) {
            return;
        }
    }
    isUsable = true;
    for (int position = 0; position < Size(); position++) {
        if (optionalCharacters.ContainsAny(GetAlternatives(position))) {
            optionalPositions.Set(position);
            optionalCount++;
        }
    }
}

} // namespace Morphology
