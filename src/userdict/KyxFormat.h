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

    /// Reads the start of the file and checks nothing.
    static CKyxHeaderRecord Read(Vexo::CBaseFile& file);
};
static_assert(sizeof(CKyxHeaderRecord) == 72);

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
