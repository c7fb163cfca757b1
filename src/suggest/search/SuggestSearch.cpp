#include "suggest/search/SuggestSearch.h"

#include "analysis/dictionary/DictionarySearch.h"

namespace Morphology {

namespace {

/// Once a split is found, reaching a state of so many parts ends the search for others.
constexpr int PartsThatEndSplitting = 3;

} // namespace

CSuggestSearch::CSuggestSearch(const CSuggestWord& word, const CLanguageData& data,
                               const CLinkingLetterMap& links, TSuggestFlags flags,
                               Vexo::CStackManager& arena, CSuggestionCollector& collector)
    : word(word),
      data(data),
      arena(arena),
      collector(collector),
      queue(arena, flags.Has(TSuggestFlag::UseProfile)),
      expander(word, data, links, flags, arena, queue)
{}

void CSuggestSearch::Search(uint32_t milliseconds)
{
    if (milliseconds != 0) {
        deadline = TClock::now() + std::chrono::milliseconds(milliseconds);
    }
    SearchDictionaries(data, TUserDictionaryUse::Search, [this](const CStemDictionary& dictionary) {
        if (!collector.IsFull()) {
            SearchTree(dictionary);
        }
        return collector.IsFull();
    });
}

void CSuggestSearch::SearchTree(const CStemDictionary& dictionary)
{
    CSuggestingState state;
    state.automaton = arena.New<CDictionaryAutomaton>(data, dictionary, arena);
    state.node = &state.automaton->GetRoot();
    queue.Push(state);
    while (queue.Take(collector.GetBestCost(), state)) {
        Visit(state);
        if (queue.IsStackEmpty() && ShouldStop()) {
            break;
        }
    }
}

void CSuggestSearch::Visit(const CSuggestingState& state)
{
    // States that share a part are queued before any of them ends a word and has the part judged.
    if (state.previousPart != nullptr && state.previousPart->IsRejected()) {
        return;
    }
    // Halfway through a replacement the word is not yet what the replacement spells.
    const bool endsSuggestion = state.position == word.Length() && state.replacementRest == 0 &&
                                state.automaton->IsWordEnd(*state.node);
    if (endsSuggestion && !collector.Offer(state)) {
        return;
    }
    if (state.partCount >= PartsThatEndSplitting && collector.HasSplitResult()) {
        expander.ForbidSplits();
    }
    expander.Expand(state);
}

bool CSuggestSearch::ShouldStop() const
{
    const int misprintPrice =
        data.GetFile().GetSuggestProfile().GetPenalty(TSuggestPenalty::MisprintCorrection);
    return collector.IsFull() || (collector.HasMisprints() && queue.GetNextHeapCost() > misprintPrice) ||
           (deadline && TClock::now() > *deadline);
}

} // namespace Morphology
