// The header of a compiled user dictionary, and the digests that both forms of the file carry. See
// docs/formats/user-dictionary.md. Plain values.
#pragma once

#include "language/LoadedStemDictionary.h"
#include "language/file/KyzFormat.h"
#include "tools/Sha1.h"
#include "vexo/io/BaseFile.h"

namespace Morphology {

class CMorphologicalLanguageModel;

using TDigest = VexaTools::TSha1Digest;

namespace KyxFormat {

/// The bytes "0XYK".
inline constexpr uint32_t Tag = 0x4B595830;
inline constexpr uint32_t Version = 1;
inline constexpr int HeaderSize = 256;

} // namespace KyxFormat

/// The start of the header as it lies in the file; zeros follow.
struct CKyxHeaderRecord {
    uint32_t tag = KyxFormat::Tag;
    uint32_t version = KyxFormat::Version;
    TLanguageId language = Ulmar::Languages::None;
    uint16_t conversionOption = 0;
    CKyzFileRange dictionary;
    CKyzFileRange alphabet;
    uint32_t entryCount = 0;
    TDigest contentDigest{};
    TDigest baseDigest{};
    /// Of all the fields above and of all that follows the header; zeros in a file written without one.
    TDigest fileDigest{};

    /// Reads the start of the file and checks nothing.
    static CKyxHeaderRecord Read(Vexo::CBaseFile& file);
};
static_assert(sizeof(CKyxHeaderRecord) == 92);

/// The digest that covers what the content digest misses: letter case, paradigms and the header's fields.
class CKyxFileDigest {
public:
    explicit CKyxFileDigest(const CKyxHeaderRecord& header)
    {
        sha.Update(&header, offsetof(CKyxHeaderRecord, fileDigest));
    }

    /// The bytes after the header, in their order.
    void Add(std::span<const std::byte> sections) { sha.Update(sections.data(), sections.size()); }
    TDigest Finish() { return sha.GetDigest(); }

private:
    VexaTools::CSHA1 sha;
};

/// The identity of the model, or zeros for none.
TDigest GetBaseDigest(const CMorphologicalLanguageModel* model);

/// Digests the entries of a dictionary, words or stems, in their order.
class CContentDigest {
public:
    explicit CContentDigest(TLanguageId language) { sha.Update(&language, sizeof(language)); }

    void Add(std::u16string_view text, int32_t confidence)
    {
        sha.Update(text.data(), text.size() * sizeof(char16_t));
        sha.Update(&confidence, sizeof(confidence));
    }
    TDigest Finish() { return sha.GetDigest(); }

private:
    VexaTools::CSHA1 sha;
};

} // namespace Morphology
