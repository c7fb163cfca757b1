/*
 * Builds a trie of ascending words and picks for each node the encoding it reckons smallest.
 * `AddWord` only ever extends the last branch. `Finish` then works from the leaves up, since the
 * size of a node rests on those of its children. The finished tree must be read, through
 * `GetEntries` too, before `Reset` empties it for the next group.
 */
#include "dictionary/building/IntermediateIndexTree.h"

#include "dictionary/IndexTreeFormat.h"

#include <limits>

namespace Morphology {

using namespace IndexTreeFormat;

namespace {

using CNode = CIntermediateIndexTree::CNode;

constexpr int PairEdgeSize = MaxEdgeWidth * LetterSize + LinkSize;

CNode& AddChild(CNode& node, char16_t letter)
{
    // Most nodes have one child, which is no reason to make room for eight.
    if (node.children.IsEmpty()) {
        node.children.SetBufferSize(1);
    }
    CNode& child = node.children.Append();
    child.letter = letter;
    return child;
}

// Keeps a node from having both entries and children. When `ab` follows `a`, the entries of `a`
// move to a first child with the letter `EndOfKey`, and the child `b` comes after it.
void MoveEntriesToChild(CNode& node)
{
    if (node.entryCount > 0) {
        CNode& end = AddChild(node, EndOfKey);
        end.firstEntry = node.firstEntry;
        end.entryCount = std::exchange(node.entryCount, 0);
    }
}

int64_t SizeOfChildren(const CNode& node)
{
    int64_t size = 0;
    for (const CNode& child : node.children) {
        size += child.size;
    }
    return size;
}

int64_t SizeWithSingleLetters(const CNode& node)
{
    return LinksOffset(node.children.Size()) + node.children.Size() * LinkSize + SizeOfChildren(node);
}

/// Leaves out the padding. Stored trees were chosen by this figure, so it stays.
int64_t SizeAsSuffixList(const CNode& node)
{
    if (node.suffixCount > UINT8_MAX || node.letterCount > UINT8_MAX) {
        // The largest number never wins the comparison, so such a node gets another kind.
        return std::numeric_limits<int64_t>::max();
    }
    // For `ab` and `ac`, with links of 4 bytes and letters of 2, this is 4 + 2 * 6 + 3 * 2 = 22:
    // the shared `a` counts once.
    return LinkSize + node.suffixCount * (LinkSize + LetterSize) + node.letterCount * LetterSize;
}

/// What a child adds to a parent with letter pairs, if it stays whole and if it folds.
int64_t WholeSize(const CNode& child)
{
    return PairEdgeSize + child.size;
}

int64_t FoldedSize(const CNode& child)
{
    return child.children.Size() * PairEdgeSize + SizeOfChildren(child);
}

int64_t SizeWithLetterPairs(const CNode& node)
{
    int64_t size = LinksOffset(0);
    for (const CNode& child : node.children) {
        size += child.foldsIntoPairs ? FoldedSize(child) : WholeSize(child);
    }
    return size;
}

} // namespace

void CIntermediateIndexTree::AddWord(std::u16string_view word, uint32_t entry)
{
    CNode* node = &root;
    for (const char16_t letter : word) {
        MoveEntriesToChild(*node);
        // As the words ascend, a letter already present can only be that of the last child.
        const bool isKnown = !node->IsLeaf() && node->children.Last().letter == letter;
        node = isKnown ? &node->children.Last() : &AddChild(*node, letter);
    }
    if (node->entryCount++ == 0) {
        node->firstEntry = entries.Size();
    }
    entries.Add(entry);
}

const CNode& CIntermediateIndexTree::Finish()
{
    MoveEntriesToChild(root);
    ChooseNodeKinds(root);
    return root;
}

std::span<const uint32_t> CIntermediateIndexTree::GetEntries(const CNode& leaf) const
{
    return entries.Span().subspan(leaf.firstEntry, leaf.entryCount);
}

void CIntermediateIndexTree::Reset()
{
    root = {};
    entries.DeleteAll();
}

void CIntermediateIndexTree::ChooseNodeKinds(CNode& node)
{
    if (node.IsLeaf()) {
        // The size of a leaf stays 0, because its link is counted with the edge of its parent.
        node.suffixCount = 1;
        return;
    }
    for (CNode& child : node.children) {
        ChooseNodeKinds(child);
        node.suffixCount += child.suffixCount;
        node.letterCount += child.letterCount + (child.letter == EndOfKey ? 0 : 1);
    }
    // Of equal sizes the earlier wins.
    node.kind = TNodeKind::SingleLetters;
    node.size = SizeWithSingleLetters(node);
    const auto preferIfSmaller = [&node](TNodeKind kind, int64_t size) {
        if (size < node.size) {
            node.kind = kind;
            node.size = size;
        }
    };
    preferIfSmaller(TNodeKind::SuffixList, SizeAsSuffixList(node));
    preferIfSmaller(TNodeKind::LetterPairs, SizeWithLetterPairs(node));
    // Settled before the parent's kind is known, since the parent's size with letter pairs depends
    // on it. It takes effect only if the parent gets that kind.
    node.foldsIntoPairs = FoldedSize(node) <= WholeSize(node);
}

} // namespace Morphology
