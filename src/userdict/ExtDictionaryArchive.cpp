/*
 * Stores a user dictionary as a plain header followed by a compressed stream of words with their
 * confidences. The writer makes one pass over the words and then puts their count and digest into
 * the header. The reader takes the header first, digests each word as it is handed out, and
 * compares count and digest when the words run out, so a caller that stops early has checked
 * neither.
 */
#include "userdict/ExtDictionaryArchive.h"

#include "base/Identifiers.h"

namespace Morphology {

namespace {

/// The bytes "QXYK".
constexpr uint32_t ArchiveTag = 0x4B595851;
constexpr int CurrentVersion = 2;
constexpr int FirstVersionWithCount = 2;

// Runs twice on one file, so both calls must write the same number of bytes, or the second would
// leave the words at a wrong position.
void WriteHeader(Vexo::CBaseFile& target, const CKyxArchiveHeader& header)
{
    target.SeekToBegin();
    Vexo::CArchive archive(target, Vexo::TArchiveDirection::Storing);
    archive << ArchiveTag;
    archive.SerializeVersion(CurrentVersion);
    archive << header.language;
    archive.WriteSmallValue(static_cast<int>(header.conversionOption));
    archive.Write(header.contentDigest.data(), sizeof(TDigest));
    archive << header.entryCount;
    archive.Close();
}

} // namespace

std::optional<CKyxArchiveHeader> CKyxArchiveHeader::Read(Vexo::CBaseFile& file)
{
    file.SeekToBegin();
    Vexo::CArchive archive(file, Vexo::TArchiveDirection::Loading);
    // The length is tested first, so that a file of under four bytes counts as no archive and is
    // not read.
    if (archive.GetLength() < int64_t{sizeof(ArchiveTag)} || archive.Read<uint32_t>() != ArchiveTag) {
        return std::nullopt;
    }
    const int version = archive.SerializeVersion(CurrentVersion);
    // Whatever a later version may have put here, nothing of it can be read.
    Vexo::Check(version <= CurrentVersion, ERR_LC_INVALID_DICTIONARY_FILE, file.GetFileName());
    CKyxArchiveHeader header;
    archive >> header.language;
    header.conversionOption = static_cast<TConversionOption>(archive.ReadSmallValue());
    archive.Read(header.contentDigest.data(), sizeof(TDigest));
    // An older header has no count, and the field keeps `UnknownCount`. That value is -1, so a
    // stored -1 must be refused, or it would switch off the count checks in `GetNext`.
    if (version >= FirstVersionWithCount) {
        archive >> header.entryCount;
        Vexo::Check(header.entryCount >= 0, ERR_LC_INVALID_DICTIONARY_FILE, file.GetFileName());
    }
    archive.Close();
    return header;
}

void WriteUserDictionaryArchive(Vexo::CBaseFile& target, TLanguageId language, TConversionOption option,
                                IEnumWordForms& words)
{
    CKyxArchiveHeader header{.language = language, .conversionOption = option, .entryCount = 0};
    // Holds the place of the final header and leaves the file where the words go. The count and
    // the digest are known only after the pass over the words.
    WriteHeader(target, header);

    Zlib::CZlibFile stream;
    stream.SetCompressionLevel(Zlib::CZlibFile::BestCompressionLevel);
    stream.Open(target, Zlib::TZlibMode::Write);
    Vexo::CArchive archive(stream, Vexo::TArchiveDirection::Storing);
    CContentDigest digest(language);
    words.Reset();
    for (CUserWord word; words.GetNext(word); header.entryCount++) {
        digest.Add(word.word, word.confidence);
        archive << word.word << word.confidence;
    }
    // The archive writes into the stream, so it is closed first. Both must be done before the
    // header is rewritten, which moves the position in the same file.
    archive.Close();
    stream.Close();

    header.contentDigest = digest.Finish();
    WriteHeader(target, header);
}

CExtDictionaryArchive::CExtDictionaryArchive(Vexo::CBaseFile& file) : file(file)
{
    const std::optional<CKyxArchiveHeader> found = CKyxArchiveHeader::Read(file);
    Vexo::Assert(found.has_value());
    header = *found;
    // Taken before the stream is opened, since reading words moves the file on. `Reset` returns
    // here.
    dataPosition = file.GetPosition();
    OpenWords();
}

void CExtDictionaryArchive::Reset()
{
    // A compressed stream only moves forward.
    words.Abort();
    stream.Abort();
    file.Seek(dataPosition, Vexo::TSeekOrigin::Begin);
    OpenWords();
    // Starts again together with the digest, which `OpenWords` replaces. If either kept its old
    // state, a second pass over a sound file would fail its checks.
    wordsRead = 0;
}

bool CExtDictionaryArchive::GetNext(CUserWord& word)
{
    const bool hasCount = header.entryCount != CKyxArchiveHeader::UnknownCount;
    if (hasCount && wordsRead == header.entryCount) {
        // Else a small file could expand to gigabytes of words that nobody wrote.
        Vexo::Check(words.IsEndOfArchive(), ERR_LC_INVALID_DICTIONARY_FILE, file.GetFileName());
        CheckDigest();
        return false;
    }
    // Reached with a count only while words are still due: if the header says 3 and the stream
    // ends after 2, the list was cut short. Without a count, this is the normal end.
    if (words.IsEndOfArchive()) {
        Vexo::Check(!hasCount, ERR_LC_INVALID_DICTIONARY_FILE, file.GetFileName());
        CheckDigest();
        return false;
    }
    words >> word.word >> word.confidence;
    digest->Add(word.word, word.confidence);
    wordsRead++;
    return true;
}

/// The stream's own checksum misses the header: a changed language would have the words read, and written
/// back, as those of another language.
void CExtDictionaryArchive::CheckDigest()
{
    // A file that was written without a digest has zeros there.
    if (header.contentDigest != TDigest{}) {
        Vexo::Check(digest->Finish() == header.contentDigest, ERR_LC_INVALID_DICTIONARY_FILE,
                    file.GetFileName());
    }
}

// Expects the file to be at `dataPosition`. The digest starts from the header's language, as it
// does in the writer.
void CExtDictionaryArchive::OpenWords()
{
    digest.emplace(header.language);
    stream.Open(file, Zlib::TZlibMode::Read);
    words.Open(stream, Vexo::TArchiveDirection::Loading);
}

} // namespace Morphology
