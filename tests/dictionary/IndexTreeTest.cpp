/*
 * Checks the index tree, which maps sorted UTF-16 keys to lists of entries, from both sides: the
 * bytes its writer produces and what its reader makes of them. A std::map of keys to entries
 * serves as the model; tests compile it, walk the tree with ReadContents and compare. Fixed cases
 * pin down the layout and the choice between encodings, and random ones cover walking, exact
 * search and pruning. The last tests feed in hand-made damaged trees, which must end in the
 * dictionary file error instead of an endless walk.
 */
#include "dictionary/RecursiveDictionaryIterator.h"
#include "tests/support/CompiledDictionary.h"
#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <cstring>
#include <set>

namespace Morphology {
namespace {

using testing::ElementsAre;

// Rebuilds the map from a walk and checks on the way that keys arrive in strictly ascending order,
// which the map alone would hide by sorting them.
TTreeContents ReadContents(const CIndexTree& tree)
{
    TTreeContents contents;
    ForEachKey(tree, [&](std::u16string_view key, CLeafList entries) {
        EXPECT_TRUE(contents.empty() || contents.rbegin()->first < key);
        contents[std::u16string(key)].assign(entries.begin(), entries.end());
    });
    return contents;
}

TTreeContents RandomContents(std::mt19937& random, int count)
{
    TTreeContents contents;
    for (int i = 0; i < count; i++) {
        // Few letters make pairs pay, many make single letters pay.
        const std::u16string key =
            i % 2 == 0 ? RandomText(random, u"abc", 0, 12) : RandomText(random, u"stuvwxyz\uFFFE", 1, 4);
        // Short keys repeat, which gives some of them several entries and so leaf lists. The mask
        // keeps the random value out of the bits that the format uses for marks.
        contents[key].push_back(random() & IndexTreeFormat::ValueMask);
    }
    return contents;
}

// Walks all links below the given one and notes how each is stored.
void CollectEncodings(const CIndexTree& tree, TIndexTreeLink link, std::set<std::string>& encodings)
{
    if (link.Kind() != TLinkKind::Node) {
        encodings.insert(link.Kind() == TLinkKind::SuffixList ? "suffix list"
                         : link.Kind() == TLinkKind::LeafList ? "leaf list"
                                                              : "inline leaf");
        return;
    }
    const CIndexTreeNode node = tree.GetNode(link);
    bool hasPair = false;
    for (int i = 0; i < node.Size(); i++) {
        // One two-letter edge is enough to tell: a node of pairs may also hold one-letter edges,
        // for keys that end after the first letter.
        hasPair |= node.GetEdge(i).letters.size() == 2;
        CollectEncodings(tree, node.GetLink(i), encodings);
    }
    encodings.insert(hasPair ? "pairs" : "letters");
}

// Offsets are in bytes and units have two, low unit first in a 32-bit number. A node starts with
// its edge count times 4, plus 1 for single letters or 2 for pairs, and the letter 0 ends a key.
// The top two bits of a link tell its kind: 0 a node, 0x4000 an inline leaf, 0x8000 a suffix list,
// 0xC000 a leaf list. In a suffix list, each string starts with the count of letters shared with
// the string before in the high byte and of new letters in the low byte: after "ine", 0x0202 'o'
// 'r' reads "inor".
TEST(IndexTree, EachEncodingHasTheseBytes)
{
    // clang-format off
    const std::pair<TTreeContents, TestKit::TBytes> cases[] = {
        {{}, Units({12, 0, 12, 0, 0, 0xFFFF})},
        // Single letters; the empty key; two entries for one key.
        {{{u"", {1}}, {u"a", {2, 3}}, {u"ab", {4}}},
         Units({24, 0, 48, 0, 2, 0, 'a', 0xFFFF, 0, 0, 8, 0,
                1 * 4 + 1, 0, 1, 0x4000,
                2 * 4 + 1, 0, 'b', 0xFFFE, 0, 0xC000, 4, 0x4000,
                2, 0, 3, 0x4000})},
        // Pairs, with a one-letter edge before the pair that continues it.
        {{{u"xa", {1}}, {u"xab", {2}}, {u"xcd", {3}}, {u"xce", {4}}},
         Units({16, 0, 52, 0, 1, 'x', 0, 0,
                4 * 4 + 2, 'a', 0, 'a', 'b', 'c', 'd', 'c', 'e', 0xFFFE,
                1, 0x4000, 2, 0x4000, 3, 0x4000, 4, 0x4000})},
        // Single letters win a tie with pairs.
        {{{u"xa", {1}}, {u"xab", {2}}, {u"xac", {3}}},
         Units({16, 0, 44, 0, 1, 'x', 0, 0,
                1 * 4 + 1, 'a', 8, 0,
                3 * 4 + 1, 0, 'b', 'c', 1, 0x4000, 2, 0x4000, 3, 0x4000})},
        // So does a suffix list.
        {{{u"xa", {1}}, {u"xab", {2}}, {u"xc", {3}}, {u"xcd", {4}}},
         Units({16, 0, 52, 0, 1, 'x', 0, 0x8000,
                4, 0, 1, 0x4000, 2, 0x4000, 3, 0x4000, 4, 0x4000, 1, 'a', 0x0101, 'b', 1, 'c', 0x0101, 'd'})},
        // A suffix list, its first string empty.
        {{{u"m", {1}}, {u"mine", {2}}, {u"minor", {3}}},
         Units({16, 0, 48, 0, 1, 'm', 0, 0x8000,
                3, 0, 1, 0x4000, 2, 0x4000, 3, 0x4000, 0x0000, 0x0003, 'i', 'n', 'e', 0x0202, 'o', 'r'})},
        // A padded suffix list.
        {{{u"cats", {1}}, {u"cup", {2}}, {u"cz", {3}}},
         Units({16, 0, 52, 0, 1, 'c', 0, 0x8000,
                3, 0, 1, 0x4000, 2, 0x4000, 3, 0x4000, 3, 'a', 't', 's', 2, 'u', 'p', 1, 'z', 0xFFFF})},
    };
    // clang-format on
    for (const auto& [contents, bytes] : cases) {
        EXPECT_EQ(CompileTree(contents), bytes);
        EXPECT_EQ(ReadContents(CIndexTree(DictionaryBytes(bytes))), contents);
    }
}

TEST(IndexTree, AChildThatCostsAsMuchWholeAsSpreadIntoPairsIsSpread)
{
    // Under "p" stand "a", with one child too wide for a suffix list, which pairs spread, and "c", with five
    // leaves: whole it costs its 32 bytes and a pair, spread its five pairs.
    TTreeContents contents;
    for (char16_t letter = 0x100; letter < 0x100 + 300; letter++) {
        contents[std::u16string(u"pab") + letter] = {1};
    }
    // A pair costs 8 bytes, 4 for its letters and 4 for its link. Kept whole, "c" takes 32 + 8 =
    // 40 bytes, and spread it takes 5 * 8 = 40, so this is an exact tie.
    for (const char16_t letter : std::u16string_view(u"defgh")) {
        contents[std::u16string(u"pc") + letter] = {2};
    }
    const TestKit::TBytes bytes = CompileTree(contents);
    const auto read = [&](size_t offset, size_t size) {
        uint32_t value = 0;
        // Copying two bytes into a zeroed 32-bit value gives the right number only on a
        // little-endian machine.
        std::memcpy(&value, bytes.data() + offset, size);
        return value;
    };
    // Two 32-bit stream offsets, the 16-bit letter count and the single root letter come before
    // the link.
    constexpr size_t RootLinkOffset = 12;
    const uint32_t nodeStreamOffset = read(0, sizeof(uint32_t));
    const uint32_t header = read(nodeStreamOffset + read(RootLinkOffset, sizeof(uint32_t)), sizeof(uint16_t));
    constexpr uint32_t PairNode = 2;
    EXPECT_EQ(header, (1 + 5) * 4 + PairNode) << "one pair for the spread child of a, five for those of c";
    EXPECT_EQ(ReadContents(CIndexTree(DictionaryBytes(bytes))), contents);
}

TEST(IndexTree, WalkAndExactSearchGiveBackRandomKeys)
{
    std::mt19937 random(1);
    TTreeContents contents = RandomContents(random, 4000);
    // The longest key allowed must survive as well.
    contents[std::u16string(IndexTreeFormat::MaxKeyLength, u'b')] = {7};
    const CCompiled<CIndexTree> tree(CompileTree(contents));

    std::set<std::string> encodings;
    for (int i = 0; i < std::ssize(tree.view.GetRootLetters()); i++) {
        CollectEncodings(tree.view, tree.view.GetRootLink(i), encodings);
    }
    EXPECT_THAT(encodings, ElementsAre("inline leaf", "leaf list", "letters", "pairs", "suffix list"));
    EXPECT_EQ(ReadContents(tree.view), contents);

    TTreeContents probes = RandomContents(random, 4000);
    probes.insert(contents.begin(), contents.end());
    // Zero is the end mark inside nodes, so a search that took it for a letter would wrongly find
    // "a" here.
    probes[std::u16string(u"a\0", 2)];
    for (const auto& [key, unused] : probes) {
        const CLeafList found = tree.view.Find(key);
        // Indexing adds an empty list for an absent key, which is what Find must return for it.
        // This changes the map, so the comparison with the whole tree has to come first.
        ASSERT_EQ(std::vector(found.begin(), found.end()), contents[key]) << Vexo::ToUtf8(key);
    }
}

TEST(IndexTree, AVisitorSeesOnlyItsOwnPathAndPrunesIt)
{
    // The path is held by value and the key list by pointer: sibling branches must not see each
    // other's letters, while all branches add to one list.
    struct CVisitor {
        std::vector<std::u16string>* keys;
        std::u16string path = {};

        bool Step(char16_t letter, int position)
        {
            EXPECT_EQ(position, std::ssize(path));
            path += letter;
            // False cuts off the whole branch, including a key that ends right at this letter.
            return !path.ends_with(u"bb");
        }
        void VisitLeaf(std::u16string_view key, CLeafList) const
        {
            EXPECT_EQ(key, path);
            keys->push_back(path);
        }
    };
    std::mt19937 random(2);
    const TTreeContents contents = RandomContents(random, 1000);
    std::vector<std::u16string> expected;
    for (const auto& [key, entries] : contents) {
        if (key.find(u"bb") == std::u16string::npos) {
            expected.push_back(key);
        }
    }
    std::vector<std::u16string> keys;
    // Pruning does not count as stopping, so the walk still reports true.
    EXPECT_TRUE(WalkIndexTree(CCompiled<CIndexTree>(CompileTree(contents)).view, CVisitor{&keys}));
    EXPECT_EQ(keys, expected);
}

TEST(IndexTree, TheWriterRefusesWhatTheFormatCannotHold)
{
    const auto addAfter = [](std::u16string_view first, std::u16string_view second, uint32_t entry) {
        CIndexTreeWriter writer;
        writer.Add(first, 0);
        writer.Add(second, entry);
    };
    EXPECT_INTERNAL_ERROR(addAfter(u"b", u"a", 0));
    EXPECT_INTERNAL_ERROR(addAfter(u"ac", u"ab", 0));
    EXPECT_INTERNAL_ERROR(addAfter(u"a", u"b", IndexTreeFormat::LastEntryBit));
    EXPECT_INTERNAL_ERROR(addAfter(u"a", {u"b\0c", 3}, 0));

    TTreeContents wide;
    // Letters start at 1 because 0 would end the key.
    for (char16_t letter = 1; letter <= IndexTreeFormat::MaxEdgeCount; letter++) {
        wide[{u'a', letter}] = {letter};
    }
    EXPECT_EQ(ReadContents(CCompiled<CIndexTree>(CompileTree(wide)).view), wide);
    // The node under "a" is already full, and the key "a" needs one more edge for its end mark.
    wide[u"a"] = {0};
    EXPECT_INTERNAL_ERROR(CompileTree(wide));
}

TEST(IndexTree, BrokenLinksAreDamage)
{
    // In the first case the link of 'b' is 0, the offset of the node it stands in. In the last,
    // 0x0101 claims one letter shared with a string before it, but there is none.
    const std::pair<const char*, TestKit::TBytes> cases[] = {
        {"a node that leads to itself", Units({16, 0, 24, 0, 1, 'a', 0, 0, 5, 'b', 0, 0})},
        {"a key that ends in a node", Units({16, 0, 24, 0, 1, 'a', 0, 0, 5, 0, 0, 0})},
        {"a leaf on the root", Units({16, 0, 16, 0, 1, 'a', 0, 0x4000})},
        {"a leaf list without an end", Units({16, 0, 24, 0, 1, 'a', 0, 0, 5, 0, 0, 0xC000, 1, 0})},
        {"a first suffix that shares",
         Units({16, 0, 28, 0, 1, 'a', 0, 0x8000, 1, 0, 0, 0x4000, 0x0101, 'b'})},
    };
    for (const auto& [name, bytes] : cases) {
        // Opening the tree does not find the damage; only following the links does.
        const CIndexTree tree(DictionaryBytes(bytes));
        EXPECT_CHECK_ERROR(ReadContents(tree), ERR_LC_INVALID_DICTIONARY_FILE) << name;
    }
}

// All links lead forward here, so a check for cycles alone would not stop the walk; the amount of
// work has to be bounded too.
TEST(IndexTree, AWalkOverNodesThatShareTheirChildrenEndsSoon)
{
    // Each node leads to the next by two edges, so there are 2^64 keys of 64 letters, but 65 nodes.
    constexpr int Depth = 64;
    constexpr uint16_t NodeSize = 16;
    constexpr uint16_t LastNodeSize = 8;
    std::vector<uint16_t> units{16, 0, 16 + Depth * NodeSize + LastNodeSize, 0, 1, 'a', 0, 0};
    for (uint16_t node = 1; node <= Depth; node++) {
        // Nodes are 16 bytes apart from offset 0, so the first leads to 16 and the last of the 64
        // to 1024, where the closing node with the leaf stands.
        const uint16_t next = node * NodeSize;
        units.insert(units.end(), {2 * 4 + 1, 'a', 'b', 0xFFFE, next, 0, next, 0});
    }
    units.insert(units.end(), {1 * 4 + 1, 0, 1, 0x4000});
    const auto bytes = std::as_bytes(std::span(units));
    const TestKit::TBytes tree(bytes.begin(), bytes.end());
    EXPECT_CHECK_ERROR(ReadContents(CIndexTree(DictionaryBytes(tree))), ERR_LC_INVALID_DICTIONARY_FILE);
}

} // namespace
} // namespace Morphology
