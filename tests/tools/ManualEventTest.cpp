/*
 * Exercises the event's wait, set, reset and close, with a second thread setting it while the test
 * waits.
 */
#include "tools/ManualEvent.h"

#include "tests/support/Errors.h"

#include <thread>
#include <unistd.h>

using namespace VexaTools;

TEST(ManualEvent, StaysSignalledUntilReset)
{
    CManualEvent event;
    event.Create();
    EXPECT_INTERNAL_ERROR(event.Create());
    EXPECT_FALSE(event.Wait(0));
    const std::jthread setter([&] { event.Set(); });
    EXPECT_TRUE(event.Wait(60000));
    EXPECT_TRUE(event.Wait(0));
    event.Reset();
    EXPECT_FALSE(event.Wait(0));
}

TEST(ManualEvent, AFailedCloseRaisesOnce)
{
    CManualEvent event;
    event.Create();
    // Closing the descriptor directly makes the event's own close fail; the second call must not
    // raise again.
    close(event.Handle());
    EXPECT_CHECK_ERROR(event.Close(), Vexo::ERR_SYSTEM_CALL);
    EXPECT_NO_THROW(event.Close());
}
