/*
 * Stores a Unicode set as a mask of its pages followed by the bits of the marked pages alone.
 * Storing and loading walk the mask in the same order, which is all that ties a block of bits to
 * its page.
 */
#include "vexo/io/archive/ContainerArchive.h"

namespace Vexo {

namespace {

using CPageMask = CBitSet<CUnicodeSet::PageCount>;

template<int N>
void WriteBits(CArchive& archive, const CBitSet<N>& bits)
{
    archive.Write(bits.Words().data(), static_cast<int>(bits.Words().size_bytes()));
}

template<int N>
void ReadBits(CArchive& archive, CBitSet<N>& bits)
{
    archive.Read(bits.Words().data(), static_cast<int>(bits.Words().size_bytes()));
}

} // namespace

CArchive& operator<<(CArchive& archive, const CUnicodeSet& set)
{
    CPageMask storedPages;
    for (int i = 0; i < CUnicodeSet::PageCount; i++) {
        const CUnicodeSet::CPage* const page = set.FindPage(i);
        // An empty page is treated like a missing one, so both give the same bytes.
        storedPages.Set(i, page != nullptr && !page->IsEmpty());
    }
    WriteBits(archive, storedPages);
    for (const int i : storedPages) {
        WriteBits(archive, *set.FindPage(i));
    }
    return archive;
}

CArchive& operator>>(CArchive& archive, CUnicodeSet& set)
{
    // The mask names only pages with content, so old pages must go first or they would survive the
    // load.
    set.DeleteAll();
    CPageMask storedPages;
    ReadBits(archive, storedPages);
    for (const int i : storedPages) {
        ReadBits(archive, set.MakePage(i));
    }
    return archive;
}

} // namespace Vexo
