#pragma once

#include "dictionary/StemDictionary.h"
#include "userdict/KyxFormat.h"

#include <optional>

namespace Morphology {

/// A compiled user dictionary, read in place from bytes that a subclass owns. Immutable once attached.
/// Damage raises `ERR_LC_INVALID_DICTIONARY_FILE` with an empty path.
class CMappedKyx : public ILoadedStemDictionary {
public:
    const CKyxFileHeader& GetHeader() const final { return header; }
    const Vexo::CUnicodeSet& GetAlphabet() const final { return alphabet; }
    const CStemDictionary& GetDictionary() const final { return *dictionary; }
    std::span<const std::byte> Bytes() const { return bytes.Bytes(); }

    /// Reads every stem, in time linear in the size of the file, and raises unless there are as many as the
    /// header says and they have the header's content digest. After that no walk of the dictionary can fail
    /// or go on for ever, and the words are those that were written.
    void Verify() const;

protected:
    CMappedKyx();

    /// Checks the header and the bounds of the sections. The constructor of a subclass calls it.
    void Attach(std::span<const std::byte> content);

private:
    CByteSource source;
    CByteView bytes;
    CKyxFileHeader header;
    TDigest fileDigest{};
    Vexo::CUnicodeSet alphabet;
    std::optional<CStemDictionary> dictionary;
};

} // namespace Morphology
