#pragma once

#include "language/file/KyzFormat.h"
#include "vexo/io/BaseFile.h"

#include <span>
#include <vector>

namespace Morphology {

class CSortedStream;

/// Puts parts, whose content it doesn't look at, together into a language-data file. One thread uses it.
class CKyzFileComposer {
public:
    explicit CKyzFileComposer(TLanguageId language) { header.language = language; }

    void SetFlags(TKyzFileFlags flags) { header.flags = flags; }
    void SetValue(uint64_t value) { header.value = value; }
    void SetWordCounts(uint64_t first, uint64_t second);
    /// Copies the bytes. A part without bytes is absent.
    void SetPart(TLanguageDataPart part, std::span<const std::byte> bytes);

    /// Writes into an empty file. More than the 32-bit offsets of the header can address is an internal
    /// error.
    void Write(Vexo::CBaseFile& target) const;

private:
    CKyzFileHeader header;
    std::array<std::vector<std::byte>, LanguageDataPartCount> parts;

    CKyzFileHeader LayOut() const;
};

/// Writes a language-data file that holds the stems, as its main dictionary, and their alphabet.
void ComposeStemDictionaryFile(TLanguageId language, Vexo::CBaseFile& target, CSortedStream& stems);

} // namespace Morphology
