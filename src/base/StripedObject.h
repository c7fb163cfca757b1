#pragma once

#include "base/ThreadStripe.h"
#include "vexo/Object.h"

namespace Morphology {

/// A counted object to which many threads make references at once, each counting in its own stripe.
/// Make it with `Vexo::MakePtr`.
class CStripedObject : public Vexo::IObject {
private:
    template<class T>
    friend class CStripedRef;

    /// Counts `CStripedRef` objects. While it is not 0, they share one reference to the object.
    struct alignas(ThreadStripeAlignment) CStripeCount {
        std::atomic<int> count = 0;
    };

    mutable std::array<CStripeCount, ThreadStripeCount> stripeCounts;

    /// The caller keeps the object alive until the stripe has its own reference.
    void AddRefIn(int stripe) const
    {
        if (stripeCounts[stripe].count.fetch_add(1, std::memory_order_relaxed) == 0) {
            AddRef();
        }
    }

    void ReleaseIn(int stripe) const
    {
        if (stripeCounts[stripe].count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Release();
        }
    }
};

/// A counted reference to a `CStripedObject`, or null, for what is made for every word. It is counted in the
/// stripe of the thread that made it; any thread may copy or drop it.
template<class T>
class CStripedRef {
public:
    CStripedRef() = default;
    CStripedRef(std::nullptr_t) {}
    CStripedRef(const T& object) : CStripedRef(&object) {}
    CStripedRef(const T* object) : CStripedRef(object, GetThreadStripe()) {}
    CStripedRef(const CStripedRef& other) : CStripedRef(other.object) {}
    CStripedRef(CStripedRef&& other) noexcept
        : object(std::exchange(other.object, nullptr)), stripe(other.stripe)
    {}

    ~CStripedRef()
    {
        if (object != nullptr) {
            object->ReleaseIn(stripe);
        }
    }

    CStripedRef& operator=(CStripedRef other) noexcept
    {
        std::swap(object, other.object);
        std::swap(stripe, other.stripe);
        return *this;
    }

    /// The object, or null.
    const T* Get() const { return object; }
    const T* operator->() const
    {
        Vexo::Assert(object != nullptr);
        return object;
    }
    const T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object != nullptr; }

private:
    template<class>
    friend class CStripedPin;

    const T* object = nullptr;
    int stripe = 0;

    CStripedRef(const T* object, int stripe) : object(object), stripe(stripe)
    {
        if (object != nullptr) {
            object->AddRefIn(stripe);
        }
    }
};

/// A reference for a holder that lives long. It keeps every stripe from falling to 0, so that the references
/// made meanwhile never touch the count that all threads share.
template<class T>
class CStripedPin {
public:
    explicit CStripedPin(const T& object)
    {
        for (int stripe = 0; stripe < ThreadStripeCount; stripe++) {
            references[stripe] = CStripedRef<T>(&object, stripe);
        }
    }
    CStripedPin(const CStripedPin&) = delete;
    CStripedPin& operator=(const CStripedPin&) = delete;

    const T* operator->() const { return references[0].Get(); }
    const T& operator*() const { return *references[0]; }

private:
    std::array<CStripedRef<T>, ThreadStripeCount> references;
};

} // namespace Morphology
