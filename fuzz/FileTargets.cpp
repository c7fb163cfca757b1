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

// A choice of the target `language-file` is an exercise of one word of the language, or of all its words at
// once, or of the whole language.
constexpr int WordExerciseCount = static_cast<int>(TWordExercise::Count);
constexpr int WordChoiceCount = WordExerciseCount * static_cast<int>(MaxTinyWordCount);
constexpr int RecognitionExerciseCount = static_cast<int>(TRecognitionExercise::Count);
constexpr int LanguageFileChoiceCount =
    WordChoiceCount + RecognitionExerciseCount + static_cast<int>(TLanguageExercise::Count);

void UseLanguage(const Vexo::CPtr<ILanguageProcessor>& language, int choice,
                 std::span<const std::u16string_view> words)
{
    if (choice < WordChoiceCount) {
        const TAnalysisFlags flags{TAnalysisFlag::ExpandCompoundLetters, TAnalysisFlag::RankGuesses};
        const auto exercise = static_cast<TWordExercise>(choice % WordExerciseCount);
        return ExerciseWord(*language, exercise, words[choice / WordExerciseCount % words.size()],
                            flags.Bits());
    }
    choice -= WordChoiceCount;
    if (choice < RecognitionExerciseCount) {
        const auto exercise = static_cast<TRecognitionExercise>(choice);
        const uint32_t bits =
            exercise == TRecognitionExercise::Machine
                ? TMachineOptions(TMachineOption::CheckParadigms).Bits()
                : TRecognitionRequestFlags(TRecognitionRequestFlag::NumbersAndTemplates).Bits();
        return ExerciseRecognition({&language, 1}, exercise, ToLattices(words), bits);
    }
    ExerciseWholeLanguage(*language, static_cast<TLanguageExercise>(choice - RecognitionExerciseCount));
}

void RunLanguageFile(int operation, TInput input)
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
    UseLanguage(language, operation, (found != tinyLanguages.end() ? *found : tinyLanguages.front()).words);
}

TSeeds MakeLanguageFiles()
{
    TSeeds seeds;
    for (const CTinyLanguage& language : GetTinyLanguages()) {
        const TestKit::TBytes file = ReadFile(GetDataPath(language.id));
        const int wordChoiceCount = WordExerciseCount * static_cast<int>(language.words.size());
        for (int choice = 0; choice < LanguageFileChoiceCount; ++choice) {
            if (choice < wordChoiceCount || choice >= WordChoiceCount) {
                seeds.push_back(MakeSeed(choice, file));
            }
        }
    }
    return seeds;
}

enum class TDictionaryExercise {
    ConvertLegacy,
    CompileArchive,
    ImportText,
    ImportPortable,
    OpenAlone,
    UseWords,
    Export,
    Count
};

void UseWords(ILanguageProcessor& language)
{
    for (const std::u16string_view word : {u"Blorfs", u"zeet"}) {
        for (const TWordExercise exercise :
             {TWordExercise::Check, TWordExercise::Analyse, TWordExercise::Lemmatize}) {
            ExerciseWord(language, exercise, word, 0);
        }
    }
    CWordListIterator words({CUserWord{u"NATO"}});
    Attempt([&] { language.RemoveWordForms(words); });
}

void Export(const ILanguageProcessor& language)
{
    const auto exportPath = CHost::Get().folder.Path(u"export.txt");
    for (const TExportFormat format :
         {TExportFormat::CodePageText, TExportFormat::Portable, TExportFormat::SourceLines}) {
        Attempt([&] { language.ExportUserDictionary(exportPath, format); });
    }
}

/// The input as a user dictionary of any format, and as a file to import.
void RunUserDictionary(int operation, TInput input)
{
    const CHost& host = CHost::Get();
    const auto path = host.folder.Write(u"input.kyx", input);
    const auto otherPath = host.folder.Path(u"other.kyx");
    std::filesystem::remove(Vexo::ToUtf8(otherPath));
    switch (static_cast<TDictionaryExercise>(operation)) {
    case TDictionaryExercise::ConvertLegacy:
        return Attempt([&] {
            if (host.engine->IsLegacyUserDictionaryFile(path)) {
                host.engine->ConvertLegacyUserDictionary(path, otherPath);
            }
        });
    case TDictionaryExercise::CompileArchive:
        return Attempt([&] { host.engine->CompileUserDictionaryArchive(path, otherPath, nullptr); });
    case TDictionaryExercise::ImportText:
        return Attempt([&] { OpenEnglishWith(otherPath)->ImportUserDictionary(path, TImportFormat::Text); });
    case TDictionaryExercise::ImportPortable:
        return Attempt(
            [&] { OpenEnglishWith(otherPath)->ImportUserDictionary(path, TImportFormat::Portable); });
    case TDictionaryExercise::OpenAlone:
        return Attempt([&] {
            const auto alone = host.engine->CreateLanguageProcessor(Ulmar::Languages::None, {}, {}, path);
            alone->CheckWord(u"blorf");
            const auto words = alone->CreateUserLanguageEnumerator();
            for (CUserWord word; words->GetNext(word);) {
            }
        });
    case TDictionaryExercise::UseWords:
        return Attempt([&] { UseWords(*OpenEnglishWith(path)); });
    case TDictionaryExercise::Export:
        return Attempt([&] { Export(*OpenEnglishWith(path)); });
    case TDictionaryExercise::Count:
        break;
    }
    Vexo::GenerateInternalError();
}

