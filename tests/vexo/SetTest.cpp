/*
 * Builds random pairs of sets together with standard sets and compares elements, operators and
 * queries of the two. Fill applies one change to the tested set, MakeRandomSet repeats that change
 * on the model, and CompareWithStandardSet computes the expected results from the models alone.
 * The remaining tests cover what the models leave out: numbers out of range, the words behind a
 * growing set, and moves.
 */
#include "vexo/UnicodeSet.h"
#include "vexo/containers/BitSet.h"
#include "vexo/containers/DynamicBitSet.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <set>

namespace Vexo {
namespace {

using testing::ElementsAre;

/// A set beside the standard set that it must equal.
template<class TSet>
struct CModelledSet {
    TSet set;
    std::set<int> model;
};

template<class TSet>
void Fill(CModelledSet<TSet>& target, int first, int count, bool isOn)
{
    // A single element goes through the one-element call, so both ways into the set are tested.
    if (count == 1) {
        target.set.Set(first, isOn);
    } else {
        isOn ? target.set.SetRange(first, count) : target.set.ResetRange(first, count);
    }
}

// Overload resolution prefers this plain function for a CUnicodeSet, whose ranges name their last
// element: first 24 and count 3 become 24 to 26. Clearing goes element by element.
void Fill(CModelledSet<CUnicodeSet>& target, int first, int count, bool isOn)
{
    if (isOn) {
        count == 1 ? target.set.Add(first) : target.set.AddRange(first, first + count - 1);
    }
    for (int i = 0; i < count && !isOn; i++) {
        target.set.Delete(first + i);
    }
}

/// A few short ranges, set or cleared, that start near the `anchors`.
template<class TSet>
CModelledSet<TSet> MakeRandomSet(std::mt19937& random, const std::vector<int>& anchors, int limit)
{
    CModelledSet<TSet> result;
    // Zero to five changes, so empty sets take part too.
    for (auto left = random() % 6; left > 0; left--) {
        const int first = anchors[random() % anchors.size()] + static_cast<int>(random() % 16);
        // The cap keeps a range below the limit: from 70 with a limit of 80 at most 10 elements
        // are left. An anchor must lie at least 16 below the limit, or the count could drop to 0
        // or less.
        const int count = random() % 2 == 0 ? 1 : std::min<int>(1 + random() % 70, limit - first);
        const bool isOn = random() % 3 != 0;
        Fill(result, first, count, isOn);
        for (int element = first; element < first + count; element++) {
            if (isOn) {
                result.model.insert(element);
            } else {
                result.model.erase(element);
            }
        }
    }
    return result;
}

template<class TSet>
void ExpectSame(const TSet& set, const std::set<int>& model)
{
    // Comparing vectors also checks that the iteration ascends and yields no element twice.
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), std::vector<int>(model.begin(), model.end()));
    EXPECT_EQ(set.ElementCount(), std::ssize(model));
    EXPECT_EQ(set.IsEmpty(), model.empty());
    // Checked just for the set types that offer it: one past the largest element, or 0 for an
    // empty set.
    if constexpr (requires { set.UpperBound(); }) {
        EXPECT_EQ(set.UpperBound(), model.empty() ? 0 : *model.rbegin() + 1);
    }
}

template<class TSet>
void CompareWithStandardSet(const std::vector<int>& anchors, int limit)
{
    std::mt19937 random(1);
    // Stops after the first round that fails, or one fault would be reported hundreds of times.
    for (int round = 0; round < 300 && !testing::Test::HasFailure(); round++) {
        const auto left = MakeRandomSet<TSet>(random, anchors, limit);
        const auto right = MakeRandomSet<TSet>(random, anchors, limit);
        std::set<int> either = left.model;
        std::set<int> onlyLeft = left.model;
        std::set<int> both;
        for (const int element : right.model) {
            EXPECT_EQ(left.set.Has(element), left.model.contains(element));
            either.insert(element);
            // `onlyLeft` starts as a copy of the left model. An element of the right one that can
            // be erased from it is in both.
            if (onlyLeft.erase(element) != 0) {
                both.insert(element);
            }
        }
        ExpectSame(left.set, left.model);
        ExpectSame(left.set | right.set, either);
        ExpectSame(left.set & right.set, both);
        ExpectSame(left.set - right.set, onlyLeft);
        EXPECT_EQ(left.set.Intersects(right.set), !both.empty());
        EXPECT_EQ(right.set.HasAll(left.set), onlyLeft.empty());
        EXPECT_EQ(left.set == right.set, left.model == right.model);
    }
}

