#pragma once

#include <compare>
#include <cstdint>

namespace Vexo {

/// A moment by the wall clock, which means the same in every process. A plain value.
class CTime {
public:
    constexpr CTime() = default;
    constexpr explicit CTime(int64_t sinceEpoch) : nanoseconds(sinceEpoch) {}

    /// The present moment.
    static CTime GetTickCount();
    /// Nanoseconds since the start of 1970.
    constexpr int64_t Ticks() const { return nanoseconds; }

    friend constexpr auto operator<=>(CTime, CTime) = default;

private:
    int64_t nanoseconds = 0;
};

/// "Never": earlier than any present moment.
constexpr CTime ZeroTime;

} // namespace Vexo
