#pragma once

#include "recognition/RecognitionResults.h"

namespace Morphology {

/// Words of a request that fall into the same two parts at a separator. It borrows the forms of the parts.
struct CSplitWord {
    Vexo::CFastArray<int, 1> wordIndexes;
    /// The length of the left part.
    int position = 0;
    /// The letters that may stand between the parts.
    Vexo::CTextBuffer separators;
    std::span<const Vexo::CPtr<IForm>> leftForms;
    std::span<const Vexo::CPtr<IForm>> rightForms;

    /// Adds the result for each of the words that can be read as the spelling. Tells whether any can.
    bool AddIfMatches(const CRecognitionResult& result, std::u16string_view spelling,
                      CRecognitionResults& results) const;
    /// Adds the pairs of forms that no language's own rules could join, since they belong to no one language
    /// with a model. Tells whether there was any result.
    bool AddMixedWords(CRecognitionResults& results) const;
};

} // namespace Morphology
