#pragma once

#include "language/LanguageData.h"
#include "morphology/Engine.h"
#include "vexo/CriticalSection.h"

#include <map>
#include <vector>

namespace Morphology {

/// What all engines of the process share: the folders, the languages found in them and the data of those that
/// are open. Every operation takes the engine lock, which comes before the locks of the language data.
class CEngineState {
public:
    static CEngineState& Get();

    /// Takes the folders from the installation, as when the module is loaded.
    void Initialize();
    /// The engine lock, for an operation that needs several answers to agree. It is recursive.
    Vexo::CCriticalSection& Section() const { return section; }

    std::vector<Vexo::CUnicodeString> GetStandardFolders() const;
    /// An internal error when there is none.
    Vexo::CUnicodeString GetFirstStandardFolder() const;
    void SetStandardFolders(std::vector<Vexo::CUnicodeString> folders);
    void AddStandardFolder(std::u16string_view folder);

    Vexo::CUnicodeString GetUserDictionaryFolder() const;
    void SetUserDictionaryFolder(std::u16string_view folder);
    Vexo::CUnicodeString GetCacheFolder() const;
    void SetCacheFolder(std::u16string_view folder);

    bool IsLanguageAvailable(TLanguageId language) const;
    /// Raises `ERR_LC_NO_STANDARD_DICTIONARY` unless it is.
    void CheckLanguageAvailable(TLanguageId language) const;
    Vexo::CUnicodeString GetDictionaryPath(TLanguageId language, TDictionaryPathKind kind) const;

    /// Opens the files of a language of the table on first use. A failure caches nothing.
    Vexo::CPtr<const CLanguageData> GetCachedLanguageData(TLanguageId language);
    void ReloadUserDictionaries();
    void ReleaseEngineCaches();

private:
    mutable Vexo::CCriticalSection section;
    std::vector<Vexo::CUnicodeString> standardFolders;
    /// Empty stands for the first standard folder.
    Vexo::CUnicodeString userDictionaryFolder;
    Vexo::CUnicodeString cacheFolder;
    /// The standard folder that holds each language's file.
    std::map<TLanguageId, Vexo::CUnicodeString> languageFolders;
    std::map<TLanguageId, Vexo::CPtr<const CLanguageData>> languageDataCache;

    CEngineState() = default;

    void ScanLanguageDataFolders();
};

} // namespace Morphology
