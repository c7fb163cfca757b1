/*
 * Counts heap allocations to pin down which small objects live without any.
 */
#include "tests/support/AllocationCounter.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/Array.h"
#include "vexo/containers/HashTable.h"
#include "vexo/containers/Map.h"

#ifdef CAN_COUNT_ALLOCATIONS

using namespace Vexo;

TEST(Containers, ShortTextsAndEmptyContainersAllocateNothing)
{
    const auto useSmallOnes = [] {
        CTextBuffer text(u"abcdefghijklmnopqr");
        // Brings the text to 19 characters, the longest shown to fit inside its object. The text
        // of 20 below takes one allocation.
        text += u's';
        const CTextBuffer copy = text;
        const CArray<CTextBuffer> array;
        const CMap<int, int> map;
        const CHashTable<int> set;
        EXPECT_FALSE(array.Has(copy) || map.Has(1) || set.Has(1));
    };
    EXPECT_EQ(CountAllocations(useSmallOnes), 0);
    EXPECT_EQ(CountAllocations([] { return CTextBuffer(u"abcdefghijklmnopqrst").Length(); }), 1);
}

#endif
