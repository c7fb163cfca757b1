// A user dictionary as a compressed list of words; see docs/formats/user-dictionary.md. One thread uses a
// file at a time.
#pragma once

#include "morphology/UserDictionary.h"
#include "userdict/KyxFormat.h"
#include "vexo/io/archive/Archive.h"
#include "zlib/ZlibFile.h"

#include <optional>

namespace Morphology {

struct CKyxArchiveHeader {
    static constexpr int32_t UnknownCount = -1;

    TLanguageId language = Ulmar::Languages::None;
    TConversionOption conversionOption = TConversionOption::AsWritten;
    TDigest contentDigest{};
    int32_t entryCount = UnknownCount;

    /// Reads from the start of the file, and leaves it at the words. Nothing when the file is no archive;
    /// an archive of a later version, or with a negative count, raises the error of a bad dictionary file,
    /// with the file's name.
    static std::optional<CKyxArchiveHeader> Read(Vexo::CBaseFile& file);
};

/// Writes all the words, as they are, into an empty file.
void WriteUserDictionaryArchive(Vexo::CBaseFile& target, TLanguageId language, TConversionOption option,
                                IEnumWordForms& words);

/// The words of an archive. A list that is cut short or damaged, or that holds more or fewer words than its
/// header says, or other words than its digest, raises the error of a bad dictionary file before its end is
/// reported.
class CExtDictionaryArchive final : public IEnumWordForms {
public:
    /// The file stays open for as long as this object lives. Any other kind of file is an internal error.
    explicit CExtDictionaryArchive(Vexo::CBaseFile& file);
    ~CExtDictionaryArchive() override { words.Abort(); }

    const CKyxArchiveHeader& GetHeader() const { return header; }

    void Reset() override;
    bool GetNext(CUserWord& word) override;

private:
    Vexo::CBaseFile& file;
    CKyxArchiveHeader header;
    int64_t dataPosition = 0;
    int32_t wordsRead = 0;
    /// Of the words read since the start.
    std::optional<CContentDigest> digest;
    Zlib::CZlibFile stream;
    Vexo::CArchive words;

    void OpenWords();
    void CheckDigest();
};

} // namespace Morphology
