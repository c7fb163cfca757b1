#pragma once

#include "dictionary/IndexTree.h"
#include "search/DictionaryFilter.h"
#include "search/DictionaryPrefixesFinder.h"

namespace Morphology {

/// Whether a walk tells if the word ends before some key that matches it does. Keeping track of it costs a
/// test at most letters, and few callers ask.
enum class TWordEndInKey { Ignore, Tell };

/// Walks a tree along a word and calls `action(key, leaf link, state)` for each key that matches a beginning
/// of the word, depth first. The empty key is never found. An object serves one search on one thread. It
/// enters a node at most once in a sound tree, so entering more nodes than the tree can hold raises the error
/// of its file.
template<class TAction, TWordEndInKey WordEndInKey>
class CPrefixWalk {
public:
    CPrefixWalk(const CIndexTree& tree, const CWordView& word, const TAction& action, TCutKeys cutKeys)
        : tree(tree), filter(word), action(action), cutKeys(cutKeys), nodesLeft(tree.GetNodeLimit())
    {}

    /// Returns whether the word ends before some key that matches it does, if asked to tell; else false.
    bool Run()
    {
        const std::u16string_view rootLetters = tree.GetRootLetters();
        if (filter.GetWordLength() == 0) {
            NoteContinues(!rootLetters.empty() && rootLetters.back() != IndexTreeFormat::EndOfKey);
        }
        const TRange range = filter.GetMatchingRange(0);
        if (!rootLetters.empty() && rootLetters.back() < range.first &&
            range.letter != IndexTreeFormat::EndOfKey) {
            VisitRoot(range.letter);
            return continues;
        }
        for (const char16_t letter : filter.GetLetterVariants()) {
            VisitRoot(letter);
        }
        return continues;
    }

private:
    using TRange = CDictionaryFilter::CLetterRange;

    /// A place in the strings of a suffix list, reached over letters that matched.
    struct CSuffixPlace {
        CMatchState state;
        /// The letters that are worth trying here.
        TRange range;
        /// No later string can match by turning off before this place.
        bool isOnlyWay;
    };

    static constexpr int TypicalSuffixLength = 40;
    /// The place before each letter of the last string tried, and after the last letter that matched.
    using TSuffixPlaces = Vexo::CFastArray<CSuffixPlace, TypicalSuffixLength>;

    const CIndexTree& tree;
    const CDictionaryFilter filter;
    const TAction& action;
    const TCutKeys cutKeys;
    bool continues = false;
    TKeyBuffer key;
    int64_t nodesLeft;

    bool IsAtEnd(const CMatchState& state) const { return state.position == filter.GetWordLength(); }

    void NoteContinues(bool isAtEndInKey)
    {
        if constexpr (WordEndInKey == TWordEndInKey::Tell) {
            continues |= isAtEndInKey;
        }
    }

    bool Step(char16_t letter, CMatchState& state)
    {
        const bool wasAtEnd = IsAtEnd(state);
        const bool matches = filter.MatchLetter(letter, state);
        NoteContinues(matches ? wasAtEnd : IsAtEnd(state));
        return matches;
    }

    void VisitRoot(char16_t letter)
    {
        if (const int index = tree.FindRootLetter(letter); index != Vexo::NotFound) {
            VisitEdge({{&letter, 1}, tree.GetRootLink(index)}, 0, {});
        }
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
        tree.Check(--nodesLeft >= 0);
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
        if (index == node.Size()) {
            return;
        }
        NoteContinues(IsAtEnd(state));
        const TRange range = filter.GetMatchingRange(state.position);
        for (index = std::max(index, node.LowerBound(range.Lowest())); index < node.Size(); index++) {
            const char16_t letter = node.GetFirstLetter(index);
            if (range.Has(letter)) {
                VisitEdge(node.GetEdge(index), length, state);
            } else if (letter > range.Highest() || node.GetFirstLetter(node.Size() - 1) < range.first) {
                return;
            } else if (letter < range.first) {
                index = std::max(index, node.LowerBound(range.first) - 1);
            }
        }
    }

    void AddPlace(TSuffixPlaces& places, const CMatchState& state, bool isOnlyWay) const
    {
        const bool takesAnyKey = cutKeys == TCutKeys::Accept && IsAtEnd(state);
        CSuffixPlace& place = places.Append();
        place.state = state;
        place.range = takesAnyKey ? CDictionaryFilter::AnyLetter : filter.GetMatchingRange(state.position);
        place.isOnlyWay = isOnlyWay;
    }

    /// Where the strings that follow the last one tried begin to be worth reading: from the first that turns
    /// off from it at a place that was reached, with a letter that the place may take.
    struct CWantedTurn {
        int depth;
        char16_t letter;
    };

    /// Where the word ends every string is of interest, matching or not.
    CWantedTurn GetFirstWantedTurn(const TSuffixPlaces& places) const
    {
        const CSuffixPlace& last = places.Last();
        return {places.Size() - 1, IsAtEnd(last.state) ? char16_t{0} : last.range.Lowest()};
    }

    void VisitSuffixList(TIndexTreeLink link, int start, CMatchState listState)
    {
        TSuffixPlaces places;
        AddPlace(places, listState, true);
        CWantedTurn wanted = GetFirstWantedTurn(places);
        const CIndexTreeSuffixList list = tree.GetSuffixList(link);
        for (auto string = list.begin(); string.SkipToTurn(wanted.depth, wanted.letter); ++string) {
            const auto [sharedLength, newLetters, leaf] = *string;
            places.SetSize(sharedLength + 1);
            const CSuffixPlace& place = places.Last();
            const char16_t letter = newLetters.empty() ? UINT16_MAX : newLetters.front();
            if (newLetters.empty() || place.range.Has(letter)) {
                VisitSuffix(newLetters, leaf, start, places);
                wanted = GetFirstWantedTurn(places);
                continue;
            }
            NoteContinues(IsAtEnd(place.state));
            if (place.isOnlyWay && letter > place.range.Highest()) {
                return;
            }
            wanted = {sharedLength, place.range.GetNextAfter(letter)};
        }
    }

    /// Goes on from the last place. Not inlined, so that the scan keeps its registers.
    [[gnu::noinline]] void VisitSuffix(std::u16string_view letters, TIndexTreeLink leaf, int start,
                                       TSuffixPlaces& places)
    {
        int length = start + places.Size() - 1;
        CMatchState state = places.Last().state;
        for (; !letters.empty() && Step(letters.front(), state); letters.remove_prefix(1)) {
            const CSuffixPlace& before = places.Last();
            AddPlace(places, state, before.isOnlyWay && letters.front() >= before.range.Highest());
            key[length++] = letters.front();
        }
        if (letters.empty()) {
            Report(leaf, length, state);
        } else if (cutKeys == TCutKeys::Accept && IsAtEnd(state)) {
            std::copy(letters.begin(), letters.end(), key.data() + length);
            Report(leaf, length + static_cast<int>(letters.size()), state);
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

/// Runs a `CPrefixWalk`, unless there is nothing to search for, and returns what its `Run` does.
template<TWordEndInKey WordEndInKey = TWordEndInKey::Ignore, class TAction>
bool WalkPrefixes(const CIndexTree& tree, const CWordView& word, const TAction& action,
                  TCutKeys cutKeys = TCutKeys::Reject)
{
    return IsSearchable(word) && CPrefixWalk<TAction, WordEndInKey>(tree, word, action, cutKeys).Run();
}

} // namespace Morphology
