/*
 * Keeps the pages behind `Alloc` as a chain in which each new page points to the one before.
 */
#include "vexo/containers/MapAllocator.h"

namespace Vexo {

namespace {

constexpr size_t FirstPageNodeCount = 16;
constexpr size_t MaxPageDataSize = size_t{1} << 20;

} // namespace

CMapAllocator& CMapAllocator::operator=(CMapAllocator&& other) noexcept
{
    // Taken before `FreeAll`, so that an allocator assigned to itself keeps its pages.
    const CState taken = std::exchange(other.state, {});
    FreeAll();
    state = taken;
    return *this;
}

void CMapAllocator::FreeAll() noexcept
{
    while (state.currentPage != nullptr) {
        Detail::FreeBlock(std::exchange(state.currentPage, state.currentPage->previous));
    }
    state = {};
}

void CMapAllocator::AddPage(size_t nodeSize)
{
    // With nodes of 24 bytes the pages hold 384, 768, 1536 bytes and so on.
    const size_t dataSize =
        state.currentPage == nullptr
            ? FirstPageNodeCount * nodeSize
            : std::max(std::min(state.currentPage->dataSize * 2, MaxPageDataSize), nodeSize);
    state.currentPage =
        new (Detail::AllocateBlock(sizeof(CPage) + dataSize, 1)) CPage{state.currentPage, dataSize};
    state.unused = reinterpret_cast<std::byte*>(state.currentPage + 1);
    state.unusedSize = dataSize;
}

} // namespace Vexo
