#pragma once

#include "vexo/Errors.h"
#include "vexo/containers/BitWords.h"
#include "vexo/containers/FastArray.h"

#include <limits>

namespace Vexo {

/// A set of non-negative numbers that grows on demand; those below 32 * `InlineWords` need no heap.
/// vexo/containers/BitWords.h lists the questions that it answers. Sets are equal when their elements are,
/// whatever their sizes. Several threads may read it while none changes it.
template<int InlineWords = 1>
class CDynamicBitSet : public Detail::CBitQueries<CDynamicBitSet<InlineWords>> {
public:
    /// The most words whose bits an `int` can count.
    static constexpr int MaxWordCount = std::numeric_limits<int>::max() / Detail::BitsPerWord;

    CDynamicBitSet() = default;

    CDynamicBitSet(std::initializer_list<int> elements)
    {
        for (const int element : elements) {
            Set(element);
        }
    }

    /// The number of bits in the words; no element is that large.
    int Size() const { return WordCount() * Detail::BitsPerWord; }
    int WordCount() const { return words.Size(); }
    /// Element i is bit i mod 32 of word i div 32.
    std::span<uint32_t> Words() { return words.Span(); }
    std::span<const uint32_t> Words() const { return words.Span(); }

    /// Adds empty words. It is an internal error to ask for no more than there are.
    void SetWordCount(int count)
    {
        Assert(count > WordCount() && count <= MaxWordCount);
        words.SetSize(count, 0);
    }

    void Set(int element)
    {
        if (!IsInRange(element)) {
            SetWordCount(static_cast<int>(Detail::WordOf(element)) + 1);
        }
        WordAt(element) |= Detail::BitOf(element);
    }

    void Reset(int element)
    {
        if (IsInRange(element)) {
            WordAt(element) &= ~Detail::BitOf(element);
        }
    }

    void Set(int element, bool isOn) { isOn ? Set(element) : Reset(element); }
    /// Both grow the set to the end of the range.
    void SetRange(int first, int count) { FillRange(first, count, true); }
    void ResetRange(int first, int count) { FillRange(first, count, false); }

    /// Leaves no words, but keeps the buffer.
    void DeleteAll() { words.DeleteAll(); }
    /// Leaves this set empty.
    void MoveTo(CDynamicBitSet& target) noexcept { words.MoveTo(target.words); }

    /// `other` is a bit set of any kind and size.
    template<class TOther>
    CDynamicBitSet& operator|=(const TOther& other)
    {
        const std::span<const uint32_t> otherWords = other.Words();
        const auto count = static_cast<int>(otherWords.size());
        GrowToWordCount(count);
        for (int i = 0; i < count; i++) {
            words[i] |= otherWords[i];
        }
        return *this;
    }

    template<class TOther>
    CDynamicBitSet& operator&=(const TOther& other)
    {
        const std::span<const uint32_t> otherWords = other.Words();
        for (int i = 0; i < WordCount(); i++) {
            words[i] &= i < std::ssize(otherWords) ? otherWords[i] : 0;
        }
        return *this;
    }

    template<class TOther>
    CDynamicBitSet& operator-=(const TOther& other)
    {
        const std::span<const uint32_t> otherWords = other.Words();
        const int count = std::min(WordCount(), static_cast<int>(otherWords.size()));
        for (int i = 0; i < count; i++) {
            words[i] &= ~otherWords[i];
        }
        return *this;
    }

    friend CDynamicBitSet operator|(CDynamicBitSet left, const CDynamicBitSet& right)
    {
        left |= right;
        return left;
    }

    friend CDynamicBitSet operator&(CDynamicBitSet left, const CDynamicBitSet& right)
    {
        left &= right;
        return left;
    }

    friend CDynamicBitSet operator-(CDynamicBitSet left, const CDynamicBitSet& right)
    {
        left -= right;
        return left;
    }

    bool operator==(const CDynamicBitSet& other) const { return this->HasAll(other) && other.HasAll(*this); }

private:
    CFastArray<uint32_t, InlineWords> words;

    bool IsInRange(int element) const { return Detail::WordOf(element) < static_cast<unsigned>(WordCount()); }
    uint32_t& WordAt(int element) { return words.GetPtr()[Detail::WordOf(element)]; }

    void GrowToWordCount(int count)
    {
        if (count > WordCount()) {
            SetWordCount(count);
        }
    }

    void FillRange(int first, int count, bool isOn)
    {
        if (count != 0) {
            const int end = Detail::CheckedRangeEnd(first, count, MaxWordCount * Detail::BitsPerWord);
            GrowToWordCount(static_cast<int>(Detail::WordOf(end - 1)) + 1);
            Detail::FillBits(words.GetPtr(), first, end, isOn);
        }
    }
};

} // namespace Vexo
