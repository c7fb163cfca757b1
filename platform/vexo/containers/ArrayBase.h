#pragma once

// What `CArray` and `CFastArray` have in common. Include vexo/containers/Array.h or
// vexo/containers/FastArray.h instead.

#include "vexo/Errors.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Vexo::Detail {

/// `size` as a number of elements. An internal error when it is negative or more than 2^31 - 1.
int CheckedArraySize(int64_t size);

/// The capacity that follows `capacity` when `needed` places are asked for: it grows by the largest of
/// the shortfall, half of itself and `minGrowth`, but never past 2^31 - 1.
int GrownCapacity(int capacity, int64_t needed, int minGrowth);

/// Raw memory for `count` elements. Raises the memory exception when there is none.
void* AllocateBlock(size_t count, size_t elementSize);
void FreeBlock(void* block) noexcept;

struct CBlockDeleter {
    void operator()(void* block) const noexcept { FreeBlock(block); }
};

template<class T, int Count>
struct CInlinePlaces {
    T* Ptr() { return reinterpret_cast<T*>(bytes); }

    alignas(T) std::byte bytes[Count * sizeof(T)];
};

template<class T>
struct CInlinePlaces<T, 0> {
    T* Ptr() { return nullptr; }
};

/// A growable array whose first `InlineCount` places lie inside the object.
///
/// An argument may be an element, or a run of elements, of the array itself. An addition or insertion
/// that fails leaves the elements as they were. Elements are destroyed from the last to the first.
/// Valid indices are the caller's duty; only builds with assertions test them.
template<class T, int InlineCount>
class CArrayBase {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // Written out, so that value initialisation does not clear the inline places.
    CArrayBase() noexcept { buffer = inlinePlaces.Ptr(); }
    CArrayBase(std::initializer_list<T> elements) : CArrayBase() { AddAll(elements); }
    explicit CArrayBase(std::span<const T> elements) : CArrayBase() { Assign(elements); }
    CArrayBase(const CArrayBase& other) : CArrayBase() { CopyWhileEmpty(other.buffer, other.count); }
    CArrayBase(CArrayBase&& other) noexcept : CArrayBase() { TakeWhileFree(other); }

    ~CArrayBase()
    {
        DestroyFrom(0);
        FreeHeapBlock();
    }

    CArrayBase& operator=(const CArrayBase& other)
    {
        other.CopyTo(*this);
        return *this;
    }

    CArrayBase& operator=(CArrayBase&& other) noexcept
    {
        other.MoveTo(*this);
        return *this;
    }

    int Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    /// The capacity: how many elements fit without a reallocation.
    int BufferSize() const { return capacity; }
    bool IsValidIndex(int index) const { return index >= 0 && index < count; }

    T& operator[](int index)
    {
        assert(IsValidIndex(index));
        return buffer[index];
    }

    const T& operator[](int index) const
    {
        assert(IsValidIndex(index));
        return buffer[index];
    }

    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    T& Last() { return (*this)[count - 1]; }
    const T& Last() const { return (*this)[count - 1]; }

    T* GetPtr() { return buffer; }
    const T* GetPtr() const { return buffer; }
    /// The elements as a view. The array also converts to a span by itself.
    std::span<T> Span() { return {buffer, static_cast<size_t>(count)}; }
    std::span<const T> Span() const { return {buffer, static_cast<size_t>(count)}; }

    T* begin() { return buffer; }
    const T* begin() const { return buffer; }
    T* end() { return buffer + count; }
    const T* end() const { return buffer + count; }

    /// The index of the first element that equals `value`, or `NotFound`.
    template<class TValue = T>
    int Find(const TValue& value) const
    {
        for (int i = 0; i < count; i++) {
            if (buffer[i] == value) {
                return i;
            }
        }
        return NotFound;
    }

    template<class TValue = T>
    bool Has(const TValue& value) const
    {
        return Find(value) != NotFound;
    }

    /// Makes room for `size` elements by the growth rule.
    void Grow(int64_t size)
    {
        if (size > capacity) [[unlikely]] {
            GrowTo(size);
        }
    }

