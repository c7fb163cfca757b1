/*
 * Fixes where a compound may be cut and collects the arcs that join those cuts.
 * `FindSplitPositions` writes `splitPositions` into the word and has to run first, since both
 * `BuildGraph` and the template search read them.
 */
#include "analysis/compounds/composite/PartGraphBuilder.h"

#include "analysis/compounds/composite/StateMachineGldBuilder.h"
#include "analysis/compounds/composite/TemplatePrefixAnalyser.h"

namespace Morphology {

bool FindSplitPositions(CCompositeWord& word, Vexo::CStackManager& arena)
{
    if (!word.GetLanguageData().HasPart(TLanguageDataPart::StateMachineTrie)) {
        word.splitPositions.SetRange(1, word.Length() - 1);
        return true;
    }
    const std::optional<TPositionSet> positions = CStateMachineGldBuilder(word, arena).Build();
    word.splitPositions = positions.value_or(TPositionSet());
    return positions.has_value();
}

TPartArcs CPartGraphBuilder::FindArcs(int begin)
{
    TPartArcs arcs;
    dictionaryFinder.FindArcs(begin, arcs);
    if (word.FindModel() != nullptr && !word.flags.Has(TAnalysisFlag::NoTemplates)) {
        CTemplatePrefixAnalyser(word, begin, arena, arcs).FindArcs();
    }
    return arcs;
}

void CPartGraphBuilder::BuildGraph(const TPartArcs& firstArcs, const CCompositePartRuleChecker& checker,
                                   TPartGraph& graph)
{
    // An arc to a position that is reached anyway is tested later, if pruning leaves it.
    TPositionSet reached;
    const auto addArcs = [&](const TPartArcs& arcs) {
        // Taken from the last found to the first, so for arcs made by `FindArcs` the template ones
        // are tried before the dictionary ones.
        for (int i = arcs.Size() - 1; i >= 0; i--) {
            if (reached.Has(arcs[i]->end) || checker.MarkApplicableRules(*arcs[i])) {
                graph.AddArc(arcs[i]);
                reached.Set(arcs[i]->end);
            }
        }
    };
    addArcs(firstArcs);
    // Positions go from left to right, so by the time one has its turn, the arcs from all earlier
    // positions are in and `reached` is settled for it.
    for (int position = 1; position < word.Length(); position++) {
        if (reached.Has(position) && word.splitPositions.Has(position)) {
            addArcs(FindArcs(position));
        }
    }
}

} // namespace Morphology
