#pragma once

#include "dictionary/IndexTree.h"
#include "search/DictionaryFilter.h"
#include "search/DictionaryPrefixesFinder.h"

namespace Morphology {

/// Walks a tree along a word and calls `action(key, leaf link, state)` for each key that matches a beginning
/// of the word, depth first. The empty key is never found. An object serves one search on one thread.
template<class TAction>
class CPrefixWalk {
public:
    CPrefixWalk(const CIndexTree& tree, const CWordView& word, TAction action, TCutKeys cutKeys)
        : tree(tree), filter(word), action(action), cutKeys(cutKeys)
    {}

    /// Returns whether the word ends before some key that matches it does.
    bool Run()
    {
        if (filter.GetWordLength() == 0) {
            const std::u16string_view rootLetters = tree.GetRootLetters();
            continues = !rootLetters.empty() && rootLetters.back() != IndexTreeFormat::EndOfKey;
        }
        for (const char16_t letter : filter.GetLetterVariants()) {
            if (const int index = tree.FindRootLetter(letter); index != Vexo::NotFound) {
                VisitEdge({{&letter, 1}, tree.GetRootLink(index)}, 0, {});
            }
        }
        return continues;
    }

private:
    static constexpr int TypicalSuffixLength = 40;
    /// The state before each letter of the last string tried, and after the last letter that matched.
    using TSuffixStates = Vexo::CFastArray<CMatchState, TypicalSuffixLength>;

    const CIndexTree& tree;
    const CDictionaryFilter filter;
    TAction action;
    const TCutKeys cutKeys;
    bool continues = false;
    TKeyBuffer key;

    bool IsAtEnd(const CMatchState& state) const { return state.position == filter.GetWordLength(); }

    bool Step(char16_t letter, CMatchState& state)
    {
        const bool wasAtEnd = IsAtEnd(state);
        const bool matches = filter.MatchLetter(letter, state);
        continues |= matches ? wasAtEnd : IsAtEnd(state);
        return matches;
    }

    void VisitEdge(const CIndexTreeEdge& edge, int length, CMatchState state)
    {
        for (const char16_t letter : edge.letters) {
            if (!Step(letter, state)) {
                return;
            }
            key[length++] = letter;
        }
        if (edge.link.IsLeaf()) {
            Report(edge.link, length, state);
            return;
        }
        // Skipped vowels use up none of the word, so its length does not bound the depth.
        tree.CheckDepth(length);
        if (edge.link.Kind() == TLinkKind::Node) {
            VisitNode(edge.link, length, state);
        } else {
            VisitSuffixList(edge.link, length, state);
        }
    }

    void VisitNode(TIndexTreeLink link, int length, CMatchState state)
    {
        const CIndexTreeNode node = tree.GetNode(link);
        int index = 0;
        if (node.EndsKey()) {
            Report(node.GetEdge(index++).link, length, state);
        }
        continues |= IsAtEnd(state) && index < node.Size();
        const CDictionaryFilter::CLetterRange range = filter.GetMatchingRange(state.position);
        index = std::max(index, node.LowerBound(range.Lowest()));
        for (; index < node.Size() && node.GetFirstLetter(index) <= range.Highest(); index++) {
            if (range.Has(node.GetFirstLetter(index))) {
                VisitEdge(node.GetEdge(index), length, state);
            }
        }
    }

    void VisitSuffixList(TIndexTreeLink link, int start, CMatchState listState)
    {
        // Where the word ends every string is of interest, matching or not.
        const CDictionaryFilter::CLetterRange range =
            IsAtEnd(listState) ? CDictionaryFilter::AnyLetter : filter.GetMatchingRange(listState.position);
        TSuffixStates states;
        states.Add(listState);
        for (const CIndexTreeSuffix& suffix : tree.GetSuffixList(link)) {
            if (suffix.sharedLength == 0 && !suffix.newLetters.empty()) {
                if (suffix.newLetters.front() > range.Highest()) {
                    return;
                }
                if (!range.Has(suffix.newLetters.front())) {
                    states.SetSize(1);
                    continue;
                }
            }
            // A string that shares more has the letter at which the one before was given up.
            if (suffix.sharedLength < states.Size()) {
                VisitSuffix(suffix, start, states);
            }
        }
    }

    void VisitSuffix(const CIndexTreeSuffix& suffix, int start, TSuffixStates& states)
    {
        states.SetSize(suffix.sharedLength + 1);
        CMatchState state = states.Last();
        for (const char16_t letter : suffix.newLetters) {
            key[start + states.Size() - 1] = letter;
            if (!Step(letter, state)) {
                break;
            }
            states.Add(state);
        }
        if (states.Size() > suffix.Length()) {
            Report(suffix.link, start + suffix.Length(), state);
        } else if (cutKeys == TCutKeys::Accept && IsAtEnd(state)) {
            suffix.WriteOver(key.data() + start);
            Report(suffix.link, start + suffix.Length(), state);
        }
    }

    void Report(TIndexTreeLink leaf, int length, const CMatchState& state)
    {
        action(std::u16string_view(key.data(), length), leaf, state);
    }
};

/// Where no vowel can be skipped no key matches the empty word, and the filter must not be asked about it.
inline bool IsSearchable(const CWordView& word)
{
    return word.Length() > 0 || !word.flags.Has(TAnalysisFlag::ExactVowels);
}

/// Runs a `CPrefixWalk`, unless there is nothing to search for.
template<class TAction>
bool WalkPrefixes(const CIndexTree& tree, const CWordView& word, TAction action,
                  TCutKeys cutKeys = TCutKeys::Reject)
{
    return IsSearchable(word) && CPrefixWalk<TAction>(tree, word, action, cutKeys).Run();
}

} // namespace Morphology
