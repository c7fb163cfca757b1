#include "search/EndingTrie.h"

#include "dictionary/RecursiveDictionaryIterator.h"
#include "search/Kana.h"
#include "search/PrefixWalk.h"

#include <algorithm>

namespace Morphology {

/// Tries the letters as the walk of a tree does: first those that a key may begin with, in the filter's
/// order, then at each node the letters that may match there, in their order.
class CEndingTrie::CWalk {
public:
    CWalk(const CEndingTrie& trie, const CWordView& word, CEndingSet& endings)
        : trie(trie), nodes(trie.nodes), filter(word), endings(endings)
    {}

    void Run()
    {
        // Mostly no other letter can stand for the word's first, and the list of variants is not worth
        // making.
        if (const CDictionaryFilter::CLetterRange range = filter.GetMatchingRange(0);
            range.first > range.last) {
            // A zero would lead to the empty key, which no word begins with.
            if (range.letter != 0) {
                EnterRoot(range.letter);
            }
            return;
        }
        for (const char16_t letter : filter.GetLetterVariants()) {
            EnterRoot(letter);
        }
    }

private:
    const CEndingTrie& trie;
    const std::vector<CNode>& nodes;
    const CDictionaryFilter filter;
    CEndingSet& endings;

    void EnterRoot(char16_t letter)
    {
        if (const CNode* const node = trie.FindRootChild(letter); node != nullptr) {
            Enter(*node, {});
        }
    }

