#pragma once

#include "dictionary/IndexTree.h"

#include <concepts>

namespace Morphology {

/// Walks the keys of an index tree in ascending order. One thread uses an iterator; a visitor may start
/// another one, over the same tree or a different one. A sound tree has each node once on the way to it, so
/// a walk that enters more nodes than the tree can hold raises the error of its file, and the time of a walk
/// stays proportional to the size of the tree.
///
/// A visitor is the state of one path. It is copied at every edge, so nothing ever has to be undone: keep it
/// small, with pointers to what all paths share. It has
///  - `VisitLeaf(std::u16string_view key, CLeafList entries)`, which returns nothing, or false to end the
///  walk.
///    The key is valid during the call, the entries as long as the tree;
///  - if it prunes, `bool Step(char16_t letter, int position)`, which changes nothing but the visitor and
///    returns false to leave out every key that starts so.
template<class TVisitor>
class CRecursiveDictionaryIterator {
public:
    explicit CRecursiveDictionaryIterator(const CIndexTree& tree) : tree(tree) {}

    /// Returns false if the visitor ended the walk.
    bool Iterate(const TVisitor& visitor)
    {
        nodesLeft = tree.GetNodeLimit();
        const std::u16string_view rootLetters = tree.GetRootLetters();
        for (int i = 0; i < std::ssize(rootLetters); i++) {
            const size_t length = rootLetters[i] == IndexTreeFormat::EndOfKey ? 0 : 1;
            if (!VisitEdge({rootLetters.substr(i, length), tree.GetRootLink(i)}, 0, visitor)) {
                return false;
            }
        }
        return true;
    }

private:
    const CIndexTree& tree;
    TKeyBuffer key;
    int64_t nodesLeft = 0;

    bool VisitEdge(const CIndexTreeEdge& edge, int length, TVisitor visitor)
    {
        for (const char16_t letter : edge.letters) {
            if (!Step(visitor, letter, length)) {
                return true;
            }
            key[length++] = letter;
        }
        if (edge.link.IsLeaf()) {
            return VisitLeaf(edge.link, length, visitor);
        }
        tree.CheckDepth(length);
        tree.Check(--nodesLeft >= 0);
        return edge.link.Kind() == TLinkKind::Node
                   ? VisitNode(tree.GetNode(edge.link), length, visitor)
                   : VisitSuffixList(tree.GetSuffixList(edge.link), length, visitor);
    }

    bool VisitNode(const CIndexTreeNode& node, int length, const TVisitor& visitor)
    {
        for (int i = 0; i < node.Size(); i++) {
            if (!VisitEdge(node.GetEdge(i), length, visitor)) {
                return false;
            }
        }
        return true;
    }

    bool VisitSuffixList(const CIndexTreeSuffixList& list, int start, const TVisitor& listVisitor)
    {
        int accepted = 0;
        for (const CIndexTreeSuffix& suffix : list) {
            if (suffix.sharedLength > accepted) {
                // It shares the letter at which the visitor gave up.
                continue;
            }
            suffix.WriteOver(key.data() + start);
            TVisitor visitor = listVisitor;
            accepted = 0;
            while (accepted < suffix.Length() && Step(visitor, key[start + accepted], start + accepted)) {
                accepted++;
            }
            if (accepted == suffix.Length() && !VisitLeaf(suffix.link, start + accepted, visitor)) {
                return false;
            }
        }
        return true;
    }

    bool VisitLeaf(TIndexTreeLink link, int length, TVisitor& visitor) const
    {
        const std::u16string_view text(key.data(), length);
        const CLeafList entries = tree.GetLeafList(link);
        if constexpr (std::is_void_v<decltype(visitor.VisitLeaf(text, entries))>) {
            visitor.VisitLeaf(text, entries);
            return true;
        } else {
            return visitor.VisitLeaf(text, entries);
        }
    }

    static bool Step(TVisitor& visitor, char16_t letter, int position)
    {
        if constexpr (requires { visitor.Step(letter, position); }) {
            return visitor.Step(letter, position);
        } else {
            return true;
        }
    }
};

/// Returns false if the visitor ended the walk.
template<class TVisitor>
bool WalkIndexTree(const CIndexTree& tree, const TVisitor& visitor)
{
    return CRecursiveDictionaryIterator<TVisitor>(tree).Iterate(visitor);
}

/// Calls `action(key, entries)` for every key. The action returns nothing, or false to end the walk.
template<std::invocable<std::u16string_view, CLeafList> TAction>
bool ForEachKey(const CIndexTree& tree, TAction action)
{
    struct CVisitor {
        TAction* action;

        auto VisitLeaf(std::u16string_view key, CLeafList entries) const { return (*action)(key, entries); }
    };
    return WalkIndexTree(tree, CVisitor{&action});
}

} // namespace Morphology
