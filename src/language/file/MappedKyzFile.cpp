/*
 * Maps a language-data file, reads its header and builds a typed view over each part that it
 * binds, then answers which parts are there. Control runs from Open through Bind and MapSections
 * for the parts read in place, and through LoadArchivedParts for those that must be deserialised.
 * Both ways rest on the header, since GetPartBytes turns its ranges into bytes, so nothing can be
 * bound before the header is read. A part with an empty range leaves its member as the constructor
 * made it.
 */
#include "language/file/MappedKyzFile.h"

#include "base/Identifiers.h"
#include "dictionary/PackedAlphabet.h"
#include "dictionary/SetAutomaton.h"
#include "dictionary/StateMachineTrie.h"
#include "dictionary/StemDictionary.h"
#include "language/file/TrigramArchiveSet.h"
#include "model/LanguageModel.h"
#include "model/guessing/PseudoLemmatizationModel.h"
#include "search/MisprintModel.h"
#include "vexo/io/File.h"
#include "vexo/io/archive/Archive.h"

namespace Morphology {

using enum TLanguageDataPart;

// Defined here and not in the header, because the unique_ptr members point to classes that the
// header only declares, and destroying them needs the full types.
CMappedKyzFile::CMappedKyzFile() = default;
CMappedKyzFile::~CMappedKyzFile() = default;

void CMappedKyzFile::Open(std::u16string_view path, TKyzOpenMode mode)
{
    Vexo::Assert(!IsMapped());
    if (path.empty()) {
        return;
    }
    // The mapping and the archive read the same open file, even if another takes its name meanwhile.
    Vexo::CFile file(path, Vexo::TFileMode::Read);
    fileName = path;
    // GetFileBytes asserts that the source is set, so it must come before the header is read. The
    // data area in turn needs the header, and Bind needs both.
    source.emplace(ERR_LC_INVALID_DICTIONARY_FILE, path);
    mapping.Open(file);
    header = CKyzFileHeader::Read(GetFileBytes());
    dataArea = GetFileBytes().Slice(header.dataArea.offset, header.dataArea.length);

    // Made in either mode and before any part is looked at, because GetSetAutomaton dereferences
    // the pointer. A file without this part thus gives an automaton that was never loaded, not a
    // null.
    setAutomaton = std::make_unique<CSetAutomaton>();
    Bind(reversedEndings, ReversedEndings);
    Bind(endings, Endings);
    Bind(model, LanguageModel);
    if (mode == TKyzOpenMode::Full) {
        MapSections();
        LoadArchivedParts(file);
    }
}

void CMappedKyzFile::SetOwner(const CStripedObject& owner)
{
    if (model != nullptr) {
        model->SetOwner(owner);
    }
}

bool CMappedKyzFile::HasPart(TLanguageDataPart part) const
{
    switch (part) {
    case ReversedEndings:
    case Endings:
        // IsMapped is asked first because GetIndexTree asserts a mapped file; an unopened one
        // answers false here.
        return IsMapped() && GetIndexTree(part) != nullptr;
    case MainDictionary:
    case SecondDictionary:
    case ThirdDictionary:
        return IsMapped() && GetStemDictionary(part) != nullptr;
    case SetAutomaton:
        return Mapped(setAutomaton) != nullptr;
    case StateMachineTrie:
        return GetStateMachineTrie() != nullptr;
    case MisprintModel:
        return misprintModel != nullptr;
    case WordFormIndex:
        return wordFormIndex != nullptr;
    case Trigrams:
        return trigrams != nullptr;
    case LanguageModel:
        return model != nullptr;
    case PseudoLemmatizationModel:
        return guessModel != nullptr;
    case Alphabet:
        return true;
    case UserDictionary:
    case SuggestProfile:
        break;
    }
    Vexo::GenerateInternalError(u"not a part to ask a file about");
}

CByteView CMappedKyzFile::GetFileBytes() const
{
    Vexo::Assert(source.has_value());
    return {mapping.Bytes(), *source};
}

/// Empty for an absent part, whatever its offset.
CByteView CMappedKyzFile::GetPartBytes(TLanguageDataPart part) const
{
    const CKyzFileRange& range = header.GetPart(part);
    if (range.length == 0) {
        return {};
    }
    // Archived parts count their offset from the start of the file, the others from the start of
    // the data area. With a data area at 4096, an offset of 100 means byte 4196 for a mapped part
    // and byte 100 for an archived one.
    return (IsArchivedPart(part) ? GetFileBytes() : dataArea).Slice(range.offset, range.length);
}

// Chooses at compile time the first constructor that T has, trying the checked view before the raw
// bytes, with or without the file name. An absent part leaves the pointer null, which is what
// HasPart and the getters report.
template<class T>
void CMappedKyzFile::Bind(std::unique_ptr<T>& view, TLanguageDataPart part)
{
    const CByteView bytes = GetPartBytes(part);
    if (bytes.IsEmpty()) {
        return;
    }
    if constexpr (std::is_constructible_v<T, CByteView>) {
        view = std::make_unique<T>(bytes);
    } else if constexpr (std::is_constructible_v<T, std::span<const std::byte>, std::u16string_view>) {
        // These report damage by an error of their own.
        view = std::make_unique<T>(bytes.Bytes(), fileName);
    } else {
        view = std::make_unique<T>(bytes.Bytes());
    }
}

void CMappedKyzFile::MapSections()
{
    if (const CByteView bytes = GetPartBytes(Alphabet); !bytes.IsEmpty()) {
        alphabet = CPackedAlphabet::Load(bytes);
    }
    Bind(mainDictionary, MainDictionary);
    Bind(secondDictionary, SecondDictionary);
    Bind(thirdDictionary, ThirdDictionary);
    Bind(misprintModel, MisprintModel);
    Bind(guessModel, PseudoLemmatizationModel);
    Bind(stateMachineTrie, StateMachineTrie);
    Bind(wordFormIndex, WordFormIndex);
    Bind(trigrams, Trigrams);
}

void CMappedKyzFile::LoadArchivedParts(Vexo::CFile& file)
{
    Vexo::CArchive archive(file, Vexo::TArchiveDirection::Loading);
    const auto load = [this, &archive](TLanguageDataPart part, auto read) {
        if (GetPartBytes(part).IsEmpty()) {
            return;
        }
        const CKyzFileRange& range = header.GetPart(part);
        archive.Seek(range.offset);
        read();
        // The reader must stop exactly at the end of its range: a part at 1000 with length 200 has
        // to leave the archive at 1200. Stopping short fails the check just as running over does.
        GetFileBytes().Check(archive.GetPosition() == int64_t{range.offset} + range.length);
    };
    load(SetAutomaton, [&] { setAutomaton->Load(archive); });
    load(SuggestProfile, [&] { suggestProfile.Serialize(archive); });
}

} // namespace Morphology
