#pragma once

#include "suggest/SuggestionCollector.h"

namespace Morphology {

/// Serves one request for spelling suggestions: the typical misprints of the language, then the words that
/// the best-first search finds. Requests share nothing but the language data.
class CSuggester {
public:
    CSuggester(const CLanguageData& data, TSuggestFlags flags, int maxCount);

    /// Best first. A time limit of 0 is none.
    Vexo::CArray<CSuggestion> Run(std::u16string_view text, uint32_t milliseconds);

private:
    /// Most requests fit in one block. Many smaller ones would make the heap shrink after every request, and
    /// the next one fault its pages in again.
    static constexpr int ArenaBlockSize = 2 * 1024 * 1024;

    const CLanguageData& data;
    const TSuggestFlags flags;
    const int maxCount;
    const CLinkingLetterMap links;
    Vexo::CStackManager arena{ArenaBlockSize};

    void CorrectMisprints(const CSuggestWord& word, CSuggestionCollector& collector) const;
};

} // namespace Morphology
