#pragma once

#include "vexo/containers/BitWords.h"

namespace Vexo {

/// A set of the numbers 0 to `N` - 1, one bit each; a plain value, empty at first. vexo/containers/BitWords.h
/// lists the questions that it answers. Adding a number outside the range is an internal error.
template<int N>
class CBitSet : public Detail::CBitQueries<CBitSet<N>> {
public:
    constexpr CBitSet() = default;

    CBitSet(std::initializer_list<int> elements)
    {
        for (const int element : elements) {
            Set(element);
        }
    }

    /// The set whose element i is bit i of `mask`.
    static constexpr CBitSet FromMask(uint64_t mask)
        requires(N == 64)
    {
        CBitSet set;
        set.words[0] = static_cast<uint32_t>(mask);
        set.words[1] = static_cast<uint32_t>(mask >> Detail::BitsPerWord);
        return set;
    }

    static constexpr int Size() { return N; }
    /// Element i is bit i mod 32 of word i div 32. Bits from `N` up must stay clear.
    std::span<uint32_t> Words() { return words; }
    std::span<const uint32_t> Words() const { return words; }

    void Set(int element)
    {
        Assert(IsInRange(element));
        words[Detail::WordOf(element)] |= Detail::BitOf(element);
    }

    void Reset(int element)
    {
        if (IsInRange(element)) {
            words[Detail::WordOf(element)] &= ~Detail::BitOf(element);
        }
    }

    void Set(int element, bool isOn) { isOn ? Set(element) : Reset(element); }
    void SetRange(int first, int count) { FillRange(first, count, true); }
    void ResetRange(int first, int count) { FillRange(first, count, false); }
    void DeleteAll() { *this = CBitSet(); }

    CBitSet& operator|=(const CBitSet& other)
    {
        for (int i = 0; i < WordCount; i++) {
            words[i] |= other.words[i];
        }
        return *this;
    }

    CBitSet& operator&=(const CBitSet& other)
    {
        for (int i = 0; i < WordCount; i++) {
            words[i] &= other.words[i];
        }
        return *this;
    }

    CBitSet& operator-=(const CBitSet& other)
    {
        for (int i = 0; i < WordCount; i++) {
            words[i] &= ~other.words[i];
        }
        return *this;
    }

    friend CBitSet operator|(CBitSet left, const CBitSet& right) { return left |= right; }
    friend CBitSet operator&(CBitSet left, const CBitSet& right) { return left &= right; }
    friend CBitSet operator-(CBitSet left, const CBitSet& right) { return left -= right; }

    bool operator==(const CBitSet& other) const { return std::equal(words, words + WordCount, other.words); }

private:
    static constexpr int WordCount = (N + Detail::BitsPerWord - 1) / Detail::BitsPerWord;

    uint32_t words[WordCount] = {};

    static bool IsInRange(int element) { return element >= 0 && element < N; }

    void FillRange(int first, int count, bool isOn)
    {
        if (count != 0) {
            Detail::FillBits(words, first, Detail::CheckedRangeEnd(first, count, N), isOn);
        }
    }
};

} // namespace Vexo
