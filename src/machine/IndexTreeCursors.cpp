/*
 * Follows the keys of several index trees at once, one set of allowed letters per step. A state
 * holds four kinds of place: trees not yet entered, runs of edges within a node, suffix lists, and
 * single suffixes with the letters they still have to match. Advance leaves its state as it is and
 * feeds each place to a CAdvance, which gathers the next places on the stack and copies the kept
 * ones to the arena. Merge and Compare both identify places by GetKey, so a change to a key
 * affects both. States live in an arena and are valid only as long as it is.
 */
#include "machine/IndexTreeCursors.h"

#include "machine/MachineLetterSet.h"
#include "machine/Ordering.h"
#include "vexo/containers/FastArray.h"
#include "vexo/io/text/TextStream.h"

#include <tuple>

namespace Morphology {

namespace {

/// Bounds the work of a step, however many alternatives the steps before it had.
constexpr int MaxCursorCount = 64;

template<class TCursor>
using TCursorArray = Vexo::CFastArray<TCursor, MaxCursorCount>;

bool EndsKey(const CIndexTreeCursor& cursor)
{
    // The visitor cannot stop early, so this merely notes that at least one end was reported.
    bool endsKey = false;
    cursor.ForEachEnd([&endsKey](TIndexTreeLink) { endsKey = true; });
    return endsKey;
}

bool EndsKey(const CSuffixListCursor& cursor)
{
    return cursor.tree->GetSuffixList(cursor.list).EndsKey();
}

bool EndsKey(const CSuffixCursor& cursor)
{
    // A suffix with no letters left has been read whole.
    return cursor.rest.empty();
}

template<class TCursor>
bool AnyEndsKey(const TCursorArray<TCursor>& cursors)
{
    return std::ranges::any_of(cursors, [](const TCursor& cursor) { return EndsKey(cursor); });
}

// Cursors with equal keys lead to the same words.

uintptr_t GetKey(const void* address)
{
    // Unrelated pointers have no dependable order under the built-in comparison, but integers do.
    // The order follows memory addresses, so it may differ from one run to the next.
    return reinterpret_cast<uintptr_t>(address);
}

auto GetKey(const CIndexTreeCursor& cursor)
{
    // The address of the node stands for both tree and link. The edge range and the key index are
    // needed too, since one node can be held at several depths and in several runs.
    return std::tuple(GetKey(cursor.tree->GetNode(cursor.node).Address()), cursor.firstEdge, cursor.endEdge,
                      cursor.keyIndex);
}

uintptr_t GetKey(const CSuffixListCursor& cursor)
{
    return GetKey(cursor.tree->GetSuffixList(cursor.list).Address());
}

/// Strings that share their leaves, as a file may let them, are told apart by the letters still to be read.
auto GetKey(const CSuffixCursor& cursor)
{
    return std::tuple(GetKey(cursor.tree->GetLeafList(cursor.leaf).Address()), cursor.readCount, cursor.rest);
}

// Compares position by position, and a list that is a prefix of the other comes first. The same
// cursors in another order therefore do not compare as equal.
template<class TCursor>
int CompareCursors(std::span<const TCursor> left, std::span<const TCursor> right)
{
    for (size_t i = 0; i < std::min(left.size(), right.size()); i++) {
        if (const int order = CompareValues(GetKey(left[i]), GetKey(right[i])); order != 0) {
            return order;
        }
    }
    return CompareValues(left.size(), right.size());
}

template<class TCursor>
std::span<const TCursor> Keep(Vexo::CStackManager& arena, std::span<const TCursor> cursors)
{
    // An empty list takes nothing from the arena.
    return cursors.empty() ? std::span<const TCursor>() : arena.CopyArray(cursors);
}

/// The cursors of both arrays, in order and each once.
template<class TCursor>
std::span<const TCursor> Unite(Vexo::CStackManager& arena, std::span<const TCursor> own,
                               std::span<const TCursor> others)
{
    TCursorArray<TCursor> all(own);
    all.AddAll(others);
    const auto getKey = [](const TCursor& cursor) { return GetKey(cursor); };
    // Removing repeats only catches neighbours, so the sort must come first and use the same key.
    // Own {A, C} and others {A, B} become A, A, B, C and then A, B, C.
    std::ranges::sort(all, {}, getKey);
    const auto repeats = std::ranges::unique(all, {}, getKey);
    return Keep<TCursor>(arena, {all.begin(), repeats.begin()});
}

} // namespace

/// Gathers on the stack the places to which one step leads, so that the arena gets only what is kept.
class CIndexTreeCursors::CAdvance {
public:
    CAdvance(Vexo::CStackManager& arena, const CMachineLetterSet& letters) : arena(arena), letters(letters) {}

    void From(const CIndexTree& tree);
    void From(const CIndexTreeCursor& cursor);
    void From(const CSuffixListCursor& cursor);
    void From(const CSuffixCursor& cursor);
    CIndexTreeCursors* Finish();

private:
    Vexo::CStackManager& arena;
    const CMachineLetterSet& letters;
    TCursorArray<CIndexTreeCursor> nodes;
    TCursorArray<CSuffixListCursor> suffixLists;
    TCursorArray<CSuffixCursor> suffixes;

