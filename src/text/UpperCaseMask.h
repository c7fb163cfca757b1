#pragma once

#include <array>
#include <cstdint>

namespace Morphology {

/// Which letters of a word in `TCaseMode::Explicit` are capitals. A plain value, stored in files as it
/// stands.
struct CUpperCaseMask {
    /// Letters from this position on are always lower case.
    static constexpr int MaxLetters = 80;
    static constexpr int BitsPerWord = 32;

    std::array<uint32_t, 3> words{};

    constexpr bool IsEmpty() const { return (words[0] | words[1] | words[2]) == 0; }

    constexpr bool Has(int position) const
    {
        return position >= 0 && position < MaxLetters &&
               (words[position / BitsPerWord] >> position % BitsPerWord & 1U) != 0;
    }

    /// Does nothing for a position that the mask doesn't cover.
    constexpr void Set(int position)
    {
        if (position >= 0 && position < MaxLetters) {
            words[position / BitsPerWord] |= 1U << position % BitsPerWord;
        }
    }

    friend constexpr auto operator<=>(const CUpperCaseMask&, const CUpperCaseMask&) = default;
};

} // namespace Morphology
