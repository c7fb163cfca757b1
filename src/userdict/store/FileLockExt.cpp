#include "userdict/store/FileLockExt.h"

#include <chrono>
#include <thread>

namespace Morphology {

namespace {

constexpr std::chrono::seconds Timeout{60};
/// The system has no lock that waits with a time-out, but for one that a signal breaks.
constexpr std::chrono::milliseconds PollInterval{5};

} // namespace

bool CFileLockExt::LockWithTimeout()
{
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    while (!TryLock(Vexo::TRangeLock::Exclusive)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

} // namespace Morphology
