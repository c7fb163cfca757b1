/*
 * Keeps the event as the counter of a Linux eventfd, signalled while the counter is above zero.
 * Set adds to the counter, Reset reads it back to zero, and Wait polls the descriptor without
 * reading it, so one signal releases all waiters. Create must come before these three.
 */
#include "tools/ManualEvent.h"

#include "vexo/Errors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace VexaTools {

CManualEvent::~CManualEvent()
{
    try {
        Close();
    } catch (const Vexo::CException& error) {
        Vexo::Warning(error);
    }
}

void CManualEvent::Create()
{
    Vexo::Assert(handle == NoHandle);
    handle = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (handle == NoHandle) {
        Vexo::GenerateCheckLastError(errno);
    }
}

void CManualEvent::Close()
{
    // The handle is cleared before the result of the close is known, so a failed close is never
    // tried again on a number that may by then belong to another descriptor.
    if (handle != NoHandle && ::close(std::exchange(handle, NoHandle)) < 0) {
        Vexo::GenerateCheckLastError(errno);
    }
}

void CManualEvent::Set()
{
    Vexo::Assert(handle != NoHandle);
    if (::eventfd_write(handle, 1) < 0) {
        Vexo::GenerateCheckLastError(errno);
    }
}

void CManualEvent::Reset()
{
    Vexo::Assert(handle != NoHandle);
    eventfd_t signalCount = 0;
    // The descriptor doesn't block, so reading an event that is not signalled gives EAGAIN, which
    // counts as success.
    if (::eventfd_read(handle, &signalCount) < 0 && errno != EAGAIN) {
        Vexo::GenerateCheckLastError(errno);
    }
}

bool CManualEvent::Wait(int milliseconds) const
{
    Vexo::Assert(handle != NoHandle && milliseconds >= 0);
    using TClock = std::chrono::steady_clock;
    const auto deadline = TClock::now() + std::chrono::milliseconds(milliseconds);
    pollfd request = {handle, POLLIN, 0};
    while (::poll(&request, 1, milliseconds) < 0) {
        if (errno != EINTR) {
            Vexo::GenerateCheckLastError(errno);
        }
        // After a signal handler interrupts the poll, only the time left is waited for. Rounding
        // up keeps the wait from ending early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
        milliseconds = std::max(static_cast<int>(left.count()), 0);
    }
    return (request.revents & POLLIN) != 0;
}

} // namespace VexaTools
