/*
 * Finds the compounds that make up a whole word. Analyse collects the rules that the word's
 * letters allow and stops if there are none. AnalyseUnderRules then builds a graph of parts,
 * prunes it and merges it into arcs over the word, and CollectResults turns these into forms,
 * dropping duplicates where letters may be expanded.
 */
#include "analysis/compounds/CompositeAnalyser.h"

#include "analysis/compounds/composite/ArcToFormConvertor.h"
#include "analysis/compounds/composite/CompositeGldMerger.h"
#include "analysis/compounds/composite/PartGraphBuilder.h"

namespace Morphology {

namespace {

/// Whether the two are the same words in the same places, joined in the same way.
bool AreEqualResults(const CCompositePartArc& first, const CCompositePartArc& second)
{
    if (first.kind != second.kind || first.begin != second.begin || first.end != second.end) {
        return false;
    }
    switch (first.kind) {
    case TPartArcKind::Dictionary:
        return first.stem->attributes.stemValue == second.stem->attributes.stemValue;
    case TPartArcKind::Joined:
        // The parts are compared in order, so the grouping counts: (a+b)+c differs from a+(b+c),
        // as their left parts end at different places.
        return first.ruleIndex == second.ruleIndex && AreEqualResults(*first.leftPart, *second.leftPart) &&
               AreEqualResults(*first.rightPart, *second.rightPart);
    default:
        return true;
    }
}

int CountExpandedParts(const CCompositePartArc& arc)
{
    if (arc.kind == TPartArcKind::Joined) {
        return CountExpandedParts(*arc.leftPart) + CountExpandedParts(*arc.rightPart);
    }
    // Only unjoined parts are counted, so a compound's number is the sum over its leaves.
    return arc.matchFlags.Has(TVariantFlag::CompoundLetterExpanded) ? 1 : 0;
}

/// A dictionary may have a word both with a compound letter and with that letter spelled out. Of equal
/// results the one that is closest to the word stays, else the first.
TPartArcs DropExpandedDuplicates(const TPartArcs& results)
{
    TPartArcs kept;
    for (CCompositePartArc* const result : results) {
        const auto equal =
            std::ranges::find_if(kept, [&](auto* other) { return AreEqualResults(*other, *result); });
        if (equal == kept.end()) {
            kept.Add(result);
        } else if (CountExpandedParts(**equal) > CountExpandedParts(*result)) {
            // The closer result goes to the end, not into the old place. If a kept result has 1
            // expanded part and an equal one has 0, the new one replaces it; at 1 against 1 the
            // earlier stays.
            kept.DeleteAt(static_cast<int>(equal - kept.begin()));
            kept.Add(result);
        }
    }
    return kept;
}

void CollectResults(const CCompositeWord& word, TPartArcs results, TFormArray& forms)
{
    // Each result is compared with those kept so far, so this is done only if the word has a
    // letter to expand.
    if (word.flags.Has(TAnalysisFlag::ExpandCompoundLetters) &&
        word.GetLanguageData().GetSpecialLetters().HasExpansion(word.word.GetWritten())) {
        results = DropExpandedDuplicates(results);
    }
    CArcToFormConvertor convertor(word);
    for (const CCompositePartArc* const result : results) {
        convertor.Convert(*result, forms);
    }
}

void AnalyseUnderRules(CCompositeWord& word, const CApplicableRules& rules, TFormArray& forms)
{
    // The arena is declared before the builder, checker and graph that use it, and so is destroyed
    // after them. The forms are made before it goes.
    Vexo::CStackManager arena;
    if (!FindSplitPositions(word, arena) || word.splitPositions.IsEmpty()) {
        return;
    }
    CPartGraphBuilder builder(word, arena);
    const TPartArcs firstArcs = builder.FindArcs(0);
    // Without a first part that stops short of the end, nothing can be joined. This also holds
    // when no arcs were found at all.
    if (std::ranges::all_of(firstArcs, [&](const auto* arc) { return arc->end == word.Length(); })) {
        return;
    }
    const CCompositePartRuleChecker checker(word, rules, arena);
    TPartGraph graph(arena, word.Length());
    builder.BuildGraph(firstArcs, checker, graph);
    // Arcs that already have rules aren't tested again; the others stay only if the checker can
    // mark some.
    graph.Prune([&](CCompositePartArc& arc) { return !arc.HasRules() && !checker.MarkApplicableRules(arc); });
    CollectResults(word, CCompositeGldMerger(word, graph, checker).Merge(), forms);
}

} // namespace

void CCompositeAnalyser::Analyse(TFormArray& forms) const
{
    const CMorphologicalLanguageModel& model = GetRequiredModel(word.GetLanguageData());
    const TPositionSet linkingPositions = FindLinkingLetterPositions(model, word.GetLowerCase());
    CApplicableRules rules(model);
    rules.CollectForWord(word.GetLowerCase(), linkingPositions);
    if (!rules.IsEmpty()) {
        CCompositeWord compositeWord{word, flags | word.GetFlags(), linkingPositions};
        AnalyseUnderRules(compositeWord, rules, forms);
    }
}

} // namespace Morphology
