#pragma once

#include "analysis/compounds/ApplicableRules.h"

namespace Morphology {

/// A word under compound analysis, with the places where its parts may meet and end. It belongs to one call.
/// The word has at most `MaxWordLength` letters, and outlives it.
struct CCompositeWord {
    const CPreparedWord& word;
    TAnalysisFlags flags;
    /// The positions before linking letters.
    TPositionSet linkingPositions{};
    /// The inner positions where a part may begin.
    TPositionSet splitPositions{};
    /// Where results may end when the beginnings of the word are wanted; else empty.
    TPositionSet requestedEnds{};
    bool isPrefixMode = false;

    int Length() const { return word.Length(); }
    const CLanguageData& GetLanguageData() const { return word.GetLanguageData(); }
    /// Null only in prefix mode.
    const CMorphologicalLanguageModel* FindModel() const { return GetLanguageData().GetLanguageModel(); }

    /// The letter after the position if it is a linking letter, else 0. The position may be outside the word.
    char16_t GetLinkingLetter(int position) const
    {
        return linkingPositions.Has(position) ? word.GetLowerCase()[position] : 0;
    }
};

} // namespace Morphology
