// The targets whose input is a file.
#include "fuzz/Exercises.h"
#include "fuzz/Languages.h"
#include "testkit/OldDictionaryWriter.h"

namespace Fuzz {

using namespace Morphology;

namespace {

using Ulmar::Languages::English;

const std::vector<CUserWord> UserWords{{u"blorf"}, {u"Blorfs", 10}, {u"NATO"},
                                       {u"iPod"},  {u"etc."},       {u"new york"}};

Vexo::CUnicodeString GetDataPath(TLanguageId language)
{
    return CHost::Get().engine->GetDictionaryPath(language, TDictionaryPathKind::LanguageData);
}

Vexo::CPtr<ILanguageProcessor> OpenEnglishWith(std::u16string_view userDictionaryPath)
{
    return CHost::Get().engine->CreateLanguageProcessor(English, {}, GetDataPath(English),
                                                        userDictionaryPath);
}

void RunLanguageFile(TInput input)
{
    const CHost& host = CHost::Get();
    Vexo::CPtr<ILanguageProcessor> language;
    const auto path = host.folder.Write(u"input.kyz", input);
    Attempt([&] { language = host.engine->CreateLanguageProcessor(Ulmar::Languages::None, {}, path, {}); });
    if (!language) {
        return;
    }
    const auto& tinyLanguages = GetTinyLanguages();
    const auto found = std::ranges::find(tinyLanguages, language->GetLanguage(), &CTinyLanguage::id);
    const auto& words = (found != tinyLanguages.end() ? *found : tinyLanguages.front()).words;

    const TAnalysisFlags flags{TAnalysisFlag::ExpandCompoundLetters, TAnalysisFlag::RankGuesses};
    for (const std::u16string_view word : words) {
        ExerciseWord(*language, word, flags.Bits());
    }
    ExerciseParadigmBuilder(*language, words.back(), 0);
    ExerciseRecognition({&language, 1}, ToLattices(words),
                        TRecognitionRequestFlags(TRecognitionRequestFlag::NumbersAndTemplates).Bits());
    ExerciseMachine(*language, ToLattices(words), TMachineOptions(TMachineOption::CheckParadigms).Bits());
    ExerciseWholeLanguage(*language);
}

TSeeds MakeLanguageFiles()
{
    TSeeds seeds;
    for (const CTinyLanguage& language : GetTinyLanguages()) {
        seeds.push_back(ReadFile(GetDataPath(language.id)));
    }
    return seeds;
}

void UseUserDictionary(ILanguageProcessor& language)
{
    const auto exportPath = CHost::Get().folder.Path(u"export.txt");
    for (const std::u16string_view word : {u"Blorfs", u"zeet"}) {
        ExerciseWord(language, word, 0);
    }
    Attempt([&] { language.ExportUserDictionary(exportPath, TExportFormat::CodePageText); });
    Attempt([&] { language.ExportUserDictionary(exportPath, TExportFormat::Portable); });
    Attempt([&] { language.ExportUserDictionary(exportPath, TExportFormat::SourceLines); });
    CWordListIterator words({CUserWord{u"NATO"}});
    Attempt([&] { language.RemoveWordForms(words); });
}

/// The input as a user dictionary of any format, and as a file to import.
void RunUserDictionary(TInput input)
{
    const CHost& host = CHost::Get();
    const auto path = host.folder.Write(u"input.kyx", input);
    const auto otherPath = host.folder.Path(u"other.kyx");
    Attempt([&] {
        if (host.engine->IsLegacyUserDictionaryFile(path)) {
            host.engine->ConvertLegacyUserDictionary(path, otherPath);
        }
    });
    Attempt([&] { host.engine->CompileUserDictionaryArchive(path, otherPath, nullptr); });
    for (const TImportFormat format : {TImportFormat::Text, TImportFormat::Portable}) {
        std::filesystem::remove(Vexo::ToUtf8(otherPath));
        Attempt([&] { OpenEnglishWith(otherPath)->ImportUserDictionary(path, format); });
    }
    Attempt([&] {
        const auto alone = host.engine->CreateLanguageProcessor(Ulmar::Languages::None, {}, {}, path);
        alone->CheckWord(u"blorf");
        const auto words = alone->CreateUserLanguageEnumerator();
        for (CUserWord word; words->GetNext(word);) {
        }
    });
    Attempt([&] { UseUserDictionary(*OpenEnglishWith(path)); });
}

TSeeds MakeUserDictionaries()
{
    const CHost& host = CHost::Get();
    const auto path = host.folder.Path(u"seed.kyx");
    TSeeds seeds;
    for (const TBuildFlags flags : {TBuildFlags(),
                                    {TBuildFlag::UserDictionary, TBuildFlag::Compiled},
                                    TBuildFlags(TBuildFlag::UserDictionary)}) {
        CWordListIterator words(UserWords);
        host.engine->BuildUserDictionary(English, words, flags, path, nullptr, TConversionOption::AsWritten);
        seeds.push_back(ReadFile(path));
    }

    const auto language = OpenEnglishWith(path);
    TLexemeArray lexemes;
    language->PseudoLemmatize(u"zoot", {}, lexemes);
    language->AddLexemes(lexemes);
    seeds.push_back(ReadFile(path));
    for (const TExportFormat format :
         {TExportFormat::CodePageText, TExportFormat::UnicodeText, TExportFormat::Portable}) {
        language->ExportUserDictionary(host.folder.Path(u"seed.txt"), format);
        seeds.push_back(ReadFile(host.folder.Path(u"seed.txt")));
    }

    using namespace OldFormat;
    const std::vector<TestKit::COldStem> stems{{u"blorf"}, {u"blorfs"}, {.text = u"nato", .caseMode = 2}};
    for (const CHeaderLayout& format : {Header412, Header413, Header421, Header422}) {
        seeds.push_back(TestKit::WriteOldDictionary(format, English, {{0, stems}, {1, stems}}));
    }
    return seeds;
}

/// A dictionary that is large enough for the cache folder, and the files that caching it once leaves there.
struct CCachedDictionary {
    Vexo::CUnicodeString path = CHost::Get().folder.Path(u"large.kyx");
    CTestFolder firstCache;