    /// Reallocates to exactly `size` places, but no fewer than the elements and the inline places.
    void SetBufferSize(int size)
    {
        const int newCapacity = std::max({CheckedArraySize(size), count, InlineCount});
        if (newCapacity == capacity) {
            return;
        }
        if (newCapacity == InlineCount) {
            MoveElementsTo(inlinePlaces.Ptr(), InlineCount);
            return;
        }
        std::unique_ptr<T, CBlockDeleter> block(Allocate(newCapacity));
        MoveElementsTo(block.get(), newCapacity);
        static_cast<void>(block.release());
    }

    /// New elements of a `CArray` are value-initialised (numbers are zero). Those of a `CFastArray` are
    /// default-initialised (numbers are left as they are).
    void SetSize(int size)
    {
        MakeRoomOrCut(size);
        if constexpr (InlineCount == 0) {
            std::uninitialized_value_construct(end(), buffer + size);
        } else if constexpr (!std::is_trivially_default_constructible_v<T>) {
            std::uninitialized_default_construct(end(), buffer + size);
        }
        count = size;
    }

    /// New elements are copies of `filler`.
    void SetSize(int size, T filler)
    {
        MakeRoomOrCut(size);
        std::uninitialized_fill(end(), buffer + size, filler);
        count = size;
    }

    T& Add(const T& element) { return Append(element); }
    T& Add(T&& element) { return Append(std::move(element)); }

    /// Builds a new last element from `arguments`.
    template<class... TArguments>
    T& Append(TArguments&&... arguments)
    {
        if (count == capacity) [[unlikely]] {
            return GrowAndAppend(std::forward<TArguments>(arguments)...);
        }
        T* const element = std::construct_at(end(), std::forward<TArguments>(arguments)...);
        count++;
        return *element;
    }

    void AddAll(std::span<const T> elements)
    {
        const auto number = static_cast<int64_t>(elements.size());
        const T* source = elements.data();
        if (count + number > capacity) [[unlikely]] {
            source = GrowAndFollow(count + number, source);
        }
        std::uninitialized_copy_n(source, number, end());
        count += static_cast<int>(number);
    }

    /// Adds nothing when `number` is below 1.
    void AddCopies(T element, int number)
    {
        if (number > 0) {
            Grow(int64_t{count} + number);
            std::uninitialized_fill_n(end(), number, element);
            count += number;
        }
    }

    T& InsertAt(T element, int index)
    {
        assert(index >= 0 && index <= count);
        if (index == count) {
            return Add(std::move(element));
        }
        Add(std::move(Last()));
        std::move_backward(buffer + index, end() - 2, end() - 1);
        return buffer[index] = std::move(element);
    }

    T& InsertFirst(T element) { return InsertAt(std::move(element), 0); }

    void InsertAt(const T& element, int index, int number)
    {
        const int oldCount = count;
        AddCopies(element, number);
        MoveTailTo(oldCount, index);
    }

    void InsertAt(std::span<const T> elements, int index)
    {
        const int oldCount = count;
        AddAll(elements);
        MoveTailTo(oldCount, index);
    }

    /// Grows to `newSize` elements by opening a gap at `index`, which the caller fills.
    void InsertSpace(int index, int newSize)
    {
        assert(index >= 0 && index <= count && newSize >= count);
        const int oldCount = count;
        if (newSize > oldCount) {
            SetSize(newSize);
            std::move_backward(buffer + index, buffer + oldCount, end());
        }
    }

    void SetAt(int index, T element) { (*this)[index] = std::move(element); }

    /// Replaces the elements. A buffer that is too small is reallocated to the exact size.
    void Assign(std::span<const T> elements)
    {
        const int number = CheckedArraySize(static_cast<int64_t>(elements.size()));
        if (IsOwn(elements.data())) {
            const auto first = static_cast<int>(elements.data() - buffer);
            DestroyFrom(first + number);
            DeleteAt(0, first);
        } else {
            DeleteAll();
            CopyWhileEmpty(elements.data(), number);
        }
    }

    void DeleteAt(int index, int number = 1)
    {
        assert(index >= 0 && number >= 0 && index <= count - number);
        if (number == 0) {
            return;
        }
        if constexpr (std::is_trivially_destructible_v<T>) {
            std::move(buffer + index + number, end(), buffer + index);
        } else {
            // Moving the tail over the doomed elements would release them from the first to the last.
            MoveTailTo(index + number, index);
        }
        DestroyFrom(count - number);
    }

    void DeleteLast()
    {
        assert(count > 0);
        DestroyFrom(count - 1);
    }

