#pragma once

#include "recognition/patterns/ContextPattern.h"
#include "vexo/containers/Map.h"

namespace Morphology {

/// A word of the request, cut at one position that belongs to neither part.
struct CWordCut {
    /// Indexes of words of the pattern.
    int leftPart = 0;
    int rightPart = 0;
    int wordIndex = 0;

    auto operator<=>(const CWordCut&) const = default;
};

/// The parts that the words of a request fall into at each inner position that offers a separator. Equal
/// parts on the same side are one word of the pattern, so they are matched once.
class CMorphoBiNormalContextPattern final : public CMorphoContextPattern {
public:
    explicit CMorphoBiNormalContextPattern(const CMorphoNormalContextPattern& wholeWords);

    /// Ascending, so the words that share both parts stand together.
    std::span<const CWordCut> GetCuts() const { return cuts.Span(); }

private:
    /// From the lists of a part, with their terminators, to its index.
    using TPartIndexes = Vexo::CMap<Vexo::CUnicodeString, int>;

    Vexo::CArray<CWordCut> cuts;

    int AddPart(std::span<const char16_t* const> positions, TPartIndexes& indexes);
};

} // namespace Morphology
