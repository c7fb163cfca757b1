#pragma once

#include "vexo/containers/Array.h"

#include <string_view>

namespace Morphology {

/// A plain trie of the keys below one root letter, in which each node is given its smallest encoding before
/// `CIndexTreeWriter` writes it. One thread uses it.
class CIntermediateIndexTree {
public:
    enum class TNodeKind : uint8_t { LeafList, SingleLetters, LetterPairs, SuffixList };

    /// Has entries or children, never both: a key that others continue ends in a first child without a
    /// letter.
    struct CNode {
        char16_t letter = 0;
        TNodeKind kind = TNodeKind::LeafList;
        /// If its parent has letter pairs, this node is not written: its edges are joined to its own letter.
        bool foldsIntoPairs = false;
        int firstEntry = 0;
        int entryCount = 0;
        /// The keys and the letters below this node.
        int suffixCount = 0;
        int letterCount = 0;
        /// The bytes of this node and all below it, as the choice of kinds reckons them.
        int64_t size = 0;
        Vexo::CArray<CNode> children;

        bool IsLeaf() const { return children.IsEmpty(); }
    };

    bool IsEmpty() const { return entries.IsEmpty(); }
    /// The words must ascend.
    void AddWord(std::u16string_view word, uint32_t entry);
    /// Chooses the kinds and returns the root, which is never a leaf.
    const CNode& Finish();
    std::span<const uint32_t> GetEntries(const CNode& leaf) const;
    void Reset();

private:
    CNode root;
    /// The words ascend, so the entries of each are a run.
    Vexo::CArray<uint32_t> entries;

    static void ChooseNodeKinds(CNode& node);
};

} // namespace Morphology
