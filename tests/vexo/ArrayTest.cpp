/*
 * Holds the array containers to the behavior of std::vector and to their own rules on growth,
 * ownership and failure. A typed test sends random operations to a container and a vector side by
 * side and compares them after each round. The other tests fix the capacities reached, what a
 * failed or refused call leaves behind, and the order in which elements are destroyed.
 */
#include "vexo/containers/Array.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/FastArray.h"
#include "vexo/containers/PointerArray.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <stdexcept>
#include <vector>

namespace Vexo {
namespace {

using testing::ElementsAre;

// For texts, the number sets both length and letter: 45 gives length 5 and letter 19 counted from
// a, so "ttttt".
template<class T>
T MakeElement(int number)
{
    if constexpr (std::is_same_v<T, int>) {
        return number;
    } else {
        // Some of the texts lie inside their objects and some on the heap.
        return T(std::u16string(number % 40, static_cast<char16_t>(u'a' + number % 26)));
    }
}

template<class TArray>
class AnyArray : public testing::Test {};

using TArrays =
    testing::Types<CArray<int>, CArray<CTextBuffer>, CFastArray<int, 1>, CFastArray<CUnicodeString, 4>>;
TYPED_TEST_SUITE(AnyArray, TArrays, );

TYPED_TEST(AnyArray, MatchesAVectorEvenWhenArgumentsComeFromItself)
{
    using T = typename TypeParam::value_type;
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    TypeParam array;
    std::vector<T> model;
    for (int round = 0; round < 3000; round++) {
        // One element is added per round, so the array is never empty below and the index of an
        // existing element can always be drawn.
        model.push_back(array.Add(MakeElement<T>(below(1000))));
        // May equal the size, which inserts at the end. The run drawn below may likewise be empty.
        const int index = below(array.Size() + 1);
        const int first = below(array.Size());
        const int number = below(array.Size() - first + 1);
        // The run and the single element are copied from the model beforehand, since changing a
        // vector invalidates references into it. The array gets references to its own elements on
        // purpose and has to cope with them.
        const std::vector<T> run(model.begin() + first, model.begin() + first + number);
        const T own = model[first];
        // Leaves no spare room in about half of the rounds, so the next insertion has to move to a
        // new buffer while its argument still lies in the old one.
        if (below(2) == 0) {
            array.SetBufferSize(array.Size());
        }
        // Above 40 elements it always deletes, which keeps the sizes small.
        switch (array.Size() > 40 ? 0 : below(9)) {
        case 0:
            array.DeleteAt(first, number);
            model.erase(model.begin() + first, model.begin() + first + number);
            break;
        case 1:
            array.Add(array[first]);
            model.push_back(own);
            break;
        case 2:
            array.InsertAt(array[first], index);
            model.insert(model.begin() + index, own);
            break;
        case 3:
            array.InsertAt(array[first], index, number);
            model.insert(model.begin() + index, number, own);
            break;
        case 4:
            array.InsertAt(array.Span().subspan(first, number), index);
            model.insert(model.begin() + index, run.begin(), run.end());
            break;
        case 5:
            array.Assign(array.Span().subspan(first, number));
            model = run;
            break;
        case 6:
            // The new size runs from 0 to twice the old one, so this both cuts and grows. When it
            // cuts, the fill element may itself be among those removed.
            array.SetSize(index * 2, array[first]);
            model.resize(index * 2, own);
            break;
        case 7:
            // Opens a single place at the index, as the model shows, even though the second
            // argument is the size plus one. The place is filled at once.
            array.InsertSpace(index, array.Size() + 1);
            array.SetAt(index, own);
            model.insert(model.begin() + index, own);
            break;
        default:
            TypeParam copy = array;
            TypeParam moved = std::move(copy);
            // Copying onto itself must change nothing, as the contents go back into the array next
            // and are compared with the model.
            moved.CopyTo(moved);
            moved.MoveTo(array);
            ASSERT_TRUE(moved.IsEmpty());
        }
        ASSERT_TRUE(std::equal(array.begin(), array.end(), model.begin(), model.end())) << round;
    }
}

// Lists the capacity at the start and after each change, so a reallocation shows as one more
// number.
template<class TArray>
std::vector<int> CapacitiesWhileAdding(int count)
{
    TArray array;
    std::vector<int> capacities{array.BufferSize()};
    for (int i = 0; i < count; i++) {
        array.Add(i);
        if (array.BufferSize() != capacities.back()) {
            capacities.push_back(array.BufferSize());
        }
    }
    return capacities;
}

TEST(Array, GrowsByHalfAndStopsAtTheLargestInt)
{
    // Each step adds half the capacity, but at least 8 here: 8 to 16, 16 to 24, then 24 to 36. For
    // the fast arrays below the least step is their built-in size, so 20 goes to 40 and 60 before
    // the half takes over at 90.
    EXPECT_THAT(CapacitiesWhileAdding<CArray<int>>(100), ElementsAre(0, 8, 16, 24, 36, 54, 81, 121));
    EXPECT_THAT((CapacitiesWhileAdding<CFastArray<int, 20>>(100)), ElementsAre(20, 40, 60, 90, 135));
    EXPECT_THAT((CapacitiesWhileAdding<CFastArray<int, 1>>(10)), ElementsAre(1, 2, 3, 4, 6, 9, 13));
    // Half as much again would overflow an int, so the capacity stops at INT_MAX.
    EXPECT_EQ(Detail::GrownCapacity(INT_MAX - 5, INT_MAX - 4, 8), INT_MAX);

    CArray<char> array{'a', 'b'};
    // Two elements and INT_MAX more don't fit in an int. The call must be refused before anything
    // changes, as the last check shows.
    EXPECT_INTERNAL_ERROR(array.AddCopies('c', INT_MAX));
    EXPECT_INTERNAL_ERROR(array.SetSize(-1));
    EXPECT_THAT(array, ElementsAre('a', 'b'));
}

TEST(Array, KeepsItsBufferUntilFreedAndClearsNewNumbers)
{
    CArray<int> array{1, 2, 3};
    array.DeleteAll();
    EXPECT_EQ(array.BufferSize(), 8);
    // The buffer still holds the old 1 and 2, so the elements have to be cleared when they come
    // back into use.
    array.SetSize(2);
    EXPECT_THAT(array, ElementsAre(0, 0));
    array.FreeBuffer();
    EXPECT_EQ(array.GetPtr(), nullptr);
}

TEST(Array, HoldsElementsThatOnlyMoveOrContainTheirOwnKind)
{
    struct CNode {
        CPtrOwner<int> value;
        CArray<CNode> children;
    };
    CNode root;
    for (int i = 0; i < 20; i++) {
        // Each node goes in front of the earlier ones, so the values run from 19 down to 0.
        // Deleting five leaves 14 first, and node 0 stays last with its one child.
        root.children.InsertFirst({MakeOwner<int>(i), {}}).children.Append();
    }
    root.children.DeleteAt(0, 5);
    EXPECT_EQ(*root.children.First().value, 14);
    EXPECT_EQ(root.children.Last().children.Size(), 1);
}

TEST(Array, AFailedInsertionLosesNothing)
{
    struct CFragile {
        int value;

        explicit CFragile(int number) : value(number) {}
        // Copying a negative value throws, which makes an insertion fail at a chosen element.
        CFragile(const CFragile& other)
            : value(other.value < 0 ? throw std::runtime_error("copy") : other.value)
        {}
        CFragile& operator=(const CFragile&) = default;
    };
    CArray<CFragile> array{CFragile(1), CFragile(2)};
    const CFragile inserted[] = {CFragile(3), CFragile(-1)};
    // The copy of 3 succeeds before that of -1 throws, so the array must undo or hold back a
    // half-done insertion.
    EXPECT_THROW(array.InsertAt(inserted, 1), std::runtime_error);
    ASSERT_EQ(array.Size(), 2);
    EXPECT_EQ(array[1].value, 2);
}

// Writes its id to the log when destroyed. The log is held by reference and has to outlive the
// object.
struct CLogged {
    std::vector<int>& log;
    int id;

