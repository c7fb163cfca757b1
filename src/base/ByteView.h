#pragma once

#include "vexo/Errors.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

namespace Morphology {

static_assert(std::endian::native == std::endian::little, "The file formats are read as little-endian.");

/// What a damaged file raises: the error of its kind, with its path. Whoever owns the bytes owns this too,
/// and it must not move while a view points to it.
class CByteSource {
public:
    explicit CByteSource(const Vexo::CError& error, std::u16string_view path = {}) : error(error), path(path)
    {}
    CByteSource(const CByteSource&) = delete;
    CByteSource& operator=(const CByteSource&) = delete;

    const Vexo::CUnicodeString& GetPath() const { return path; }
    [[noreturn, gnu::cold]] void Fail() const;

private:
    Vexo::CError error;
    Vexo::CUnicodeString path;
};

template<class T>
class CTableView;

/// Borrowed bytes that are not trusted: the one gate to mapped data. Every access is checked, and a bad
/// one raises the source's error. Immutable, so threads may share it.
///
/// Offsets are 64-bit and signed, so sums and products of 32-bit fields cannot wrap on their way here, and
/// a negative one fails like any other.
class CByteView {
public:
    /// No bytes and no source: every read is an internal error.
    CByteView() = default;
    CByteView(std::span<const std::byte> bytes, const CByteSource& source)
        : data(bytes.data()), size(static_cast<std::int64_t>(bytes.size())), source(&source)
    {}
    CByteView(std::span<const std::byte>, const CByteSource&&) = delete;

    std::int64_t Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    std::span<const std::byte> Bytes() const { return {data, static_cast<std::size_t>(size)}; }

    bool Contains(std::int64_t offset, std::int64_t length) const
    {
        // With a constant length this is one comparison against a loop invariant.
        return length >= 0 && length <= size &&
               static_cast<std::uint64_t>(offset) <= static_cast<std::uint64_t>(size - length);
    }

    /// A copy of the little-endian number, enumeration or record without gaps at `offset`, aligned or not.
    template<class T>
        requires std::is_arithmetic_v<T> || std::has_unique_object_representations_v<T>
    T Read(std::int64_t offset) const
    {
        Check(Contains(offset, sizeof(T)));
        T value;
        std::memcpy(&value, data + offset, sizeof(T));
        return value;
    }

    CByteView Slice(std::int64_t offset, std::int64_t length) const
    {
        Check(Contains(offset, length));
        return {data + offset, length, source};
    }
    /// The bytes from `offset` to the end.
    CByteView From(std::int64_t offset) const
    {
        Check(Contains(offset, 0));
        return {data + offset, size - offset, source};
    }

    /// `count` items from `offset` on, checked here once as a whole.
    template<class T>
    CTableView<T> Table(std::int64_t offset, std::int64_t count) const
    {
        Check(count >= 0 && count <= INT32_MAX);
        return CTableView<T>(Slice(offset, count * static_cast<std::int64_t>(sizeof(T))));
    }

    /// `length` UTF-16 letters, read in place. Text at an odd address counts as damage.
    std::u16string_view Text(std::int64_t offset, std::int64_t length) const
    {
        Check(length >= 0 && length <= size);
        const std::byte* const start = Slice(offset, length * std::int64_t{sizeof(char16_t)}).data;
        Check(reinterpret_cast<std::uintptr_t>(start) % alignof(char16_t) == 0);
        return {reinterpret_cast<const char16_t*>(start), static_cast<std::size_t>(length)};
    }
    /// The UTF-16 letters from `offset` up to their terminating zero, which must lie inside the view.
    std::u16string_view TerminatedText(std::int64_t offset) const
    {
        const std::u16string_view rest = Text(offset, From(offset).size / std::int64_t{sizeof(char16_t)});
        const std::size_t length = rest.find(u'\0');
        Check(length != std::u16string_view::npos);
        return rest.substr(0, length);
    }

    /// For conditions on values read from the view, such as an id being in range.
    void Check(bool condition) const
    {
        if (!condition) [[unlikely]] {
            Fail();
        }
    }
    [[noreturn]] void Fail() const { FailFor(source); }

private:
    const std::byte* data = nullptr;
    std::int64_t size = 0;
    const CByteSource* source = nullptr;

    CByteView(const std::byte* data, std::int64_t size, const CByteSource* source)
        : data(data), size(size), source(source)
    {}

    // Static, so that a view held in registers need not be spilled for the sake of its failure path.
    [[noreturn, gnu::cold]] static void FailFor(const CByteSource* source);
};

/// A run of numbers or records in a `CByteView`. Indexing is checked; iteration needs no check.
template<class T>
class CTableView {
public:
    class CIterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        CIterator() = default;
        explicit CIterator(const std::byte* position) : position(position) {}

        T operator*() const
        {
            T value;
            std::memcpy(&value, position, sizeof(T));
            return value;
        }
        CIterator& operator++()
        {
            position += sizeof(T);
            return *this;
        }
        CIterator operator++(int)
        {
            const CIterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const CIterator&) const = default;

    private:
        const std::byte* position = nullptr;
    };

    CTableView() = default;

    int Size() const { return static_cast<int>(static_cast<std::uint64_t>(bytes.Size()) / sizeof(T)); }
    bool IsEmpty() const { return bytes.IsEmpty(); }
    bool IsValidIndex(std::int64_t index) const { return index >= 0 && index < Size(); }
    const CByteView& View() const { return bytes; }
    /// The value at `index`, or none where the index lies outside, with one check for both.
    std::optional<T> Find(std::int64_t index) const
    {
        if (!IsValidIndex(index)) {
            return std::nullopt;
        }
        return *CIterator(bytes.Bytes().data() + index * std::int64_t{sizeof(T)});
    }

    T operator[](std::int64_t index) const { return bytes.Read<T>(index * std::int64_t{sizeof(T)}); }
    CIterator begin() const { return CIterator(bytes.Bytes().data()); }
    CIterator end() const { return CIterator(bytes.Bytes().data() + bytes.Size()); }

private:
    friend class CByteView;

    CByteView bytes;

    explicit CTableView(const CByteView& bytes) : bytes(bytes) {}
};

} // namespace Morphology
