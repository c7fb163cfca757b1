#include "machine/IndexTreeCursors.h"
#include "machine/MachineLetterSet.h"
#include "tests/support/CompiledDictionary.h"
#include "vexo/io/text/TextStream.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Letters without case, so that a step takes them as they are. More than a suffix list may hold follow each
// first letter, so every first letter leads to a node.
constexpr char16_t FirstLetters = u'\u4E00';
constexpr char16_t SecondLetters = u'\u5000';
constexpr int SecondLetterCount = 300;

char16_t Second(int index)
{
    return static_cast<char16_t>(SecondLetters + index);
}

/// The entry of a key of two letters tells both.
uint32_t EntryOf(int first, int second)
{
    return first * SecondLetterCount + second;
}

/// Every second letter after each of `firstCount` first letters, and one more second letter after the first
/// letters of `rareKeys`.
TTreeContents TwoLetterKeys(int firstCount, std::initializer_list<int> rareKeys = {})
{
    TTreeContents contents;
    for (int first = 0; first < firstCount; first++) {
        const bool isRare = std::ranges::find(rareKeys, first) != rareKeys.end();
        for (int second = 0; second < SecondLetterCount + (isRare ? 1 : 0); second++) {
            const char16_t key[] = {static_cast<char16_t>(FirstLetters + first), Second(second)};
            contents[{key, 2}] = {EntryOf(first, second)};
        }
    }
    return contents;
}

CMachineLetterSet Letters(std::u16string_view letters)
{
    CMachineLetterSet set;
    for (const char16_t letter : letters) {
        set.Add(letter);
    }
    return set;
}

int CountNodeCursors(const CIndexTreeCursors& cursors)
{
    Vexo::CTextStream stream;
    cursors.Dump(stream);
    const std::u16string_view text = stream.Text().View();
    int count = 0;
    for (size_t at = text.find(u"Index node state"); at != text.npos; at = text.find(u"Index node", at + 1)) {
        count++;
    }
    return count;
}

std::vector<uint32_t> GetEnds(const CIndexTreeCursors& cursors)
{
    std::vector<uint32_t> ends;
    cursors.ForEachEnd([&ends](const CIndexTree&, uint32_t entry) { ends.push_back(entry); });
    return ends;
}

TEST(IndexTreeCursors, AStepKeepsTheFirst64PlacesInTheOrderFound)
{
    const CCompiled<CIndexTree> tree(CompileTree(TwoLetterKeys(70, {0, 69})));
    const CIndexTree* const trees[] = {&tree.view};
    Vexo::CStackManager arena;
    std::u16string allFirst;
    for (int first = 0; first < 70; first++) {
        allFirst += static_cast<char16_t>(FirstLetters + first);
    }
    const CIndexTreeCursors* const afterFirst =
        CIndexTreeCursors::Create(arena, trees).Advance(Letters(allFirst));
    ASSERT_NE(afterFirst, nullptr);
    EXPECT_EQ(CountNodeCursors(*afterFirst), 64);

    // The keys of the last first letters are gone.
    const int rare = SecondLetterCount;
    const CIndexTreeCursors* const afterSecond =
        afterFirst->Advance(Letters(std::u16string(1, Second(rare))));
    ASSERT_NE(afterSecond, nullptr);
    EXPECT_THAT(GetEnds(*afterSecond), ElementsAre(EntryOf(0, rare)));
}

TEST(IndexTreeCursors, KeysThatEndTakeRoomAndAreDroppedWhenThereAreTooMany)
{
    const CCompiled<CIndexTree> tree(CompileTree(TwoLetterKeys(1)));
    const CIndexTree* const trees[] = {&tree.view};
    // Every other letter, so that each key that ends is a place of its own.
    const std::pair<int, int> cases[] = {{10, 10}, {32, 32}, {33, 31}, {63, 1}, {64, 0}, {100, 0}};
    for (const auto& [endingCount, keptCount] : cases) {
        Vexo::CStackManager arena;
        std::u16string seconds;
        std::vector<uint32_t> expected;
        for (int i = 0; i < endingCount; i++) {
            seconds += Second(2 * i);
            if (i < keptCount) {
                expected.push_back(EntryOf(0, 2 * i));
            }
        }
        const CIndexTreeCursors* const afterFirst =
            CIndexTreeCursors::Create(arena, trees).Advance(Letters(std::u16string(1, FirstLetters)));
        ASSERT_NE(afterFirst, nullptr);
        const CIndexTreeCursors* const afterSecond = afterFirst->Advance(Letters(seconds));
        ASSERT_NE(afterSecond, nullptr);
        EXPECT_TRUE(afterSecond->IsAtEnd()) << endingCount;
        EXPECT_EQ(CountNodeCursors(*afterSecond), keptCount) << endingCount;
        EXPECT_THAT(GetEnds(*afterSecond), ElementsAreArray(expected)) << endingCount;
    }
}

TEST(IndexTreeCursors, PlacesInOneStringOrderByTheLettersRead)
{
    // A single key leaves its letters after the first in a list of strings.
    const char16_t a = FirstLetters;
    const char16_t b = FirstLetters + 1;
    const char16_t c = FirstLetters + 2;
    const std::u16string key{a, b, c, b};
    const CCompiled<CIndexTree> tree(CompileTree({{key, {7}}}));
    const CIndexTree* const trees[] = {&tree.view};
    Vexo::CStackManager arena;
    const CIndexTreeCursors* shorter = &CIndexTreeCursors::Create(arena, trees);
    for (const char16_t letter : key.substr(0, 2)) {
        shorter = shorter->Advance(Letters({&letter, 1}));
        ASSERT_NE(shorter, nullptr);
    }
    const CIndexTreeCursors* const longer = shorter->Advance(Letters({&c, 1}));
    ASSERT_NE(longer, nullptr);
    Vexo::CTextStream dump;
    longer->Dump(dump);
    ASSERT_EQ(dump.Text().View(), u"\tSmall index item state\r\n\r\n");

    EXPECT_EQ(shorter->Compare(*longer), -1);
    EXPECT_EQ(longer->Compare(*shorter), 1);
    // Both places stay after a merge, the one with fewer letters read first.
    CIndexTreeCursors& merged = longer->Copy();
    merged.Merge(*shorter);
    EXPECT_EQ(merged.Compare(shorter->Copy()), 1);
    const CIndexTreeCursors* const atEnd = merged.Advance(Letters({&b, 1}));
    ASSERT_NE(atEnd, nullptr);
    EXPECT_THAT(GetEnds(*atEnd), ElementsAre(7));
}

} // namespace
} // namespace Morphology
