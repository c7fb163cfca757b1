#pragma once

#include "language/PreparedWord.h"
#include "morphology/Recognition.h"
#include "vexo/containers/BitSet.h"

#include <bit>

namespace Morphology {

/// A view of a recognised word, or of a part of one, that knows which positions may be left out. Immutable.
class CPatternWord {
public:
    CPatternWord(std::span<const char16_t* const> positions, const Vexo::CUnicodeSet& optionalCharacters);

    /// Whether it has from 1 to `MaxWordLength` positions, each with an alternative. No other word is looked
    /// up, and none of its positions counts as optional.
    bool IsUsable() const { return isUsable; }
    int Size() const { return static_cast<int>(positions.size()); }
    std::span<const char16_t* const> GetPositions() const { return positions; }
    std::u16string_view GetAlternatives(int position) const { return positions[position]; }
    char16_t GetBest(int position) const { return *positions[position]; }

    bool IsOptional(int position) const { return optionalPositions.Has(position); }
    int GetOptionalCount() const { return optionalCount; }

private:
    std::span<const char16_t* const> positions;
    Vexo::CBitSet<MaxWordLength> optionalPositions;
    int optionalCount = 0;
    bool isUsable = false;
};

/// A set of the words of a block, a bit for each.
using TWordMask = uint64_t;

/// Calls `action` with the place in the block of each word of the set, ascending.
template<class TAction>
void ForEachWord(TWordMask words, TAction action)
{
    for (; words != 0; words &= words - 1) {
        action(std::countr_zero(words));
    }
}

/// Consecutive words of a pattern, at least one, that one walk of a dictionary matches together.
struct CWordBlock {
    static constexpr int MaxSize = 64;

    /// The index of the first word in its pattern.
    int firstIndex = 0;
    std::span<const CPatternWord> words;

    static constexpr TWordMask GetBit(int place) { return TWordMask{1} << place; }

    int Size() const { return static_cast<int>(words.size()); }
    TWordMask GetAllWords() const { return ~TWordMask{0} >> (MaxSize - Size()); }
};

} // namespace Morphology
