#include "suggest/search/DictionaryAutomaton.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "model/LanguageModel.h"

namespace Morphology {

namespace {

/// Without a model every stem is a word.
constexpr CInflexionsTrie EmptyEndingOnly{.children = {}, .endingId = EmptyEndingId};

} // namespace

Vexo::CTextBuffer CAutomatonNode::GetText() const
{
    Vexo::CTextBuffer text;
    text.SetLength(depth);
    for (const CAutomatonNode* node = this; node->depth > 0; node = node->parent) {
        text[node->depth - 1] = node->letter;
    }
    return text;
}

CDictionaryAutomaton::CDictionaryAutomaton(const CLanguageData& data, const CStemDictionary& dictionary,
                                           Vexo::CStackManager& arena)
    : data(data),
      paradigms(data.GetLanguageModel() != nullptr ? &data.GetLanguageModel()->GetParadigmModel() : nullptr),
      dictionary(dictionary),
      tree(dictionary.GetTree()),
      arena(arena)
{
    const std::u16string_view letters = tree.GetRootLetters();
    for (int i = Vexo::Length(letters) - 1; i >= 0; i--) {
        // The empty stem is left out.
        if (letters[i] != IndexTreeFormat::EndOfKey) {
            root.cursors = arena.New<CTreeCursor>(root.cursors, &letters[i], tree.GetRootLink(i), 1, 0);
        }
    }
}

void CDictionaryAutomaton::CreateForms(const CAutomatonNode& wordEnd, TFormArray& forms) const
{
    const CDictionaryFormCreator creator(data,
                                         {TAnalysisFlag::AllowMarkedValues, TAnalysisFlag::OneFormPerStem});
    const Vexo::CTextBuffer text = wordEnd.GetText();
    for (const CInflexionRecord* record = wordEnd.records; record != nullptr; record = record->next) {
        if (!record->trie->CompletesEnding()) {
            continue;
        }
        const int endingId = record->trie->endingId;
        const size_t endingLength = paradigms != nullptr ? paradigms->GetEnding(endingId).size() : 0;
        const CStem stem =
            dictionary.GetStem(text.View().substr(0, text.Length() - endingLength), record->entry);
        creator.CreateForms(stem, endingId, CInternalForm::OwnLength, {}, forms);
    }
}

// The stems that end at a node, and the letters that follow it

void CDictionaryAutomaton::Open(CAutomatonNode& node)
{
    TLetterMask letters = 0;
    for (CTreeCursor* cursor = node.cursors; cursor != nullptr; cursor = cursor->next) {
        if (cursor->sharedLength == 0) {
            letters |= cursor->IsAtLink() ? ReadTarget(node, *cursor) : GetLetterBit(*cursor->letters);
        }
    }
    for (const CInflexionRecord* record = node.records; record != nullptr; record = record->next) {
        letters |= record->trie->childLetters;
        node.isWordEnd |= record->trie->CompletesEnding();
    }
    node.childLetters = letters;
    node.isOpen = true;
}

/// Adds the stems that end where the cursor's link leads, and answers with the letters that go on from there.
TLetterMask CDictionaryAutomaton::ReadTarget(CAutomatonNode& node, CTreeCursor& cursor)
{
    const TIndexTreeLink link = cursor.link;
    if (link.IsLeaf()) {
        AddStems(node, link);
        return 0;
    }
    if (link.Kind() != TLinkKind::Node) {
        return ReadSuffixList(node, cursor);
    }
    const CIndexTreeNode target = tree.GetNode(link);
    if (target.EndsKey()) {
        AddStems(node, target.GetEdge(0).link);
    }
    TLetterMask letters = 0;
    for (int i = target.EndsKey() ? 1 : 0; i < target.Size(); i++) {
        letters |= GetLetterBit(target.GetFirstLetter(i));
    }
    return letters;
}

/// The whole list has to be read for its first letters, so the cursor keeps where each of them starts.
TLetterMask CDictionaryAutomaton::ReadSuffixList(CAutomatonNode& node, CTreeCursor& cursor)
{
    const CIndexTreeSuffixList list = tree.GetSuffixList(cursor.link);
    // Room for a run at each string, though only some start one.
    auto* const runs =
        static_cast<CSuffixRun*>(arena.Alloc(list.Size() * sizeof(CSuffixRun), alignof(CSuffixRun)));
    size_t runCount = 0;
    TLetterMask letters = 0;
    for (auto place = list.begin(); place != list.end(); ++place) {
        const CIndexTreeSuffix suffix = *place;
        if (suffix.sharedLength > 0) {
            continue;
        }
        if (suffix.newLetters.empty()) {
            AddStems(node, suffix.link);
            continue;
        }
        const char16_t letter = suffix.newLetters.front();
        letters |= GetLetterBit(letter);
        runs[runCount++] = {place.GetPlace(), letter};
    }
    cursor.runs = {runs, runCount};
    return letters;
}

void CDictionaryAutomaton::AddStems(CAutomatonNode& node, TIndexTreeLink leaf)
{
    const CLeafList entries = tree.GetLeafList(leaf);
    if (paradigms == nullptr) {
        node.records = arena.New<CInflexionRecord>(node.records, &EmptyEndingOnly, entries.First());
        return;
    }
    for (const uint32_t entry : entries) {
        const int setId = dictionary.GetInflexionSetId(entry);
        if (setId != CStemAttributes::NoInflexionSet) {
            const CInflexionsTrie& trie = data.GetEndingTries().Get(*paradigms, setId);
            node.records = arena.New<CInflexionRecord>(node.records, &trie, entry);
        }
    }
}

// The children

/// Hands the ways on through the tree, one letter shorter, to the children with the wanted letters.
class CDictionaryAutomaton::CCursorDealer {
public:
    CCursorDealer(CDictionaryAutomaton& automaton, CAutomatonNode& node, TLetterMask wanted)
        : tree(automaton.tree), arena(automaton.arena), node(node), wanted(wanted)
    {}

