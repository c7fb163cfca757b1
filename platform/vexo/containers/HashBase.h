#pragma once

// What `CMap` and `CHashTable` have in common. Include vexo/containers/Map.h or vexo/containers/HashTable.h
// instead.

#include "vexo/containers/Hash.h"
#include "vexo/containers/HashIndex.h"
#include "vexo/containers/MapAllocator.h"

#include <iterator>

namespace Vexo::Detail {

/// Walks the entries of a hash table by position. Entries may be deleted meanwhile, but not added.
template<class TEntry>
class CEntryIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<TEntry>;
    using difference_type = ptrdiff_t;
    using pointer = TEntry*;
    using reference = TEntry&;

    /// The end of every table.
    CEntryIterator() = default;
    explicit CEntryIterator(const CHashIndex& tableIndex) : index(&tableIndex) { ++*this; }

    TEntry& operator*() const { return *operator->(); }
    TEntry* operator->() const { return static_cast<TEntry*>(index->NodeAt(position)); }
    bool operator==(const CEntryIterator& other) const { return position == other.position; }

    CEntryIterator& operator++()
    {
        position = index->NextUsedPosition(position);
        return *this;
    }

    CEntryIterator operator++(int)
    {
        const CEntryIterator old = *this;
        ++*this;
        return old;
    }

private:
    const CHashIndex* index = nullptr;
    int position = NotFound;
};

/// A hash table of `TEntry`, which is either the key itself or has it as its member `key`.
///
/// An entry keeps its address until it is deleted, and its position until the next addition.
template<class TKey, class TEntry, class THash>
class CHashBase {
public:
    static constexpr int DefaultHashSize = 31;

    /// What a search takes. Texts are searched for by view, which builds no string.
    using TKeyView = std::conditional_t<std::is_class_v<TKey> && std::is_same_v<THash, CDefaultHash> &&
                                            std::is_convertible_v<const TKey&, std::u16string_view>,
                                        std::u16string_view, const TKey&>;
    using value_type = TEntry;
    using const_iterator = CEntryIterator<const TEntry>;

    CHashBase() : index(DefaultHashSize) {}
    explicit CHashBase(int initialHashSize) : index(initialHashSize) {}

    /// The copy has its entries in the same order.
    CHashBase(const CHashBase& other) : CHashBase()
    {
        index.CopyLayout(other.index);
        for (int i = other.GetFirstPosition(); i != NotFound; i = other.GetNextPosition(i)) {
            BuildAt(i, std::as_const(other.EntryAt(i)));
        }
    }

    CHashBase(CHashBase&& other) noexcept
        : index(std::move(other.index)),
          allocator(std::move(other.allocator)),
          count(std::exchange(other.count, 0))
    {}

    ~CHashBase() { FreeAll(); }

    CHashBase& operator=(const CHashBase& other) { return *this = CHashBase(other); }

    CHashBase& operator=(CHashBase&& other) noexcept
    {
        if (&other != this) {
            FreeAll();
            index = std::move(other.index);
            allocator = std::move(other.allocator);
            count = std::exchange(other.count, 0);
        }
        return *this;
    }

    int Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    /// The number of chains; 0 until the first entry arrives.
    int HashSize() const { return index.HashSize(); }

    bool Has(TKeyView key) const { return FindPosition(key) != NotFound; }
    /// The position of the first entry with this key, or `NotFound`.
    int FindPosition(TKeyView key) const { return FindFrom(key, FirstPosition(HashOf(key))); }

    /// These walk all entries, as the iterators do, and end with `NotFound`.
    int GetFirstPosition() const { return index.NextUsedPosition(NotFound); }
    int GetNextPosition(int position) const { return index.NextUsedPosition(position); }

    const_iterator begin() const { return const_iterator(index); }
    const_iterator end() const { return {}; }

    void DeleteAt(int position)
    {
        TEntry* const entry = &EntryAt(position);
        index.SetNodeAt(position, nullptr);
        count--;
        std::destroy_at(entry);
        allocator.Free(entry);
    }

    /// Deletes every entry with this key, and tells how many there were.
    int DeleteKey(TKeyView key)
    {
        const int oldCount = count;
        // `key` may belong to one of the entries, which therefore goes last.
        int ownPosition = NotFound;
        for (int i = FindPosition(key); i != NotFound; i = FindFrom(key, NextInChain(i))) {
            if (IsSameObject(KeyOf(EntryAt(i)), key) && ownPosition == NotFound) {
                ownPosition = i;
            } else {
                DeleteAt(i);
            }
        }
        if (ownPosition != NotFound) {
            DeleteAt(ownPosition);
        }
        return oldCount - count;
    }

    /// Keeps the hash size and the memory, so that refilling allocates nothing.
    void DeleteAll()
    {
        if (count != 0) {
            DeleteEntries();
            index.DeleteAll();
        }
    }

    /// Makes the table as new.
    void FreeAll()
    {
        if constexpr (!std::is_trivially_destructible_v<TEntry>) {
            DeleteEntries();
        }
        count = 0;
        index.FreeAll();
        allocator.FreeAll();
    }

protected:
    static uint32_t HashOf(TKeyView key) { return THash()(key); }

    const CHashIndex& Index() const { return index; }
    int FirstPosition(uint32_t hash) const { return index.FirstPosition(hash); }
    int NextInChain(int position) const { return index.NextInChain(position); }

    TEntry& EntryAt(int position) const
    {
        assert(index.NodeAt(position) != nullptr);
        return *static_cast<TEntry*>(index.NodeAt(position));
    }

    /// Searches a chain from `position` on, which may be `NotFound`.
    int FindFrom(TKeyView key, int position) const
    {
        for (; position != NotFound; position = NextInChain(position)) {
            if (index.NodeAt(position) != nullptr && KeyOf(EntryAt(position)) == key) {
                break;
            }
        }
        return position;
    }

    /// Adds an entry without looking for its key.
    template<class... TArguments>
    TEntry& Insert(uint32_t hash, TArguments&&... arguments)
    {
        const auto hashOfNode = [](const void* node) {
            return HashOf(KeyOf(*static_cast<const TEntry*>(node)));
        };
        return BuildAt(index.GetFreePosition(hash, count, hashOfNode),
                       std::forward<TArguments>(arguments)...);
    }

private:
    CHashIndex index;
    CMapAllocator allocator;
    int count = 0;

    static TKeyView KeyOf(const TEntry& entry)
    {
        if constexpr (std::is_same_v<TEntry, TKey>) {
            return entry;
        } else {
            return entry.key;
        }
    }

    static bool IsSameObject(TKeyView left, TKeyView right)
    {
        if constexpr (std::is_reference_v<TKeyView>) {
            return std::addressof(left) == std::addressof(right);
        } else {
            return left.data() == right.data();
        }
    }

    template<class... TArguments>
    TEntry& BuildAt(int position, TArguments&&... arguments)
    {
        // If the constructor throws, the node merely stays unused in its page.
        auto* const node = static_cast<TEntry*>(allocator.Alloc<TEntry>());
        TEntry* const entry = std::construct_at(node, std::forward<TArguments>(arguments)...);
        index.SetNodeAt(position, entry);
        count++;
        return *entry;
    }

    void DeleteEntries()
    {
        for (int i = NotFound; count != 0;) {
            i = GetNextPosition(i);
            DeleteAt(i);
        }
    }
};

} // namespace Vexo::Detail
