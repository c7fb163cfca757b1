/*
 * Keeps the folders, the index of languages and the opened language data in step under one
 * recursive lock. A scan maps each language of the table to the first standard folder with a
 * usable file, and availability and data paths are then answered from that map, not from the disk.
 * Opened data stays cached until the caches are released or the standard folders are replaced. The
 * object starts without folders, so no language is available until Initialize, SetStandardFolders
 * or AddStandardFolder has run.
 */
#include "engine/EngineState.h"

#include "base/Identifiers.h"
#include "base/LanguageTable.h"
#include "engine/CacheFolder.h"
#include "engine/UserDictionaries.h"
#include "language/UniversalLanguageData.h"
#include "ulmar/Languages.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/SharedFiles.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr std::u16string_view StandardFoldersKey = u"StandardMorphologyDictionaries";
/// A shorter file is a placeholder, and doesn't hide the language's file in a later folder.
constexpr int64_t MinLanguageFileLength = 256;

// The file must be accessible and long enough: 255 bytes count as no file, 256 are accepted. A
// status that can't be read also counts as no file.
bool HoldsLanguageFile(std::u16string_view folder, const CLanguageTableEntry& entry)
{
    const auto path = Vexo::FileSystem::MergePath(folder, entry.fileBase, KyzFormat::Extension);
    if (!Vexo::FileSystem::AccessFile(path)) {
        return false;
    }
    const auto status = Vexo::CFile::GetStatus(path);
    return status.has_value() && status->length >= MinLanguageFileLength;
}

} // namespace

CEngineState& CEngineState::Get()
{
    // Created on the first call; the language guarantees that threads racing for it get one fully
    // built object.
    static CEngineState state;
    return state;
}

void CEngineState::Initialize()
{
    // Held across all the steps, so no other thread sees new folders with an old index.
    // ReleaseEngineCaches takes the lock again, which works because it is recursive.
    const Vexo::CCriticalSectionLock lock(section);
    standardFolders = Vexo::GetSharedFilesFolders(StandardFoldersKey);
    userDictionaryFolder.clear();
    cacheFolder = FindCacheFolder();
    // Hands `standardFolders` to the universal language data, so the new list must already be in
    // place.
    ReleaseEngineCaches();
    ScanLanguageDataFolders();
}

std::vector<Vexo::CUnicodeString> CEngineState::GetStandardFolders() const
{
    // The caller gets a copy, which later changes to the list don't affect.
    const Vexo::CCriticalSectionLock lock(section);
    return standardFolders;
}

Vexo::CUnicodeString CEngineState::GetFirstStandardFolder() const
{
    const Vexo::CCriticalSectionLock lock(section);
    if (standardFolders.empty()) {
        Vexo::GenerateInternalError(u"no standard dictionary folder is set");
    }
    return standardFolders.front();
}

void CEngineState::SetStandardFolders(std::vector<Vexo::CUnicodeString> folders)
{
    // The first folder must be a real one, since it is also the fallback for user dictionaries and
    // for languages that the scan didn't find.
    Vexo::Assert(!folders.empty() && !folders.front().IsEmpty());
    const Vexo::CCriticalSectionLock lock(section);
    // An equal list keeps the opened data and skips the scan. The order counts as well: the same
    // folders in another order are a change, because the first match wins.
    if (folders == standardFolders) {
        return;
    }
    standardFolders = std::move(folders);
    languageDataCache.clear();
    ResetUniversalLanguageData(standardFolders);
    ScanLanguageDataFolders();
}

void CEngineState::AddStandardFolder(std::u16string_view folder)
{
    Vexo::Assert(!folder.empty());
    const Vexo::CCriticalSectionLock lock(section);
    // The new folder is searched last, so an earlier one with a usable file still wins. Language
    // data that is already open stays in the cache.
    standardFolders.emplace_back(folder);
    ResetUniversalLanguageData(standardFolders);
    ScanLanguageDataFolders();
}

Vexo::CUnicodeString CEngineState::GetUserDictionaryFolder() const
{
    const Vexo::CCriticalSectionLock lock(section);
    // Worked out at each call, so the fallback follows later changes of the standard folders. If
    // neither folder is set, the call raises the error of GetFirstStandardFolder.
    return userDictionaryFolder.IsEmpty() ? GetFirstStandardFolder() : userDictionaryFolder;
}

