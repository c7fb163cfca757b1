#include "userdict/KyxFileBuilder.h"

#include "dictionary/PackedAlphabet.h"
#include "dictionary/building/IndexTreeBuilder.h"
#include "userdict/KyxFormat.h"

#include <algorithm>

namespace Morphology {

namespace {

/// The range of what `write` adds to the archive.
template<class TWrite>
CKyzFileRange WriteSection(Vexo::CArchive& archive, TWrite write)
{
    const int64_t start = archive.GetPosition();
    write();
    Vexo::Assert(archive.GetPosition() <= UINT32_MAX);
    return {static_cast<uint32_t>(start), static_cast<uint32_t>(archive.GetPosition() - start)};
}

/// Reads back what has been written, so that the digest is of the bytes as they lie in the file.
void WriteFileDigest(Vexo::CBaseFile& target, CKyxHeaderRecord& header)
{
    constexpr int64_t BlockSize = 64 * 1024;
    CKyxFileDigest digest(header);
    // A small file needs no large block, which would cost more to clear than to read.
    std::vector<std::byte> block(
        static_cast<size_t>(std::clamp<int64_t>(target.GetLength() - KyxFormat::HeaderSize, 1, BlockSize)));
    target.Seek(KyxFormat::HeaderSize, Vexo::TSeekOrigin::Begin);
    while (const int size = target.Read(block.data(), static_cast<int>(block.size()))) {
        digest.Add(std::span(block).first(size));
    }
    header.fileDigest = digest.Finish();
    target.Seek(offsetof(CKyxHeaderRecord, fileDigest), Vexo::TSeekOrigin::Begin);
    target.Write(&header.fileDigest, sizeof(header.fileDigest));
    target.SeekToBegin();
}

} // namespace

Vexo::CPtr<CSortedStream> CKyxFileBuilder::BuildStems(IEnumWordForms& words)
{
    CSourceBuffer buffer(TDuplicates::Drop);
    words.Reset();
    for (CUserWord word; result != TBuildResult::Stopped && words.GetNext(word);) {
        if (word.word.IsEmpty()) {
            continue;
        }
        if (const auto reason = WordToStems(word, conversion, buffer); reason != TRejectionReason::None) {
            const bool goesOn = callback == nullptr || callback->OnRejectedWord(word, reason);
            result = goesOn ? TBuildResult::SomeWordsRejected : TBuildResult::Stopped;
        }
    }
    return buffer.Finish();
}

void CKyxFileBuilder::Write(Vexo::CBaseFile& target, CSortedStream& stems) const
{
    CKyxHeaderRecord header;
    header.language = conversion.language;
    header.conversionOption = static_cast<uint16_t>(conversion.option);
    header.baseDigest = GetBaseDigest(conversion.model);

    CContentDigest digest(conversion.language);
    Vexo::CUnicodeSet alphabet;
    CIndexTreeBuilder dictionary;
    stems.Rewind();
    for (CStem stem; stems.ReadNext(stem); header.entryCount++) {
        digest.Add(stem.text, stem.attributes.confidence);
        for (const char16_t letter : stem.text) {
            alphabet.Add(letter);
        }
        dictionary.Add(stem);
        if (stem.attributes.paradigmId == CStemAttributes::NoParadigm) {
            // A word that this model refused: without a base digest, the next model gets to try it.
            header.baseDigest = GetBaseDigest(nullptr);
        }
    }
    header.contentDigest = digest.Finish();

    Vexo::CArchive archive(target, Vexo::TArchiveDirection::Storing);
    archive.Seek(KyxFormat::HeaderSize);
    // The dictionary ends at a multiple of four, where the alphabet must start.
    header.dictionary = WriteSection(archive, [&] { dictionary.Write(TDictionaryKind::User, archive); });
    header.alphabet = WriteSection(archive, [&] { CPackedAlphabet::Save(alphabet, archive); });
    archive.Seek(0);
    archive.Write(&header, sizeof(header));
    archive.Close();
    WriteFileDigest(target, header);
}

} // namespace Morphology
