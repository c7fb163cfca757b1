#include "userdict/store/ExtDictionaryManager.h"

#include "base/Identifiers.h"
#include "userdict/ExtDictionaryArchive.h"
#include "userdict/ExtensionDictionary.h"
#include "userdict/KyxFileBuilder.h"
#include "userdict/StemsToWordFormsAdapter.h"
#include "userdict/StoredStems.h"
#include "userdict/legacy/OldDictionary.h"
#include "userdict/store/LoadedDictionaries.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/FileSystem.h"

namespace Morphology {

namespace {

constexpr std::chrono::seconds ReadTimeout{30};
constexpr std::chrono::seconds WriteTimeout{1};

/// Judges by the open file where it can, since the path may name another by now.
TDictionaryFileKind ReadFileKind(Vexo::CFile& file)
{
    if (CKyxArchiveHeader::Read(file).has_value()) {
        return TDictionaryFileKind::Archive;
    }
    if (file.GetLength() >= KyxFormat::HeaderSize) {
        const CKyxHeaderRecord header = CKyxHeaderRecord::Read(file);
        if (header.tag == KyxFormat::Tag && header.version <= KyxFormat::Version) {
            return TDictionaryFileKind::Compiled;
        }
        if (IsOldDictionaryFile(file.GetFileName())) {
            return TDictionaryFileKind::OldFormat;
        }
    }
    Vexo::GenerateCheck(ERR_LC_INVALID_DICTIONARY_FILE, file.GetFileName());
}

COldDictionary ReadOldFile(Vexo::CFile& file)
{
    Vexo::CMemoryFile copy;
    file.SeekToBegin();
    file.CopyTo(copy);
    return ReadOldDictionary(copy.Bytes(), file.GetFileName());
}

Vexo::CPtr<CSortedStream> ConvertStoredWords(IEnumWordForms& words, const CWordConversion& conversion)
{
    CSourceBuffer buffer(TDuplicates::Drop);
    for (CUserWord word; words.GetNext(word);) {
        StoredWordToStems(word, conversion, buffer);
    }
    return buffer.Finish();
}

int64_t CountWords(IEnumWordForms& words)
{
    int64_t count = 0;
    words.Reset();
    for (CUserWord word; words.GetNext(word);) {
        count++;
    }
    return count;
}

} // namespace

CExtDictionaryManager::CExtDictionaryManager(TLanguageId language, std::u16string_view path,
                                             std::u16string_view cacheFolder,
                                             TExtDictionaryAccessMode accessMode)
    : path(Vexo::FileSystem::CanonicalizePath(path)),
      accessMode(accessMode),
      cache(cacheFolder, GetPath()),
      language(language)
{
    if (!path.empty()) {
        Vexo::FileSystem::MakeDir(Vexo::FileSystem::GetDrivePath(GetPath()));
    }
}

TDictionaryFileKind CExtDictionaryManager::GetFileKind() const
{
    return FileExists() ? GetDictionaryFileKind(path) : TDictionaryFileKind::NoFile;
}

void CExtDictionaryManager::SetLanguage(TLanguageId newLanguage, const CMorphologicalLanguageModel* newModel)
{
    const Vexo::CCriticalSectionLock lock(stateSection);
    language = newLanguage;
    model = newModel;
}

void CExtDictionaryManager::Reload()
{
    const Vexo::CCriticalSectionLock lock(stateSection);
    if (!FileExists()) {
        state = TDictionaryFileKind::NoFile;
        return;
    }
    std::optional<CFileLock> fileLock;
    Vexo::CFile file;
    try {
        if (accessMode == TExtDictionaryAccessMode::Shared && !isLockedForWrite) {
            fileLock.emplace(path, CFileLock::TMode::Read, ReadTimeout);
        }
        file.Open(path, Vexo::TFileMode::Read);
    } catch (const Vexo::CFileException& exception) {
        // Only the dictionary's own absence is excused. Were any missing file, such as a temporary folder,
        // taken for an empty dictionary, the next update would overwrite the user's words.
        if (!exception.IsMissing() || FileExists()) {
            throw;
        }
        state = TDictionaryFileKind::NoFile;
        return;
    }
    const TDictionaryFileKind kind = ReadFileKind(file);
    MakeCurrent(Load(file, kind), kind);
}

/// A path that cannot be queried raises: it may well hold a dictionary.
bool CExtDictionaryManager::FileExists() const
{
    if (path.IsEmpty()) {
        return false;
    }
    const std::optional<Vexo::CFileStatus> status = Vexo::CFile::FindStatus(path);
    return status.has_value() && !status->isDirectory;
}

CExtDictionaryManager::CVersion CExtDictionaryManager::Load(Vexo::CFile& file, TDictionaryFileKind kind) const
{
    const TDigest fileDigest = GetFileDigest(file);
    const TDigest key = CalculateKey(fileDigest);
    if (current.dictionary && current.key == key) {
        return current;
    }
    try {
        if (kind == TDictionaryFileKind::Compiled) {
            return LoadCompiled(file, fileDigest, key);
        }
        return {key, kind == TDictionaryFileKind::Archive ? LoadArchive(file, key) : LoadOldFormat(file, key),
                nullptr};
    } catch (const Vexo::CCheckException& exception) {
        // Compiled bytes do not know the file that they came from, and the user is to learn which it is.
        if (!exception.Is(ERR_LC_INVALID_DICTIONARY_FILE) || !exception.GetParameter(0).IsEmpty()) {
            throw;
        }
        Vexo::GenerateCheck(ERR_LC_INVALID_DICTIONARY_FILE, path);
    }
}

/// The digest that a file stores would not do: it misses the kind of the file, the option, and the letter
/// case and paradigms of stems.
TDigest CExtDictionaryManager::CalculateKey(const TDigest& fileDigest) const
{
    VexaTools::CSHA1 sha;
    sha.Update(fileDigest.data(), fileDigest.size());
    if (model != nullptr) {
        const TDigest identity = GetBaseDigest(model);
        sha.Update(identity.data(), identity.size());
    }
    return sha.GetDigest();
}

Vexo::CPtr<const CMappedKyx> CExtDictionaryManager::LoadArchive(Vexo::CFile& file, const TDigest& key) const
{
    const auto words = Vexo::MakePtr<CExtDictionaryArchive>(file);
    const CKyxArchiveHeader& header = words->GetHeader();
    return cache.GetDictionary(
        key, header.entryCount,
        CWordsCacheDataProvider(*words, {header.language, header.conversionOption, model}));
}

CExtDictionaryManager::CVersion
CExtDictionaryManager::LoadCompiled(Vexo::CFile& file, const TDigest& fileDigest, const TDigest& key) const
{
    Vexo::CPtr<const CMappedKyx> stored;
    if (accessMode == TExtDictionaryAccessMode::Shared) {
        stored = cache.GetDictionary(key, CKyxHeaderRecord::Read(file).entryCount,
                                     CBinaryKyxCacheDataProvider(file, fileDigest));
    } else {
        stored = Vexo::MakePtr<CFileMappingLoadedStemDictionaryImpl>(file);
    }
    stored->Verify();
    if (model == nullptr || FitsModel(*stored, *model)) {
        return {key, stored, nullptr};
    }

    // Readers get a copy of what they can use, so no search has to test the ids of a stem.
    const CFittedStems stems = FitToModel(*stored, *model);
    const CKyxFileHeader& header = stored->GetHeader();
    Vexo::CMemoryFile copy;
    CKyxFileBuilder({header.language, static_cast<TConversionOption>(header.conversionOption), model})
        .Write(copy, *stems.usable);
    return {key, Vexo::MakePtr<CMemoryLoadedStemDictionaryImpl>(copy), stems.foreign};
}

Vexo::CPtr<const CMappedKyx> CExtDictionaryManager::LoadOldFormat(Vexo::CFile& file, const TDigest& key) const
{
    const COldDictionary old = ReadOldFile(file);
    return cache.GetDictionary(
        key, CountWords(*old.words),
        CWordsCacheDataProvider(*old.words, {old.language, old.conversionOption, model}));
}

void CExtDictionaryManager::MakeCurrent(CVersion version, TDictionaryFileKind kind)
{
    if (version.dictionary.Get() != current.dictionary.Get()) {
        SetLoadedDictionary(version.dictionary);
    }
    current = std::move(version);
    language = current.dictionary->GetHeader().language;
    conversionOption = static_cast<TConversionOption>(current.dictionary->GetHeader().conversionOption);
    state = kind;
}

/// From the words themselves: their compiled copy lacks those that the model refuses, and may have been
/// damaged in the cache.
Vexo::CPtr<CSortedStream> CExtDictionaryManager::ReadStemsOfWordFile() const
{
    Vexo::CFile file(path, Vexo::TFileMode::Read);
    const CWordConversion conversion{language, conversionOption, model};
    if (ReadFileKind(file) == TDictionaryFileKind::Archive) {
        return ConvertStoredWords(*Vexo::MakePtr<CExtDictionaryArchive>(file), conversion);
    }
    return ConvertStoredWords(*ReadOldFile(file).words, conversion);
}

/// A compiled file stays compiled. Any other becomes an archive, unless that would lose a paradigm.
TDictionaryFileKind CExtDictionaryManager::WriteDictionaryFile(CSortedStream& stems,
                                                               Vexo::CFile& target) const
{
    const auto words = Vexo::MakePtr<CStemsToWordFormsAdapter>(language, model, stems);
    if (state != TDictionaryFileKind::Compiled && words->CanListAllStems()) {
        WriteUserDictionaryArchive(target, language, conversionOption, *words);
        return TDictionaryFileKind::Archive;
    }
    CKyxFileBuilder({language, conversionOption, model}).Write(target, stems);
    return TDictionaryFileKind::Compiled;
}

CExtDictionaryManager::CWriteLock::CWriteLock(CExtDictionaryManager& manager)
    : manager(manager), stateLock(manager.stateSection)
{
    Vexo::Assert(manager.accessMode != TExtDictionaryAccessMode::ReadOnly && !manager.path.IsEmpty());
    if (manager.isLockedForWrite) {
        Vexo::ThrowFileException(Vexo::TFileCause::SharingViolation, manager.path);
    }
    if (manager.accessMode == TExtDictionaryAccessMode::Shared) {
        fileLock.emplace(manager.path, CFileLock::TMode::Write, WriteTimeout);
    }
    manager.isLockedForWrite = true;
    try {
        manager.Reload();
    } catch (...) {
        manager.isLockedForWrite = false;
        throw;
    }
}

Vexo::CPtr<CSortedStream> CExtDictionaryManager::CWriteLock::ReadStems() const
{
    if (manager.state == TDictionaryFileKind::Archive || manager.state == TDictionaryFileKind::OldFormat) {
        return manager.ReadStemsOfWordFile();
    }
    CSourceBuffer buffer(TDuplicates::Drop);
    if (manager.current.dictionary) {
        CollectStems(*manager.current.dictionary, buffer);
    }
    if (const auto& foreign = manager.current.foreignStems) {
        foreign->Rewind();
        for (CStem stem; foreign->ReadNext(stem);) {
            buffer.Add(stem);
        }
    }
    return buffer.Finish();
}

void CExtDictionaryManager::CWriteLock::RebuildDictionary(CSortedStream& stems)
{
    // Writers that were killed would leave a copy of the dictionary beside it at every update.
    Vexo::CFileReplacement::RemoveAbandoned(Vexo::FileSystem::GetDrivePath(manager.path));
    Vexo::CFileReplacement replacement(manager.path);
    const TDictionaryFileKind kind = manager.WriteDictionaryFile(stems, replacement.File());
    // A file that cannot be loaded must not take the place of one that can.
    CVersion version = manager.Load(replacement.File(), kind);
    replacement.Commit();
    manager.MakeCurrent(std::move(version), kind);
}

} // namespace Morphology
