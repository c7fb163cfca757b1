#pragma once

#include "dictionary/RecursiveDictionaryIterator.h"

namespace Morphology {

/// Calls `action(state, key, entries)` for each key of the tree that some word of a block can begin with.
/// `start` is a `CLetterMatchState` or its Korean twin. The action returns nothing, or false to end the walk.
template<class TState, class TAction>
void WalkMatchingKeys(const CIndexTree& tree, const TState& start, TAction action)
{
    struct CVisitor {
        TState state;
        TAction* action;

        bool Step(char16_t letter, int /*position*/) { return state.Step(letter); }
        auto VisitLeaf(std::u16string_view key, CLeafList entries) const
        {
            return (*action)(state, key, entries);
        }
    };
    WalkIndexTree(tree, CVisitor{start, &action});
}

} // namespace Morphology
