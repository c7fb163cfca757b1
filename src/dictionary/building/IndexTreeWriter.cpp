/*
 * Turns ascending keys into a compact tree held in growing arrays. `Add` gathers the keys of one
 * first letter in `pending`; when the letter changes, `AddRootEntry` has that trie choose its
 * encodings and `WriteNode` writes it recursively, each writer returning the link that leads to
 * its output. `SaveTree` does the same for the last letter, and only then are the sizes known that
 * the header's offsets need. Nothing reaches the archive before that.
 */
#include "dictionary/building/IndexTreeWriter.h"

#include "dictionary/building/WriteValues.h"

namespace Morphology {

using namespace IndexTreeFormat;

namespace {

constexpr int UnitBits = 16;
constexpr int UnitsPerLink = LinkSize / LetterSize;
constexpr int TypicalEdgeCount = 8;

// An empty key has no first letter and goes under `EndOfKey`. No other key can share that entry,
// because `Add` refuses keys that hold it.
char16_t RootLetterOf(std::u16string_view key)
{
    return key.empty() ? EndOfKey : key.front();
}

} // namespace

void CIndexTreeWriter::Add(std::u16string_view key, uint32_t entry)
{
    Vexo::Assert(key.size() <= MaxKeyLength && key.find(EndOfKey) == std::u16string_view::npos);
    Vexo::Assert(key >= lastKey.View());
    Vexo::Assert(entry <= ValueMask);
    // `lastKey` must still be the last key of the finished group here, as `AddRootEntry` takes the
    // root letter from it. Before the first key `pending` is empty, so no entry is made.
    if (RootLetterOf(key) != RootLetterOf(lastKey)) {
        AddRootEntry();
    }
    pending.AddWord(key.empty() ? key : key.substr(1), entry);
    lastKey = key;
}

void CIndexTreeWriter::SaveTree(Vexo::CArchive& archive)
{
    Vexo::Assert(archive.GetPosition() % Alignment == 0);
    AddRootEntry();
    const int rootCount = rootLetters.Size();
    Vexo::Assert(rootCount <= UINT16_MAX);
    const uint32_t nodeAreaOffset = RootStart + LinksOffset(rootCount) + rootCount * LinkSize;
    const uint32_t leafTableOffset = nodeAreaOffset + static_cast<uint32_t>(nodeArea.Size()) * LetterSize;
    archive << nodeAreaOffset << leafTableOffset << static_cast<uint16_t>(rootCount);
    WriteValues(archive, rootLetters);
    if (archive.GetPosition() % Alignment != 0) {
        archive << RootPadding;
    }
    WriteValues(archive, rootLinks);
    WriteValues(archive, nodeArea);
    WriteValues(archive, leafTable);
}

void CIndexTreeWriter::AddRootEntry()
{
    if (!pending.IsEmpty()) {
        rootLetters.Add(RootLetterOf(lastKey));
        // `Finish` returns a reference into `pending`, so the node is written before the reset.
        rootLinks.Add(WriteNode(pending.Finish()));
        pending.Reset();
    }
}

uint32_t CIndexTreeWriter::WriteNode(const CNode& node)
{
    using enum CIntermediateIndexTree::TNodeKind;
    switch (node.kind) {
    case LeafList:
        return WriteLeafList(node);
    case SingleLetters:
        return WriteSingleLetterNode(node);
    case LetterPairs:
        return WriteLetterPairNode(node);
    case SuffixList:
        return WriteSuffixListNode(node);
    }
    Vexo::GenerateInternalError();
}

uint32_t CIndexTreeWriter::WriteLeafList(const CNode& node)
{
    const std::span<const uint32_t> entries = pending.GetEntries(node);
    if (entries.size() == 1) {
        return MakeLink(TLinkKind::InlineLeaf, entries.front());
    }
    const auto index = static_cast<uint32_t>(leafTable.Size());
    Vexo::Assert(index <= ValueMask);
    leafTable.AddAll(entries);
    // The list is stored without a count; this bit on its last entry marks the end.
    leafTable.Last() |= LastEntryBit;
    return MakeLink(TLinkKind::LeafList, index);
}

uint32_t CIndexTreeWriter::WriteSingleLetterNode(const CNode& node)
{
    Vexo::CFastArray<CEdge, TypicalEdgeCount> edges;
    for (const CNode& child : node.children) {
        edges.Add({{child.letter, EndOfKey}, &child});
    }
    return WriteEdges(edges, 1);
}

uint32_t CIndexTreeWriter::WriteLetterPairNode(const CNode& node)
{
    Vexo::CFastArray<CEdge, TypicalEdgeCount> edges;
    for (const CNode& child : node.children) {
        // A folded child gets no node of its own: a child `a` with children `b` and `c` gives the
        // edges `ab` and `ac`. A child that stays whole gives one edge, whose second letter is
        // `EndOfKey`.
        if (!child.foldsIntoPairs) {
            edges.Add({{child.letter, EndOfKey}, &child});
            continue;
        }
        for (const CNode& grandchild : child.children) {
            edges.Add({{child.letter, grandchild.letter}, &grandchild});
        }
    }
    return WriteEdges(edges, MaxEdgeWidth);
}

uint32_t CIndexTreeWriter::WriteEdges(std::span<const CEdge> edges, int width)
{
    Vexo::Assert(edges.size() <= MaxEdgeCount);
    const auto count = static_cast<int>(edges.size());
    // Taken before anything is added, since the link holds the offset at which the node starts.
    const uint32_t nodeLink = LinkToEnd(TLinkKind::Node);
    nodeArea.Add(static_cast<char16_t>(count << EdgeCountShift | width));
    for (const CEdge& edge : edges) {
        nodeArea.AddAll(std::span(edge.letters).first(width));
    }
    Pad(NodePadding);

    // The targets follow their node, so its links are filled in as they are written.
    int linkUnit = nodeArea.Size();
    // The room is reached by index, not by pointer, because each `WriteNode` below may make
    // `nodeArea` grow.
    nodeArea.AddCopies(0, count * UnitsPerLink);
    for (const CEdge& edge : edges) {
        const uint32_t link = WriteNode(*edge.target);
        // The low half goes first: a link of 0x00050012 is stored as 0x0012, then 0x0005.
        nodeArea[linkUnit++] = static_cast<char16_t>(link);
        nodeArea[linkUnit++] = static_cast<char16_t>(link >> UnitBits);
    }
    return nodeLink;
}

uint32_t CIndexTreeWriter::WriteSuffixListNode(const CNode& node)
{
    Vexo::CArray<CSuffix> suffixes;
    Vexo::CTextBuffer path;
    CollectSuffixes(node, path, suffixes);

    const uint32_t listLink = LinkToEnd(TLinkKind::SuffixList);
    AppendWord(suffixes.Size());
    for (const CSuffix& suffix : suffixes) {
        AppendWord(suffix.link);
    }
    std::u16string_view previous;
    for (const CSuffix& suffix : suffixes) {
        const std::u16string_view text = suffix.text;
        // Only what differs from the text before is stored. After `in`, the text `ing` becomes a
        // shared length of 2, a count of 1 and the letter `g`; the first text shares nothing.
        // Neither length passes 255, since `SizeAsSuffixList` rules out nodes with more letters
        // below them.
        const size_t sharedLength =
            std::mismatch(text.begin(), text.end(), previous.begin(), previous.end()).first - text.begin();
        const std::u16string_view newLetters = text.substr(sharedLength);
        nodeArea.Add(static_cast<char16_t>(sharedLength << SharedLengthShift | newLetters.size()));
        nodeArea.AddAll(newLetters);
        previous = text;
    }
    Pad(SuffixListPadding);
    return listLink;
}

void CIndexTreeWriter::CollectSuffixes(const CNode& node, Vexo::CTextBuffer& text,
                                       Vexo::CArray<CSuffix>& suffixes)
{
    if (node.IsLeaf()) {
        suffixes.Add({text, WriteLeafList(node)});
    }
    const int length = text.Length();
    for (const CNode& child : node.children) {
        // A key that ends at this node adds no letter, so its text is the path so far.
        if (child.letter != EndOfKey) {
            text += child.letter;
        }
        CollectSuffixes(child, text, suffixes);
        text.SetLength(length);
    }
}

uint32_t CIndexTreeWriter::LinkToEnd(TLinkKind kind) const
{
    const uint32_t offset = static_cast<uint32_t>(nodeArea.Size()) * LetterSize;
    Vexo::Assert(offset <= ValueMask);
    return MakeLink(kind, offset);
}

void CIndexTreeWriter::AppendWord(uint32_t word)
{
    nodeArea.Add(static_cast<char16_t>(word));
    nodeArea.Add(static_cast<char16_t>(word >> UnitBits));
}

void CIndexTreeWriter::Pad(char16_t padding)
{
    // The area consists of 16-bit units, so one more is enough to reach a multiple of four bytes.
    if (nodeArea.Size() % (Alignment / LetterSize) != 0) {
        nodeArea.Add(padding);
    }
}

} // namespace Morphology
