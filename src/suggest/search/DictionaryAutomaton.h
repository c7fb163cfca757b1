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

/// The strings of a suffix list from one that shares no letter with the string before it up to the next such
/// string: all of them start with `letter`.
struct CSuffixRun {
    CIndexTreeSuffixPlace first;
    char16_t letter;
};

/// What is left, after the letters of a node, of an edge or a suffix of the index tree.
struct CTreeCursor {
    CTreeCursor* next;
    const char16_t* letters;
    TIndexTreeLink link;
    int length;
    /// So many letters of the cursor before this one come ahead of `letters`.
    int sharedLength;
    /// For a cursor at a suffix list, once its node is open: the runs of the list, so that making the
    /// children of some letters reads only their strings.
    std::span<const CSuffixRun> runs;

    bool IsAtLink() const { return length == 0 && sharedLength == 0; }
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
    CTreeCursor* cursors = nullptr;
    /// Those handed down by the parent and, once the node is open, those of the stems that end here.
    const CInflexionRecord* records = nullptr;
    TLetterMask childLetters = 0;
    /// The letters of the children that exist.
    TLetterMask madeLetters = 0;
    char16_t letter;
    uint16_t depth;
    bool isOpen = false;
    bool isWordEnd = false;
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
    TLetterMask ReadTarget(CAutomatonNode& node, CTreeCursor& cursor);
    TLetterMask ReadSuffixList(CAutomatonNode& node, CTreeCursor& cursor);
    void AddStems(CAutomatonNode& node, TIndexTreeLink leaf);

    void MakeChildren(CAutomatonNode& node, TLetterMask letters);
    void DealRecords(CAutomatonNode& node, TLetterMask letters);
    CAutomatonNode* AddEndingChild(CAutomatonNode& node, char16_t letter);
};

} // namespace Morphology
