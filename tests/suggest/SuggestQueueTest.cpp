// The queue's cap on a crowded heap of compounds, which no search over a small lexicon reaches in a test's
// time.
#include "suggest/search/SuggestQueue.h"

#include <gtest/gtest.h>

namespace Morphology {
namespace {

CSuggestingState MakeCompound(int partCount, bool hasFreeEdit)
{
    CSuggestingState state;
    state.partCount = static_cast<int16_t>(partCount);
    state.edits[0] = {.kind = TEditKind::Substitution, .position = 1, .letter = u'a'};
    if (!hasFreeEdit) {
        state.edits[1] = {.kind = TEditKind::Deletion, .position = 2, .letter = u'b'};
    }
    state.cost = 10;
    return state;
}

/// Queues so many compounds, then tells how many of them can be taken.
int CountTaken(int queued, int partCount, bool hasFreeEdit)
{
    Vexo::CStackManager arena;
    CSuggestQueue queue(arena, false);
    for (int i = 0; i < queued; i++) {
        queue.Push(MakeCompound(partCount, hasFreeEdit));
    }
    int taken = 0;
    CSuggestingState state;
    while (queue.Take(std::nullopt, state)) {
        taken++;
    }
    return taken;
}

TEST(SuggestQueue, AHeapOfMoreThan50000CompoundsOfThreePartsWithoutAFreeEditIsGivenUp)
{
    // The first take leaves the rest in the heap, which is judged before the next.
    EXPECT_EQ(CountTaken(50'001, 3, false), 50'001);
    EXPECT_EQ(CountTaken(50'002, 3, false), 1);
    EXPECT_EQ(CountTaken(50'002, 3, true), 50'002);
    EXPECT_EQ(CountTaken(50'002, 2, false), 50'002);
}

} // namespace
} // namespace Morphology
