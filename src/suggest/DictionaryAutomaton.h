// A stem dictionary joined with the endings of its stems, so that whole word forms can be walked letter by
// letter. Only the nodes that a search reaches are made. It belongs to one request.
#pragma once

#include "dictionary/StemDictionary.h"
#include "forms/InternalForm.h"
#include "vexo/StackManager.h"

namespace Morphology {

/// A stem that the letters of a node begin with, and how far they reach into its endings.
struct CInflexionRecord {
    const CInflexionsTrie* trie;
    /// The leaf entry of the stem.
    uint32_t entry;
};

/// An edge or a suffix of the index tree.
using CTreeBranch = CIndexTreeEdge;

/// The beginning of one or more word forms. It lives in the arena, and its automaton fills it in two stages:
/// most nodes are only asked what may follow them, which is much cheaper than making their children.
class CAutomatonNode {
public:
    /// 0 at the root.
    char16_t GetLetter() const { return letter; }
    int GetDepth() const { return depth; }
    Vexo::CTextBuffer GetText() const;

private:
    friend class CDictionaryAutomaton;

    enum class TStage : uint8_t { New, Open, Expanded };

    const CAutomatonNode* parent;
    /// The ways on through the tree, of which `branchOffset` letters are behind this node.
    std::span<const CTreeBranch> branches;
    /// Those handed down by the parent and, once the node is open, those of the stems that end here.
    std::span<const CInflexionRecord> records;
    std::span<CAutomatonNode> children;
    TLetterMask childLetters = 0;
    char16_t letter;
    uint16_t depth;
    uint16_t branchOffset = 0;
    TStage stage = TStage::New;
    bool isWordEnd = false;

    CAutomatonNode(const CAutomatonNode* parent, char16_t letter)
        : parent(parent), letter(letter), depth(parent != nullptr ? parent->depth + 1 : 0)
    {}
};

class CDictionaryAutomaton {
public:
    /// All three must outlive the automaton.
    CDictionaryAutomaton(const CLanguageData& data, const CStemDictionary& dictionary,
                         Vexo::CStackManager& arena);
    CDictionaryAutomaton(const CDictionaryAutomaton&) = delete;
    CDictionaryAutomaton& operator=(const CDictionaryAutomaton&) = delete;

    CAutomatonNode& GetRoot() { return root; }

    bool IsWordEnd(CAutomatonNode& node) { return Opened(node).isWordEnd; }
    TLetterMask GetChildLetters(CAutomatonNode& node) { return Opened(node).childLetters; }
    /// First the letters that only continue an ending, then those of stems in descending order.
    std::span<CAutomatonNode> GetChildren(CAutomatonNode& node)
    {
        if (node.stage != CAutomatonNode::TStage::Expanded) {
            Expand(node);
        }
        return node.children;
    }
    /// Null when there is none.
    CAutomatonNode* FindChild(CAutomatonNode& node, char16_t letter);

    /// Appends one form for each stem that makes the word which ends at the node.
    void CreateForms(const CAutomatonNode& wordEnd, Vexo::CArray<Vexo::CPtr<IForm>>& forms) const;

private:
    const CLanguageData& data;
    const CGParadigmModel* const paradigms;
    const CStemDictionary& dictionary;
    const CIndexTree& tree;
    Vexo::CStackManager& arena;
    CAutomatonNode root{nullptr, 0};

    // Kept between nodes for their memory alone.
    Vexo::CArray<CTreeBranch> newBranches;
    Vexo::CArray<CInflexionRecord> newRecords;
    Vexo::CArray<CAutomatonNode> newChildren;

    CAutomatonNode& Opened(CAutomatonNode& node)
    {
        if (node.stage == CAutomatonNode::TStage::New) {
            Open(node);
        }
        return node;
    }
    void Open(CAutomatonNode& node);
    TLetterMask ReadTarget(TIndexTreeLink link);
    void AddStems(TIndexTreeLink leaf);

    void Expand(CAutomatonNode& node);
    void FollowLinks(CAutomatonNode& node);
    void AddBranchesOf(TIndexTreeLink link);
    std::span<const CInflexionRecord> AdvanceRecords(const CAutomatonNode& node);
    void MakeChildren(CAutomatonNode& node, std::span<const CInflexionRecord> records);
};

} // namespace Morphology
