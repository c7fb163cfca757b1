/*
 * Adds blocks to the arena and takes them back. Blocks and cleanups form two lists, each linked
 * from newest to oldest. `Reset` runs the cleanups first, because their records and objects lie in
 * the blocks it then frees.
 */
#include "vexo/StackManager.h"

#include "vexo/Errors.h"

namespace Vexo {

CStackManager::~CStackManager()
{
    if (lastBlock != nullptr) {
        Reset();
        Detail::FreeBlock(lastBlock);
    }
}

void CStackManager::Reset() noexcept
{
    while (lastCleanup != nullptr) {
        const CCleanup* const cleanup = std::exchange(lastCleanup, lastCleanup->previous);
        cleanup->destroy(cleanup->objects, cleanup->count);
    }
    if (lastBlock == nullptr) {
        return;
    }
    while (lastBlock->previous != nullptr) {
        Detail::FreeBlock(std::exchange(lastBlock, lastBlock->previous));
    }
    usedInFullBlocks = 0;
    StartLastBlock();
}

void* CStackManager::AllocInNewBlock(size_t size, size_t alignment)
{
    Assert(blockSize > 0);
    if (size > PTRDIFF_MAX - alignment - sizeof(CBlock)) {
        ThrowMemoryException();
    }
    // Padding is at most `alignment - 1`, so the `Alloc` below is sure to fit.
    const size_t newSize = std::max<size_t>(blockSize, size + alignment);
    lastBlock = new (Detail::AllocateBlock(sizeof(CBlock) + newSize, 1)) CBlock{lastBlock, newSize};
    // Counted before `StartLastBlock` moves the cursor away from the old block.
    usedInFullBlocks = UsedBytes();
    StartLastBlock();
    return Alloc(size, alignment);
}

void CStackManager::StartLastBlock()
{
    start = reinterpret_cast<std::byte*>(lastBlock + 1);
    cursor = start;
    limit = start + lastBlock->size;
}

} // namespace Vexo
