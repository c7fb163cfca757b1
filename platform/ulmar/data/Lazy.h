// Values that are built on first use, without a lock, and kept until the process ends.
#pragma once

#include <atomic>
#include <memory>

namespace Ulmar {

/// The value in `slot`, which `make` allocates if there is none yet. Threads that race may each make one;
/// all but the first are thrown away. The kept one is never freed, so static destructors may still use it.
template<typename T, typename TMake>
const T& GetOrMake(std::atomic<const T*>& slot, TMake make)
{
    const T* kept = slot.load(std::memory_order_acquire);
    if (kept != nullptr) {
        return *kept;
    }
    std::unique_ptr<const T> made = make();
    if (slot.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel)) {
        return *made.release();
    }
    return *kept;
}

} // namespace Ulmar
