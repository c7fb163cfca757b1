#pragma once

#include "dictionary/IndexTree.h"
#include "vexo/StackManager.h"

#include <span>

namespace Vexo {
class CTextStream;
}

namespace Morphology {

class CMachineLetterSet;

/// A run of neighbouring edges of a node, each read as far as its letter `keyIndex`.
struct CIndexTreeCursor {
    const CIndexTree* tree;
    TIndexTreeLink node;
    int firstEdge;
    int endEdge;
    int keyIndex;

    /// Calls `action(link)` for each edge of the run that has been read whole. Such an edge leads to a leaf.
    template<class TAction>
    void ForEachEnd(TAction action) const
    {
        const CIndexTreeNode edges = tree->GetNode(node);
        // The edge without letters comes first.
        const int end = keyIndex == 0 ? std::min(endEdge, 1) : endEdge;
        for (int i = firstEdge; i < end; i++) {
            if (const CIndexTreeEdge edge = edges.GetEdge(i); std::ssize(edge.letters) == keyIndex) {
                action(edge.link);
            }
        }
    }
};

/// The place before the first letter of the strings of a suffix list.
struct CSuffixListCursor {
    const CIndexTree* tree;
    TIndexTreeLink list;
};

/// A place inside one string of a suffix list.
struct CSuffixCursor {
    const CIndexTree* tree;
    TIndexTreeLink leaf;
    /// How many letters of the string have been read.
    int readCount;
    /// The letters that are yet to be read.
    std::u16string_view rest;
};

/// All the places in some index trees to which a sequence of letter sets leads. A set and its arrays live in
/// an arena and go with it, so they belong to the thread that uses the arena. The trees must outlive it.
class CIndexTreeCursors {
public:
    explicit CIndexTreeCursors(Vexo::CStackManager& arena) : arena(&arena) {}

    /// A set that stands before the first letter of each tree.
    static CIndexTreeCursors& Create(Vexo::CStackManager& arena, std::span<const CIndexTree* const> trees);
    /// An equal set that does not see what is merged into this one, nor the other way round.
    CIndexTreeCursors& Copy() const { return *arena->New<CIndexTreeCursors>(*this); }
    /// A new set, one letter further and cut down to a bounded size; null when no letter continues any key.
    CIndexTreeCursors* Advance(const CMachineLetterSet& letters) const;

    /// Whether the advance that made the set completed a key, even one that was then cut away.
    bool IsAtEnd() const { return isAtEnd; }
    /// Calls `action(tree, entry)` for each leaf entry of the keys that end here.
    template<class TAction>
    void ForEachEnd(TAction action) const;

    /// Adds the places of the other set, whose arena may go afterwards. Leaves `IsAtEnd` as it is.
    void Merge(const CIndexTreeCursors& other);
    int Compare(const CIndexTreeCursors& other) const;
    void Dump(Vexo::CTextStream& stream) const;

private:
    class CAdvance;

    Vexo::CStackManager* arena;
    std::span<const CIndexTree* const> roots;
    std::span<const CIndexTreeCursor> nodes;
    std::span<const CSuffixListCursor> suffixLists;
    std::span<const CSuffixCursor> suffixes;
    bool isAtEnd = false;
};

template<class TAction>
void CIndexTreeCursors::ForEachEnd(TAction action) const
{
    const auto visitLeaf = [&action](const CIndexTree& tree, TIndexTreeLink leaf) {
        for (const uint32_t entry : tree.GetLeafList(leaf)) {
            action(tree, entry);
        }
    };
    for (const CIndexTreeCursor& cursor : nodes) {
        cursor.ForEachEnd([&](TIndexTreeLink leaf) { visitLeaf(*cursor.tree, leaf); });
    }
    for (const CSuffixListCursor& cursor : suffixLists) {
        if (const CIndexTreeSuffixList list = cursor.tree->GetSuffixList(cursor.list); list.EndsKey()) {
            visitLeaf(*cursor.tree, list.GetLeafReference(0));
        }
    }
    for (const CSuffixCursor& cursor : suffixes) {
        if (cursor.rest.empty()) {
            visitLeaf(*cursor.tree, cursor.leaf);
        }
    }
}

} // namespace Morphology
