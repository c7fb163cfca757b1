#pragma once

#include "dictionary/IndexTreeFormat.h"
#include "dictionary/building/IntermediateIndexTree.h"
#include "vexo/TextBuffer.h"

namespace Vexo {
class CArchive;
}

namespace Morphology {

/// Compiles ascending keys with their entries into an index tree. Only the keys of one first letter are held
/// uncompiled at a time. An object writes one tree, on one thread.
class CIndexTreeWriter {
public:
    /// Adding a key again gives it one more entry. It is an internal error if the key is less than the one
    /// before, holds a zero or is longer than `MaxKeyLength`, or if the entry needs more than 30 bits.
    void Add(std::u16string_view key, uint32_t entry);
    /// The tree takes a multiple of four bytes, and must start at one.
    void SaveTree(Vexo::CArchive& archive);

private:
    using CNode = CIntermediateIndexTree::CNode;

    /// The letters of one edge, the second being `EndOfKey` if there is none, and where they lead.
    struct CEdge {
        char16_t letters[IndexTreeFormat::MaxEdgeWidth];
        const CNode* target;
    };

    struct CSuffix {
        Vexo::CTextBuffer text;
        uint32_t link;
    };

    Vexo::CTextBuffer lastKey;
    /// The keys that start with the first letter of `lastKey`, without that letter.
    CIntermediateIndexTree pending;
    Vexo::CArray<char16_t> rootLetters;
    Vexo::CArray<uint32_t> rootLinks;
    /// Everything in it is made of whole 16-bit units.
    Vexo::CArray<char16_t> nodeArea;
    Vexo::CArray<uint32_t> leafTable;

    void AddRootEntry();
    /// Each of these returns the link to what it wrote.
    uint32_t WriteNode(const CNode& node);
    uint32_t WriteLeafList(const CNode& node);
    uint32_t WriteSingleLetterNode(const CNode& node);
    uint32_t WriteLetterPairNode(const CNode& node);
    uint32_t WriteEdges(std::span<const CEdge> edges, int width);
    uint32_t WriteSuffixListNode(const CNode& node);
    void CollectSuffixes(const CNode& node, Vexo::CTextBuffer& text, Vexo::CArray<CSuffix>& suffixes);

    uint32_t LinkToEnd(TLinkKind kind) const;
    void AppendWord(uint32_t word);
    void Pad(char16_t padding);
};

} // namespace Morphology
