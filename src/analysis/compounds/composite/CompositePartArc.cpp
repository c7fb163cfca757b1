/*
 * Copies the grammar values of one part into the arena and sums up their marks, so that later
 * tests can often do without the single values.
 */
#include "analysis/compounds/composite/CompositePartArc.h"

#include "model/LanguageModel.h"

namespace Morphology {

CCompositeCandidateList CCompositeCandidateList::Make(const CMorphologicalLanguageModel& model,
                                                      std::span<const CPackedGrammarValue> values,
                                                      Vexo::CStackManager& arena)
{
    // The start value keeps an empty list from counting as all marked; a single value without
    // marks clears it for good.
    CCompositeCandidateList list{.values = arena.CopyArray(values), .areAllMarked = !values.empty()};
    for (const CPackedGrammarValue value : values) {
        const TGrammarMarks marks = model.MakeGrammarValue(value).GetMarks();
        list.marks |= marks;
        list.areAllMarked &= !marks.IsEmpty();
    }
    return list;
}

} // namespace Morphology