    /// Goes down without a call of its own for as long as one letter alone can match, which is most of the
    /// way in most words; only where several letters can does it try each child in turn.
    void Enter(const CNode& first, CMatchState state)
    {
        for (const CNode* node = &first; filter.MatchLetter(node->letter, state);) {
            if (node->endsKey != 0) {
                endings.Add({state.position, node->endingId, state.flags});
            }
            if (node->firstChild == 0) {
                return;
            }
            const CDictionaryFilter::CLetterRange range = filter.GetMatchingRange(state.position);
            if (range.first > range.last) {
                node = trie.FindChild(*node, range.letter);
                if (node == nullptr) {
                    return;
                }
                continue;
            }
            for (uint16_t index = node->firstChild; index != 0; index = nodes[index].nextSibling) {
                const CNode& child = nodes[index];
                if (range.Has(child.letter)) {
                    Enter(child, state);
                } else if (child.letter > range.Highest()) {
                    return;
                }
            }
            return;
        }
    }
};

namespace {

/// Whether the walk of the tree reaches every key that an enumeration of it yields: each root letter must
/// come once and in order, and the walk never visits what lies below the end of a key at the root.
bool IsWalkedWhole(const CIndexTree& tree)
{
    const std::u16string_view letters = tree.GetRootLetters();
    if (std::ranges::adjacent_find(letters, std::greater_equal<>()) != letters.end()) {
        return false;
    }
    if (letters.empty() || letters.front() != IndexTreeFormat::EndOfKey) {
        return true;
    }
    const TIndexTreeLink link = tree.GetRootLink(0);
    if (link.Kind() == TLinkKind::Node) {
        const CIndexTreeNode node = tree.GetNode(link);
        return node.Size() == 1 && node.EndsKey();
    }
    const CIndexTreeSuffixList list = tree.GetSuffixList(link);
    return list.Size() == 1 && list.EndsKey();
}

} // namespace

CEndingTrie::CEndingTrie(const CIndexTree& tree)
{
    // Only the pages that the nodes take are touched.
    nodes.reserve(static_cast<size_t>(std::min<int64_t>(tree.GetNodeLimit(), MaxNodeCount)));
    nodes.emplace_back();
    CPath path;
    // Reading a list of entries reads all of it, however long a damaged file makes it.
    int64_t entriesLeft = MaxEntryCount;
    bool isComplete = false;
    try {
        isComplete = IsWalkedWhole(tree) && ForEachKey(tree, [&](std::u16string_view key, CLeafList entries) {
                         entriesLeft -= entries.Size();
                         // The walk of a tree never finds the empty key.
                         return entriesLeft >= 0 && (key.empty() || Add(key, entries.First(), path));
                     });
    } catch (const Vexo::CCheckException&) {
        isComplete = false;
    }
    if (!isComplete) {
        nodes = {};
        return;
    }
    for (uint16_t index = nodes.front().firstChild; index != 0; index = nodes[index].nextSibling) {
        rootLetters.push_back(nodes[index].letter);
        rootChildren.push_back(index);
    }
    // Of two letters with one hint the earlier keeps it: accented letters, which are rare, come late.
    for (size_t index = 0; index < rootLetters.size(); index++) {
        if (uint16_t& hint = rootHints[rootLetters[index] % RootHintCount]; hint == 0) {
            hint = rootChildren[index];
        }
    }
}

/// False when the key does not follow the one before in ascending order, or the trie would grow too large.
bool CEndingTrie::Add(std::u16string_view key, uint32_t entry, CPath& path)
{
    const size_t end = std::min<size_t>(key.size(), path.length);
    size_t shared = 0;
    while (shared < end && path.letters[shared] == key[shared]) {
        shared++;
    }
    // In ascending order a key goes on past the end of the one before, or turns off it to a later letter, so
    // the children of each node come in the order of their letters.
    const bool isAscending =
        shared < key.size() && (shared == path.length || path.letters[shared] < key[shared]);
    if (!isAscending || nodes.size() + (key.size() - shared) > MaxNodeCount) {
        return false;
    }
    uint16_t sibling = shared < path.length ? path.nodes[shared + 1] : 0;
    uint16_t parent = path.nodes[shared];
    for (size_t depth = shared; depth < key.size(); depth++) {
        const auto index = static_cast<uint16_t>(nodes.size());
        nodes.push_back({.letter = key[depth]});
        if (sibling != 0) {
            nodes[sibling].nextSibling = index;
        } else {
            nodes[parent].firstChild = index;
        }
        path.letters[depth] = key[depth];
        path.nodes[depth + 1] = index;
        parent = index;
        sibling = 0;
    }
    path.length = key.size();
    CNode& last = nodes[parent];
    last.endsKey = 1;
    // Ending ids have 16 bits, as the search of the tree takes them.
    last.endingId = static_cast<uint16_t>(entry);
    return true;
}

void CEndingTrie::FindPrefixEntries(const CWordView& word, CEndingSet& endings) const
{
    Vexo::Assert(!IsEmpty());
    if (!IsSearchable(word)) {
        return;
    }
    endings.ResetToEmptyEnding();
    if (IsMatchedExactly(word)) {
        FollowLetters(word.lower, endings);
    } else {
        CWalk(*this, word, endings).Run();
    }
}

/// Where no letter can stand for another, the walk is a single path down the word's letters, and the endings
/// that it passes come in the order of their lengths, as the walk finds them too. The filter lets a letter of
/// katakana be matched by any letter of the dictionary, so a word with one takes the walk.
bool CEndingTrie::IsMatchedExactly(const CWordView& word)
{
    return word.flags.Has(TAnalysisFlag::ExactAccents) && word.flags.Has(TAnalysisFlag::ExactVowels) &&
           !word.flags.Has(TAnalysisFlag::ExpandCompoundLetters) &&
           std::ranges::none_of(word.lower, IsKatakana);
}

void CEndingTrie::FollowLetters(std::u16string_view letters, CEndingSet& endings) const
{
    const CNode* node = letters.empty() ? nullptr : FindRootChild(letters.front());
    for (int length = 1; node != nullptr; length++) {
        if (node->endsKey != 0) {
            endings.Add({length, node->endingId, {}});
        }
        node = length < static_cast<int>(letters.size()) ? FindChild(*node, letters[length]) : nullptr;
    }
}

const CEndingTrie::CNode* CEndingTrie::FindRootChild(char16_t letter) const
{
    // 0 means no hint: node 0 is the root, whose letter 0 would otherwise match a zero in the word.
    if (const uint16_t hint = rootHints[letter % RootHintCount]; hint != 0 && nodes[hint].letter == letter) {
        return &nodes[hint];
    }
    const auto found = std::ranges::lower_bound(rootLetters, letter);
    return found != rootLetters.end() && *found == letter ? &nodes[rootChildren[found - rootLetters.begin()]]
                                                          : nullptr;
}

const CEndingTrie::CNode* CEndingTrie::FindChild(const CNode& node, char16_t letter) const
{
    uint16_t index = node.firstChild;
    while (index != 0 && nodes[index].letter < letter) {
        index = nodes[index].nextSibling;
    }
    return index != 0 && nodes[index].letter == letter ? &nodes[index] : nullptr;
}

} // namespace Morphology
