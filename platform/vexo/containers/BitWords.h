#pragma once

// What the bit sets have in common. Include vexo/containers/BitSet.h or vexo/containers/DynamicBitSet.h
// instead.

#include "vexo/containers/ArrayBase.h"

#include <bit>
#include <iterator>

namespace Vexo::Detail {

// Element i is bit i mod 32 of word i div 32. The functions take an element as an unsigned number, so that
// a negative one falls beyond every set.
inline constexpr int BitsPerWord = 32;

constexpr unsigned WordOf(unsigned element)
{
    return element / BitsPerWord;
}

constexpr uint32_t BitOf(unsigned element)
{
    return uint32_t{1} << element % BitsPerWord;
}

/// The end of the range of `count` elements from `first`. An internal error when either is negative or
/// the end lies beyond `limit`.
inline int CheckedRangeEnd(int first, int count, int limit)
{
    Assert(first >= 0 && count >= 0 && int64_t{first} + count <= limit);
    return first + count;
}

/// Sets or clears the elements from `first` up to, but without, `end`. There must be at least one.
inline void FillBits(uint32_t* words, int first, int end, bool isOn)
{
    const auto fill = [isOn](uint32_t& word, uint32_t mask) { word = isOn ? word | mask : word & ~mask; };
    const unsigned lastWord = WordOf(end - 1);
    uint32_t mask = ~(BitOf(first) - 1);
    for (unsigned i = WordOf(first); i < lastWord; i++) {
        fill(words[i], mask);
        mask = ~uint32_t{0};
    }
    fill(words[lastWord], mask & (BitOf(end - 1) | (BitOf(end - 1) - 1)));
}

/// Walks the elements of a set in ascending order. The set may lose elements meanwhile.
template<class TSet, class TElement = int>
class CElementIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TElement;
    using difference_type = ptrdiff_t;
    using pointer = void;
    using reference = TElement;

    /// The end of every set.
    CElementIterator() = default;
    explicit CElementIterator(const TSet& elements) : set(&elements), element(elements.FindFirstElement()) {}

    TElement operator*() const { return static_cast<TElement>(element); }
    bool operator==(const CElementIterator& other) const { return element == other.element; }

    CElementIterator& operator++()
    {
        element = set->FindNextElement(element);
        return *this;
    }

    CElementIterator operator++(int)
    {
        const CElementIterator old = *this;
        ++*this;
        return old;
    }

private:
    const TSet* set = nullptr;
    int element = NotFound;
};

/// The questions that any bit set answers from its `Words()`.
template<class TSet>
class CBitQueries {
public:
    using value_type = int;
    using const_iterator = CElementIterator<TSet>;
    using iterator = const_iterator;

    /// False for any number outside the set's size, negative ones included.
    bool Has(int element) const
    {
        return WordOf(element) < Bits().size() && (Bits()[WordOf(element)] & BitOf(element)) != 0;
    }

    bool IsEmpty() const { return UpperBound() == 0; }

    int ElementCount() const
    {
        int count = 0;
        for (const uint32_t word : Bits()) {
            count += std::popcount(word);
        }
        return count;
    }

    /// The largest element plus 1, or 0 for an empty set.
    int UpperBound() const
    {
        for (auto i = static_cast<int>(Bits().size()) - 1; i >= 0; i--) {
            if (Bits()[i] != 0) {
                return (i + 1) * BitsPerWord - std::countl_zero(Bits()[i]);
            }
        }
        return 0;
    }

    /// The smallest element, or `NotFound`.
    int FindFirstElement() const { return FindNextElement(NotFound); }
    /// The largest element, or `NotFound`.
    int FindLastElement() const { return UpperBound() - 1; }

    /// The smallest element above `position` (at least -1), or `NotFound`.
    int FindNextElement(int position) const
    {
        const unsigned start = static_cast<unsigned>(position) + 1;
        const auto words = Bits();
        uint32_t mask = ~(BitOf(start) - 1);
        for (unsigned i = WordOf(start); i < words.size(); i++) {
            if (const uint32_t word = words[i] & mask; word != 0) {
                return static_cast<int>(i) * BitsPerWord + std::countr_zero(word);
            }
            mask = ~uint32_t{0};
        }
        return NotFound;
    }

    template<class TOther>
    bool Intersects(const CBitQueries<TOther>& other) const
    {
        const size_t commonCount = std::min(Bits().size(), other.Bits().size());
        for (size_t i = 0; i < commonCount; i++) {
            if ((Bits()[i] & other.Bits()[i]) != 0) {
                return true;
            }
        }
        return false;
    }

    /// Whether every element of `other` is in this set.
    template<class TOther>
    bool HasAll(const CBitQueries<TOther>& other) const
    {
        for (size_t i = 0; i < other.Bits().size(); i++) {
            const uint32_t own = i < Bits().size() ? Bits()[i] : 0;
            if ((other.Bits()[i] & ~own) != 0) {
                return false;
            }
        }
        return true;
    }

    const_iterator begin() const { return const_iterator(static_cast<const TSet&>(*this)); }
    const_iterator end() const { return {}; }

private:
    template<class>
    friend class CBitQueries;

    std::span<const uint32_t> Bits() const { return static_cast<const TSet&>(*this).Words(); }
};

} // namespace Vexo::Detail
