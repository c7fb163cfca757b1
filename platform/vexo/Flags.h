#pragma once

#include <initializer_list>
#include <type_traits>

namespace Vexo {

/// A set of flags of the enumeration `TFlag`, whose values are bit masks. A plain value.
///
/// Write one flag as itself and several in braces: `TWordFlags flags{TWordFlag::A, TWordFlag::B}`.
template<class TFlag>
class CFlags {
public:
    using TBits = std::underlying_type_t<TFlag>;

    constexpr CFlags() = default;
    constexpr CFlags(TFlag flag) : bits(static_cast<TBits>(flag)) {}
    constexpr CFlags(std::initializer_list<CFlags> members)
    {
        for (const CFlags member : members) {
            *this |= member;
        }
    }

    /// The set with exactly these bits, named or not.
    static constexpr CFlags FromBits(TBits bits) { return static_cast<TFlag>(bits); }
    constexpr TBits Bits() const { return bits; }

    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr bool Has(TFlag flag) const { return HasAll(flag); }
    constexpr bool HasAll(CFlags other) const { return (bits & other.bits) == other.bits; }
    constexpr bool HasAny(CFlags other) const { return (bits & other.bits) != 0; }

    [[nodiscard]] constexpr CFlags With(CFlags other) const { return FromBits(bits | other.bits); }
    [[nodiscard]] constexpr CFlags Without(CFlags other) const { return FromBits(bits & ~other.bits); }

    constexpr void Set(CFlags other, bool isOn = true) { *this = isOn ? With(other) : Without(other); }
    constexpr void Clear(CFlags other) { *this = Without(other); }

    constexpr CFlags& operator|=(CFlags other) { return *this = *this | other; }
    constexpr CFlags& operator&=(CFlags other) { return *this = *this & other; }

    friend constexpr CFlags operator|(CFlags left, CFlags right) { return left.With(right); }
    friend constexpr CFlags operator&(CFlags left, CFlags right) { return FromBits(left.bits & right.bits); }
    friend constexpr bool operator==(CFlags, CFlags) = default;

private:
    TBits bits = 0;
};

} // namespace Vexo
