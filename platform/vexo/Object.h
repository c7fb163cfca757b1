#pragma once

// Counted objects and the pointers that hold them. An `IObject` may be held by many threads at once; one
// pointer, like any value, is changed by one thread at a time.

#include "vexo/Errors.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Vexo {

class CArchive;

/// The base of every object that crosses a module boundary. Interfaces derive from it virtually, so that an
/// object has one count however many of them it implements. Hold it through `CPtr`.
struct IObject {
    /// Reads or writes the object. An internal error unless the class overrides it.
    virtual void Serialize(CArchive& archive);
    virtual ~IObject() = default;

    void AddRef() const noexcept { referenceCount.fetch_add(1, std::memory_order_relaxed); }
    /// Drops a reference; the last one deletes the object.
    void Release() const noexcept
    {
        // A sole holder races with nobody, so it can skip the locked instruction.
        if (referenceCount.load(std::memory_order_acquire) == 1 ||
            referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Destroy();
        }
    }
    int RefCount() const noexcept { return static_cast<int>(referenceCount.load(std::memory_order_acquire)); }

protected:
    IObject() = default;
    /// A copy is a new object, which nobody holds yet.
    IObject(const IObject&) noexcept {}
    IObject& operator=(const IObject&) noexcept { return *this; }

private:
    mutable std::atomic<std::uint32_t> referenceCount = 0;

    [[gnu::noinline]] void Destroy() const noexcept { delete this; }
};

/// The base of counted objects that never leave one thread: the count is not atomic.
class CFastObject {
public:
    virtual ~CFastObject() = default;

    void AddRef() const noexcept { ++referenceCount; }
    void Release() const noexcept
    {
        if (--referenceCount == 0) {
            Destroy();
        }
    }
    int RefCount() const noexcept { return static_cast<int>(referenceCount); }

protected:
    CFastObject() = default;
    CFastObject(const CFastObject&) noexcept {}
    CFastObject& operator=(const CFastObject&) noexcept { return *this; }

private:
    mutable std::uint32_t referenceCount = 0;

    [[gnu::noinline]] void Destroy() const noexcept { delete this; }
};

/// A counted reference to an `IObject` or a `CFastObject`, or null. Using a null one is an internal error.
template<class T>
class CPtr {
public:
    constexpr CPtr() noexcept = default;
    constexpr CPtr(std::nullptr_t) noexcept {}
    CPtr(T* pointer) noexcept : object(pointer)
    {
        if (object != nullptr) {
            object->AddRef();
        }
    }
    CPtr(const CPtr& other) noexcept : CPtr(other.object) {}
    CPtr(CPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}

    template<class U>
        requires std::convertible_to<U*, T*>
    CPtr(const CPtr<U>& other) noexcept : CPtr(other.object)
    {}
    template<class U>
        requires std::convertible_to<U*, T*>
    CPtr(CPtr<U>&& other) noexcept : object(std::exchange(other.object, nullptr))
    {}

    ~CPtr() { Reset(); }

    /// The old object is released last, so that assigning a pointer its own object keeps it alive.
    CPtr& operator=(CPtr other) noexcept
    {
        swap(*this, other);
        return *this;
    }

    /// The holder is already null when the object's destructor runs.
    void Reset() noexcept
    {
        if (T* const released = std::exchange(object, nullptr)) {
            released->Release();
        }
    }

    /// The object, or null.
    T* Get() const noexcept { return object; }
    T* operator->() const
    {
        Assert(object != nullptr);
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return object != nullptr; }

    template<class U>
    bool operator==(const CPtr<U>& other) const noexcept
    {
        return object == other.object;
    }
    bool operator==(const T* other) const noexcept { return object == other; }

    friend void swap(CPtr& left, CPtr& right) noexcept { std::swap(left.object, right.object); }

private:
    template<class>
    friend class CPtr;

    T* object = nullptr;
};

template<class T, class... TArguments>
CPtr<T> MakePtr(TArguments&&... arguments)
{
    return CPtr<T>(new T(std::forward<TArguments>(arguments)...));
}

/// The single owner of an object, or null. Using a null one is an internal error.
template<class T>
class CPtrOwner {
public:
    constexpr CPtrOwner() noexcept = default;
    constexpr CPtrOwner(std::nullptr_t) noexcept {}
    explicit CPtrOwner(T* pointer) noexcept : object(pointer) {}
    CPtrOwner(CPtrOwner&& other) noexcept : object(other.Detach()) {}

    template<class U>
        requires std::convertible_to<U*, T*>
    CPtrOwner(CPtrOwner<U>&& other) noexcept : object(other.Detach())
    {}

    ~CPtrOwner() { Release(); }

    CPtrOwner& operator=(CPtrOwner other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    /// Deletes the object. The owner is already null when its destructor runs.
    void Release() noexcept { delete Detach(); }
    /// Gives the object up without deleting it.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(object, nullptr); }

    /// The object, or null.
    T* Get() const noexcept { return object; }
    T* GetPtr() const
    {
        Assert(object != nullptr);
        return object;
    }
    T* operator->() const { return GetPtr(); }
    T& operator*() const { return *GetPtr(); }
    explicit operator bool() const noexcept { return object != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return object == nullptr; }

private:
    T* object = nullptr;
};

template<class T, class... TArguments>
CPtrOwner<T> MakeOwner(TArguments&&... arguments)
{
    return CPtrOwner<T>(new T(std::forward<TArguments>(arguments)...));
}

/// A down-cast that keeps constness. A null or foreign object is an internal error.
template<class T, class TFrom>
auto* CheckedCast(TFrom* object, std::source_location location = std::source_location::current())
{
    auto* const result = dynamic_cast<std::conditional_t<std::is_const_v<TFrom>, const T, T>*>(object);
    Assert(result != nullptr, location);
    return result;
}

} // namespace Vexo
