#pragma once

#include "suggest/search/SuggestingState.h"

#include <optional>
#include <vector>

namespace Morphology {

/// The states that wait to be expanded. Plain words and plain splits go on a stack and are explored first,
/// depth first. Words with an edit of their first letter and compounds go on heaps and are explored cheapest
/// first, in one pass for each number of parts. It belongs to one request.
class CSuggestQueue {
public:
    /// With `stacksFirstLetterEdits` an edit of the first letter is treated like any other.
    CSuggestQueue(Vexo::CStackManager& arena, bool stacksFirstLetterEdits);

    /// Whether the state would wait among the compounds.
    static bool IsCompound(const CSuggestingState& state)
    {
        return state.partCount > 2 || (state.partCount == 2 && !state.HasSplitEdit());
    }
    bool GoesOnStack(const CSuggestingState& state) const
    {
        const CSuggestEdit& first = state.edits[0];
        return !IsCompound(state) &&
               (stacksFirstLetterEdits || first.kind == TEditKind::None || first.position != 0);
    }

    void Push(const CSuggestingState& state)
    {
        if (GoesOnStack(state)) {
            stack.Add(state);
        } else {
            PushOnHeap(state);
        }
    }
    /// False when no state is left. Compounds that cost far more than `bestCost` are given up.
    bool Take(std::optional<int> bestCost, CSuggestingState& state)
    {
        if (stack.IsEmpty()) {
            return TakeFromHeap(bestCost, state);
        }
        state = stack.Last();
        stack.DeleteLast();
        return true;
    }

    bool IsStackEmpty() const { return stack.IsEmpty(); }
    /// The cost of the state that the heaps would give next; the highest number when there is none.
    int GetNextHeapCost() const;

private:
    /// Has its own copy of what the order needs, so that sifting doesn't touch the states.
    struct CEntry {
        /// The cost above the position.
        int64_t key;
        /// Of states that are level on both, the one queued first goes first.
        uint32_t order;
        const CSuggestingState* state;

        friend bool operator>(const CEntry& left, const CEntry& right)
        {
            return left.key != right.key ? left.key > right.key : left.order > right.order;
        }
    };

    Vexo::CStackManager& arena;
    const bool stacksFirstLetterEdits;
    Vexo::CArray<CSuggestingState> stack;
    std::vector<CEntry> currentHeap;
    std::vector<CEntry> nextHeap;
    int pass = 1;
    uint32_t pushCount = 0;

    void PushOnHeap(const CSuggestingState& state);
    bool TakeFromHeap(std::optional<int> bestCost, CSuggestingState& state);
    bool IsCurrentHeapHopeless(std::optional<int> bestCost) const;
};

} // namespace Morphology
