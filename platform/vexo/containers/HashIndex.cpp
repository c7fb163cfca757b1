#include "vexo/containers/HashIndex.h"

#include "vexo/Errors.h"

namespace Vexo {

namespace {

/// An index is sparse while it has fewer nodes than its heads divided by this.
constexpr int SparseDivisor = 4;

bool IsPrime(int64_t number)
{
    for (int64_t divisor = 2; divisor * divisor <= number; divisor++) {
        if (number % divisor == 0) {
            return false;
        }
    }
    return number >= 2;
}

} // namespace

int UpperPrimeNumber(int number)
{
    int64_t candidate = std::max<int64_t>(number, 1) + 1;
    if (!IsPrime(candidate)) {
        candidate = int64_t{number} * 2 + 1;
        while (!IsPrime(candidate)) {
            candidate++;
        }
    }
    return Detail::CheckedArraySize(candidate);
}

namespace Detail {

int CHashIndex::GetFreePosition(uint32_t hash, int nodeCount, THashOfNode hashOfNode)
{
    if (slots.IsEmpty()) {
        Restart(initialHashSize);
    }
    int position = FindFreePosition(hash);
    // Deletions leave their groups behind, so a sparse index may only need tidying.
    if (position == NotFound && nodeCount + 1 < hashSize / SparseDivisor) {
        Rehash(hashSize, hashOfNode);
        position = FindFreePosition(hash);
    }
    while (position == NotFound) {
        Rehash(UpperPrimeNumber(hashSize), hashOfNode);
        position = FindFreePosition(hash);
    }
    return position;
}

void CHashIndex::CopyLayout(const CHashIndex& other)
{
    *this = other;
    for (uintptr_t& slot : slots) {
        slot = IsLink(slot) ? slot : FreeSlot;
    }
}

void CHashIndex::DeleteAll()
{
    if (!slots.IsEmpty()) {
        Restart(hashSize);
    }
}

void CHashIndex::Restart(int size)
{
    Assert(size > 0);
    slots.DeleteAll();
    slots.SetSize(size);
    hashSize = size;
}

int CHashIndex::FindFreePosition(uint32_t hash)
{
    int last = NotFound;
    for (int position = FirstPosition(hash); position != NotFound; position = NextInChain(position)) {
        if (slots[position] == FreeSlot) {
            return position;
        }
        Assert(!IsLink(slots[position]));
        last = position;
    }

    // The groups may take half as many slots as the heads, rounded up to a whole group.
    const int group = slots.Size();
    if (group - hashSize >= hashSize / 2) {
        return NotFound;
    }
    slots.AddCopies(FreeSlot, GroupSize);
    slots[group] = std::exchange(slots[last], LinkTo(group));
    return group + 1;
}

void CHashIndex::Rehash(int minSize, THashOfNode hashOfNode)
{
    // Built aside, so that every node can still be found if memory runs out.
    CHashIndex rebuilt(initialHashSize);
    rebuilt.Restart(UpperPrimeNumber(minSize - 1));
    while (!rebuilt.TryPlaceAll(*this, hashOfNode)) {
        rebuilt.Restart(UpperPrimeNumber(rebuilt.hashSize));
    }
    *this = std::move(rebuilt);
}

bool CHashIndex::TryPlaceAll(const CHashIndex& source, THashOfNode hashOfNode)
{
    for (int i = source.NextUsedPosition(NotFound); i != NotFound; i = source.NextUsedPosition(i)) {
        const int position = FindFreePosition(hashOfNode(source.NodeAt(i)));
        if (position == NotFound) {
            return false;
        }
        slots[position] = source.slots[i];
    }
    return true;
}

} // namespace Detail
} // namespace Vexo
