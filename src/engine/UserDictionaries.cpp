// The engine and the language processor: making and editing user dictionaries.
#include "engine/UserDictionaries.h"

#include "base/Identifiers.h"
#include "engine/LanguageProcessor.h"
#include "engine/MorphoSession.h"
#include "userdict/ExtDictionaryProcessor.h"
#include "userdict/ExtensionDictionary.h"
#include "userdict/store/ExtDictionaryManager.h"
#include "vexo/io/FileSystem.h"

namespace Morphology {

namespace {

void ListLockFiles(std::u16string_view dictionaryPath, TStringArray& paths)
{
    // The path may be an element of the array.
    const auto lockPath = CFileLock::GetLockPath(dictionaryPath);
    // The old contents go, so the array ends with exactly one path.
    paths.DeleteAll();
    paths.Add(lockPath);
}

} // namespace

// The caller owns the result and passes it on to the language data, which sees it only through the
// `CUserDictionarySource` interface.
std::unique_ptr<CUserDictionarySource> CreateUserDictionarySource(TLanguageId language,
                                                                  std::u16string_view path,
                                                                  std::u16string_view cacheFolder,
                                                                  TExtDictionaryAccessMode accessMode)
{
    return std::make_unique<CExtDictionaryManager>(language, path, cacheFolder, accessMode);
}

bool IsUserDictionaryFile(std::u16string_view path)
{
    // A file that cannot be reached is answered with false before its kind is read.
    if (!Vexo::FileSystem::AccessFile(path)) {
        return false;
    }
    const TDictionaryFileKind kind = GetDictionaryFileKind(path);
    // `UnsupportedOldFormat` is left out on purpose of loading: such a file counts as legacy in
    // `IsLegacyUserDictionaryFile` but is not listed as a user dictionary.
    return kind == TDictionaryFileKind::Archive || kind == TDictionaryFileKind::Compiled ||
           kind == TDictionaryFileKind::OldFormat;
}

void ReloadUserDictionaryOf(const CLanguageData& data)
{
    // Data opened without a user dictionary have no source, and then there is nothing to reload.
    if (CUserDictionarySource* const source = data.GetUserDictionarySource()) {
        source->Reload();
    }
}

void CMorphoSession::GetLockFileNames(std::u16string_view dictionaryPath, TStringArray& paths) const
{
    // The processor's method of the same name accepts a missing path and returns an empty list;
    // here the path comes from the caller and must be given.
    Vexo::Assert(!dictionaryPath.empty());
    ListLockFiles(dictionaryPath, paths);
}

TBuildResult CMorphoSession::BuildUserDictionary(TLanguageId language, IEnumWordForms& words,
                                                 TBuildFlags flags, std::u16string_view targetPath,
                                                 IRejectedWordCallback* callback,
                                                 TConversionOption option) const
{
    // This flag is tested first, so `Compiled` matters only beside it. `{Compiled}` alone gives an
    // extension dictionary, `{UserDictionary}` an archive, and both together a compiled user
    // dictionary.
    if (!flags.Has(TBuildFlag::UserDictionary)) {
        return CompileExtensionDictionary(language, option, words, targetPath, callback);
    }
    const auto form =
        flags.Has(TBuildFlag::Compiled) ? TUserDictionaryForm::Compiled : TUserDictionaryForm::Archive;
    return CreateUserDictionaryFile(language, option, words, targetPath, form, callback);
}

TBuildResult CMorphoSession::CompileUserDictionaryArchive(std::u16string_view archivePath,
                                                          std::u16string_view targetPath,
                                                          IRejectedWordCallback* callback) const
{
    return CompileArchiveToBinary(archivePath, targetPath, callback);
}

bool CMorphoSession::IsLegacyUserDictionaryFile(std::u16string_view path) const
{
    const TDictionaryFileKind kind = GetDictionaryFileKind(path);
    // An invalid file raises an error here, so that it is not mistaken for a dictionary in a
    // current format, which gives false.
    Vexo::Check(kind != TDictionaryFileKind::Invalid, ERR_LC_INVALID_DICTIONARY_FILE, path);
    return kind == TDictionaryFileKind::OldFormat || kind == TDictionaryFileKind::UnsupportedOldFormat;
}

void CLanguageProcessor::AddWords(IEnumWordForms& words, TConversionOption option,
                                  IRejectedWordCallback* callback)
{
    // Words go in as they are, with the conversion option and a callback. The lexeme and removal
    // methods below first convert their input to stems.
    CExtDictionaryProcessor(*data).AddWords(words, option, callback);
}

void CLanguageProcessor::AddLexemes(const TLexemeArray& lexemes)
{
    // The converted stems are a temporary that lives until the end of the statement, which covers
    // the whole of `AddStems`.
    CExtDictionaryProcessor(*data).AddStems(*CWordsToStemsConverter(*data).ConvertLexemes(lexemes.Span()));
}

void CLanguageProcessor::RemoveWordForms(IEnumWordForms& words)
{
    // Removal works on stems and not on spellings: the forms are converted first, and what they
    // convert to is removed.
    CExtDictionaryProcessor(*data).RemoveStems(*CWordsToStemsConverter(*data).ConvertWordForms(words));
}

void CLanguageProcessor::RemoveLexemes(const TLexemeArray& lexemes)
{
    // Uses the same conversion as `AddLexemes`, so a lexeme is looked for under the stems it would
    // be added with.
    CExtDictionaryProcessor(*data).RemoveStems(*CWordsToStemsConverter(*data).ConvertLexemes(lexemes.Span()));
}

void CLanguageProcessor::ClearUserDictionary()
{
    CExtDictionaryProcessor(*data).Clear();
}

void CLanguageProcessor::ReloadUserDictionary()
{
    // The source belongs to the data, so every processor built on the same data sees the reloaded
    // dictionary.
    ReloadUserDictionaryOf(*data);
}

void CLanguageProcessor::GetLockFileNames(TStringArray& paths) const
{
    const CUserDictionarySource* const source = data->GetUserDictionarySource();
    // Without a user dictionary nothing is ever locked, and a lock path made of no path would name a file in
    // the current folder.
    if (source == nullptr || source->GetPath().IsEmpty()) {
        // Emptied here as well, so the caller never takes paths from an earlier call for locks of
        // this dictionary.
        paths.DeleteAll();
        return;
    }
    ListLockFiles(source->GetPath(), paths);
}

} // namespace Morphology
