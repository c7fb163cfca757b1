#pragma once

#include "analysis/compounds/composite/CompositePartRuleChecker.h"

namespace Morphology {

/// Joins the adjacent arcs of a word's graph under the composite rules, and the joined arcs again. Every way
/// to bracket the parts is a result of its own. One thread uses it, once.
class CCompositeGldMerger {
public:
    CCompositeGldMerger(const CCompositeWord& word, TPartGraph& graph,
                        const CCompositePartRuleChecker& checker)
        : word(word), graph(graph), checker(checker)
    {}

    /// The joined arcs that cover the word, or in prefix mode any beginning of it; the last made comes first.
    TPartArcs Merge();

private:
    const CCompositeWord& word;
    TPartGraph& graph;
    const CCompositePartRuleChecker& checker;
    /// Those that the next pass may join further.
    TPartArcs newArcs;
    TPartArcs results;
    int joinCount = 0;

    void AddNewArcs();
    void JoinArcs(CCompositePartArc& left, CCompositePartArc& right, bool isLastPass);
};

} // namespace Morphology