    CCachedDictionary()
    {
        constexpr int WordCount = 1001;
        std::vector<CUserWord> list;
        for (int i = 0; i < WordCount; ++i) {
            list.push_back({u"w" + Vexo::UnicodeStr(i)});
        }
        CWordListIterator words(list);
        CHost::Get().engine->BuildUserDictionary(English, words, TBuildFlag::UserDictionary, path, nullptr,
                                                 TConversionOption::AsWritten);
        Open(firstCache);
    }

    static const CCachedDictionary& Get()
    {
        static const CCachedDictionary dictionary;
        return dictionary;
    }

    Vexo::CPtr<ILanguageProcessor> Open(const CTestFolder& cache) const
    {
        CHost::Get().engine->SetCacheFolder(cache.Path());
        auto language = OpenEnglishWith(path);
        CHost::Get().engine->SetCacheFolder({});
        return language;
    }
};

/// Whatever its index says, a cache may not fail a load, or change its result.
void RunCacheIndex(TInput input)
{
    const CCachedDictionary& dictionary = CCachedDictionary::Get();
    const CTestFolder cache;
    std::filesystem::copy(Vexo::ToUtf8(dictionary.firstCache.Path()), Vexo::ToUtf8(cache.Path()));
    cache.Write(u".index", input);
    Vexo::Assert(dictionary.Open(cache)->CheckWord(u"w777").status == TWordStatus::Known);
}

TSeeds MakeCacheIndexes()
{
    return {ReadFile(CCachedDictionary::Get().firstCache.Path(u".index"))};
}

} // namespace

const CTarget LanguageFile{"language-file", RunLanguageFile, MakeLanguageFiles, /*hasOffsets=*/true};
const CTarget UserDictionary{"user-dictionary", RunUserDictionary, MakeUserDictionaries, /*hasOffsets=*/true};
const CTarget CacheIndex{"cache-index", RunCacheIndex, MakeCacheIndexes, /*hasOffsets=*/true};

} // namespace Fuzz
