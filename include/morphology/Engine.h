#pragma once

#include "morphology/LanguageProcessor.h"
#include "vexo/containers/Map.h"

namespace Morphology {

/// The name under which the module creates an `IEngine`.
inline constexpr std::u16string_view EngineObjectName = u"ZoruzirezaVodida.5";

enum class TDictionaryPathKind : uint32_t {
    /// The language-data file, with the extension "kyz".
    LanguageData = 0,
    /// The user dictionary, with the extension "kyx".
    UserDictionary = 1,
};

/// The first object that a host creates: it finds the files of the languages and hands out their processors.
///
/// All engines of a process are views of one state, so they have the same folders and share the data of each
/// language. The standard folders start as those in the environment variable
/// STANDARD_MORPHOLOGY_DICTIONARIES.
///
/// Errors: missing or damaged data raises `Vexo::CCheckException` with the identifier named below, a failure
/// of the file system `Vexo::CFileException`, and a wrong argument `Vexo::CInternalError`. An operation that
/// fills an array replaces its contents, unless it says that it appends.
///
/// Threads: any number of threads may call any engine at once.
struct MORPHOLOGY_API IEngine : virtual Vexo::IObject {
    // Languages

    /// The languages whose level is at least `minLevel`, by ascending id. `None` lists all that the engine
    /// can have data for.
    virtual void GetSupportedLanguages(TSupportLevel minLevel,
                                       Vexo::CArray<TLanguageId>& languages) const = 0;
    /// The language that serves this one, which is itself or its primary language, and its level.
    virtual CLanguageSupport GetLanguageSupport(TLanguageId language) const = 0;
    /// Whether the standard folders hold the file of this very language.
    virtual bool IsLanguageAvailable(TLanguageId language) const = 0;

    /// A processor over the language's file in the standard folders and its user dictionary. The files are
    /// opened by the first request and shared by later ones.
    ///
    /// Raises `ERR_LC_NO_STANDARD_DICTIONARY` when there is no file, and `ERR_LC_INVALID_DICTIONARY_FILE`
    /// when one is damaged. The languages `None` and `Universal` are wrong arguments.
    virtual Vexo::CPtr<ILanguageProcessor> GetLanguageProcessor(TLanguageId language) const = 0;
    /// A processor over files of the caller's choice, which it shares with no other. Any path may be empty.
    ///
    /// `dataPath` names a language-data file; `modelOnlyPath`, in its place, one of which only the grammar
    /// and the paradigms are used. With neither, the language consists of the user dictionary alone. The
    /// language `None` stands for that of the files.
    virtual Vexo::CPtr<ILanguageProcessor>
    CreateLanguageProcessor(TLanguageId language, std::u16string_view modelOnlyPath,
                            std::u16string_view dataPath, std::u16string_view userDictionaryPath,
                            TExtDictionaryAccessMode accessMode = TExtDictionaryAccessMode::Shared) const = 0;

    /// Forgets the shared data of all languages, so that later requests open the files anew. Processors,
    /// forms and lexemes that exist keep the data that they have.
    virtual void ClearCaches() = 0;

    // Folders and files

    /// The folders that are searched for language-data files. The first that holds a language's file wins.
    virtual void GetStandardDictionaryFolders(TStringArray& folders) const = 0;
    /// The first of them; an internal error when there is none.
    virtual Vexo::CUnicodeString GetStandardDictionaryFolder() const = 0;
    /// Replaces the folders, scans them and forgets the shared data; does nothing when the list is the same.
    /// Neither the list nor its first entry may be empty.
    virtual void SetStandardDictionaryFolders(const TStringArray& folders) = 0;
    virtual void SetStandardDictionaryFolder(std::u16string_view folder) = 0;
    /// Appends a folder and scans all again. Languages that are open keep their data.
    virtual void AddStandardDictionaryFolder(std::u16string_view folder) = 0;

    /// Where user dictionaries lie: the first standard folder unless another was set.
    virtual Vexo::CUnicodeString GetUserDictionaryFolder() const = 0;
    /// An empty path restores the default. Clears the caches.
    virtual void SetUserDictionaryFolder(std::u16string_view folder) = 0;

    /// Where compiled copies of user dictionaries are kept; when empty, they are kept in memory. It starts as
    /// the folder in CACHED_MORPHOLOGY_DICTIONARIES if that can be written, else as one in the user's home.
    virtual Vexo::CUnicodeString GetCacheFolder() const = 0;
    /// Applies to the languages that are opened afterwards.
    virtual void SetCacheFolder(std::u16string_view folder) = 0;

    /// Where a file of the language is, or would be. The language must be one that the engine can have data
    /// for.
    virtual Vexo::CUnicodeString GetDictionaryPath(TLanguageId language, TDictionaryPathKind kind) const = 0;
    /// Appends the language-data file and, if there is one, the user dictionary. Raises
    /// `ERR_LC_NO_STANDARD_DICTIONARY` unless the language is available.
    virtual void GetLanguageFiles(TLanguageId language, TStringArray& paths) const = 0;

    // User dictionaries

    /// Appends the paths of the user dictionaries that the available languages have.
    virtual void ListUserDictionaries(TStringArray& paths) const = 0;
    /// Takes in what other processes changed in the user dictionaries of the shared languages.
    virtual void ReloadUserDictionaries() = 0;
    /// The lock files that the engine may create for the user dictionary at this path, which must not be
    /// empty.
    virtual void GetLockFileNames(std::u16string_view dictionaryPath, TStringArray& paths) const = 0;

    /// Writes a dictionary of the words, replacing the target. Without a callback, words that cannot be
    /// stored are skipped.
    virtual TBuildResult BuildUserDictionary(TLanguageId language, IEnumWordForms& words, TBuildFlags flags,
                                             std::u16string_view targetPath, IRejectedWordCallback* callback,
                                             TConversionOption option) const = 0;
    /// Compiles a user dictionary that is a list of words. Any other file raises
    /// `ERR_LC_INVALID_DICTIONARY_FILE`. The callback may be null.
    virtual TBuildResult CompileUserDictionaryArchive(std::u16string_view archivePath,
                                                      std::u16string_view targetPath,
                                                      IRejectedWordCallback* callback) const = 0;
    /// Whether the file is a user dictionary of an older format. One that is no dictionary at all raises
    /// `ERR_LC_INVALID_DICTIONARY_FILE`.
    virtual bool IsLegacyUserDictionaryFile(std::u16string_view path) const = 0;
    /// Writes the words of such a file in the current format. A failure gives false, not an exception.
    virtual bool ConvertLegacyUserDictionary(std::u16string_view oldPath,
                                             std::u16string_view newPath) const = 0;

    // Suggestions

    /// Replaces the contents of `suggestions` by those of `forms` that `word` may be a misspelling of, each
    /// with its price: the lower, the likelier. Needs no language-data file. A form that a user dictionary
    /// cannot store, such as an empty one or one of more than 80 letters, is never suggested.
    virtual void SuggestByWordForms(TLanguageId language, std::u16string_view word, const TStringArray& forms,
                                    Vexo::CMap<Vexo::CUnicodeString, int>& suggestions) const = 0;

    // The logarithmic scale of qualities. It has steps of 1/1024; 0 is a quality of 1, and -32 one of 0.

    virtual double LogQualityToQuality(double logQuality) const = 0;
    virtual double QualityToLogQuality(double quality) const = 0;
    /// The natural logarithm of the factor that a log quality of 1 stands for.
    virtual double GetLogQualityUnit() const = 0;
};

} // namespace Morphology
