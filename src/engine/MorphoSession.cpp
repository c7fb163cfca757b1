/*
 * Serves a host's calls on languages, folders, caches and dictionary files by passing them to the
 * one `CEngineState`, so all sessions see the same settings and data. A language is first resolved
 * through the language table, and the id of the row found, not the id asked for, selects the
 * cached data that a processor is built on. A processor made from explicit paths gets new data
 * instead of the cached. The methods that walk the table, and the one that checks a language
 * before listing its files, hold the state's section from start to end.
 */
#include "engine/MorphoSession.h"

#include "base/CompactQuality.h"
#include "base/Identifiers.h"
#include "base/LanguageTable.h"
#include "engine/EngineState.h"
#include "engine/LanguageProcessor.h"
#include "engine/UserDictionaries.h"
#include "ulmar/Languages.h"

namespace Morphology {

namespace {

/// The row of the language, else that of its primary language, else null.
const CLanguageTableEntry* FindServingEntry(TLanguageId language)
{
    // The row found may carry another id than the one asked for, so callers go on with
    // `entry->id`. A regional variant without a row of its own is thus served under the id of its
    // primary language.
    const CLanguageTableEntry* const own = FindLanguageTableEntry(language);
    return own != nullptr ? own : FindLanguageTableEntry(Ulmar::Languages::GetPrimaryLanguage(language));
}

TSupportLevel GetSupportLevel(const CLanguageTableEntry& entry)
{
    // Availability is asked for the row's id and outweighs the table: a row marked as fully
    // supported still gives `None` while its language is unavailable.
    if (entry.id == Ulmar::Languages::Universal || !CEngineState::Get().IsLanguageAvailable(entry.id)) {
        return TSupportLevel::None;
    }
    return entry.isFullySupported ? TSupportLevel::FullySupported : TSupportLevel::Supported;
}

} // namespace

Vexo::CPtr<Vexo::IObject> CreateMorphoSession()
{
    return Vexo::MakePtr<CMorphoSession>();
}

void CMorphoSession::GetSupportedLanguages(TSupportLevel minLevel, Vexo::CArray<TLanguageId>& languages) const
{
    languages.DeleteAll();
    const Vexo::CCriticalSectionLock lock(CEngineState::Get().Section());
    for (const CLanguageTableEntry& entry : GetLanguageTable()) {
        // With `minLevel` equal to `None`, unavailable languages pass the comparison and are
        // listed too. `Universal` also has level `None`, so it must be left out by its id and not
        // by its level.
        if (entry.id != Ulmar::Languages::Universal && GetSupportLevel(entry) >= minLevel) {
            languages.Add(entry.id);
        }
    }
}

// Returns the id of the serving row with the level, which lets a host notice that its primary
// language answers for the one asked about. A language with no row at all gives a default
// `CLanguageSupport`, not an error.
CLanguageSupport CMorphoSession::GetLanguageSupport(TLanguageId language) const
{
    const CLanguageTableEntry* const entry = FindServingEntry(language);
    return entry != nullptr ? CLanguageSupport{GetSupportLevel(*entry), entry->id} : CLanguageSupport{};
}

bool CMorphoSession::IsLanguageAvailable(TLanguageId language) const
{
    // The id goes on as it is, without the step to the primary language that `FindServingEntry`
    // takes.
    return CEngineState::Get().IsLanguageAvailable(language);
}

Vexo::CPtr<ILanguageProcessor> CMorphoSession::GetLanguageProcessor(TLanguageId language) const
{
    // These two ids are a mistake of the caller. Any other id that cannot be served ends in the
    // check below, which names the language.
    Vexo::Assert(language != Ulmar::Languages::Universal && language != Ulmar::Languages::None);
    // An invalid id is treated like one without a row, and no primary language is sought for it.
    const CLanguageTableEntry* const entry =
        Ulmar::Languages::IsValidId(language) ? FindServingEntry(language) : nullptr;
    if (entry == nullptr) {
        Vexo::GenerateCheck(ERR_LC_NO_STANDARD_DICTIONARY, Ulmar::Languages::GetDisplayName(language));
    }
    // The data belong to the serving row, but the processor is told the language that was asked
    // for. Two variants served by one row therefore ask for the same cached data and still differ
    // in their own language.
    return Vexo::MakePtr<CLanguageProcessor>(*CEngineState::Get().GetCachedLanguageData(entry->id), language);
}

Vexo::CPtr<ILanguageProcessor>
CMorphoSession::CreateLanguageProcessor(TLanguageId language, std::u16string_view modelOnlyPath,
                                        std::u16string_view dataPath, std::u16string_view userDictionaryPath,
                                        TExtDictionaryAccessMode accessMode) const
{
    // These data are made anew on each call and do not come from `GetCachedLanguageData`. The user
    // dictionary source is created even when `userDictionaryPath` is empty.
    const auto data = Vexo::MakePtr<CLanguageData>(
        language, modelOnlyPath, dataPath,
        CreateUserDictionarySource(language, userDictionaryPath, GetCacheFolder(), accessMode));
    // `None` leaves the choice to the files: the processor then takes the language that the opened
    // data report. That is why the data are made first.
    return Vexo::MakePtr<CLanguageProcessor>(*data, language != Ulmar::Languages::None ? language
                                                                                       : data->GetLanguage());
}

void CMorphoSession::ClearCaches()
{
    CEngineState::Get().ReleaseEngineCaches();
}

void CMorphoSession::GetStandardDictionaryFolders(TStringArray& folders) const
{
    folders.DeleteAll();
    for (const Vexo::CUnicodeString& folder : CEngineState::Get().GetStandardFolders()) {
        folders.Add(folder);
    }
}

Vexo::CUnicodeString CMorphoSession::GetStandardDictionaryFolder() const
{
    return CEngineState::Get().GetFirstStandardFolder();
}

void CMorphoSession::SetStandardDictionaryFolders(const TStringArray& folders)
{
    CEngineState::Get().SetStandardFolders({folders.begin(), folders.end()});
}

void CMorphoSession::SetStandardDictionaryFolder(std::u16string_view folder)
{
    // The single folder becomes a list of one, through the same setter that takes a whole list.
    CEngineState::Get().SetStandardFolders({Vexo::CUnicodeString(folder)});
}

void CMorphoSession::AddStandardDictionaryFolder(std::u16string_view folder)
{
    CEngineState::Get().AddStandardFolder(folder);
}

Vexo::CUnicodeString CMorphoSession::GetUserDictionaryFolder() const
{
    return CEngineState::Get().GetUserDictionaryFolder();
}

void CMorphoSession::SetUserDictionaryFolder(std::u16string_view folder)
{
    CEngineState::Get().SetUserDictionaryFolder(folder);
}

Vexo::CUnicodeString CMorphoSession::GetCacheFolder() const
{
    return CEngineState::Get().GetCacheFolder();
}

void CMorphoSession::SetCacheFolder(std::u16string_view folder)
{
    CEngineState::Get().SetCacheFolder(folder);
}

Vexo::CUnicodeString CMorphoSession::GetDictionaryPath(TLanguageId language, TDictionaryPathKind kind) const
{
    return CEngineState::Get().GetDictionaryPath(language, kind);
}

void CMorphoSession::GetLanguageFiles(TLanguageId language, TStringArray& paths) const
{
    const CEngineState& state = CEngineState::Get();
    const Vexo::CCriticalSectionLock lock(state.Section());
    // Checked before anything is added, so a failure leaves `paths` as it was. On success the
    // paths are appended to what the array already holds.
    state.CheckLanguageAvailable(language);
    paths.Add(GetDictionaryPath(language, TDictionaryPathKind::LanguageData));
    AddUserDictionaryPath(language, paths);
}

// Appends to `paths` without emptying it. An available language whose user dictionary is missing
// or cannot be loaded adds nothing.
void CMorphoSession::ListUserDictionaries(TStringArray& paths) const
{
    const Vexo::CCriticalSectionLock lock(CEngineState::Get().Section());
    for (const CLanguageTableEntry& entry : GetLanguageTable()) {
        if (IsLanguageAvailable(entry.id)) {
            AddUserDictionaryPath(entry.id, paths);
        }
    }
}

void CMorphoSession::AddUserDictionaryPath(TLanguageId language, TStringArray& paths) const
{
    const auto path = GetDictionaryPath(language, TDictionaryPathKind::UserDictionary);
    if (IsUserDictionaryFile(path)) {
        paths.Add(path);
    }
}

void CMorphoSession::ReloadUserDictionaries()
{
    CEngineState::Get().ReloadUserDictionaries();
}

double CMorphoSession::LogQualityToQuality(double logQuality) const
{
    // The namespace must be spelled out: the bare name would find this method first, and it would
    // call itself without end.
    return Morphology::LogQualityToQuality(logQuality);
}

double CMorphoSession::QualityToLogQuality(double quality) const
{
    return Morphology::QualityToLogQuality(quality);
}

double CMorphoSession::GetLogQualityUnit() const
{
    return LogQualityUnit;
}

} // namespace Morphology
