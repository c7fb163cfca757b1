/*
 * Joins the index tree of stems with the tries of their endings into one graph of letters, and
 * builds a node only when it is asked about. Opening a node reads where its used-up branches lead,
 * adds records for the stems that end there and collects the letters that may follow. Expanding
 * opens it first, then follows those links, moves the records on by one letter and merges both
 * into children. The scratch lists are shared by these steps, so a result is copied into the arena
 * before its list is cleared for the next use.
 */
#include "suggest/DictionaryAutomaton.h"

#include "analysis/DictionaryFormCreator.h"
#include "model/LanguageModel.h"

#include <algorithm>

namespace Morphology {

namespace {

/// Without a model every stem is a word.
constexpr CInflexionsTrie EmptyEndingOnly{.children = {}, .endingId = EmptyEndingId};

/// Takes from the back of `items`, which are sorted by letter, all that have this one.
template<class T, class TGetLetter>
std::span<const T> TakeLast(std::span<const T>& items, char16_t letter, TGetLetter getLetter)
{
    // The span is cut in two without copying: from letters a, b, b and the letter b it returns the
    // last two and leaves a. If the last item has another letter, the result is empty and `items`
    // stays whole.
    size_t start = items.size();
    while (start > 0 && getLetter(items[start - 1]) == letter) {
        start--;
    }
    return std::exchange(items, items.first(start)).subspan(start);
}

char16_t GetRecordLetter(const CInflexionRecord& record)
{
    return record.trie->letter;
}

} // namespace

Vexo::CTextBuffer CAutomatonNode::GetText() const
{
    Vexo::CTextBuffer text;
    text.SetLength(depth);
    // Fills the text from the back while climbing to the root, whose depth 0 ends the loop: a node
    // of depth 3 writes index 2, its parent index 1.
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
    for (int i = 0; i < std::ssize(letters); i++) {
        // The empty stem is left out.
        if (letters[i] != IndexTreeFormat::EndOfKey) {
            // A root branch is a single letter, so it is used up one level down and its link is
            // read there.
            newBranches.Add({letters.substr(i, 1), tree.GetRootLink(i)});
        }
    }
    root.branches = arena.CopyArray<CTreeBranch>(newBranches);
}

CAutomatonNode* CDictionaryAutomaton::FindChild(CAutomatonNode& node, char16_t letter)
{
    // Asking for the mask opens the node but makes no children, so a letter that cannot follow
    // costs no expansion.
    if ((GetChildLetters(node) & GetLetterBit(letter)) == 0) {
        return nullptr;
    }
    const std::span<CAutomatonNode> children = GetChildren(node);
    const auto found = std::ranges::find(children, letter, &CAutomatonNode::letter);
    return found != children.end() ? &*found : nullptr;
}

// The node must have been opened, as `IsWordEnd` does. Until then its records lack the stems that
// end right at it, and their forms would be missed.
void CDictionaryAutomaton::CreateForms(const CAutomatonNode& wordEnd, TFormArray& forms) const
{
    const CDictionaryFormCreator creator(data,
                                         {TAnalysisFlag::AllowMarkedValues, TAnalysisFlag::OneFormPerStem});
    const Vexo::CTextBuffer text = wordEnd.GetText();
    for (const CInflexionRecord& record : wordEnd.records) {
        if (!record.trie->CompletesEnding()) {
            continue;
        }
        const int endingId = record.trie->endingId;
        // The stem is the text without its ending: six letters with an ending of two leave a stem
        // of four.
        const size_t endingLength = paradigms != nullptr ? paradigms->GetEnding(endingId).size() : 0;
        const CStem stem = dictionary.GetStem(text.View().substr(0, text.Length() - endingLength), record.entry);
        creator.CreateForms(stem, endingId, CInternalForm::OwnLength, {}, forms);
    }
}

// The first stage: the stems that end at a node, and the letters that follow it

void CDictionaryAutomaton::Open(CAutomatonNode& node)
{
    newRecords.DeleteAll();
    for (const CTreeBranch& branch : node.branches) {
        // While a branch has letters left, the next one is known without touching the tree. Only a
        // used-up branch needs its target read, which may also add to `newRecords`.
        node.childLetters |= branch.letters.size() > node.branchOffset
                                 ? GetLetterBit(branch.letters[node.branchOffset])
                                 : ReadTarget(branch.link);
    }
    // When no stem ends here, the node keeps the span its parent handed down and nothing is
    // copied.
    if (!newRecords.IsEmpty()) {
        newRecords.AddAll(node.records);
        node.records = arena.CopyArray<CInflexionRecord>(newRecords);
    }
    // Runs after the new stems have joined the records, because they start at the top of their
    // ending tries and bring in the first letters of their endings.
    for (const CInflexionRecord& record : node.records) {
        node.childLetters |= record.trie->childLetters;
        node.isWordEnd |= record.trie->CompletesEnding();
    }
    node.stage = CAutomatonNode::TStage::Open;
}

/// Adds the stems that end where the link leads, and answers with the letters that go on from there.
TLetterMask CDictionaryAutomaton::ReadTarget(TIndexTreeLink link)
{
    TLetterMask letters = 0;
    if (link.IsLeaf()) {
        AddStems(link);
    } else if (link.Kind() == TLinkKind::Node) {
        const CIndexTreeNode target = tree.GetNode(link);
        if (target.EndsKey()) {
            AddStems(target.GetEdge(0).link);
        }
        // In a node that ends a key, edge 0 is that end and has no letter to add.
        for (int i = target.EndsKey() ? 1 : 0; i < target.Size(); i++) {
            letters |= GetLetterBit(target.GetFirstLetter(i));
        }
    } else {
        for (const CIndexTreeSuffix& suffix : tree.GetSuffixList(link)) {
            if (suffix.Length() == 0) {
                AddStems(suffix.link);
            } else if (suffix.sharedLength == 0) {
                // A suffix that shares letters with the one before it also shares the first, which
                // is in the mask already: after "ab", "ac" adds nothing.
                letters |= GetLetterBit(suffix.newLetters.front());
            }
        }
    }
    return letters;
}

void CDictionaryAutomaton::AddStems(TIndexTreeLink leaf)
{
    const CLeafList entries = tree.GetLeafList(leaf);
    // Without paradigms one record with the empty ending stands for the whole leaf. It points to a
    // constant of static lifetime, so it needs no room in the arena.
    if (paradigms == nullptr) {
        newRecords.Add({&EmptyEndingOnly, entries.First()});
        return;
    }
    for (const uint32_t entry : entries) {
        const int setId = dictionary.GetInflexionSetId(entry);
        if (setId != CStemAttributes::NoInflexionSet) {
            newRecords.Add({&data.GetEndingTries().Get(*paradigms, setId), entry});
        }
    }
}

// The second stage: the children

void CDictionaryAutomaton::Expand(CAutomatonNode& node)
{
    // Opening must come first: `FollowLinks` drops used-up leaves, whose stems would be lost had
    // they not become records, and `AdvanceRecords` needs those records to go on into their
    // endings.
    FollowLinks(Opened(node));
    MakeChildren(node, AdvanceRecords(node));
    node.stage = CAutomatonNode::TStage::Expanded;
}

/// Leaves the node only branches that have a next letter, in the order of that letter.
void CDictionaryAutomaton::FollowLinks(CAutomatonNode& node)
{
    const auto isUsedUp = [&](const CTreeBranch& branch) { return branch.letters.size() <= node.branchOffset; };
    // Used-up leaves at the front are dropped by narrowing the span. If no other branch is used
    // up, the old array and offset stay in use.
    while (!node.branches.empty() && isUsedUp(node.branches.front()) && node.branches.front().link.IsLeaf()) {
        node.branches = node.branches.subspan(1);
    }
    if (std::ranges::none_of(node.branches, isUsedUp)) {
        return;
    }

    tree.CheckDepth(node.depth);
    newBranches.DeleteAll();
    for (const CTreeBranch& branch : node.branches) {
        if (!isUsedUp(branch)) {
            // Letters behind the node are cut off, so that old and new branches can share the
            // offset 0 set below: at offset 2, "abc" becomes "c".
            newBranches.Add({branch.letters.substr(node.branchOffset), branch.link});
        } else if (!branch.link.IsLeaf()) {
            AddBranchesOf(branch.link);
        }
    }
    if (node.branches.size() > 1) {
        // Targets of several branches may interleave, while one branch alone brings its own order.
        // `MakeChildren` needs equal letters side by side, with the greatest at the back.
        std::ranges::sort(newBranches, {}, &CTreeBranch::letters);
    }
    node.branches = arena.CopyArray<CTreeBranch>(newBranches);
    node.branchOffset = 0;
}

void CDictionaryAutomaton::AddBranchesOf(TIndexTreeLink link)
{
    if (link.Kind() == TLinkKind::Node) {
        const CIndexTreeNode target = tree.GetNode(link);
        for (int i = 0; i < target.Size(); i++) {
            // An edge without letters ends a key here, and its stems were taken when the node was
            // opened.
            if (const CIndexTreeEdge edge = target.GetEdge(i); !edge.letters.empty()) {
                newBranches.Add(edge);
            }
        }
        return;
    }
    tree.GetSuffixList(link).ForEach([this](std::u16string_view suffix, TIndexTreeLink leaf) {
        if (!suffix.empty()) {
            newBranches.Add({arena.CopyText(suffix), leaf});
        }
    });
}

/// The records of all children, in the order of their letters.
std::span<const CInflexionRecord> CDictionaryAutomaton::AdvanceRecords(const CAutomatonNode& node)
{
    newRecords.DeleteAll();
    for (const CInflexionRecord& record : node.records) {
        for (const CInflexionsTrie& child : record.trie->children) {
            newRecords.Add({&child, record.entry});
        }
    }
    if (node.records.size() > 1) {
        // Sorting by letter lets `MakeChildren` cut off one child's records as a single span. If
        // entry 7 goes on with a and s, and entry 3 with s, the order is a7, s3, s7.
        std::ranges::sort(newRecords, {}, [](const CInflexionRecord& record) {
            return std::pair(record.trie->letter, record.entry);
        });
    }
    return arena.CopyArray<CInflexionRecord>(newRecords);
}

void CDictionaryAutomaton::MakeChildren(CAutomatonNode& node, std::span<const CInflexionRecord> records)
{
    std::span<const CTreeBranch> branches = node.branches;
    const auto getBranchLetter = [&](const CTreeBranch& branch) { return branch.letters[node.branchOffset]; };

    newChildren.DeleteAll();
    int endingOnlyCount = 0;
    while (!branches.empty() || !records.empty()) {
        // Both lists are consumed from the back, greatest letter first. A list that is empty
        // counts as 0, so the other one decides, and each round takes at least one item.
        const char16_t letter = std::max(branches.empty() ? char16_t{0} : getBranchLetter(branches.back()),
                                         records.empty() ? char16_t{0} : GetRecordLetter(records.back()));
        tree.Check(letter != 0);
        CAutomatonNode child(&node, letter);
        child.branches = TakeLast(branches, letter, getBranchLetter);
        // The child shares its parent's branch array and only looks one letter further.
        child.branchOffset = node.branchOffset + 1;
        child.records = TakeLast(records, letter, GetRecordLetter);
        if (child.branches.empty()) {
            // Children without branches gather at the front, each group keeping descending order.
            // If t and e continue stems and s and d only endings, the result is s, d, t, e.
            newChildren.InsertAt(child, endingOnlyCount++);
        } else {
            newChildren.Add(child);
        }
    }
    // The copies get their final address before they can have children of their own, which will
    // point back to them as parents.
    node.children = arena.CopyArray<CAutomatonNode>(newChildren);
}

} // namespace Morphology
