// A stem dictionary joined with the endings of its stems, so that whole word forms can be walked letter by
// letter. Only the nodes that a search reaches are made. It belongs to one request.
#pragma once

#include "dictionary/StemDictionary.h"
#include "forms/InternalForm.h"
#include "vexo/StackManager.h"

namespace Morphology {

/// A stem that the letters of a node begin with, and how far they reach into its endings.
struct CInflexionRecord {
    const CInflexionRecord* next;
    const CInflexionsTrie* trie;
    /// The leaf entry of the stem.
    uint32_t entry;
};

/// The strings of a suffix list from one that shares no letter with the string before up to the next such
/// string: all of them start with `letter`.
struct CSuffixRun {
    /// The header of the first string.
    const char16_t* first;
    uint16_t index;
    uint16_t end;
    char16_t letter;
};

/// What is left, after the letters of a node, of an edge of the index tree: its last letter or none, and the
/// link at its end.
struct CEdgeCursor {
    CEdgeCursor* next;
    const char16_t* letters;
    TIndexTreeLink link;
    int length;
    /// For a link to a suffix list, once its node is open: the runs of the list, so that making the children
    /// of some letters reads only their strings.
    std::span<const CSuffixRun> runs;

    bool IsAtLink() const { return length == 0; }
};

/// The strings of a suffix list that begin with the letters of a node: the first of them, and those after it
/// that share at least `depth` letters with the string before, up to the first that shares fewer or to `end`,
/// the end of the run of the node's first letter. The whole list was checked when the node at its start was
/// opened, so a range is read without checks.
struct CSuffixRange {
    CSuffixRange* next;
    /// The header of the first string.
    const char16_t* first;
    /// Where the leaf links of the strings are.
    TIndexTreeLink list;
    uint16_t index;
    uint16_t end;
    /// How many letters of each string the node's letters take up.
    uint16_t depth;
};

/// The beginning of one or more word forms. It lives in the arena. Most nodes are only asked what may follow
/// them, and most others for one child, so the automaton makes each child when it is first wanted.
class CAutomatonNode {
public:
    CAutomatonNode(const CAutomatonNode* parent, char16_t letter, CAutomatonNode* nextSibling)
        : parent(parent),
          nextSibling(nextSibling),
          letter(letter),
          depth(parent != nullptr ? parent->depth + 1 : 0)
    {}

    /// 0 at the root.
    char16_t GetLetter() const { return letter; }
    int GetDepth() const { return depth; }
    Vexo::CTextBuffer GetText() const;
    CAutomatonNode* GetNextSibling() const { return nextSibling; }

private:
    friend class CDictionaryAutomaton;

    const CAutomatonNode* parent;
    CAutomatonNode* nextSibling;
    CAutomatonNode* firstChild = nullptr;
    CEdgeCursor* edges = nullptr;
    CSuffixRange* ranges = nullptr;
    /// Those handed down by the parent and, once the node is open, those of the stems that end here.
    const CInflexionRecord* records = nullptr;
    TLetterMask childLetters = 0;
    /// The letters of the children that exist.
    TLetterMask madeLetters = 0;
    char16_t letter;
    uint16_t depth;
    bool isOpen = false;
    bool isWordEnd = false;

    /// Whether the node spells the beginning of a stem, and not only of an ending.
    bool IsInTree() const { return edges != nullptr || ranges != nullptr; }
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
    /// The first of a list that has the children with the wanted letters, and perhaps others: first the
    /// letters that only continue an ending, then those of stems in descending order.
    CAutomatonNode* GetChildren(CAutomatonNode& node, TLetterMask wanted)
    {
        if (const TLetterMask missing = GetChildLetters(node) & wanted & ~node.madeLetters) {
            MakeChildren(node, missing);
        }
        return node.firstChild;
    }
    /// Null when there is none.
    CAutomatonNode* FindChild(CAutomatonNode& node, char16_t letter)
    {
        const TLetterMask bit = GetLetterBit(letter);
        return (GetChildLetters(node) & bit) != 0 ? FindSibling(GetChildren(node, bit), letter) : nullptr;
    }

    /// Appends one form for each stem that makes the word which ends at the node.
    void CreateForms(const CAutomatonNode& wordEnd, Vexo::CArray<Vexo::CPtr<IForm>>& forms) const;

private:
    class CCursorDealer;

    const CLanguageData& data;
    const CGParadigmModel* const paradigms;
    const CStemDictionary& dictionary;
    const CIndexTree& tree;
    Vexo::CStackManager& arena;
    CAutomatonNode root{nullptr, 0, nullptr};

    static CAutomatonNode* FindSibling(CAutomatonNode* node, char16_t letter)
    {
        while (node != nullptr && node->letter != letter) {
            node = node->nextSibling;
        }
        return node;
    }

    CAutomatonNode& Opened(CAutomatonNode& node)
    {
        if (!node.isOpen) {
            Open(node);
        }
        return node;
    }
    void Open(CAutomatonNode& node);
    TLetterMask ReadTarget(CAutomatonNode& node, CEdgeCursor& cursor);
    TLetterMask ReadSuffixList(CAutomatonNode& node, CEdgeCursor& cursor);
    TLetterMask ReadRange(CAutomatonNode& node, const CSuffixRange& range);
    void AddStems(CAutomatonNode& node, TIndexTreeLink leaf);

    void MakeChildren(CAutomatonNode& node, TLetterMask letters);
    void DealRecords(CAutomatonNode& node, TLetterMask letters);
    CAutomatonNode* AddEndingChild(CAutomatonNode& node, char16_t letter);
};

} // namespace Morphology
