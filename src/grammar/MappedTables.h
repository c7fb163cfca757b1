#pragma once

#include "base/ByteView.h"

// The forms that the tables of a model take; docs/formats/model.md describes them. All are immutable views
// whose every access is checked. Each is bound to the bytes from its start on and knows its own length.

namespace Morphology {

template<class T>
inline constexpr int64_t SizeOf = sizeof(T);

/// Whether the exception tells of a damaged model, and so must not be taken for "no result".
bool IsInvalidModelError(const Vexo::CCheckException& exception);

/// A 32-bit count, then the items.
template<class T>
CTableView<T> ReadArray(CByteView bytes)
{
    return bytes.Table<T>(SizeOf<uint32_t>, bytes.Read<uint32_t>(0));
}

/// An array of bytes that holds records addressed by their offsets.
inline CByteView ReadBytePool(CByteView bytes)
{
    return ReadArray<uint8_t>(bytes).View();
}

/// A signed 16-bit count, then the items. Always inlined: passing the views costs more than reading them.
template<class T>
[[gnu::always_inline]] inline CTableView<T> ReadCountedList(CByteView bytes)
{
    return bytes.Table<T>(SizeOf<int16_t>, bytes.Read<int16_t>(0));
}

/// A signed 16-bit length, then the letters.
[[gnu::always_inline]] inline std::u16string_view ReadCountedText(CByteView bytes)
{
    return bytes.Text(SizeOf<int16_t>, bytes.Read<int16_t>(0));
}

/// The first position in a sorted table whose key is not below `key`; the size when there is none.
template<class T, class TKey, class TGetKey>
int FindLowerBound(const CTableView<T>& table, TKey key, TGetKey getKey)
{
    if (table.IsEmpty()) {
        return 0;
    }
    // Every position that the search reads lies below the size, so the reads need no check of their own.
    const auto keyAt = [start = table.View().Bytes().data(), &getKey](unsigned position) {
        return getKey(*typename CTableView<T>::CIterator(start + position * sizeof(T)));
    };
    // The outcome of each comparison is a coin toss, so it selects a number and is not branched on.
    unsigned first = 0;
    for (unsigned rest = table.Size(); rest > 1; rest -= rest / 2) {
        first += keyAt(first + rest / 2) < key ? rest / 2 : 0;
    }
    return static_cast<int>(first) + (keyAt(first) < key ? 1 : 0);
}

/// Records of any length: a count, their offsets, padding to four bytes, the length of the data, the data.
template<class TOffset>
class CRecordTable {
public:
    static constexpr int64_t Alignment = 4;

    CRecordTable() = default;
    explicit CRecordTable(CByteView bytes) : offsets(ReadArray<TOffset>(bytes))
    {
        const int64_t offsetsEnd = SizeOf<uint32_t> + offsets.View().Size();
        const int64_t lengthOffset = (offsetsEnd + Alignment - 1) / Alignment * Alignment;
        dataLength = bytes.Read<uint32_t>(lengthOffset);
        data = bytes.From(lengthOffset + SizeOf<uint32_t>);
    }

    int Size() const { return offsets.Size(); }
    bool IsEmpty() const { return offsets.IsEmpty(); }
    /// The bytes from the start of a record on: each record knows its own length.
    CByteView operator[](int64_t index) const { return data.From(offsets[index]); }

    const CTableView<TOffset>& GetOffsets() const { return offsets; }
    const CByteView& GetData() const { return data; }
    /// What follows the table. Nothing else relies on the stored length.
    CByteView GetRest() const { return data.From(dataLength); }

private:
    CTableView<TOffset> offsets;
    CByteView data;
    uint32_t dataLength = 0;
};

using CRecordTable16 = CRecordTable<uint16_t>;
using CRecordTable32 = CRecordTable<uint32_t>;

/// Strings: a count, one more offset than that, and the strings with their terminators.
class CMappedStringArray {
public:
    CMappedStringArray() = default;
    explicit CMappedStringArray(CByteView bytes);

    int Size() const { return count; }
    /// An index out of range is an internal error.
    std::u16string_view operator[](int index) const;
    /// For an index that was itself read from a file: one out of range is damage.
    std::u16string_view GetStored(int index) const;

private:
    int count = 0;
    CTableView<uint32_t> offsets;
    CByteView letters;
};

} // namespace Morphology
