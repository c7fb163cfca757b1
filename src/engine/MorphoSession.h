/*
 * Declares the session that implements `IEngine` over the shared engine state. Since the object
 * holds nothing itself, even methods that write files or open dictionaries are const, while those
 * that change shared settings or caches are not. A change made through one session is seen through
 * every other.
 */
#pragma once

#include "morphology/Engine.h"

namespace Morphology {

/// The engine as a host sees it: a view of `CEngineState`, with no state of its own. Any number of threads
/// may call it. Its operations on user dictionaries and suggestions lie beside those of the processor.
class CMorphoSession final : public IEngine {
public:
    // Languages
    void GetSupportedLanguages(TSupportLevel minLevel, Vexo::CArray<TLanguageId>& languages) const override;
    // Falls back to the primary language when the language has no row, and says which id serves.
    CLanguageSupport GetLanguageSupport(TLanguageId language) const override;
    bool IsLanguageAvailable(TLanguageId language) const override;
    // Built on cached data; fails with a check when neither the language nor its primary language
    // has a row.
    Vexo::CPtr<ILanguageProcessor> GetLanguageProcessor(TLanguageId language) const override;
    // Opens the given files apart from the cache. `language` may be `None`, in which case the
    // language comes from the data.
    Vexo::CPtr<ILanguageProcessor>
    CreateLanguageProcessor(TLanguageId language, std::u16string_view modelOnlyPath,
                            std::u16string_view dataPath, std::u16string_view userDictionaryPath,
                            TExtDictionaryAccessMode accessMode) const override;
    void ClearCaches() override;

    // Folders and files
    void GetStandardDictionaryFolders(TStringArray& folders) const override;
    // The first of the standard folders, where several may be set.
    Vexo::CUnicodeString GetStandardDictionaryFolder() const override;
    void SetStandardDictionaryFolders(const TStringArray& folders) override;
    // Replaces the whole list with this one folder.
    void SetStandardDictionaryFolder(std::u16string_view folder) override;
    void AddStandardDictionaryFolder(std::u16string_view folder) override;
    Vexo::CUnicodeString GetUserDictionaryFolder() const override;
    void SetUserDictionaryFolder(std::u16string_view folder) override;
    Vexo::CUnicodeString GetCacheFolder() const override;
    void SetCacheFolder(std::u16string_view folder) override;
    Vexo::CUnicodeString GetDictionaryPath(TLanguageId language, TDictionaryPathKind kind) const override;
    // Adds the language data path and then the user dictionary, if there is a loadable one. The
    // array is not emptied first.
    void GetLanguageFiles(TLanguageId language, TStringArray& paths) const override;

    // User dictionaries
    void ListUserDictionaries(TStringArray& paths) const override;
    void ReloadUserDictionaries() override;
    // `dictionaryPath` must not be empty, but may be an element of `paths`.
    void GetLockFileNames(std::u16string_view dictionaryPath, TStringArray& paths) const override;
    // Without `TBuildFlag::UserDictionary` the result is an extension dictionary, and `Compiled`
    // has no effect.
    TBuildResult BuildUserDictionary(TLanguageId language, IEnumWordForms& words, TBuildFlags flags,
                                     std::u16string_view targetPath, IRejectedWordCallback* callback,
                                     TConversionOption option) const override;
    TBuildResult CompileUserDictionaryArchive(std::u16string_view archivePath, std::u16string_view targetPath,
                                              IRejectedWordCallback* callback) const override;
    // Fails with a check on a file that is no dictionary, so false means a dictionary in another
    // format.
    bool IsLegacyUserDictionaryFile(std::u16string_view path) const override;
    bool ConvertLegacyUserDictionary(std::u16string_view oldPath, std::u16string_view newPath) const override;

    // Suggestions
    void SuggestByWordForms(TLanguageId language, std::u16string_view word, const TStringArray& forms,
                            Vexo::CMap<Vexo::CUnicodeString, int>& suggestions) const override;

    // Qualities
    double LogQualityToQuality(double logQuality) const override;
    double QualityToLogQuality(double quality) const override;
    double GetLogQualityUnit() const override;

private:
    // Adds the path only if `IsUserDictionaryFile` accepts it; both listing methods rely on that
    // test.
    void AddUserDictionaryPath(TLanguageId language, TStringArray& paths) const;
};

// Returns the session as a plain `IObject`, so a caller needs no knowledge of the class.
Vexo::CPtr<Vexo::IObject> CreateMorphoSession();

} // namespace Morphology
