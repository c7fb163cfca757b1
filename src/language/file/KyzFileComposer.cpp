#include "language/file/KyzFileComposer.h"

#include "dictionary/PackedAlphabet.h"
#include "dictionary/building/IndexTreeBuilder.h"
#include "dictionary/building/SortedStream.h"
#include "vexo/io/archive/ArchiveToBytes.h"

#include <limits>

namespace Morphology {

namespace {

bool IsArchived(int part)
{
    return IsArchivedPart(static_cast<TLanguageDataPart>(part));
}

int64_t PaddedSize(int64_t size)
{
    return (size + KyzFormat::PartAlignment - 1) / KyzFormat::PartAlignment * KyzFormat::PartAlignment;
}

CKyzFileRange MakeRange(int64_t offset, int64_t length)
{
    Vexo::Assert(length <= std::numeric_limits<int>::max() &&
                 offset + length <= std::numeric_limits<uint32_t>::max());
    return {static_cast<uint32_t>(offset), static_cast<uint32_t>(length)};
}

void WritePadded(Vexo::CBaseFile& target, std::span<const std::byte> bytes)
{
    constexpr std::array<std::byte, KyzFormat::PartAlignment> Zeros{};
    const int size = static_cast<int>(bytes.size());
    target.Write(bytes.data(), size);
    target.Write(Zeros.data(), static_cast<int>(PaddedSize(size) - size));
}

} // namespace

void CKyzFileComposer::SetWordCounts(uint64_t first, uint64_t second)
{
    header.wordCount1 = first;
    header.wordCount2 = second;
}

void CKyzFileComposer::SetPart(TLanguageDataPart part, std::span<const std::byte> bytes)
{
    Vexo::Assert(part != TLanguageDataPart::UserDictionary);
    parts[static_cast<int>(part)].assign(bytes.begin(), bytes.end());
}

void CKyzFileComposer::Write(Vexo::CBaseFile& target) const
{
    WritePadded(target, LayOut().ToBytes());
    for (const bool isArchived : {false, true}) {
        for (int i = 0; i < LanguageDataPartCount; i++) {
            if (IsArchived(i) == isArchived && !parts[i].empty()) {
                WritePadded(target, parts[i]);
            }
        }
    }
}

CKyzFileHeader CKyzFileComposer::LayOut() const
{
    CKyzFileHeader result = header;
    int64_t position = KyzFormat::HeaderSize;
    const auto placeParts = [&](bool isArchived, int64_t origin) {
        for (int i = 0; i < LanguageDataPartCount; i++) {
            if (IsArchived(i) == isArchived && !parts[i].empty()) {
                result.parts[i] = MakeRange(position - origin, std::ssize(parts[i]));
                position += PaddedSize(std::ssize(parts[i]));
            }
        }
    };
    placeParts(false, KyzFormat::HeaderSize);
    result.dataArea = MakeRange(KyzFormat::HeaderSize, position - KyzFormat::HeaderSize);
    placeParts(true, 0);
    return result;
}

void ComposeStemDictionaryFile(TLanguageId language, Vexo::CBaseFile& target, CSortedStream& stems)
{
    Vexo::CUnicodeSet alphabet;
    uint64_t stemCount = 0;
    stems.Rewind();
    for (CStem stem; stems.ReadNext(stem); stemCount++) {
        alphabet.Add(stem.text);
    }

    const auto writeDictionary = [&stems](Vexo::CArchive& archive) {
        CIndexTreeBuilder::Build(TDictionaryKind::Main, stems, archive);
    };
    const auto writeAlphabet = [&alphabet](Vexo::CArchive& archive) {
        CPackedAlphabet::Save(alphabet, archive);
    };

    CKyzFileComposer composer(language);
    composer.SetWordCounts(stemCount, stemCount);
    composer.SetPart(TLanguageDataPart::MainDictionary, Vexo::ArchiveToBytes(writeDictionary));
    composer.SetPart(TLanguageDataPart::Alphabet, Vexo::ArchiveToBytes(writeAlphabet));
    composer.Write(target);
}

} // namespace Morphology
