/*
 * Two threads raise a plain counter under a lock that each of them takes twice.
 */
#include "vexo/CriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

namespace Vexo {
namespace {

TEST(CriticalSection, AdmitsItsHolderAgainAndNobodyElse)
{
    CCriticalSection section;
    int counter = 0;
    const auto count = [&] {
        for (int i = 0; i < 100; i++) {
            const CCriticalSectionLock outer(section);
            const int seen = counter;
            // Invites the other thread in between reading and writing. Without exclusion
            // increments would get lost and the total could fall below 200.
            std::this_thread::yield();
            // Would wait forever if the section didn't admit its own holder.
            const CCriticalSectionLock inner(section);
            counter = seen + 1;
        }
    };
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(counter, 200);
}

} // namespace
} // namespace Vexo
