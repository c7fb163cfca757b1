#pragma once

#include "dictionary/WordFormAttributes.h"
#include "recognition/matchers/PatternLetterMasks.h"

namespace Morphology {

struct CWordFormMatch {
    /// In lower case.
    Vexo::CTextBuffer text;
    /// In the pattern.
    int wordIndex = 0;
    CWordFormAttributes attributes;
};

/// Finds the words of a block in the word-form index of a language, which must have one. Made on the stack.
class CWordFormsTemplateMatcher {
public:
    CWordFormsTemplateMatcher(const CLanguageData& data, CPatternMaskTable& masks) : data(data), masks(masks)
    {}

    /// A match has a letter for every position but those of vowel marks, even for the optional ones. It still
    /// has to pass `MatchSpelling`.
    Vexo::CArray<CWordFormMatch> Match(const CWordBlock& block) const;

private:
    const CLanguageData& data;
    CPatternMaskTable& masks;
};

} // namespace Morphology
