#pragma once

#include "vexo/containers/ArrayBase.h"

#include <new>

namespace Vexo {

/// Hands out the nodes of one hash table, all of one size, from pages that double up to 1 MiB. A freed
/// node is used again; pages go only with `FreeAll`. One thread uses it at a time.
class CMapAllocator {
public:
    CMapAllocator() = default;
    CMapAllocator(CMapAllocator&& other) noexcept : state(std::exchange(other.state, {})) {}
    CMapAllocator& operator=(CMapAllocator&& other) noexcept;
    ~CMapAllocator() { FreeAll(); }

    /// Every call between two `FreeAll` must name the same `TEntry`.
    template<class TEntry>
    void* Alloc()
    {
        static_assert(alignof(TEntry) <= alignof(CPage));
        // A free node must hold, and be aligned for, the link to the next.
        constexpr size_t NodeSize =
            (sizeof(TEntry) + sizeof(CFreeNode) - 1) / sizeof(CFreeNode) * sizeof(CFreeNode);
        if (state.freeList != nullptr) {
            return std::exchange(state.freeList, state.freeList->next);
        }
        if (state.unusedSize < NodeSize) {
            AddPage(NodeSize);
        }
        state.unusedSize -= NodeSize;
        return std::exchange(state.unused, state.unused + NodeSize);
    }

    void Free(void* node) noexcept { state.freeList = new (node) CFreeNode{state.freeList}; }
    void FreeAll() noexcept;

private:
    /// The nodes follow this header.
    struct alignas(std::max_align_t) CPage {
        CPage* previous;
        size_t dataSize;
    };

    struct CFreeNode {
        CFreeNode* next;
    };

    struct CState {
        CPage* currentPage = nullptr;
        CFreeNode* freeList = nullptr;
        std::byte* unused = nullptr;
        size_t unusedSize = 0;
    };

    CState state;

    void AddPage(size_t nodeSize);
};

} // namespace Vexo