TEST(BitSet, MatchesAStandardSet)
{
    // First elements 24 to 39 straddle the word edge at 32, and 64 to 79 lie in the last word, of
    // which 80 bits fill just half.
    CompareWithStandardSet<CBitSet<80>>({0, 24, 64}, 80);
}

TEST(DynamicBitSet, MatchesAStandardSet)
{
    // 56 to 71 cross bit 64, and 300 leaves a wide gap that the set must bridge with empty words.
    CompareWithStandardSet<CDynamicBitSet<2>>({0, 24, 56, 300}, INT_MAX);
}

TEST(UnicodeSet, MatchesAStandardSet)
{
    // 0x3F8 to 0x407 cross a multiple of 256, and 0xFFF0 lets ranges run up to 0xFFFF, the last
    // code unit.
    CompareWithStandardSet<CUnicodeSet>({0, 0x3F8, 0x30A0, 0xFFF0}, 0x10000);
}

TEST(BitSet, NumbersOutOfRangeAreAbsentAndCannotBeAdded)
{
    CBitSet<80> fixed{79};
    CDynamicBitSet<1> dynamic{31};
    for (const int outside : {-1, INT_MAX}) {
        EXPECT_FALSE(fixed.Has(outside) || dynamic.Has(outside));
        EXPECT_INTERNAL_ERROR(fixed.Set(outside));
        EXPECT_INTERNAL_ERROR(dynamic.Set(outside));
        // As a count, -1 is negative, and 2 + INT_MAX doesn't fit an int, so the check must not
        // rely on the plain sum.
        EXPECT_INTERNAL_ERROR(dynamic.SetRange(2, outside));
    }
    EXPECT_INTERNAL_ERROR(fixed.SetRange(79, 2));
    EXPECT_EQ(dynamic.FindNextElement(INT_MAX), NotFound);
}

TEST(DynamicBitSet, RangesGrowItAndAnIntersectionNeverShrinksIt)
{
    CDynamicBitSet<1> set;
    set.SetRange(30, 4);
    // Elements 30 to 33 are the top two bits of word 0 and the lowest two of word 1.
    EXPECT_THAT(set.Words(), ElementsAre(0xC0000000, 3));
    // Clearing bit 64 sets nothing but still extends the set to a third word.
    set.ResetRange(64, 1);
    set &= CBitSet<32>{31};
    // The other set has a single word. Words beyond it count as empty, so they become 0 but stay.
    EXPECT_THAT(set.Words(), ElementsAre(0x80000000, 0, 0));
    EXPECT_INTERNAL_ERROR(set.SetWordCount(3));
}

TEST(UnicodeSet, TestsTextsAndIsUsableAfterAMove)
{
    CUnicodeSet letters(u"aя日");
    EXPECT_TRUE(letters.ContainsAll(u"яa日a"));
    EXPECT_TRUE(letters.ContainsAll(u""));
    EXPECT_FALSE(letters.ContainsAll(u"ab"));
    // This letter lies far from the stored ones, so the lookup meets a region the set has never
    // filled.
    EXPECT_FALSE(letters.ContainsAll(u"a한"));

    CUnicodeSet other(u"한");
    // Swapping assigns to sets that have just been moved from, and the copy that follows must work
    // on the result.
    std::swap(letters, other);
    letters = other;
    EXPECT_THAT(letters, ElementsAre(u'a', u'я', u'日'));
}

} // namespace
} // namespace Vexo
