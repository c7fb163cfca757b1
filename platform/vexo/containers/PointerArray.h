#pragma once

#include "vexo/Object.h"
#include "vexo/containers/Array.h"

namespace Vexo {

/// An array that owns the objects its pointers point to. A place may be null, and an object keeps its
/// address while it lives. Objects are deleted from the first to the last, each after its place was
/// nulled. Several threads may read it while none changes it.
template<class T>
class CPointerArray {
public:
    using value_type = T*;
    using const_iterator = T* const*;
    using iterator = const_iterator;

    CPointerArray() = default;
    CPointerArray(CPointerArray&&) noexcept = default;
    ~CPointerArray() { DeleteObjects(0, Size()); }

    CPointerArray& operator=(CPointerArray&& other) noexcept
    {
        other.MoveTo(*this);
        return *this;
    }

    int Size() const { return pointers.Size(); }
    bool IsEmpty() const { return pointers.IsEmpty(); }
    int BufferSize() const { return pointers.BufferSize(); }
    bool IsValidIndex(int index) const { return pointers.IsValidIndex(index); }

    T* operator[](int index) const { return pointers[index]; }
    T* First() const { return pointers.First(); }
    T* Last() const { return pointers.Last(); }
    /// The index of `object`, or `NotFound`.
    int Find(const T* object) const { return pointers.Find(object); }

    const_iterator begin() const { return pointers.begin(); }
    const_iterator end() const { return pointers.end(); }
    /// For reordering only: a pointer that is overwritten is not deleted.
    std::span<T*> Span() { return pointers.Span(); }
    std::span<T* const> Span() const { return pointers.Span(); }

    void Grow(int size) { pointers.Grow(size); }
    void SetBufferSize(int size) { pointers.SetBufferSize(size); }

    /// New places are null.
    void SetSize(int size)
    {
        if (size < Size()) {
            DeleteAt(size, Size() - size);
        } else {
            pointers.SetSize(size);
        }
    }

    T* Add(CPtrOwner<T> object) { return InsertAt(std::move(object), Size()); }

    /// Builds a new last object from `arguments`.
    template<class... TArguments>
    T& Append(TArguments&&... arguments)
    {
        return *Add(MakeOwner<T>(std::forward<TArguments>(arguments)...));
    }

    T* InsertAt(CPtrOwner<T> object, int index)
    {
        pointers.InsertAt(object.Get(), index);
        return object.Detach();
    }

    /// Deletes the object that was there.
    T* SetAt(int index, CPtrOwner<T> object)
    {
        DeleteObjects(index, 1);
        return pointers[index] = object.Detach();
    }

    /// Takes an object out and leaves its place null.
    [[nodiscard]] CPtrOwner<T> DetachAt(int index)
    {
        return CPtrOwner<T>(std::exchange(pointers[index], nullptr));
    }

    /// A range that does not lie within the array is an internal error.
    void DeleteAt(int index, int number = 1)
    {
        Assert(index >= 0 && number >= 0 && index <= Size() - number);
        DeleteObjects(index, number);
        pointers.DeleteAt(index, number);
    }

    void DeleteLast() { DeleteAt(Size() - 1); }
    /// Keeps the buffer.
    void DeleteAll() { DeleteAt(0, Size()); }

    void FreeBuffer() noexcept
    {
        DeleteObjects(0, Size());
        pointers.FreeBuffer();
    }

    /// Leaves this array empty.
    void MoveTo(CPointerArray& target) noexcept
    {
        if (&target != this) {
            target.FreeBuffer();
            pointers.MoveTo(target.pointers);
        }
    }

private:
    CArray<T*> pointers;

    void DeleteObjects(int index, int number) noexcept
    {
        for (int i = index; i < index + number; i++) {
            DetachAt(i).Release();
        }
    }
};

} // namespace Vexo
