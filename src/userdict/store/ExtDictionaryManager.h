#pragma once

#include "dictionary/building/SortedStream.h"
#include "language/UserDictionarySource.h"
#include "morphology/UserDictionary.h"
#include "userdict/store/DictionaryCache.h"
#include "userdict/store/FileLock.h"
#include "vexo/CriticalSection.h"

namespace Morphology {

/// Keeps the user dictionary of one language in step with its file. Any thread may call it: reloads and
/// changes take turns, and readers wait for neither. Only a load that succeeds replaces the current
/// dictionary.
class CExtDictionaryManager final : public CUserDictionarySource {
public:
    class CWriteLock;

    /// Creates the folder of the path. An empty path never touches the disk.
    CExtDictionaryManager(TLanguageId language, std::u16string_view path, std::u16string_view cacheFolder,
                          TExtDictionaryAccessMode accessMode);

    const Vexo::CUnicodeString& GetPath() const override { return path; }
    TDictionaryFileKind GetFileKind() const override;
    void SetLanguage(TLanguageId newLanguage, const CMorphologicalLanguageModel* newModel) override;
    void Reload() override;

private:
    /// What was made of one content of the file.
    struct CVersion {
        TDigest key{};
        Vexo::CPtr<const CMappedKyx> dictionary;
        /// The stems that readers don't see because the model lacks their ids; may be null.
        Vexo::CPtr<CSortedStream> foreignStems;
    };

    const Vexo::CUnicodeString path;
    const TExtDictionaryAccessMode accessMode;
    const CDictionaryCache cache;

    /// Guards all that follows, for a whole reload and for the life of a write lock.
    Vexo::CCriticalSection stateSection;
    const CMorphologicalLanguageModel* model = nullptr;
    /// These three are those of the file last loaded, and of the next one written.
    TLanguageId language;
    TConversionOption conversionOption = TConversionOption::AsWritten;
    TDictionaryFileKind state = TDictionaryFileKind::NoFile;
    CVersion current;
    bool isLockedForWrite = false;

    bool FileExists() const;
    CVersion Load(Vexo::CFile& file, TDictionaryFileKind kind) const;
    TDigest CalculateKey(const TDigest& fileDigest) const;
    Vexo::CPtr<const CMappedKyx> LoadArchive(Vexo::CFile& file, const TDigest& key) const;
    CVersion LoadCompiled(Vexo::CFile& file, const TDigest& fileDigest, const TDigest& key) const;
    Vexo::CPtr<const CMappedKyx> LoadOldFormat(Vexo::CFile& file, const TDigest& key) const;
    void MakeCurrent(CVersion version, TDictionaryFileKind kind);
    Vexo::CPtr<CSortedStream> ReadStemsOfWordFile() const;
    TDictionaryFileKind WriteDictionaryFile(CSortedStream& stems, Vexo::CFile& target) const;
};

/// The right to change the dictionary, for one thread and one scope. Without a rebuild nothing changes.
class CExtDictionaryManager::CWriteLock {
public:
    /// Waits for the other threads of this manager, and up to a second for other users of the file, then
    /// reloads. Raises the sharing error when the file stays locked. A manager that is read-only, or has no
    /// path, raises an internal error.
    explicit CWriteLock(CExtDictionaryManager& manager);
    ~CWriteLock() { manager.isLockedForWrite = false; }

    /// All that the dictionary holds, even what readers cannot use.
    Vexo::CPtr<CSortedStream> ReadStems() const;
    /// Makes the stems the whole content of the file, and current. Whatever fails, the file holds either its
    /// old content or the new.
    void RebuildDictionary(CSortedStream& stems);

private:
    CExtDictionaryManager& manager;
    const Vexo::CCriticalSectionLock stateLock;
    std::optional<CFileLock> fileLock;
};

} // namespace Morphology
