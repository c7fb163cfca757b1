/*
 * Sorts arrays of many sizes and compares them with std::sort, then checks the behaviour a
 * standard sort doesn't promise: bounds under a senseless comparator and a fixed order of equal
 * elements. Comparators come in two forms, an int whose sign gives the order and a bool that says
 * whether left goes first.
 */
#include "vexo/containers/Sort.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/Array.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace Vexo {
namespace {

using testing::ElementsAre;

TEST(QuickSort, AgreesWithTheStandardSort)
{
    std::mt19937 random(1);
    for (const int count : {0, 1, 2, 3, 4, 8, 9, 10, 17, 100, 1000}) {
        // One value makes all elements equal, 2 and 5 give many duplicates, and 10000 gives few.
        for (const int valueCount : {1, 2, 5, 10000}) {
            std::vector<int> numbers(count);
            std::generate(numbers.begin(), numbers.end(), [&] { return random() % valueCount; });
            std::vector<int> expected = numbers;
            std::sort(expected.begin(), expected.end());

            QuickSort(numbers.data(), count);
            EXPECT_EQ(numbers, expected);
            // Negative when left is larger, which puts the larger number first and so sorts
            // downwards.
            QuickSort(numbers, [](int left, int right) { return right - left; });
            EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), expected.rbegin()));
        }
    }
}

TEST(QuickSort, KeepsEveryElementUnderAComparatorThatIsNoOrder)
{
    std::mt19937 random(1);
    for (int count = 0; count < 100; count++) {
        for (const unsigned percentTrue : {0, 10, 50, 90, 100}) {
            std::vector<int> numbers(count);
            // Distinct numbers from 0 up, so one that is lost or doubled shows once they are
            // sorted again.
            std::iota(numbers.begin(), numbers.end(), 0);
            const std::vector<int> before = numbers;
            QuickSort(numbers, [&](const int& left, const int& right) {
                // The arguments are taken by reference so that their addresses can prove that the
                // sort never reads outside the array, even when the answers contradict each other.
                EXPECT_LT(std::max(&left, &right), numbers.data() + count);
                EXPECT_GE(std::min(&left, &right), numbers.data());
                return random() % 100 < percentTrue;
            });
            std::sort(numbers.begin(), numbers.end());
            ASSERT_EQ(numbers, before);
        }
    }
}

TEST(QuickSort, EqualElementsComeOutInAFixedOrder)
{
    const auto byTens = [](int left, int right) { return left / 10 < right / 10; };
    CArray<int> shortRun{20, 21, 10, 11};
    QuickSort(shortRun, byTens);
    EXPECT_THAT(shortRun, ElementsAre(10, 11, 20, 21));
    shortRun = {20, 10, 11, 12};
    QuickSort(shortRun, byTens);
    // The sort isn't stable: 12 comes out ahead of 10 and 11, as if it had traded places with 20.
    EXPECT_THAT(shortRun, ElementsAre(12, 10, 11, 20));

    CArray<int> longRun{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QuickSort(longRun, byTens);
    // All nine are equal by tens and still move. The exact order is pinned, so a change to the
    // algorithm that reorders equal elements fails here.
    EXPECT_THAT(longRun, ElementsAre(0, 4, 6, 5, 7, 3, 2, 1, 8));
}

TEST(QuickSort, SortsTextsAndRefusesANullComparator)
{
    CArray<CTextBuffer> texts{u"b", u"a text that lies on the heap", u"", u"a"};
    QuickSort(texts);
    EXPECT_THAT(texts, ElementsAre(u"", u"a", u"a text that lies on the heap", u"b"));

    int (*const missing)(const CTextBuffer&, const CTextBuffer&) = nullptr;
    EXPECT_INTERNAL_ERROR(QuickSort(texts, missing));
}

} // namespace
} // namespace Vexo