void CEngineState::SetUserDictionaryFolder(std::u16string_view folder)
{
    const Vexo::CCriticalSectionLock lock(section);
    userDictionaryFolder = folder;
    // The cached data was opened with user dictionaries from the previous folder, so it is dropped
    // and each language is opened anew when next asked for.
    ReleaseEngineCaches();
}

Vexo::CUnicodeString CEngineState::GetCacheFolder() const
{
    const Vexo::CCriticalSectionLock lock(section);
    return cacheFolder;
}

void CEngineState::SetCacheFolder(std::u16string_view folder)
{
    const Vexo::CCriticalSectionLock lock(section);
    // Applies to languages opened from now on. Data already in the cache was created with the
    // previous folder.
    cacheFolder = folder;
}

bool CEngineState::IsLanguageAvailable(TLanguageId language) const
{
    const Vexo::CCriticalSectionLock lock(section);
    return languageFolders.contains(language);
}

void CEngineState::CheckLanguageAvailable(TLanguageId language) const
{
    if (!IsLanguageAvailable(language)) {
        Vexo::GenerateCheck(ERR_LC_NO_STANDARD_DICTIONARY, Ulmar::Languages::GetDisplayName(language));
    }
}

Vexo::CUnicodeString CEngineState::GetDictionaryPath(TLanguageId language, TDictionaryPathKind kind) const
{
    const CLanguageTableEntry* const entry = FindLanguageTableEntry(language);
    // The file name comes from the table entry, so a language outside the table is a caller's
    // error.
    Vexo::Assert(entry != nullptr);
    const Vexo::CCriticalSectionLock lock(section);
    if (kind == TDictionaryPathKind::UserDictionary) {
        return Vexo::FileSystem::MergePath(GetUserDictionaryFolder(), entry->fileBase,
                                           UserDictionaryExtension);
    }
    Vexo::Assert(kind == TDictionaryPathKind::LanguageData);
    const auto found = languageFolders.find(language);
    // A language that the scan didn't find still gets a path, in the first standard folder. A path
    // is therefore no sign that the file exists.
    const auto folder = found != languageFolders.end() ? found->second : GetFirstStandardFolder();
    return Vexo::FileSystem::MergePath(folder, entry->fileBase, KyzFormat::Extension);
}

Vexo::CPtr<const CLanguageData> CEngineState::GetCachedLanguageData(TLanguageId language)
{
    // Held while the files are opened, so two threads asking for the same language don't both open
    // it: the second waits and finds the first one's data.
    const Vexo::CCriticalSectionLock lock(section);
    if (const auto found = languageDataCache.find(language); found != languageDataCache.end()) {
        return found->second;
    }
    // Comes before the paths are built, because GetDictionaryPath would give a path even for a
    // language without a file.
    CheckLanguageAvailable(language);
    auto userDictionary =
        CreateUserDictionarySource(language, GetDictionaryPath(language, TDictionaryPathKind::UserDictionary),
                                   cacheFolder, TExtDictionaryAccessMode::Shared);
    auto data = Vexo::MakePtr<CLanguageData>(language, /*modelOnlyPath=*/u"",
                                             GetDictionaryPath(language, TDictionaryPathKind::LanguageData),
                                             std::move(userDictionary));
    return languageDataCache[language] = std::move(data);
}

void CEngineState::ReloadUserDictionaries()
{
    const Vexo::CCriticalSectionLock lock(section);
    // Goes through the opened languages only; the others have nothing loaded to replace.
    for (const auto& [language, data] : languageDataCache) {
        ReloadUserDictionaryOf(*data);
    }
}

void CEngineState::ReleaseEngineCaches()
{
    const Vexo::CCriticalSectionLock lock(section);
    languageDataCache.clear();
    ResetUniversalLanguageData(standardFolders);
    CSpecialLetters::ClearCache();
}

// Takes no lock itself, so the caller must hold it. The index is rebuilt from nothing, and a
// language whose file has gone loses its entry.
void CEngineState::ScanLanguageDataFolders()
{
    languageFolders.clear();
    for (const CLanguageTableEntry& entry : GetLanguageTable()) {
        // Folders are tried in list order. With a 100-byte file in the first folder and a
        // 5000-byte one in the second, the second is recorded.
        const auto folder = std::ranges::find_if(standardFolders, [&](std::u16string_view candidate) {
            return HoldsLanguageFile(candidate, entry);
        });
        if (folder != standardFolders.end()) {
            languageFolders[entry.id] = *folder;
        }
    }
}

} // namespace Morphology
