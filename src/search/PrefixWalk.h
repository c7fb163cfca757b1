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
        const std::u16string_view rootLetters = tree.GetRootLetters();
        if (filter.GetWordLength() == 0) {
            continues = !rootLetters.empty() && rootLetters.back() != IndexTreeFormat::EndOfKey;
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
        continues |= IsAtEnd(state);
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

    CSuffixPlace MakePlace(const CMatchState& state, bool isOnlyWay) const
    {
        const bool takesAnyKey = cutKeys == TCutKeys::Accept && IsAtEnd(state);
        return {state, takesAnyKey ? CDictionaryFilter::AnyLetter : filter.GetMatchingRange(state.position),
                isOnlyWay};
    }

    void VisitSuffixList(TIndexTreeLink link, int start, CMatchState listState)
    {
        TSuffixPlaces places;
        places.Add(MakePlace(listState, true));
        int depth = 0;
        for (const CIndexTreeSuffix& suffix : tree.GetSuffixList(link)) {
            // A string that shares more has the letter at which the one before was given up.
            if (suffix.sharedLength > depth) [[likely]] {
                continue;
            }
            depth = suffix.sharedLength;
            const CSuffixPlace& place = places[depth];
            if (suffix.newLetters.empty() || place.range.Has(suffix.newLetters.front())) {
                places.SetSize(depth + 1);
 depth = VisitSuffix(suffix.newLetters, suffix.link, start, places);
                continue;
            }
            continues |= IsAtEnd(place.state);
            if (place.isOnlyWay && suffix.newLetters.front() > place.range.Highest()) {
                return;
            }
        }
    }

    /// Goes on from the last place, and answers how many letters of the string match. Not inlined, so that the
    /// scan keeps its registers.
    [[gnu::noinline]] int VisitSuffix(std::u16string_view letters, TIndexTreeLink leaf, int start, TSuffixPlaces& places)
    {
        int length = start + places.Size() - 1;
        CMatchState state = places.Last().state;
        for (; !letters.empty() && Step(letters.front(), state); letters.remove_prefix(1)) {
            const CSuffixPlace& before = places.Last();
            places.Add(MakePlace(state, before.isOnlyWay && letters.front() >= before.range.Highest()));
            key[length++] = letters.front();
        }
        if (letters.empty()) {
            Report(leaf, length, state);
        } else if (cutKeys == TCutKeys::Accept && IsAtEnd(state)) {
            std::copy(letters.begin(), letters.end(), key.data() + length);
            Report(leaf, length + static_cast<int>(letters.size()), state);
        }
        return length - start;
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
