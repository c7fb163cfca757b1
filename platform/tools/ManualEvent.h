#pragma once

namespace VexaTools {

/// An event that stays signalled until it is reset. Any thread may set, reset and wait for it; one thread
/// creates and closes it.
class CManualEvent {
public:
    static constexpr int NoHandle = -1;

    CManualEvent() = default;
    CManualEvent(const CManualEvent&) = delete;
    CManualEvent& operator=(const CManualEvent&) = delete;
    /// Closes; a failure is only a warning.
    ~CManualEvent();

    /// Creates the event, not signalled. An internal error when there is one already.
    void Create();
    /// Does nothing without an event. The handle is gone even when this raises.
    void Close();
    /// A descriptor that is readable while the event is signalled, or `NoHandle`.
    int Handle() const { return handle; }

    void Set();
    void Reset();
    /// False when the event was not signalled in time.
    bool Wait(int milliseconds) const;

private:
    int handle = NoHandle;
};

} // namespace VexaTools
