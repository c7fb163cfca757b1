#include "suggest/search/DictionaryAutomaton.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "model/LanguageModel.h"

namespace Morphology {

namespace {

/// Without a model every stem is a word.
constexpr CInflexionsTrie EmptyEndingOnly{.children = {}, .endingId = EmptyEndingId};

/// Calls `action(header, index, rest)` for the first string of the range and for each later one that shares
/// exactly the node's letters with the string before: the strings that begin the branches below the node.
/// `rest` is what the string has after the node's letters; it is empty where the string ends at the node.
template<class TAction>
void ForEachBranch(const CSuffixRange& range, TAction action)
{
    const char16_t* header = range.first;
    for (int index = range.index; index < range.end; index++) {
        const int sharedLength = *header >> IndexTreeFormat::SharedLengthShift;
        const int newLength = *header & IndexTreeFormat::NewLengthMask;
        if (index == range.index) {
            // The first string shares fewer letters than the node has.
            const int taken = range.depth - sharedLength;
            action(header, index, std::u16string_view(header + 1 + taken, newLength - taken));
        } else if (sharedLength == range.depth) {
            action(header, index, std::u16string_view(header + 1, newLength));
        } else if (sharedLength < range.depth) {
            break;
        }
        header += 1 + newLength;
    }
}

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
            root.edges = arena.New<CEdgeCursor>(root.edges, &letters[i], tree.GetRootLink(i), 1);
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
    for (const CSuffixRange* range = node.ranges; range != nullptr; range = range->next) {
        letters |= ReadRange(node, *range);
    }
    for (CEdgeCursor* cursor = node.edges; cursor != nullptr; cursor = cursor->next) {
        letters |= cursor->IsAtLink() ? ReadTarget(node, *cursor) : GetLetterBit(*cursor->letters);
    }
    for (const CInflexionRecord* record = node.records; record != nullptr; record = record->next) {
        letters |= record->trie->childLetters;
        node.isWordEnd |= record->trie->CompletesEnding();
    }
    node.childLetters = letters;
    node.isOpen = true;
}

/// Adds the stems that end where the link leads, and answers with the letters that go on from there.
TLetterMask CDictionaryAutomaton::ReadTarget(CAutomatonNode& node, CEdgeCursor& cursor)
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

/// The whole list has to be read for its first letters, so the cursor keeps where each of them starts. This
/// is the one reading of the list that checks it.
TLetterMask CDictionaryAutomaton::ReadSuffixList(CAutomatonNode& node, CEdgeCursor& cursor)
{
    const CIndexTreeSuffixList list = tree.GetSuffixList(cursor.link);
    // Room for a run at each string, though only some start one.
    auto* const runs =
        static_cast<CSuffixRun*>(arena.Alloc(list.Size() * sizeof(CSuffixRun), alignof(CSuffixRun)));
    size_t runCount = 0;
    TLetterMask letters = 0;
    uint16_t index = 0;
    for (auto place = list.begin(); place != list.end(); ++place, index++) {
        const CIndexTreeSuffix suffix = *place;
        if (suffix.sharedLength > 0) {
            continue;
        }
        if (runCount > 0) {
            runs[runCount - 1].end = index;
        }
        if (suffix.newLetters.empty()) {
            AddStems(node, suffix.link);
            continue;
        }
        const char16_t letter = suffix.newLetters.front();
        letters |= GetLetterBit(letter);
        // The header stands before the letters.
        runs[runCount++] = {suffix.newLetters.data() - 1, index, index, letter};
    }
    if (runCount > 0) {
        runs[runCount - 1].end = index;
    }
    cursor.runs = {runs, runCount};
    return letters;
}

/// Adds the stem that ends at the node, if one does, and answers with the letters that go on from there.
TLetterMask CDictionaryAutomaton::ReadRange(CAutomatonNode& node, const CSuffixRange& range)
{
    TLetterMask letters = 0;
    ForEachBranch(range, [&](const char16_t* /*header*/, int index, std::u16string_view rest) {
        if (rest.empty()) {
            AddStems(node, tree.GetSuffixList(range.list).GetLeafReference(index));
        } else {
            letters |= GetLetterBit(rest.front());
        }
    });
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

/// Hands the ways on through the tree, one letter further, to the children with the wanted letters.
class CDictionaryAutomaton::CCursorDealer {
public:
    CCursorDealer(CDictionaryAutomaton& automaton, CAutomatonNode& node, TLetterMask wanted)
        : tree(automaton.tree), arena(automaton.arena), node(node), wanted(wanted)
    {}

    void DealAll()
    {
        for (const CSuffixRange* range = node.ranges; range != nullptr; range = range->next) {
            DealRange(*range);
        }
        for (const CEdgeCursor* cursor = node.edges; cursor != nullptr; cursor = cursor->next) {
            if (!cursor->IsAtLink()) {
                DealEdge(*cursor->letters, cursor->link);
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

    void DealNode(TIndexTreeLink link)
    {
        tree.CheckDepth(node.depth);
        const CIndexTreeNode target = tree.GetNode(link);
        for (int i = 0; i < target.Size(); i++) {
            if (!IsWanted(target.GetFirstLetter(i))) {
                continue;
            }
            // The edge that ends a key at the node has no letter.
            if (const CIndexTreeEdge edge = target.GetEdge(i); !edge.letters.empty()) {
                CAutomatonNode& child = FindOrAddChild(edge.letters.front());
                child.edges = arena.New<CEdgeCursor>(child.edges, edge.letters.data() + 1, edge.link,
                                                     Vexo::Length(edge.letters) - 1);
            }
        }
    }

    void DealEdge(char16_t letter, TIndexTreeLink link)
    {
        if (IsWanted(letter)) {
            CAutomatonNode& child = FindOrAddChild(letter);
            child.edges = arena.New<CEdgeCursor>(child.edges, nullptr, link, 0);
        }
    }

    void DealRuns(const CEdgeCursor& cursor)
    {
        tree.CheckDepth(node.depth);
        for (const CSuffixRun& run : cursor.runs) {
            if (IsWanted(run.letter)) {
                CAutomatonNode& child = FindOrAddChild(run.letter);
                child.ranges =
                    arena.New<CSuffixRange>(child.ranges, run.first, cursor.link, run.index, run.end, 1);
            }
        }
    }

    void DealRange(const CSuffixRange& range)
    {
        tree.CheckDepth(node.depth);
        ForEachBranch(range, [&](const char16_t* header, int index, std::u16string_view rest) {
            if (!rest.empty() && IsWanted(rest.front())) {
                CAutomatonNode& child = FindOrAddChild(rest.front());
                child.ranges =
                    arena.New<CSuffixRange>(child.ranges, header, range.list, static_cast<uint16_t>(index),
                                            range.end, static_cast<uint16_t>(range.depth + 1));
            }
        });
    }

    bool IsWanted(char16_t letter) const { return (GetLetterBit(letter) & wanted) != 0; }

    CAutomatonNode& FindOrAddChild(char16_t letter)
    {
        tree.Check(letter != 0);
        CAutomatonNode** place = &node.firstChild;
        while (*place != nullptr && (!(*place)->IsInTree() || (*place)->letter > letter)) {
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
    while (*place != nullptr && !(*place)->IsInTree() && (*place)->letter > letter) {
        place = &(*place)->nextSibling;
    }
    *place = arena.New<CAutomatonNode>(&node, letter, *place);
    return *place;
}

} // namespace Morphology