/// Each operation gets the files that it was made for, which mutations turn into the others.
TSeeds MakeUserDictionaries()
{
    const CHost& host = CHost::Get();
    const auto path = host.folder.Path(u"seed.kyx");
    TSeeds dictionaries;
    for (const TBuildFlags flags : {TBuildFlags(),
                                    {TBuildFlag::UserDictionary, TBuildFlag::Compiled},
                                    TBuildFlags(TBuildFlag::UserDictionary)}) {
        CWordListIterator words(UserWords);
        host.engine->BuildUserDictionary(English, words, flags, path, nullptr, TConversionOption::AsWritten);
        dictionaries.push_back(ReadFile(path));
    }
    const auto language = OpenEnglishWith(path);
    TLexemeArray lexemes;
    language->PseudoLemmatize(u"zoot", {}, lexemes);
    language->AddLexemes(lexemes);
    dictionaries.push_back(ReadFile(path));

    TSeeds texts;
    for (const TExportFormat format :
         {TExportFormat::CodePageText, TExportFormat::UnicodeText, TExportFormat::Portable}) {
        language->ExportUserDictionary(host.folder.Path(u"seed.txt"), format);
        texts.push_back(ReadFile(host.folder.Path(u"seed.txt")));
    }

    using namespace OldFormat;
    const std::vector<TestKit::COldStem> stems{{u"blorf"}, {u"blorfs"}, {.text = u"nato", .caseMode = 2}};
    TSeeds legacy;
    for (const CHeaderLayout& format : {Header412, Header413, Header421, Header422}) {
        legacy.push_back(TestKit::WriteOldDictionary(format, English, {{0, stems}, {1, stems}}));
    }

    TSeeds seeds;
    const auto add = [&](TDictionaryExercise exercise, std::initializer_list<const TSeeds*> kinds) {
        for (const TSeeds* kind : kinds) {
            for (const TestKit::TBytes& file : *kind) {
                seeds.push_back(MakeSeed(exercise, file));
            }
        }
    };
    add(TDictionaryExercise::ConvertLegacy, {&legacy});
    add(TDictionaryExercise::CompileArchive, {&dictionaries});
    add(TDictionaryExercise::ImportText, {&texts});
    add(TDictionaryExercise::ImportPortable, {&texts});
    for (const TDictionaryExercise exercise :
         {TDictionaryExercise::OpenAlone, TDictionaryExercise::UseWords, TDictionaryExercise::Export}) {
        add(exercise, {&dictionaries, &legacy});
    }
    return seeds;
}

/// A dictionary that is large enough for the cache folder, and the files that caching it once leaves there.
/// It is compiled, and opened without a language model, so that loading it costs little more than reading the
/// slot, or copying the dictionary to it.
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
        CHost::Get().engine->BuildUserDictionary(English, words,
                                                 {TBuildFlag::UserDictionary, TBuildFlag::Compiled}, path,
                                                 nullptr, TConversionOption::AsWritten);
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
        auto language = CHost::Get().engine->CreateLanguageProcessor(Ulmar::Languages::None, {}, {}, path);
        CHost::Get().engine->SetCacheFolder({});
        return language;
    }
};

/// Whatever its index says, a cache may not fail a load, or change its result.
void RunCacheIndex(int /*operation*/, TInput input)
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

const CTarget LanguageFile{"language-file", RunLanguageFile, MakeLanguageFiles, LanguageFileChoiceCount,
                           /*hasOffsets=*/true};
const CTarget UserDictionary{"user-dictionary", RunUserDictionary, MakeUserDictionaries,
                             static_cast<int>(TDictionaryExercise::Count), /*hasOffsets=*/true};
const CTarget CacheIndex{"cache-index", RunCacheIndex, MakeCacheIndexes, 1, /*hasOffsets=*/true};

} // namespace Fuzz
