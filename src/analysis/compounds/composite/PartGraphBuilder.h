#pragma once

#include "analysis/compounds/composite/CompositePartRuleChecker.h"
#include "analysis/compounds/composite/DictionaryArcFinder.h"

namespace Morphology {

/// Sets the positions where the word may be split: every inner one, unless the language has a state machine
/// to tell. False when that cannot cut the word up. The word has at least two letters.
bool FindSplitPositions(CCompositeWord& word, Vexo::CStackManager& arena);

/// Finds the simple parts of a word, from its start on and as far as they follow one another. It holds the
/// user dictionary, so it must live until the forms of the arcs are made. One thread uses it.
class CPartGraphBuilder {
public:
    CPartGraphBuilder(const CCompositeWord& word, Vexo::CStackManager& arena)
        : word(word), arena(arena), dictionaryFinder(word, arena)
    {}

    /// The dictionary arcs and then the template arcs that begin at a position, in the order of finding.
    TPartArcs FindArcs(int begin);
    /// Adds `firstArcs`, which begin at 0, and all that can be reached over them.
    void BuildGraph(const TPartArcs& firstArcs, const CCompositePartRuleChecker& checker, TPartGraph& graph);

private:
    const CCompositeWord& word;
    Vexo::CStackManager& arena;
    CDictionaryArcFinder dictionaryFinder;
};

} // namespace Morphology
