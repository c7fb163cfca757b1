#pragma once

#include "vexo/containers/BitSet.h"
#include "vexo/containers/FastArray.h"

#include <array>
#include <string_view>

namespace Vexo {

/// A set of UTF-16 code units: an alphabet or a class of letters. It stores only the pages of 1024 code
/// units that it uses, the first two inside the object. Iteration is in ascending order.
/// Several threads may read it while none changes it.
class CUnicodeSet {
public:
    static constexpr int PageSize = 1024;
    static constexpr int PageCount = 64;
    using CPage = CBitSet<PageSize>;

    using value_type = char16_t;
    using const_iterator = Detail::CElementIterator<CUnicodeSet, char16_t>;
    using iterator = const_iterator;

    CUnicodeSet() noexcept {}
    /// The set of the code units of `letters`.
    explicit CUnicodeSet(std::u16string_view letters) { Add(letters); }
    CUnicodeSet(const CUnicodeSet&) = default;
    /// Moving leaves the source empty.
    CUnicodeSet(CUnicodeSet&& other) noexcept;
    CUnicodeSet& operator=(const CUnicodeSet& other);
    CUnicodeSet& operator=(CUnicodeSet&& other) noexcept;

    bool Has(char16_t letter) const
    {
        const int slot = slots[letter / PageSize];
        return slot != NoSlot && pages[slot - 1].Has(letter % PageSize);
    }

    /// True for the empty text.
    bool ContainsAll(std::u16string_view text) const
    {
        return std::all_of(text.begin(), text.end(), [this](char16_t letter) { return Has(letter); });
    }

    bool ContainsAny(std::u16string_view text) const
    {
        return std::any_of(text.begin(), text.end(), [this](char16_t letter) { return Has(letter); });
    }

    bool IsEmpty() const;
    int ElementCount() const;
    bool Intersects(const CUnicodeSet& other) const;
    /// Whether every element of `other` is in this set.
    bool HasAll(const CUnicodeSet& other) const;

    /// The searches give a code unit, or `NotFound`.
    int FindFirstElement() const { return FindFirstFromPage(0); }
    int FindFirstFromPage(int pageIndex) const;
    int FindNextElement(int letter) const;

    const_iterator begin() const { return const_iterator(*this); }
    const_iterator end() const { return {}; }

    void Add(char16_t letter) { MakePage(letter / PageSize).Set(letter % PageSize); }
    void Add(std::u16string_view letters);
    /// Adds `first`, `last` and the code units between them.
    void AddRange(char16_t first, char16_t last);
    void Delete(char16_t letter);
    void DeleteAll();

    CUnicodeSet& operator|=(const CUnicodeSet& other);
    CUnicodeSet& operator&=(const CUnicodeSet& other);
    CUnicodeSet& operator-=(const CUnicodeSet& other);
    CUnicodeSet operator|(const CUnicodeSet& other) const;
    CUnicodeSet operator&(const CUnicodeSet& other) const;
    CUnicodeSet operator-(const CUnicodeSet& other) const;
    bool operator==(const CUnicodeSet& other) const { return HasAll(other) && other.HasAll(*this); }

    /// The page of the code units from `pageIndex * PageSize`. It may be empty, or null if never used.
    const CPage* FindPage(int pageIndex) const
    {
        return slots[pageIndex] == NoSlot ? nullptr : &pages[slots[pageIndex] - 1];
    }

    /// The same page, added if need be. The reference lasts until another page is added.
    CPage& MakePage(int pageIndex)
    {
        return slots[pageIndex] == NoSlot ? AddPage(pageIndex) : pages[slots[pageIndex] - 1];
    }

private:
    static constexpr uint8_t NoSlot = 0;
    static constexpr int InlinePageCount = 2;

    /// For each page, its place in `pages` counted from 1.
    std::array<uint8_t, PageCount> slots = {};
    CFastArray<CPage, InlinePageCount> pages;

    CPage& AddPage(int pageIndex);
};

} // namespace Vexo
