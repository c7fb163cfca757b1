/*
 * Keeps the search states that go on a heap, cheapest first, in one heap for the current pass and
 * one for the next. PushOnHeap puts off compounds whose number of parts is not that of the pass.
 * TakeFromHeap serves the current heap until it is empty or hopeless, then drops it and turns to
 * the other.
 */
#include "suggest/search/SuggestQueue.h"

#include <algorithm>
#include <functional>

namespace Morphology {

namespace {

constexpr int InitialStackSize = 200;
constexpr size_t InitialHeapSize = 1024;
constexpr int64_t PositionRange = 0x10000;

// A compound may cost this many times the sum of the best cost and the margin.
constexpr int64_t CostFactor = 3;
constexpr int64_t CostMargin = 10;

// A heap of more states is given up once its best has so many parts and no edit left.
constexpr size_t MaxHeapSize = 50000;
constexpr int CrowdedPartCount = 3;

} // namespace

CSuggestQueue::CSuggestQueue(Vexo::CStackManager& arena, bool stacksFirstLetterEdits)
    : arena(arena), stacksFirstLetterEdits(stacksFirstLetterEdits)
{
    stack.SetBufferSize(InitialStackSize);
    currentHeap.reserve(InitialHeapSize);
    nextHeap.reserve(InitialHeapSize);
}

int CSuggestQueue::GetNextHeapCost() const
{
    // An empty current heap will be replaced by the next one, so its best state counts.
    const std::vector<CEntry>& heap = currentHeap.empty() ? nextHeap : currentHeap;
    return heap.empty() ? INT32_MAX : heap.front().state->cost;
}

void CSuggestQueue::PushOnHeap(const CSuggestingState& state)
{
    std::vector<CEntry>& heap = IsCompound(state) && state.partCount != pass ? nextHeap : currentHeap;
    // The cost decides and the position breaks ties: cost 2 at position 5 gives 131077.
    heap.push_back(
        {state.cost * PositionRange + state.position, pushCount++, arena.New<CSuggestingState>(state)});
    std::push_heap(heap.begin(), heap.end(), std::greater());
}

bool CSuggestQueue::TakeFromHeap(std::optional<int> bestCost, CSuggestingState& state)
{
    // The test for emptiness must come first, since IsCurrentHeapHopeless reads the front.
    if (currentHeap.empty() || IsCurrentHeapHopeless(bestCost)) {
        currentHeap.clear();
        currentHeap.swap(nextHeap);
        pass++;
    }
    if (currentHeap.empty()) {
        return false;
    }
    state = *currentHeap.front().state;
    std::pop_heap(currentHeap.begin(), currentHeap.end(), std::greater());
    currentHeap.pop_back();
    return true;
}

bool CSuggestQueue::IsCurrentHeapHopeless(std::optional<int> bestCost) const
{
    const CSuggestingState& top = *currentHeap.front().state;
    // With a best cost of 20, a compound above 3 * (20 + 10) = 90 ends the pass.
    if (bestCost && top.partCount > 1 && top.cost > CostFactor * (*bestCost + CostMargin)) {
        return true;
    }
    return currentHeap.size() > MaxHeapSize && !top.HasFreeSlot() && top.partCount >= CrowdedPartCount;
}

} // namespace Morphology