    ~CLogged() { log.push_back(id); }
};

TEST(Array, ReleasesFromTheLastWhileAPointerArrayDeletesFromTheFirst)
{
    std::vector<int> arrayLog;
    std::vector<int> pointerLog;
    {
        CArray<CPtrOwner<CLogged>> array;
        CPointerArray<CLogged> pointers;
        for (int id = 0; id < 6; id++) {
            array.Add(MakeOwner<CLogged>(arrayLog, id));
            pointers.Append(pointerLog, id);
        }
        array.DeleteAt(1, 2);
        pointers.DeleteAt(1, 2);
    }
    // Deleting two elements at index 1 logs 2 and 1. The end of the block then releases what is
    // left, 0, 3, 4 and 5, from the back.
    EXPECT_THAT(arrayLog, ElementsAre(2, 1, 5, 4, 3, 0));
    EXPECT_THAT(pointerLog, ElementsAre(1, 2, 0, 3, 4, 5));
}

TEST(PointerArray, RefusesABadRangeAndSparesADetachedObject)
{
    CPointerArray<int> array;
    array.Append(7);
    // With one object held, these are a negative index, a start past the end even for no objects,
    // a negative count, and a range that runs over the end. Deleting none exactly at the end is
    // allowed.
    for (const auto& [index, number] : {std::pair{-1, 1}, {2, 0}, {0, -1}, {1, 1}}) {
        EXPECT_INTERNAL_ERROR(array.DeleteAt(index, number));
    }
    array.DeleteAt(1, 0);
    const CPtrOwner<int> detached = array.DetachAt(0);
    // Detaching leaves a null in the object's place and doesn't shorten the array. DeleteAll has
    // to accept that null and leave the detached object alone.
    EXPECT_THAT(array, ElementsAre(nullptr));
    array.DeleteAll();
    EXPECT_EQ(*detached, 7);
}

} // namespace
} // namespace Vexo
