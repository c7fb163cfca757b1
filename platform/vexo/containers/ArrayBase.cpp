/*
 * Does the size arithmetic and raw allocation for the array templates, which pass sizes in 64 bits
 * so that a sum beyond `int` is caught here instead of wrapping.
 */
#include "vexo/containers/ArrayBase.h"

#include "vexo/Errors.h"

#include <cstdlib>
#include <limits>

namespace Vexo::Detail {

namespace {

constexpr int64_t MaxArraySize = std::numeric_limits<int>::max();

} // namespace

int CheckedArraySize(int64_t size)
{
    if (size < 0 || size > MaxArraySize) {
        GenerateInternalError(u"array size out of range");
    }
    return static_cast<int>(size);
}

int GrownCapacity(int capacity, int64_t needed, int minGrowth)
{
    // From capacity 100, needing 101 with a minimum of 8, growth is the largest of 1, 50 and 8,
    // which gives 150.
    const int64_t growth = std::max({CheckedArraySize(needed) - capacity, capacity / 2, minGrowth});
    return static_cast<int>(std::min(capacity + growth, MaxArraySize));
}

void* AllocateBlock(size_t count, size_t elementSize)
{
    size_t byteCount = 0;
    if (__builtin_mul_overflow(count, elementSize, &byteCount)) {
        GenerateInternalError(u"block size out of range");
    }
    void* const block = std::malloc(byteCount);
    if (block == nullptr) {
        ThrowMemoryException();
    }
    return block;
}

void FreeBlock(void* block) noexcept
{
    std::free(block);
}

} // namespace Vexo::Detail
