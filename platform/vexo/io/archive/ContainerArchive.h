#pragma once

// The archive forms of the containers; docs/formats/containers.md describes them. Loading replaces the
// contents. A count is never trusted: one that cannot fit in the archive raises `ERR_BAD_ARCHIVE`, and
// memory grows only as the items arrive.

#include "vexo/UnicodeSet.h"
#include "vexo/containers/Array.h"
#include "vexo/containers/DynamicBitSet.h"
#include "vexo/io/archive/Archive.h"

namespace Vexo {

CArchive& operator<<(CArchive& archive, const CUnicodeSet& set);
CArchive& operator>>(CArchive& archive, CUnicodeSet& set);

template<int InlineWords>
CArchive& operator<<(CArchive& archive, const CDynamicBitSet<InlineWords>& set)
{
    const int wordCount = (set.UpperBound() + Detail::BitsPerWord - 1) / Detail::BitsPerWord;
    archive << wordCount;
    for (const uint32_t word : set.Words().first(wordCount)) {
        archive << word;
    }
    return archive;
}

template<int InlineWords>
CArchive& operator>>(CArchive& archive, CDynamicBitSet<InlineWords>& set)
{
    const int wordCount = archive.Read<int>();
    archive.CheckCount(wordCount, sizeof(uint32_t));
    if (wordCount > CDynamicBitSet<InlineWords>::MaxWordCount) {
        archive.ThrowBadArchive();
    }
    set.DeleteAll();
    for (int i = 0; i < wordCount; i++) {
        set.SetWordCount(i + 1);
        archive >> set.Words()[i];
    }
    return archive;
}

/// For a `CArray` or `CFastArray` whose elements have archive operators of their own.
template<class T, int InlineCount>
CArchive& operator<<(CArchive& archive, const Detail::CArrayBase<T, InlineCount>& array)
{
    archive << array.Size();
    for (const T& element : array) {
        archive << element;
    }
    return archive;
}

template<class T, int InlineCount>
CArchive& operator>>(CArchive& archive, Detail::CArrayBase<T, InlineCount>& array)
{
    const int count = archive.Read<int>();
    archive.CheckCount(count, ArchiveScalar<T> ? sizeof(T) : 1);
    array.DeleteAll();
    for (int i = 0; i < count; i++) {
        archive >> array.Append();
    }
    return archive;
}

} // namespace Vexo
