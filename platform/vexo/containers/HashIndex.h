#pragma once

#include "vexo/containers/Array.h"

namespace Vexo {

/// A prime above `number`: the very next number if that is prime, else the first prime past its double.
/// So a prime size can be asked for exactly, and a table that outgrows its size at least doubles.
int UpperPrimeNumber(int number);

namespace Detail {

/// Finds the nodes of a hash table by their hashes. It never looks into a node.
///
/// The slots start with one head per hash value, and go on with overflow groups of four. A slot is free,
/// holds a node, or links to a group; only a head and the last slot of a group can link. Positions rise
/// along a chain and a rebuild takes the nodes by position, which keeps equal keys in their order.
class CHashIndex {
public:
    using THashOfNode = uint32_t (*)(const void* node);

    explicit CHashIndex(int initialSize) : initialHashSize(initialSize) {}

    /// The number of heads; 0 until the first node arrives.
    int HashSize() const { return slots.IsEmpty() ? 0 : hashSize; }

    /// Where the chain of `hash` starts, or `NotFound` while there are no slots.
    int FirstPosition(uint32_t hash) const
    {
        return slots.IsEmpty() ? NotFound
                               : FollowLink(static_cast<int>(hash % static_cast<uint32_t>(hashSize)));
    }

    /// The next position of the same chain, or `NotFound`.
    int NextInChain(int position) const
    {
        const bool isLast = position < hashSize || (position - hashSize + 1) % GroupSize == 0;
        return isLast ? NotFound : FollowLink(position + 1);
    }

    /// The next position of any chain that holds a node, or `NotFound`.
    int NextUsedPosition(int position) const
    {
        for (int i = position + 1; i < slots.Size(); i++) {
            if (slots[i] != FreeSlot && !IsLink(slots[i])) {
                return i;
            }
        }
        return NotFound;
    }

    /// Null when the slot is free.
    void* NodeAt(int position) const { return reinterpret_cast<void*>(slots[position]); }
    void SetNodeAt(int position, void* node) { slots[position] = reinterpret_cast<uintptr_t>(node); }

    /// A free slot in the chain of `hash`. When there is no room for one, the index is rebuilt.
    int GetFreePosition(uint32_t hash, int nodeCount, THashOfNode hashOfNode);

    /// Takes the size and the links of `other`, with every other slot free.
    void CopyLayout(const CHashIndex& other);
    /// Frees every slot, and keeps the hash size.
    void DeleteAll();
    void FreeAll() { slots.FreeBuffer(); }

private:
    static constexpr int GroupSize = 4;
    static constexpr uintptr_t FreeSlot = 0;

    CArray<uintptr_t> slots;
    int hashSize = 0;
    int initialHashSize;

    // Nodes lie at even addresses, so an odd slot is a link.
    static bool IsLink(uintptr_t slot) { return (slot & 1) != 0; }
    static uintptr_t LinkTo(int position) { return static_cast<uintptr_t>(position) << 1 | 1; }

    int FollowLink(int position) const
    {
        return IsLink(slots[position]) ? static_cast<int>(slots[position] >> 1) : position;
    }

    void Restart(int size);
    int FindFreePosition(uint32_t hash);
    void Rehash(int minSize, THashOfNode hashOfNode);
    bool TryPlaceAll(const CHashIndex& source, THashOfNode hashOfNode);
};

} // namespace Detail
} // namespace Vexo
