/*
 * Finds the compounds that spell a word, or the ways to cut it in two at a linking letter, by
 * filling a CCompoundFormGraph and merging it. Analyse uses known forms only and, when one success
 * is enough, tries the stretches between linking letters before the full search. GetSplits also
 * admits unknown text as a part, hides it from the caller as null, and drops results that would
 * look alike. Both give up early when the word cannot have parts.
 */
#include "analysis/compounds/CompoundFormMorphoAnalyser.h"

#include "analysis/compounds/CompoundFormGraph.h"
#include "forms/FormServices.h"
#include "forms/compounds/CompositePartFormWrapper.h"

#include <algorithm>

namespace Morphology {

namespace {

/// The known words between the linking letters, for as long as they follow one another.
void AddSegments(CCompoundFormGraph& graph, int wordLength)
{
    // With linking letters at 4 and 8 in a word of 12, the stretches are 0 to 4, 5 to 8 and 9 to
    // 12. If the second yields no part, position 9 is not reached and the loop ends.
    for (int begin = 0; begin < wordLength && graph.IsReached(begin);) {
        const int next = graph.GetLinkingPositions().FindNextElement(begin);
        const int end = next != Vexo::NotFound ? next : wordLength;
        graph.AddSegment(begin, end, TUnknownText::Skip);
        begin = end + 1;
    }
}

void HideFakeForm(Vexo::CPtr<IForm>& form)
{
    if (CInternalForm::Of(form.Get()).GetFormType() == TFormType::Fake) {
        form = nullptr;
    }
}

// Joining wraps a part, so the wrapper's address says nothing; the form inside identifies the
// part.
const CInternalForm& GetInnermostForm(const IForm& form)
{
    const auto* const wrapper = dynamic_cast<const CCompositePartFormWrapper*>(&form);
    return wrapper != nullptr ? wrapper->GetInnermostForm() : static_cast<const CInternalForm&>(form);
}

/// Whether a host can tell the two apart: each rule wraps a part anew, even when it keeps the same variants.
bool ShowSamePart(const Vexo::CPtr<IForm>& first, const Vexo::CPtr<IForm>& second)
{
    // This also makes two hidden texts equal, since both are null by then.
    if (first == second) {
        return true;
    }
    if (!first || !second || &GetInnermostForm(*first) != &GetInnermostForm(*second)) {
        return false;
    }
    const auto isSame = [](const CFormVariant& one, const CFormVariant& other) {
        return one.value == other.value && one.flags == other.flags;
    };
    return std::ranges::equal(static_cast<const CInternalForm&>(*first).GetVariants(),
                              static_cast<const CInternalForm&>(*second).GetVariants(), isSame);
}

bool ShowSameSplit(const CFormPart& first, const CFormPart& second)
{
    return first.head == second.head && first.linkingLetter == second.linkingLetter &&
           ShowSamePart(first.left, second.left) && ShowSamePart(first.right, second.right);
}

} // namespace

CInternalFormArray CCompoundFormMorphoAnalyser::Analyse(std::span<const CGrammarValue> requiredValues) const
{
    if (!MayHaveParts()) {
        return {};
    }
    CCompoundFormGraph graph(word, requiredValues);
    if (!graph.HasRules()) {
        return {};
    }
    if (word.GetFlags().Has(TAnalysisFlag::StopAtFirstSuccess)) {
        // The linking letters often show the parts, which spares the search at every letter.
        AddSegments(graph, word.Length());
        graph.Prune();
        if (CInternalFormArray compounds = graph.Merge(TMergeKind::Tentative); !compounds.IsEmpty()) {
            return compounds;
        }
        // The arcs from the segments stay in the graph, and AddPartsAt leaves out the stretches
        // they cover. There is no second pruning, because a merge has already run.
        graph.AddAllParts();
    } else {
        graph.AddAllParts();
        graph.Prune();
    }
    return graph.Merge(TMergeKind::Final);
}

void CCompoundFormMorphoAnalyser::GetSplits(Vexo::CArray<CFormPart>& parts) const
{
    parts.DeleteAll();
    if (!MayHaveParts()) {
        return;
    }
    CCompoundFormGraph graph(word, {});
    for (const int position : graph.GetLinkingPositions()) {
        // Every left stretch starts at 0 and every right one ends with the word, so each join
        // covers the word and has exactly two parts.
        graph.AddSegment(0, position, TUnknownText::Keep);
        if (graph.IsReached(position + 1)) {
            graph.AddSegment(position + 1, word.Length(), TUnknownText::Keep);
        }
    }
    graph.Prune();
    for (const auto& compound : graph.Merge(TMergeKind::Final)) {
        CFormPart part;
        // The texts are hidden before the comparison, so that splits are compared as the caller
        // will see them.
        compound->GetFormPart(part);
        HideFakeForm(part.left);
        HideFakeForm(part.right);
        const auto isSame = [&](const CFormPart& earlier) { return ShowSameSplit(earlier, part); };
        if (std::ranges::none_of(parts, isSame)) {
            parts.Add(std::move(part));
        }
    }
}

bool CCompoundFormMorphoAnalyser::MayHaveParts() const
{
    // The graph requires a language model, so this test must come before one is built.
    return word.Length() > 1 && word.IsAnalysable() && word.GetLanguageData().GetLanguageModel() != nullptr;
}

CInternalFormArray FindCompoundsOfWord(const CLanguageData& data, TAnalysisFlags flags,
                                       std::u16string_view word,
                                       std::span<const CGrammarValue> requiredValues)
{
    // The analyser and its graph keep only references to the prepared word, so it has to live
    // until Analyse returns.
    const CPreparedWord prepared(word, data, flags);
    return CCompoundFormMorphoAnalyser(prepared).Analyse(requiredValues);
}

} // namespace Morphology
