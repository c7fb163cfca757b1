#pragma once

#include "vexo/containers/ArrayBase.h"

#include <new>
#include <string_view>

namespace Vexo {

/// An arena: it hands out memory from large blocks by moving a pointer, and takes all of it back at once.
/// It allocates nothing before its first use. One thread uses it at a time.
class CStackManager {
public:
    static constexpr int DefaultBlockSize = 8192;

    explicit CStackManager(int bytesPerBlock = DefaultBlockSize) : blockSize(bytesPerBlock) {}
    CStackManager(const CStackManager&) = delete;
    CStackManager& operator=(const CStackManager&) = delete;
    ~CStackManager();

    /// Raw memory, which may be larger than a block. `alignment` is a power of two.
    void* Alloc(size_t size, size_t alignment = alignof(std::max_align_t))
    {
        const size_t padding = PaddingAt(cursor, alignment);
        const auto room = static_cast<size_t>(limit - cursor);
        if (size >= room || padding > room - size) [[unlikely]] {
            return AllocInNewBlock(size, alignment);
        }
        std::byte* const place = cursor + padding;
        cursor = place + size;
        return place;
    }

    /// Builds an object, which lives until the arena is reset or destroyed. Later objects go first.
    template<class T, class... TArguments>
    T* New(TArguments&&... arguments)
    {
        CCleanup* const cleanup = AllocCleanup<T>();
        T* const object = std::construct_at(AllocPlaces<T>(1), std::forward<TArguments>(arguments)...);
        Register(cleanup, object, 1);
        return object;
    }

    /// Builds `count` value-initialised objects.
    template<class T>
    std::span<T> NewArray(int count)
    {
        const size_t size = Detail::CheckedArraySize(count);
        CCleanup* const cleanup = AllocCleanup<T>();
        T* const objects = AllocPlaces<T>(size);
        std::uninitialized_value_construct_n(objects, size);
        Register(cleanup, objects, size);
        return {objects, size};
    }

    template<class T>
    std::span<T> CopyArray(std::span<const T> source)
    {
        CCleanup* const cleanup = AllocCleanup<T>();
        T* const objects = AllocPlaces<T>(source.size());
        std::uninitialized_copy(source.begin(), source.end(), objects);
        Register(cleanup, objects, source.size());
        return {objects, source.size()};
    }

    /// The copy has no terminator.
    std::u16string_view CopyText(std::u16string_view text)
    {
        return {CopyArray<char16_t>(text).data(), text.size()};
    }

    /// The bytes handed out since the last reset, with their alignment. Heap memory that the objects own
    /// is not counted.
    int64_t UsedBytes() const { return usedInFullBlocks + (cursor - start); }

    /// Destroys the objects and takes all memory back, keeping the first block for the next use.
    void Reset() noexcept;

private:
    /// The memory follows this header.
    struct CBlock {
        CBlock* previous;
        size_t size;
    };

    struct CCleanup {
        CCleanup* previous;
        void (*destroy)(void* objects, size_t count);
        void* objects;
        size_t count;
    };

    int blockSize;
    CBlock* lastBlock = nullptr;
    std::byte* start = nullptr;
    std::byte* cursor = nullptr;
    std::byte* limit = nullptr;
    int64_t usedInFullBlocks = 0;
    CCleanup* lastCleanup = nullptr;

    static size_t PaddingAt(const std::byte* place, size_t alignment)
    {
        return (0 - reinterpret_cast<uintptr_t>(place)) & (alignment - 1);
    }

    template<class T>
    T* AllocPlaces(size_t count)
    {
        return static_cast<T*>(Alloc(count * sizeof(T), alignof(T)));
    }

    // Taken before the objects are built, so that nothing can fail between building and registering.
    template<class T>
    CCleanup* AllocCleanup()
    {
        return std::is_trivially_destructible_v<T> ? nullptr : AllocPlaces<CCleanup>(1);
    }

    template<class T>
    void Register(CCleanup* place, T* objects, size_t count) noexcept
    {
        if (place != nullptr) {
            lastCleanup = new (place) CCleanup{lastCleanup, &Destroy<T>, objects, count};
        }
    }

    template<class T>
    static void Destroy(void* objects, size_t count)
    {
        while (count > 0) {
            std::destroy_at(static_cast<T*>(objects) + --count);
        }
    }

    void* AllocInNewBlock(size_t size, size_t alignment);
    void StartLastBlock();
};

} // namespace Vexo
