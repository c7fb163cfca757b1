/*
 * Builds compounds bottom-up, in passes over the part graph. Each pass of `Merge` first moves the
 * joins of the pass before into the graph, then has neighbouring arcs offered to `JoinArcs`, which
 * files a join as a result, as material for the next pass, or as both. The graph must hold the
 * word's own arcs beforehand, since `newArcs` starts empty.
 */
#include "analysis/compounds/composite/CompositeGldMerger.h"

#include "analysis/compounds/ArcPairing.h"

namespace Morphology {

namespace {

bool Repeats(const CCompositePartArc& arc, const CCompositePartArc& earlier)
{
    const auto values = arc.candidates.values;
    const auto isShared = [&](CPackedGrammarValue value) { return std::ranges::count(values, value) > 0; };
    return arc.begin == earlier.begin && arc.end == earlier.end &&
           std::ranges::all_of(earlier.candidates.values, isShared);
}

} // namespace

TPartArcs CCompositeGldMerger::Merge()
{
    CArcPairing pairing(graph);
    for (const int partLimit : PassPartLimits) {
        AddNewArcs();
        pairing.RunPass(word.isPrefixMode ? std::nullopt : std::optional(partLimit), joinCount,
                        [&](CCompositePartArc& left, CCompositePartArc& right) {
                            JoinArcs(left, right, partLimit == PassPartLimits.back());
                        });
        if (joinCount >= MaxJoinCount || newArcs.IsEmpty()) {
            break;
        }
    }
    std::ranges::reverse(results);
    return std::move(results);
}

void CCompositeGldMerger::AddNewArcs()
{
    const bool dropsRepeats = word.flags.Has(TAnalysisFlag::PruneDuplicateCompounds);
    const CCompositePartArc* lastAdded = nullptr;
    for (CCompositePartArc* const arc : newArcs) {
        // The comparison is with the last arc kept, not with all of them, so a repeat is dropped
        // only if no other arc was kept in between.
        const bool isRepeat = dropsRepeats && lastAdded != nullptr && Repeats(*arc, *lastAdded);
        if (!isRepeat && checker.MarkApplicableRules(*arc)) {
            graph.AddArc(arc);
            lastAdded = arc;
        }
    }
    newArcs.DeleteAll();
}

void CCompositeGldMerger::JoinArcs(CCompositePartArc& left, CCompositePartArc& right, bool isLastPass)
{
    // In a word of 10 letters, 0-4 with 4-10 is a result and is joined no further. 0-4 with 4-7
    // may serve the next pass, and in prefix mode it is a result as well. After the last pass
    // nothing would use such material, so only results are made there.
    const bool isWhole = left.begin == 0 && right.end == word.Length();
    const bool isResult = word.isPrefixMode ? left.begin == 0 : isWhole;
    if (isLastPass && !isResult) {
        return;
    }
    for (const int rulePosition : left.leftRules & right.rightRules) {
        CCompositePartArc* const joined = checker.Join(rulePosition, left, right);
        if (joined == nullptr) {
            continue;
        }
        joinCount++;
        if (isResult) {
            results.Add(joined);
        }
        // Outside prefix mode, a join under a rule that bars inner joins spans the whole word
        // already. In prefix mode it may end earlier, and this test keeps it from becoming a part.
        if (!isWhole && checker.GetRules()[rulePosition].JoinsInsideWord()) {
            newArcs.Add(joined);
        }
    }
}

} // namespace Morphology
