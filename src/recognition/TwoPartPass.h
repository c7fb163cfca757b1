#pragma once

#include "recognition/SplitWord.h"
#include "recognition/patterns/BiNormalContextPattern.h"

namespace Morphology {

/// Reads the words of a template request as two words around a separator: as compounds of its first or its
/// second language, and as words that mix the two. The request has a language. Made on the stack.
class CTwoPartPass {
public:
    CTwoPartPass(const CMorphoNormalContextPattern& wholeWords, CRecognitionResults& results);

    void Run(CPatternMaskTable& masks);

private:
    const CMorphoNormalContextPattern& wholeWords;
    const CMorphoBiNormalContextPattern parts;
    CRecognitionResults& results;
    /// One, or two that differ.
    Vexo::CFastArray<const CLanguageData*, 2> languages;
    Vexo::CArray<TFormArray> formsOfParts;

    void MatchParts(CPatternMaskTable& masks);
    Vexo::CArray<CSplitWord> PairParts() const;
    Vexo::CTextBuffer GetSeparators(std::u16string_view alternatives) const;
    void AddCompounds(const CSplitWord& split, const CLanguageData& data);
    void AddMixedWords(CSplitWord split);
};

} // namespace Morphology