    void DealAll()
    {
        for (const CTreeCursor* cursor = node.cursors; cursor != nullptr; cursor = cursor->next) {
            if (!cursor->IsAtLink()) {
                Deal(cursor->sharedLength, {cursor->letters, static_cast<size_t>(cursor->length)},
                     cursor->link);
            } else if (cursor->link.IsLeaf()) {
                continue;
            } else if (cursor->link.Kind() == TLinkKind::Node) {
                DealNode(cursor->link);
            } else {
                DealRuns(*cursor);
            }
        }
    }

private:
    const CIndexTree& tree;
    Vexo::CStackManager& arena;
    CAutomatonNode& node;
    const TLetterMask wanted;
    /// What became of the way before; null when it was not wanted.
    CTreeCursor* last = nullptr;

    void DealNode(TIndexTreeLink link)
    {
        tree.CheckDepth(node.depth);
        const CIndexTreeNode target = tree.GetNode(link);
        for (int i = 0; i < target.Size(); i++) {
            if (IsWanted(target.GetFirstLetter(i))) {
                const CIndexTreeEdge edge = target.GetEdge(i);
                Deal(0, edge.letters, edge.link);
            }
        }
    }

    void DealRuns(const CTreeCursor& cursor)
    {
        tree.CheckDepth(node.depth);
        const CIndexTreeSuffixList list = tree.GetSuffixList(cursor.link);
        for (const CSuffixRun& run : cursor.runs) {
            if (!IsWanted(run.letter)) {
                continue;
            }
            CIndexTreeSuffixList::CIterator place(list, run.first);
            do {
                const CIndexTreeSuffix suffix = *place;
                Deal(suffix.sharedLength, suffix.newLetters, suffix.link);
                ++place;
            } while (place != std::default_sentinel && (*place).sharedLength > 0);
        }
    }

    [[gnu::always_inline]] void Deal(int sharedLength, std::u16string_view letters, TIndexTreeLink link)
    {
        const int length = Vexo::Length(letters);
        if (sharedLength > 0) {
            if (last != nullptr) {
                last = last->next =
                    arena.New<CTreeCursor>(last->next, letters.data(), link, length, sharedLength - 1);
            }
        } else if (length > 0 && IsWanted(letters.front())) {
            CAutomatonNode& child = FindOrAddChild(letters.front());
            last = child.cursors =
                arena.New<CTreeCursor>(child.cursors, letters.data() + 1, link, length - 1, 0);
        } else {
            last = nullptr;
        }
    }

    bool IsWanted(char16_t letter) const { return (GetLetterBit(letter) & wanted) != 0; }

    CAutomatonNode& FindOrAddChild(char16_t letter)
    {
        tree.Check(letter != 0);
        CAutomatonNode** place = &node.firstChild;
        while (*place != nullptr && ((*place)->cursors == nullptr || (*place)->letter > letter)) {
            place = &(*place)->nextSibling;
        }
        if (*place == nullptr || (*place)->letter != letter) {
            *place = arena.New<CAutomatonNode>(&node, letter, *place);
        }
        return **place;
    }
};

void CDictionaryAutomaton::MakeChildren(CAutomatonNode& node, TLetterMask letters)
{
    CCursorDealer(*this, node, letters).DealAll();
    DealRecords(node, letters);
    node.madeLetters |= letters;
}

void CDictionaryAutomaton::DealRecords(CAutomatonNode& node, TLetterMask letters)
{
    for (const CInflexionRecord* record = node.records; record != nullptr; record = record->next) {
        if ((record->trie->childLetters & letters) == 0) {
            continue;
        }
        for (const CInflexionsTrie& trie : record->trie->children) {
            if ((GetLetterBit(trie.letter) & letters) == 0) {
                continue;
            }
            CAutomatonNode* child = FindSibling(node.firstChild, trie.letter);
            if (child == nullptr) {
                Vexo::Assert(trie.letter != 0);
                child = AddEndingChild(node, trie.letter);
            }
            child->records = arena.New<CInflexionRecord>(child->records, &trie, record->entry);
        }
    }
}

/// The letters that only continue endings come first, in descending order like those of the tree after them,
/// so that the order of the children does not depend on which of them were wanted first.
CAutomatonNode* CDictionaryAutomaton::AddEndingChild(CAutomatonNode& node, char16_t letter)
{
    CAutomatonNode** place = &node.firstChild;
    while (*place != nullptr && (*place)->cursors == nullptr && (*place)->letter > letter) {
        place = &(*place)->nextSibling;
    }
    *place = arena.New<CAutomatonNode>(&node, letter, *place);
    return *place;
}

} // namespace Morphology
