#pragma once

#include "suggest/SuggestionCollector.h"
#include "suggest/search/StateExpander.h"

#include <chrono>

namespace Morphology {

/// Searches the dictionaries of a language for words that are a few edits away from one word, and decides
/// when to stop. It belongs to one request.
class CSuggestSearch {
public:
    CSuggestSearch(const CSuggestWord& word, const CLanguageData& data, const CLinkingLetterMap& links,
                   TSuggestFlags flags, Vexo::CStackManager& arena, CSuggestionCollector& collector);

    /// A time limit of 0 is none. The limit is soft: a depth-first descent is never cut short.
    void Search(uint32_t milliseconds);

private:
    using TClock = std::chrono::steady_clock;

    const CSuggestWord& word;
    const CLanguageData& data;
    Vexo::CStackManager& arena;
    CSuggestionCollector& collector;
    /// One for all dictionaries: what a search that was stopped leaves here may be taken up by the next.
    CSuggestQueue queue;
    CStateExpander expander;
    std::optional<TClock::time_point> deadline;

    void SearchTree(const CStemDictionary& dictionary);
    void Visit(const CSuggestingState& state);
    bool ShouldStop() const;
};

} // namespace Morphology
