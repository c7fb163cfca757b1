#pragma once

#include "dictionary/IndexTree.h"
#include "search/EndingSet.h"
#include "search/WordView.h"

#include <array>
#include <vector>

namespace Morphology {

/// The keys of an ending tree, held in memory with one letter on each edge. Every word asks which endings it
/// ends with, and in the tree most of that search is spent reading suffix lists string by string; here a
/// letter of the word is one step. Made once when a language is opened, then immutable: any thread may use
/// it.
class CEndingTrie {
public:
    /// A trie of no keys, which `IsEmpty` tells: the tree is then searched itself.
    CEndingTrie() = default;
    /// Holds the keys of the tree. Stays empty when the trie would take more than `MaxNodeCount` nodes, the
    /// root among them, or the tree holds more than `MaxEntryCount` entries; when its root letters or its
    /// keys do not come in ascending order, or its root holds more than the empty key where a key may end; or
    /// when reading it raises the error of its file, so that the search of the tree meets that damage as it
    /// always did.
    explicit CEndingTrie(const CIndexTree& tree);

    /// The ten thousand reversed endings of Russian take some fifteen thousand nodes. Node numbers must fit
    /// in 15 bits.
    static constexpr int MaxNodeCount = INT16_MAX;
    /// Of all the keys together. The search takes the first entry of each key alone.
    static constexpr int64_t MaxEntryCount = 4 * int64_t{MaxNodeCount};

    bool IsEmpty() const { return nodes.size() <= 1; }

    /// Finds what `CDictionaryPrefixesFinder::FindPrefixEntries` finds in the tree when cut keys are
    /// rejected, in the same order. Not for an empty trie.
    void FindPrefixEntries(const CWordView& word, CEndingSet& endings) const;

private:
    class CWalk;

    /// The root comes first. The children of a node are chained in the order of their letters; 0 ends a
    /// chain, as the root is nobody's child.
    struct CNode {
        char16_t letter = 0;
        uint16_t firstChild = 0;
        uint16_t nextSibling : 15 = 0;
        uint16_t endsKey : 1 = 0;
        /// The first entry of the key that ends here, which is the id of an ending.
        uint16_t endingId = 0;
    };
    static_assert(sizeof(CNode) == 8);

    /// The key added last, and its nodes from the root on. A damaged tree can hold keys as long as a walk of
    /// it can make.
    struct CPath {
        size_t length = 0;
        TKeyBuffer letters;
        std::array<uint16_t, std::tuple_size_v<TKeyBuffer> + 1> nodes{};
    };

    std::vector<CNode> nodes;
    /// The letters that keys begin with, in order, and the node of each: every word looks its first letter
    /// up in the hints, and here when they miss, which a search is quicker at than a walk of the chain of
    /// the root's children.
    std::vector<char16_t> rootLetters;
    std::vector<uint16_t> rootChildren;
    static constexpr int RootHintCount = 128;
    /// The likely node of a root letter, by its low bits, which differ within most alphabets; 0 for none.
    std::array<uint16_t, RootHintCount> rootHints{};

    bool Add(std::u16string_view key, uint32_t entry, CPath& path);

    static bool IsMatchedExactly(const CWordView& word);
    /// The search of a word that must match exactly.
    void FollowLetters(std::u16string_view letters, CEndingSet& endings) const;
    /// Null when no key begins with that letter.
    const CNode* FindRootChild(char16_t letter) const;
    /// Null when the node has no child of that letter. The children come in the order of their letters.
    const CNode* FindChild(const CNode& node, char16_t letter) const;
};

} // namespace Morphology
