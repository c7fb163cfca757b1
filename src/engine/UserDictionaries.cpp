// The engine and the language processor: making and editing user dictionaries.
#include "engine/UserDictionaries.h"

#include "engine/LanguageProcessor.h"
#include "engine/MorphoSession.h"
#include "vexo/io/FileSystem.h"

namespace Morphology {

namespace {

constexpr std::u16string_view LockFileExtension = u"kyq";

void ListLockFiles(std::u16string_view dictionaryPath, TStringArray& paths)
{
    // The path may be an element of the array.
    const auto lockPath = Vexo::FileSystem::ReplaceExt(dictionaryPath, LockFileExtension);
    paths.DeleteAll();
    paths.Add(lockPath);
}

} // namespace

std::unique_ptr<CUserDictionarySource> CreateUserDictionarySource(TLanguageId /*language*/,
                                                                  std::u16string_view /*path*/,
                                                                  std::u16string_view /*cacheFolder*/,
                                                                  TExtDictionaryAccessMode /*accessMode*/)
{
    return nullptr;
}

bool IsUserDictionaryFile(std::u16string_view path)
{
    if (!Vexo::FileSystem::AccessFile(path)) {
        return false;
    }
    Vexo::GenerateInternalError(u"not built yet");
}

void ReloadUserDictionaryOf(const CLanguageData& data)
{
    if (CUserDictionarySource* const source = data.GetUserDictionarySource()) {
        source->Reload();
    }
}

void CMorphoSession::GetLockFileNames(std::u16string_view dictionaryPath, TStringArray& paths) const
{
    ListLockFiles(dictionaryPath, paths);
}

TBuildResult CMorphoSession::BuildUserDictionary(TLanguageId /*language*/, IEnumWordForms& /*words*/,
                                                 TBuildFlags /*flags*/, std::u16string_view /*targetPath*/,
                                                 IRejectedWordCallback* /*callback*/,
                                                 TConversionOption /*option*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

TBuildResult CMorphoSession::CompileUserDictionaryArchive(std::u16string_view /*archivePath*/,
                                                          std::u16string_view /*targetPath*/,
                                                          IRejectedWordCallback* /*callback*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

bool CMorphoSession::IsLegacyUserDictionaryFile(std::u16string_view /*path*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

bool CMorphoSession::ConvertLegacyUserDictionary(std::u16string_view /*oldPath*/,
                                                 std::u16string_view /*newPath*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::AddWords(IEnumWordForms& /*words*/, TConversionOption /*option*/,
                                  IRejectedWordCallback* /*callback*/)
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::AddLexemes(const TLexemeArray& /*lexemes*/)
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::RemoveWordForms(IEnumWordForms& /*words*/)
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::RemoveLexemes(const TLexemeArray& /*lexemes*/)
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::ClearUserDictionary()
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::ImportUserDictionary(std::u16string_view /*path*/, TImportFormat /*format*/)
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::ReloadUserDictionary()
{
    ReloadUserDictionaryOf(*data);
}

void CLanguageProcessor::GetLockFileNames(TStringArray& paths) const
{
    const CUserDictionarySource* const source = data->GetUserDictionarySource();
    ListLockFiles(source != nullptr ? source->GetPath().View() : u"", paths);
}

} // namespace Morphology
