// Threads that all write one counter pass its cache line from core to core, and more of them then do no more
// work. What is written on every word is therefore kept in stripes, and each thread uses its own.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <utility>

namespace Morphology {

constexpr int ThreadStripeCount = 32;
/// Two cache lines, since processors fetch them in pairs.
constexpr int ThreadStripeAlignment = 128;

/// The stripe of the calling thread. Threads that share one are slower, but still correct.
inline int GetThreadStripe()
{
    constexpr int NoStripe = -1;
    static std::atomic<unsigned> threadCount = 0;
    // In the static block of thread storage, which a module that is never unloaded may use: then no access
    // asks the loader for the variable, which is slower and which the leak checker misreads at exit.
    [[gnu::tls_model("initial-exec")]] thread_local int stripe = NoStripe;
    if (stripe == NoStripe) [[unlikely]] {
        stripe = static_cast<int>(threadCount.fetch_add(1, std::memory_order_relaxed) % ThreadStripeCount);
    }
    return stripe;
}

/// A value for each stripe, each under a lock of its own. Any thread may read or replace them.
template<class T>
class CStripedValue {
public:
    /// A copy of the value of the calling thread.
    T Get() const
    {
        CStripe& stripe = stripes[GetThreadStripe()];
        const std::lock_guard lock(stripe.mutex);
        return stripe.value;
    }

    /// The old value is destroyed outside the lock.
    void Set(int stripe, T value)
    {
        const std::lock_guard lock(stripes[stripe].mutex);
        std::swap(stripes[stripe].value, value);
    }

private:
    struct alignas(ThreadStripeAlignment) CStripe {
        std::mutex mutex;
        T value;
    };

    mutable std::array<CStripe, ThreadStripeCount> stripes;
};

} // namespace Morphology
