/*
 * Feeds ascending stems to a tree and an attribute store, then writes header, tree and attribute
 * block in that order.
 */
#include "dictionary/building/IndexTreeBuilder.h"

#include "dictionary/building/SortedStream.h"

namespace Morphology {

void CIndexTreeBuilder::Build(TDictionaryKind kind, CSortedStream& stems, Vexo::CArchive& archive)
{
    CIndexTreeBuilder builder;
    stems.Rewind();
    for (CStem stem; stems.ReadNext(stem);) {
        builder.Add(stem);
    }
    builder.Write(kind, archive);
}

void CIndexTreeBuilder::Write(TDictionaryKind kind, Vexo::CArchive& archive)
{
    const int64_t start = archive.GetPosition();
    // The zero keeps the place of the attribute block's offset, which is known only after the tree
    // is written. Offsets count from `start`, so the dictionary need not begin the archive.
    archive << uint32_t{StemDictionaryFormat::HeaderSize} << uint32_t{0} << kind;
    tree.SaveTree(archive);
    const int64_t attributeBlockOffset = archive.GetPosition() - start;
    Vexo::Assert(attributeBlockOffset <= UINT32_MAX);
    attributes.Write(archive);

    const int64_t end = archive.GetPosition();
    archive.Seek(start + StemDictionaryFormat::AttributeBlockField);
    archive << static_cast<uint32_t>(attributeBlockOffset);
    archive.Seek(end);
}

} // namespace Morphology