    void Enter(const CIndexTree& tree, TIndexTreeLink link);
    void Normalise();
};

void CIndexTreeCursors::CAdvance::From(const CIndexTree& tree)
{
    // A set that offers a list is looked up letter by letter among the roots. Any other set can
    // only be asked about a letter, so the root letters are walked instead.
    if (letters.IsList()) {
        for (const char16_t letter : letters.GetList()) {
            if (const int index = tree.FindRootLetter(letter); index != Vexo::NotFound) {
                Enter(tree, tree.GetRootLink(index));
            }
        }
        return;
    }
    const std::u16string_view rootLetters = tree.GetRootLetters();
    for (int index = 0; index < std::ssize(rootLetters); index++) {
        if (letters.Contains(rootLetters[index])) {
            Enter(tree, tree.GetRootLink(index));
        }
    }
}

void CIndexTreeCursors::CAdvance::From(const CIndexTreeCursor& cursor)
{
    const CIndexTreeNode node = cursor.tree->GetNode(cursor.node);
    const bool isFirstLetter = cursor.keyIndex == 0;
    // The number of letters of an edge that are read once this step succeeds.
    const int readCount = cursor.keyIndex + 1;
    int runEnd = Vexo::NotFound;
    // The edges of a node are ordered by first letter, so the first step into a node can start at
    // the lowest allowed letter and stop after the highest. Deeper letters follow no such order
    // across a run, and there the whole run is tested.
    for (int i = isFirstLetter ? node.LowerBound(letters.GetLowest()) : cursor.firstEdge; i < cursor.endEdge;
         i++) {
        if (isFirstLetter && node.GetFirstLetter(i) > letters.GetHighest()) {
            break;
        }
        const CIndexTreeEdge edge = node.GetEdge(i);
        // An edge shorter than this was already read to its end by an earlier step and has nothing
        // more to match.
        if (std::ssize(edge.letters) < readCount || !letters.Contains(edge.letters[cursor.keyIndex])) {
            continue;
        }
        // Only an edge that is used up and leads further is left for its target. One that ends in
        // a leaf stays as a node cursor, so that Finish can still ask it whether a key ends there;
        // the next step drops it as too short.
        if (std::ssize(edge.letters) == readCount && !edge.link.IsLeaf()) {
            Enter(*cursor.tree, edge.link);
        } else if (i == runEnd) {
            // Neighbouring edges share one cursor. If edges 3, 4 and 6 stay, 3 opens the run [3,
            // 4), 4 stretches it to [3, 5) and 6 opens [6, 7). The last cursor is the right one to
            // stretch, because an edge that was entered or skipped in between would have left a
            // gap before i.
            nodes.Last().endEdge = ++runEnd;
        } else {
            runEnd = i + 1;
            nodes.Add({cursor.tree, cursor.node, i, runEnd, readCount});
        }
    }
}

void CIndexTreeCursors::CAdvance::From(const CSuffixListCursor& cursor)
{
    // Holds the previous string, because a suffix stores only the letters that differ from it.
    // After "abc", a suffix that shares two letters and adds "d" becomes "abd". The buffer must
    // therefore outlive the single turn of the loop.
    std::array<char16_t, IndexTreeFormat::MaxSuffixLength> text;
    bool isAccepted = false;
    for (const CIndexTreeSuffix& suffix : cursor.tree->GetSuffixList(cursor.list)) {
        // Strings with one first letter stand together, and only the first of them spells it out.
        if (suffix.sharedLength == 0) {
            // The verdict on the first letter holds for the strings that follow until one shares
            // nothing. A rejected group can be passed over without writing to the buffer, since
            // the next group starts afresh.
            isAccepted = !suffix.newLetters.empty() && letters.Contains(suffix.newLetters.front());
        }
        if (isAccepted && !suffix.newLetters.empty()) {
            suffix.WriteOver(text.data());
            const std::u16string_view whole(text.data(), suffix.Length());
            // The first letter has just been matched, so only the rest is kept, with a read count
            // of 1. It needs a copy because the next suffix overwrites the buffer.
            suffixes.Add({cursor.tree, suffix.link, 1, arena.CopyText(whole.substr(1))});
        }
    }
}

void CIndexTreeCursors::CAdvance::From(const CSuffixCursor& cursor)
{
    if (!cursor.rest.empty() && letters.Contains(cursor.rest.front())) {
        // The shortened text is a view into the same arena copy, so a step costs no new text. A
        // suffix with nothing left to read yields no cursor and disappears.
        suffixes.Add({cursor.tree, cursor.leaf, cursor.readCount + 1, cursor.rest.substr(1)});
    }
}

CIndexTreeCursors* CIndexTreeCursors::CAdvance::Finish()
{
    // Null tells the caller that no key continues with these letters.
    if (nodes.IsEmpty() && suffixLists.IsEmpty() && suffixes.IsEmpty()) {
        return nullptr;
    }
    auto* const result = arena.New<CIndexTreeCursors>(arena);
    // Has to be worked out before Normalise, which may drop the very node cursor at which a key
    // ends.
    result->isAtEnd = AnyEndsKey(nodes) || AnyEndsKey(suffixLists) || AnyEndsKey(suffixes);
    Normalise();
    result->nodes = Keep<CIndexTreeCursor>(arena, nodes);
    result->suffixLists = Keep<CSuffixListCursor>(arena, suffixLists);
    result->suffixes = Keep<CSuffixCursor>(arena, suffixes);
    return result;
}

void CIndexTreeCursors::CAdvance::Enter(const CIndexTree& tree, TIndexTreeLink link)
{
    if (link.Kind() == TLinkKind::Node) {
        // A node is entered before all its edges, with no letter read. Links of other kinds are
        // taken as suffix lists, which is why the step from a node keeps leaf links away from
        // here.
        nodes.Add({&tree, link, 0, tree.GetNode(link).Size(), 0});
    } else {
        suffixLists.Add({&tree, link});
    }
}

/// Only node cursors are ever dropped: the others have few keys below them and soon die out.
void CIndexTreeCursors::CAdvance::Normalise()
{
    const int suffixCount = suffixLists.Size() + suffixes.Size();
    // A node cursor at an end counts twice, so fewer cursors than this never reach the limit.
    if (2 * nodes.Size() + suffixCount < MaxCursorCount) {
        return;
    }
    const auto endsKey = [](const CIndexTreeCursor& cursor) { return EndsKey(cursor); };
    // Suffix cursors and node cursors at an end are charged first, and the nodes share what is
    // left. With 50 nodes, 6 of them at an end, and 10 suffix cursors, 2 * 50 + 10 reaches the
    // limit, the room is 64 - 10 - 6 = 48, and the last two nodes go.
    const int room = MaxCursorCount - suffixCount - static_cast<int>(std::ranges::count_if(nodes, endsKey));
    const int keptCount =
        room > 0 ? std::min(room, nodes.Size())
                 : static_cast<int>(std::ranges::remove_if(nodes, endsKey).begin() - nodes.begin());
    nodes.DeleteAt(keptCount, nodes.Size() - keptCount);
}

CIndexTreeCursors& CIndexTreeCursors::Create(Vexo::CStackManager& arena,
                                             std::span<const CIndexTree* const> trees)
{
    CIndexTreeCursors& result = *arena.New<CIndexTreeCursors>(arena);
    // Copies the pointers and not the trees, which must outlive the state. Advance never carries
    // roots over, so a state has them only from here or from Merge.
    result.roots = Keep(arena, trees);
    return result;
}

CIndexTreeCursors* CIndexTreeCursors::Advance(const CMachineLetterSet& letters) const
{
    CAdvance advance(*arena, letters);
    for (const CIndexTree* tree : roots) {
        advance.From(*tree);
    }
    for (const CIndexTreeCursor& cursor : nodes) {
        advance.From(cursor);
    }
    for (const CSuffixListCursor& cursor : suffixLists) {
        advance.From(cursor);
    }
    for (const CSuffixCursor& cursor : suffixes) {
        advance.From(cursor);
    }
    return advance.Finish();
}

void CIndexTreeCursors::Merge(const CIndexTreeCursors& other)
{
    TCursorArray<CSuffixCursor> otherSuffixes(other.suffixes);
    if (other.arena != arena) {
        for (CSuffixCursor& cursor : otherSuffixes) {
            // Uniting copies the cursors but not the text they view. Letters held in another arena
            // must be brought over first, or they would dangle once that arena is released.
            cursor.rest = arena->CopyText(cursor.rest);
        }
    }
    roots = Unite(*arena, roots, other.roots);
    nodes = Unite(*arena, nodes, other.nodes);
    suffixLists = Unite(*arena, suffixLists, other.suffixLists);
    suffixes = Unite<CSuffixCursor>(*arena, suffixes, otherSuffixes);
}

// Zero means the same places in the same order. Since the keys hold addresses, the sign is good
// for sorting within one run and not for storing.
int CIndexTreeCursors::Compare(const CIndexTreeCursors& other) const
{
    if (const int order = CompareCursors(roots, other.roots); order != 0) {
        return order;
    }
    if (const int order = CompareCursors(nodes, other.nodes); order != 0) {
        return order;
    }
    if (const int order = CompareCursors(suffixLists, other.suffixLists); order != 0) {
        return order;
    }
    return CompareCursors(suffixes, other.suffixes);
}

void CIndexTreeCursors::Dump(Vexo::CTextStream& stream) const
{
    const auto repeat = [&stream](size_t count, std::u16string_view text) {
        for (size_t i = 0; i < count; i++) {
            stream << text;
        }
    };
    // Places other than node cursors are told only by their number, one entry for each.
    repeat(roots.size(), u"\tInitial state, StemLength = 0\r\n\r\n");
    for (const CIndexTreeCursor& cursor : nodes) {
        stream << u"\tIndex node state, KeyIndex = " << cursor.keyIndex << u"\r\n\r\n";
    }
    repeat(suffixLists.size(), u"\tSmall index node state\r\n\r\n");
    repeat(suffixes.size(), u"\tSmall index item state\r\n\r\n");
}

} // namespace Morphology
