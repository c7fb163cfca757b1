/*
 * Analyses several beginnings of one text in a single pass, so that the arcs they share are built
 * once. Run prepares the text and turns the usable lengths into the requested ends of a composite
 * word, to which Analyse adds the linking and split positions. Arcs from position 0 serve both as
 * simple words and as first parts of compounds. DistributeResults finally groups the finished arcs
 * by their end and makes the forms and counts.
 */
#include "analysis/compounds/AnalysePrefixesProcessor.h"

#include "analysis/CaseFilter.h"
#include "analysis/compounds/composite/ArcToFormConvertor.h"
#include "analysis/compounds/composite/CompositeGldMerger.h"
#include "analysis/compounds/composite/PartGraphBuilder.h"

namespace Morphology {

namespace {

/// As much of the text as the lengths ask about.
CPreparedWord PrepareText(const CLanguageData& data, std::u16string_view text, TAnalysisFlags flags,
                          std::span<const int> lengths)
{
    int longest = 0;
    for (const int length : lengths) {
        // A length above the maximum is skipped, not clamped: for 2, 5 and MaxWordLength + 1 the
        // text is cut to 5.
        if (length <= MaxWordLength) {
            longest = std::max(longest, length);
        }
    }
    // Korean syllables fall into several letters each.
    const CPreparedWord word(text.substr(0, longest), data, flags);
    // Preparing may lengthen the text, so the cut above doesn't bound the result, and it is cut
    // again.
    return word.GetPart(0, std::min(word.Length(), MaxWordLength), word.GetFlags());
}

bool MayHaveCompounds(const CCompositeWord& word)
{
    return !word.flags.Has(TAnalysisFlag::NoCompounds) && word.Length() > 1 && word.FindModel() != nullptr &&
           word.FindModel()->GetCompositeRuleCount() > 0;
}

bool MayBeginCompound(const CCompositePartArc& arc, int wordLength)
{
    const bool lacksLetter =
        arc.stem != nullptr && arc.stem->attributes.needsLinkingLetter && arc.trailingLetter == 0;
    // An arc that reaches the end of the text leaves no room for a second part.
    return arc.end != wordLength && !lacksLetter;
}

/// Leaves the arcs that fit a rule and lead to a requested end.
void PruneGraph(const CCompositeWord& word, const CCompositePartRuleChecker& checker, TPartGraph& graph)
{
    // Going from the last position down settles whether a position is useful before its incoming
    // arcs are tested. With requested ends 3 and 7, keeping an arc 4-7 makes 4 useful, so arcs
    // ending at 4 may stay, while those ending at 5 go unless a kept arc begins there.
    TPositionSet useful = word.requestedEnds;
    for (int position = word.Length(); position > 0; position--) {
        graph.RemoveInArcsIf(position, [&](CCompositePartArc& arc) {
            return !useful.Has(position) || (!arc.HasRules() && !checker.MarkApplicableRules(arc));
        });
        for (const CCompositePartArc* const arc : graph.GetInArcs(position)) {
            useful.Set(arc->begin);
        }
    }
}

TPartArcs FindCompounds(const CCompositeWord& word, const TPartArcs& simpleWords, CPartGraphBuilder& builder,
                        Vexo::CStackManager& arena)
{
    // The model needs no null test here: split positions are looked for only after
    // MayHaveCompounds has seen a model.
    CApplicableRules rules(*word.FindModel());
    rules.CollectForWord(word.word.GetLowerCase(), word.linkingPositions);
    if (rules.IsEmpty()) {
        return {};
    }
    TPartArcs firstArcs;
    for (CCompositePartArc* const arc : simpleWords) {
        if (MayBeginCompound(*arc, word.Length())) {
            firstArcs.Add(arc);
        }
    }
    const CCompositePartRuleChecker checker(word, rules, arena);
    TPartGraph graph(arena, word.Length());
    builder.BuildGraph(firstArcs, checker, graph);
    PruneGraph(word, checker, graph);
    return CCompositeGldMerger(word, graph, checker).Merge();
}

/// Takes the arcs length by length, so that a form is counted where its arc ends, whatever its own length.
void DistributeResults(const CCompositeWord& word, const TPartArcs& results, std::span<const int> lengths,
                       TFormArray& forms, Vexo::CArray<int>& counts)
{
    CArcToFormConvertor convertor(word);
    const CCaseFilter caseFilter(word.word);
    for (const int length : word.requestedEnds) {
        const int firstIndex = forms.Size();
        for (const CCompositePartArc* const arc : results) {
            // An arc with a trailing linking letter is only a part of a compound, not a result.
            if (arc->end == length && arc->trailingLetter == 0) {
                convertor.Convert(*arc, forms);
            }
        }
        // Filtering starts at firstIndex, so the forms already counted for shorter lengths stay as
        // they are.
        caseFilter.Filter(forms, firstIndex);
        // A repeated length is counted at its first place: for 3, 3, 5 the entries 0 and 2 are
        // written.
        counts[static_cast<int>(std::ranges::find(lengths, length) - lengths.begin())] =
            forms.Size() - firstIndex;
    }
}

void Analyse(CCompositeWord& word, std::span<const int> lengths, TFormArray& forms, Vexo::CArray<int>& counts)
{
    Vexo::CStackManager arena;
    if (const CMorphologicalLanguageModel* const model = word.FindModel()) {
        word.linkingPositions = FindLinkingLetterPositions(*model, word.word.GetLowerCase());
    }
    // When the split search fails, even the simple words are given up.
    if (MayHaveCompounds(word) && !FindSplitPositions(word, arena)) {
        return;
    }
    CPartGraphBuilder builder(word, arena);
    const TPartArcs simpleWords = builder.FindArcs(0);
    TPartArcs results;
    // The flag only keeps simple words out of the results; they can still begin compounds.
    if (!word.flags.Has(TAnalysisFlag::NoDictionaryForms)) {
        results = simpleWords;
    }
    if (!word.splitPositions.IsEmpty()) {
        results.AddAll(FindCompounds(word, simpleWords, builder, arena));
    }
    DistributeResults(word, results, lengths, forms, counts);
}

} // namespace

void CAnalysePrefixesProcessor::Run(std::u16string_view text, std::span<const int> lengths, TFormArray& forms,
                                    Vexo::CArray<int>& counts) const
{
    Vexo::Assert(std::ranges::is_sorted(lengths));
    const CPreparedWord word = PrepareText(data, text, flags, lengths);
    CCompositeWord compositeWord{.word = word, .flags = word.GetFlags(), .isPrefixMode = true};
    for (const int length : lengths) {
        if (length >= 1 && length <= word.Length()) {
            compositeWord.requestedEnds.Set(length);
        }
    }
    // Counted aside, since the caller may pass one array for the lengths and the counts.
    Vexo::CArray<int> foundCounts;
    foundCounts.SetSize(static_cast<int>(lengths.size()));
    // The forms are cleared even when no length is usable, so old results never remain.
    forms.DeleteAll();
    if (!compositeWord.requestedEnds.IsEmpty()) {
        Analyse(compositeWord, lengths, forms, foundCounts);
    }
    counts = std::move(foundCounts);
}

} // namespace Morphology
