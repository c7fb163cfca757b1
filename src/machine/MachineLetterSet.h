#pragma once

#include "vexo/UnicodeSet.h"

#include <algorithm>
#include <array>

namespace Morphology {

/// The letters of one step. A recogniser usually proposes a few, which stay a short list; more become a bit
/// set. Several threads may read it while none changes it.
class CMachineLetterSet {
public:
    CMachineLetterSet() = default;
    explicit CMachineLetterSet(const Vexo::CUnicodeSet& letters)
    {
        for (const char16_t letter : letters) {
            Add(letter);
        }
    }

    bool IsList() const { return isList; }
    /// In the order of their addition. Only while `IsList()`.
    std::u16string_view GetList() const { return {list.data(), listSize}; }
    /// No letter of the set lies outside these two.
    char16_t GetLowest() const { return lowest; }
    char16_t GetHighest() const { return highest; }

    bool Contains(char16_t letter) const
    {
        return isList ? GetList().find(letter) != std::u16string_view::npos : bits.Has(letter);
    }
    bool Intersects(const Vexo::CUnicodeSet& other) const
    {
        return isList ? other.ContainsAny(GetList()) : bits.Intersects(other);
    }

    void Add(char16_t letter)
    {
        if (Contains(letter)) {
            return;
        }
        lowest = std::min(lowest, letter);
        highest = std::max(highest, letter);
        if (isList && listSize < list.size()) {
            list[listSize++] = letter;
            return;
        }
        if (isList) {
            bits.Add(GetList());
            isList = false;
        }
        bits.Add(letter);
    }

private:
    static constexpr int MaxListSize = 15;

    bool isList = true;
    char16_t lowest = u'\uFFFF';
    char16_t highest = 0;
    size_t listSize = 0;
    std::array<char16_t, MaxListSize> list{};
    Vexo::CUnicodeSet bits;
};

} // namespace Morphology
