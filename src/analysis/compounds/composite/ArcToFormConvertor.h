#pragma once

#include "analysis/Results.h"
#include "analysis/compounds/composite/CompositePartArc.h"
#include "analysis/compounds/composite/CompositeWord.h"
#include "forms/InternalForm.h"
#include "vexo/containers/Map.h"

namespace Morphology {

/// Makes the forms of the arcs that an analysis has arrived at. A part's forms are made once, and shared by
/// all the compounds that have it. One thread uses it.
///
/// The readings of the parts multiply, so a long word of ambiguous parts may have billions. Of such a word
/// only the first few thousand are made.
class CArcToFormConvertor {
public:
    explicit CArcToFormConvertor(const CCompositeWord& word) : word(word) {}

    /// Appends the forms of a result; none if its values are all marked and the flags don't allow that.
    void Convert(const CCompositePartArc& arc, TFormArray& forms);

private:
    /// How many pairs of part forms are tried for one arc, and after how many no further result is begun.
    static constexpr int MaxPairsPerArc = 2048;
    static constexpr int MaxPairsPerWord = 32768;
    static constexpr int TypicalFormCount = 16;
    using TPartForms = Vexo::CFastArray<CInternalForm*, TypicalFormCount>;

    const CCompositeWord& word;
    Vexo::CMap<const CCompositePartArc*, TFormArray> formsOfParts;
    int pairCount = 0;

    void AddForms(const CCompositePartArc& arc, bool allowsMarked, TFormArray& forms);
    void AddDictionaryForms(const CCompositePartArc& arc, bool allowsMarked, TFormArray& forms) const;
    void AddCompoundForms(const CCompositePartArc& arc, bool allowsMarked, TFormArray& forms);
    TPartForms GetPartForms(const CCompositePartArc& part, CGrammarValueList sideValues);
};

} // namespace Morphology
