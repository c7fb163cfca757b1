#pragma once

#include "vexo/StackManager.h"
#include "vexo/containers/FastArray.h"

#include <algorithm>

namespace Morphology {

/// A graph whose nodes are the positions of a word, and whose arcs are stretches of it: records with a
/// `begin` and a greater `end`. It owns no arc, and its nodes live in an arena. The arcs of a node stay in
/// the order of their addition. One thread uses it.
template<class TArc>
class CGLD {
public:
    using TArcs = std::span<TArc* const>;

    CGLD(Vexo::CStackManager& arena, int wordLength) : nodes(arena.NewArray<CNode>(wordLength + 1)) {}
    CGLD(const CGLD&) = delete;
    CGLD& operator=(const CGLD&) = delete;

    /// The position after the last letter.
    int GetLastPosition() const { return static_cast<int>(nodes.size()) - 1; }
    /// Both are valid until the node changes.
    TArcs GetInArcs(int position) const { return nodes[position].inArcs.Span(); }
    TArcs GetOutArcs(int position) const { return nodes[position].outArcs.Span(); }

    void AddArc(TArc* arc)
    {
        Vexo::Assert(arc->begin >= 0 && arc->begin < arc->end && arc->end <= GetLastPosition());
        nodes[arc->begin].outArcs.Add(arc);
        nodes[arc->end].inArcs.Add(arc);
    }

    /// An arc that is not in the graph is an internal error.
    void RemoveArc(const TArc* arc)
    {
        Remove(nodes[arc->begin].outArcs, arc);
        Remove(nodes[arc->end].inArcs, arc);
    }

    template<class TPredicate>
    void RemoveInArcsIf(int position, TPredicate isRemoved)
    {
        RemoveIf(nodes[position].inArcs, isRemoved);
    }

    /// Removes the arcs that are of no use, and then those from which no way leads to the end of the word.
    template<class TPredicate>
    void Prune(TPredicate isUseless)
    {
        for (int position = GetLastPosition() - 1; position >= 0; position--) {
            RemoveIf(nodes[position].outArcs, isUseless);
            if (nodes[position].outArcs.IsEmpty()) {
                RemoveInArcsIf(position, [](const TArc&) { return true; });
            }
        }
    }

private:
    static constexpr int TypicalArcCount = 4;
    using TArcList = Vexo::CFastArray<TArc*, TypicalArcCount>;

    struct CNode {
        TArcList inArcs;
        TArcList outArcs;

        // Written out, so that value initialisation does not clear the inline places.
        CNode() noexcept {}
    };

    std::span<CNode> nodes;

    static void Remove(TArcList& arcs, const TArc* arc)
    {
        const int index = arcs.Find(arc);
        Vexo::Assert(index != Vexo::NotFound);
        arcs.DeleteAt(index);
    }

    template<class TPredicate>
    void RemoveIf(const TArcList& arcs, TPredicate isRemoved)
    {
        for (int i = arcs.Size() - 1; i >= 0; i--) {
            if (isRemoved(*arcs[i])) {
                RemoveArc(arcs[i]);
            }
        }
    }
};

} // namespace Morphology
