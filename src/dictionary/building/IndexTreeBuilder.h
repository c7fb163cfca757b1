#pragma once

#include "dictionary/StemAttributesStorage.h"
#include "dictionary/building/IndexTreeWriter.h"

namespace Morphology {

class CSortedStream;

/// Compiles stems into the bytes that `CStemDictionary` reads. An object writes one dictionary, on one
/// thread.
class CIndexTreeBuilder {
public:
    /// Writes a dictionary of all the stems of the stream, which it reads from the start.
    static void Build(TDictionaryKind kind, CSortedStream& stems, Vexo::CArchive& archive);

    /// The texts must ascend.
    void Add(const CStem& stem) { tree.Add(stem.text, attributes.Add(stem.attributes)); }
    /// Writes at the position of the archive, which must be a multiple of four, and stops at another.
    void Write(TDictionaryKind kind, Vexo::CArchive& archive);

private:
    CIndexTreeWriter tree;
    CStemAttributesStorage attributes;
};

} // namespace Morphology