    /// Keeps the buffer.
    void DeleteAll() { DestroyFrom(0); }

    /// Deletes the elements and gives the heap block back.
    void FreeBuffer()
    {
        DestroyFrom(0);
        FreeHeapBlock();
        buffer = inlinePlaces.Ptr();
        capacity = InlineCount;
    }

    void CopyTo(CArrayBase& target) const
    {
        if (&target != this) {
            target.DeleteAll();
            target.CopyWhileEmpty(buffer, count);
        }
    }

    /// Leaves this array empty.
    void MoveTo(CArrayBase& target) noexcept
    {
        if (&target != this) {
            target.FreeBuffer();
            target.TakeWhileFree(*this);
        }
    }

    friend bool operator==(const CArrayBase& left, const CArrayBase& right)
    {
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }

private:
    static constexpr int MinGrowth = InlineCount == 0 ? 8 : InlineCount;

    T* buffer;
    int count = 0;
    int capacity = InlineCount;
    [[no_unique_address]] CInlinePlaces<T, InlineCount> inlinePlaces;

    static T* Allocate(int places)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(AllocateBlock(places, sizeof(T)));
    }

    bool IsOnHeap() const { return capacity > InlineCount; }

    bool IsOwn(const T* element) const
    {
        return reinterpret_cast<uintptr_t>(element) - reinterpret_cast<uintptr_t>(buffer) < count * sizeof(T);
    }

    void FreeHeapBlock()
    {
        if (IsOnHeap()) {
            FreeBlock(buffer);
        }
    }

    void DestroyFrom(int index)
    {
        if constexpr (std::is_trivially_destructible_v<T>) {
            count = index;
        } else {
            // The count goes first: a destructor that looks at the array must not meet its own element.
            while (count > index) {
                count--;
                std::destroy_at(end());
            }
        }
    }

    void MakeRoomOrCut(int size)
    {
        // As an unsigned number a negative size is too large as well, and is refused on the slow path.
        if (static_cast<unsigned>(size) > static_cast<unsigned>(capacity)) [[unlikely]] {
            GrowTo(size);
        } else if (size < count) {
            DestroyFrom(size);
        }
    }

    void MoveTailTo(int tailStart, int index)
    {
        assert(index >= 0 && index <= tailStart);
        std::rotate(buffer + index, buffer + tailStart, end());
    }

    void MoveElementsTo(T* places, int placeCount)
    {
        if (InlineCount > 0 || placeCount > 0) {
            std::uninitialized_move(begin(), end(), places);
            std::destroy(begin(), end());
        }
        FreeHeapBlock();
        buffer = places;
        capacity = placeCount;
    }

    void CopyWhileEmpty(const T* source, int number)
    {
        if (number > capacity) {
            SetBufferSize(number);
        }
        std::uninitialized_copy_n(source, number, buffer);
        count = number;
    }

    void TakeWhileFree(CArrayBase& source)
    {
        if constexpr (InlineCount > 0) {
            if (source.count <= InlineCount) {
                std::uninitialized_move_n(source.buffer, source.count, buffer);
                count = source.count;
                source.DeleteAll();
                return;
            }
        }
        buffer = std::exchange(source.buffer, source.inlinePlaces.Ptr());
        count = std::exchange(source.count, 0);
        capacity = std::exchange(source.capacity, InlineCount);
    }

    [[gnu::noinline]] void GrowTo(int64_t size) { SetBufferSize(GrownCapacity(capacity, size, MinGrowth)); }

    /// Grows, and tells where `source` is afterwards: it moves when it points into this array.
    [[gnu::noinline]] const T* GrowAndFollow(int64_t size, const T* source)
    {
        const ptrdiff_t index = IsOwn(source) ? source - buffer : NotFound;
        GrowTo(size);
        return index == NotFound ? source : buffer + index;
    }

    template<class... TArguments>
    [[gnu::noinline]] T& GrowAndAppend(TArguments&&... arguments)
    {
        // Built before the elements move, since the arguments may refer to them.
        T element = std::make_from_tuple<T>(std::forward_as_tuple(std::forward<TArguments>(arguments)...));
        GrowTo(int64_t{count} + 1);
        std::construct_at(end(), std::move(element));
        return buffer[count++];
    }
};

} // namespace Vexo::Detail
