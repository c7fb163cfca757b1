/*
 * Finds the entries stored under one exact key. The constructor lays views over the root, the node
 * area and the leaf table, and `Find` goes from a root letter through node edges to a leaf link,
 * either directly or by way of a suffix list. An absent key gives an empty list.
 */
#include "dictionary/IndexTree.h"

#include <optional>

namespace Morphology {

namespace {

/// The edge that a key with this rest takes. Of "a" and "ab" the longer wins, as "a" then only ends a key.
std::optional<CIndexTreeEdge> FindEdge(const CIndexTreeNode& node, std::u16string_view rest)
{
    if (rest.empty()) {
        return node.EndsKey() ? std::optional(node.GetEdge(0)) : std::nullopt;
    }
    std::optional<CIndexTreeEdge> found;
    for (int i = node.LowerBound(rest[0]); i < node.Size() && node.GetFirstLetter(i) == rest[0]; i++) {
        const CIndexTreeEdge edge = node.GetEdge(i);
        if (rest.starts_with(edge.letters)) {
            found = edge;
        }
    }
    return found;
}

std::optional<TIndexTreeLink> FindSuffix(const CIndexTreeSuffixList& list, std::u16string_view rest)
{
    std::optional<TIndexTreeLink> found;
    // The text lasts only for the call, but the link points into the tree and can be kept.
    list.ForEach([&](std::u16string_view suffix, TIndexTreeLink link) {
        if (suffix == rest) {
            found = link;
        }
    });
    return found;
}

} // namespace

CIndexTree::CIndexTree(const CByteView& bytes)
    : root(bytes, IndexTreeFormat::RootStart, bytes.Read<uint16_t>(IndexTreeFormat::RootStart), 1),
      nodeArea(bytes.From(bytes.Read<uint32_t>(IndexTreeFormat::NodeAreaField))),
      leafTable(bytes.From(bytes.Read<uint32_t>(IndexTreeFormat::LeafTableField)))
{
    // Of two letters with one hint the earlier keeps it: accented letters, which are rare, come late.
    for (int index = std::min(root.Size(), RootHintCount) - 1; index >= 0; index--) {
        // Running down writes the lowest index last: U+0061 and U+00E1 share slot 97, and U+0061
        // keeps it. A slot left at 0 is harmless, since `FindRootLetter` compares the letter
        // first.
        rootHints[root.GetFirstLetter(index) % RootHintCount] = static_cast<uint8_t>(index);
    }
}

CLeafList CIndexTree::Find(std::u16string_view key) const
{
    // Zero is the end mark inside the tree, so a key of one zero letter would otherwise find the
    // entries of the empty key.
    if (key.find(IndexTreeFormat::EndOfKey) != std::u16string_view::npos) {
        return {};
    }
    const int rootIndex = FindRootLetter(key.empty() ? IndexTreeFormat::EndOfKey : key[0]);
    if (rootIndex == Vexo::NotFound) {
        return {};
    }
    // `substr(1)` would throw on an empty key.
    std::u16string_view rest = key.empty() ? key : key.substr(1);
    TIndexTreeLink link = GetRootLink(rootIndex);
    // The key bounds this loop: each pass shortens the rest or takes the end-of-key edge, which
    // leads to a leaf.
    while (link.Kind() == TLinkKind::Node) {
        const std::optional<CIndexTreeEdge> edge = FindEdge(GetNode(link), rest);
        if (!edge) {
            return {};
        }
        rest.remove_prefix(edge->letters.size());
        link = edge->link;
    }
    if (link.Kind() == TLinkKind::SuffixList) {
        const std::optional<TIndexTreeLink> leaf = FindSuffix(GetSuffixList(link), rest);
        return leaf ? GetLeafList(*leaf) : CLeafList();
    }
    return rest.empty() ? GetLeafList(link) : CLeafList();
}

CLeafList CIndexTree::ReadLeafList(TIndexTreeLink link) const
{
    Check(link.Kind() == TLinkKind::LeafList);
    const CByteView entries = leafTable.From(int64_t{link.Value()} * IndexTreeFormat::LinkSize);
    // The marked entry belongs to the list: a mark on the third entry gives a count of 3.
    int count = 1;
    while ((entries.Read<uint32_t>(int64_t{count - 1} * IndexTreeFormat::LinkSize) &
            IndexTreeFormat::LastEntryBit) == 0) {
        count++;
    }
    return {entries.Bytes().data(), count};
}

} // namespace Morphology
