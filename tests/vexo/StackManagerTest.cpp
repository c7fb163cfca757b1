/*
 * Checks an arena: places it hands out are aligned and disjoint, its byte count is exact, and
 * Reset or the arena's end destroys the objects built in it.
 */
#include "vexo/StackManager.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <stdexcept>

namespace Vexo {
namespace {

TEST(StackManager, PlacesAreAlignedAndNeverOverlap)
{
    std::mt19937 random(1);
    CStackManager arena(256);
    std::vector<std::span<uint8_t>> places;
    for (int i = 0; i < 250; i++) {
        // Every tenth request may reach 999 bytes, well over the 256 given to the arena, and a
        // size of 0 occurs too.
        const size_t size = random() % (i % 10 == 0 ? 1000 : 40);
        const size_t alignment = size_t{1} << random() % 8;
        void* const place = arena.Alloc(size, alignment);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(place) % alignment, 0U);
        // Each place is filled with its own index, which fits a byte below 250. The check waits
        // for the last allocation, so a later place that overlaps an earlier one shows.
        places.emplace_back(static_cast<uint8_t*>(std::memset(place, i, size)), size);
    }
    for (int i = 0; i < 250; i++) {
        EXPECT_THAT(places[i], testing::Each(i));
    }
    EXPECT_THROW(arena.Alloc(SIZE_MAX), CMemoryException);
}

TEST(StackManager, CountsItsBytesAndStartsOverInItsFirstBlock)
{
    CStackManager arena(100);
    const int* const first = arena.New<int>(7);
    EXPECT_THAT(arena.NewArray<int>(100), testing::Each(0));
    EXPECT_TRUE(arena.CopyText(u"word") == u"word");
    // One int, a hundred ints and four letters of two bytes, with no terminating zero counted.
    EXPECT_EQ(arena.UsedBytes(), 4 + 400 + 8);

    arena.Reset();
    EXPECT_EQ(arena.UsedBytes(), 0);
    EXPECT_EQ(arena.New<int>(), first);
}

TEST(StackManager, DestroysWhatWasBuiltOnceAndTheLatestFirst)
{
    struct CLogged {
        std::vector<int>& log;
        int id;

        CLogged(std::vector<int>& target, int number)
            : log(target), id(number < 0 ? throw std::runtime_error("id") : number)
        {}
        ~CLogged() { log.push_back(id); }
    };
    // Outside the arena's block, because the arena's own destructor still writes to it.
    std::vector<int> log;
    {
        CStackManager arena(64);
        arena.New<CLogged>(log, 1);
        EXPECT_THROW(arena.New<CLogged>(log, -1), std::runtime_error);
        arena.New<CLogged>(log, 2);
        arena.Reset();
        arena.New<CLogged>(log, 3);
    }
    EXPECT_THAT(log, testing::ElementsAre(2, 1, 3));
}

} // namespace
} // namespace Vexo
