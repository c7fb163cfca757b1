// The targets whose input is a file.
#include "fuzz/Exercises.h"
#include "fuzz/Languages.h"
#include "language/LanguageData.h"
#include "testkit/OldDictionaryWriter.h"
#include "userdict/store/CacheDataProviders.h"
#include "userdict/store/DictionaryCache.h"
#include "userdict/text/UserDictionaryTextFile.h"

#include <map>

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

/// A choice of a target on language files is an exercise of one word of the language, or one of the
/// operations that take no word.
struct CLanguageFileChoices {
    TWordExercises wordExercises;
    /// Of recognition for `language-file`, of the whole language for `language-file-whole`.
    int otherCount = 0;

    int GetWordChoiceCount() const { return static_cast<int>(wordExercises.size() * MaxTinyWordCount); }
    int GetCount() const { return GetWordChoiceCount() + otherCount; }
};

constexpr TWordExercise WholeLanguageWordExercises[] = {
    TWordExercise::Suggestions, TWordExercise::OldSuggestions, TWordExercise::ParadigmBuilder,
    TWordExercise::ParadigmPage};
constexpr CLanguageFileChoices LookupChoices{LookupExercises, static_cast<int>(TRecognitionExercise::Count)};
constexpr CLanguageFileChoices WholeLanguageChoices{WholeLanguageWordExercises,
                                                    static_cast<int>(TLanguageExercise::Count)};

/// Opens the input as a language file; null if it is refused.
Vexo::CPtr<ILanguageProcessor> OpenLanguageFile(TInput input)
{
    const CHost& host = CHost::Get();
    Vexo::CPtr<ILanguageProcessor> language;
    const auto path = host.folder.Write(u"input.kyz", input);
    Attempt([&] { language = host.engine->CreateLanguageProcessor(Ulmar::Languages::None, {}, path, {}); });
    return language;
}

/// The words of the tiny language that the file claims to be, or of the first.
std::span<const std::u16string_view> GetWordsOf(const ILanguageProcessor& language)
{
    const auto& tinyLanguages = GetTinyLanguages();
    const auto found = std::ranges::find(tinyLanguages, language.GetLanguage(), &CTinyLanguage::id);
    return (found != tinyLanguages.end() ? *found : tinyLanguages.front()).words;
}

/// Runs the word exercise of `choice`; false if `choice` is beyond them, and less by their number.
bool ExerciseWordOfChoice(const ILanguageProcessor& language, const CLanguageFileChoices& choices,
                          int& choice)
{
    if (choice >= choices.GetWordChoiceCount()) {
        choice -= choices.GetWordChoiceCount();
        return false;
    }
    const TAnalysisFlags flags{TAnalysisFlag::ExpandCompoundLetters, TAnalysisFlag::RankGuesses};
    const auto words = GetWordsOf(language);
    const int exerciseCount = static_cast<int>(choices.wordExercises.size());
    const TWordExercise exercise = choices.wordExercises[choice % exerciseCount];
    const int wordChoice = choice / exerciseCount;
    // The bytes of a file choose no flags, so the choice of a word chooses its page too.
    static_assert(MaxTinyWordCount <= (uint64_t{1} << (32 - PageChoiceShift)),
                  "a word's choice fits the bits");
    const uint32_t pageBits =
        exercise == TWordExercise::ParadigmPage ? static_cast<uint32_t>(wordChoice) << PageChoiceShift : 0;
    ExerciseWord(language, exercise, words[wordChoice % words.size()], flags.Bits() | pageBits);
    return true;
}

void RunLanguageFile(int choice, TInput input)
{
    const auto language = OpenLanguageFile(input);
    if (!language || ExerciseWordOfChoice(*language, LookupChoices, choice)) {
        return;
    }
    const auto exercise = static_cast<TRecognitionExercise>(choice);
    const uint32_t bits = exercise == TRecognitionExercise::Machine
                              ? TMachineOptions(TMachineOption::CheckParadigms).Bits()
                              : TRecognitionRequestFlags(TRecognitionRequestFlag::NumbersAndTemplates).Bits();
    ExerciseRecognition({&language, 1}, exercise, ToLattices(GetWordsOf(*language)), bits);
}

void RunLanguageFileWhole(int choice, TInput input)
{
    const auto language = OpenLanguageFile(input);
    if (!language || ExerciseWordOfChoice(*language, WholeLanguageChoices, choice)) {
        return;
    }
    ExerciseWholeLanguage(*language, static_cast<TLanguageExercise>(choice));
}

/// The file of each tiny language, for each choice that it has words for.
TSeeds MakeLanguageFiles(const CLanguageFileChoices& choices)
{
    TSeeds seeds;
    for (const CTinyLanguage& language : GetTinyLanguages()) {
        const TestKit::TBytes file = ReadFile(GetDataPath(language.id));
        const int wordChoiceCount = static_cast<int>(choices.wordExercises.size() * language.words.size());
        for (int choice = 0; choice < choices.GetCount(); ++choice) {
            if (choice < wordChoiceCount || choice >= choices.GetWordChoiceCount()) {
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

/// What an import of text makes of the input: the stems that it would add, read to their end. The import then
/// merges them with the dictionary's and commits the result, which writes the dictionary, replaces its file
/// and reads it back: that would cost three times what the text does. `user-dictionary` commits the stems of
/// damaged dictionaries when it removes a word that they hold; the merge of an addition is left to the tests.
void ConvertText(std::u16string_view path)
{
    static const auto english = Vexo::MakePtr<CLanguageData>(English, u"", GetDataPath(English));
    if (const auto stems = ConvertTextToImport(*english, path)) {
        stems->Rewind();
        for (CStem stem; stems->ReadNext(stem);) {
        }
    }
}

/// Whatever reads or writes a dictionary that is there, and what makes one of a file.
constexpr TDictionaryExercise DictionaryUseExercises[] = {
    TDictionaryExercise::ConvertLegacy, TDictionaryExercise::OpenAlone, TDictionaryExercise::UseWords,
    TDictionaryExercise::Export};
/// Each builds and saves a whole dictionary, which costs as much as ten uses.
constexpr TDictionaryExercise DictionaryImportExercises[] = {TDictionaryExercise::CompileArchive,
                                                             TDictionaryExercise::ImportText,
                                                             TDictionaryExercise::ImportPortable};

/// The input as a user dictionary of any format, or as a file to import.
void ExerciseDictionary(TDictionaryExercise exercise, TInput input)
{
    const CHost& host = CHost::Get();
    // What an exercise writes goes to a folder of its own, as a user's folder holds little else: each update
    // looks there for what killed writers left behind.
    static const CTestFolder outputs;
    const auto path = host.folder.Write(u"input.kyx", input);
    const auto otherPath = outputs.Path(u"other.kyx");
    std::filesystem::remove(Vexo::ToUtf8(otherPath));
    switch (exercise) {
    case TDictionaryExercise::ConvertLegacy:
        return Attempt([&] {
            if (host.engine->IsLegacyUserDictionaryFile(path)) {
                host.engine->ConvertLegacyUserDictionary(path, otherPath);
            }
        });
    case TDictionaryExercise::CompileArchive:
        return Attempt([&] { host.engine->CompileUserDictionaryArchive(path, otherPath, nullptr); });
    case TDictionaryExercise::ImportText:
        return Attempt([&] { ConvertText(path); });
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

/// For each exercise, the files that it was made for, which mutations turn into the others.
std::map<TDictionaryExercise, TSeeds> MakeUserDictionaries()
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

    std::map<TDictionaryExercise, TSeeds> seeds;
    const auto add = [&](TDictionaryExercise exercise, std::initializer_list<const TSeeds*> kinds) {
        for (const TSeeds* kind : kinds) {
            seeds[exercise].insert(seeds[exercise].end(), kind->begin(), kind->end());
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

template<size_t Count>
TSeeds MakeDictionarySeeds(const TDictionaryExercise (&exercises)[Count])
{
    const auto inputs = MakeUserDictionaries();
    TSeeds seeds;
    for (size_t operation = 0; operation < Count; ++operation) {
        for (const TestKit::TBytes& input : inputs.at(exercises[operation])) {
            seeds.push_back(MakeSeed(operation, input));
        }
    }
    return seeds;
}

/// A compiled dictionary, and a cache folder that holds it after one load. The cache is told that the
/// dictionary is too large for memory, though it is small: a load then costs what the folder's own work
/// costs, and not the reading of a thousand words.
struct CCachedDictionary {
    Vexo::CUnicodeString path = CHost::Get().folder.Path(u"cached.kyx");
    TestKit::TBytes bytes;
    TDigest key{};
    CTestFolder firstCache;

    CCachedDictionary()
    {
        CWordListIterator words(UserWords);
        CHost::Get().engine->BuildUserDictionary(English, words,
                                                 {TBuildFlag::UserDictionary, TBuildFlag::Compiled}, path,
                                                 nullptr, TConversionOption::AsWritten);
        bytes = ReadFile(path);
        Vexo::CFile file(path, Vexo::TFileMode::Read);
        key = GetFileDigest(file);
        Load(firstCache);
    }

    static const CCachedDictionary& Get()
    {
        static const CCachedDictionary dictionary;
        return dictionary;
    }

    Vexo::CPtr<const CMappedKyx> Load(const CTestFolder& cache) const
    {
        Vexo::CFile file(path, Vexo::TFileMode::Read);
        return CDictionaryCache(cache.Path(), path)
            .GetDictionary(key, CDictionaryCache::MaxEntriesInMemory + 1,
                           CBinaryKyxCacheDataProvider(file, key));
    }
};

/// Whatever its index says, a cache may not fail a load, or change its result.
void RunCacheIndex(int /*operation*/, TInput input)
{
    const CCachedDictionary& dictionary = CCachedDictionary::Get();
    const CTestFolder cache;
    std::filesystem::copy(Vexo::ToUtf8(dictionary.firstCache.Path()), Vexo::ToUtf8(cache.Path()));
    cache.Write(u".index", input);
    Vexo::Assert(std::ranges::equal(dictionary.Load(cache)->Bytes(), dictionary.bytes));
}

TSeeds MakeCacheIndexes()
{
    return {ReadFile(CCachedDictionary::Get().firstCache.Path(u".index"))};
}

} // namespace

const CTarget LanguageFile{.name = "language-file",
                           .run = RunLanguageFile,
                           .makeSeeds = [] { return MakeLanguageFiles(LookupChoices); },
                           .operationCount = LookupChoices.GetCount(),
                           .hasOffsets = true};
const CTarget LanguageFileWhole{.name = "language-file-whole",
                                .run = RunLanguageFileWhole,
                                .makeSeeds = [] { return MakeLanguageFiles(WholeLanguageChoices); },
                                .operationCount = WholeLanguageChoices.GetCount(),
                                .hasOffsets = true,
                                .inputKind = "language-file"};
const CTarget UserDictionary{
    .name = "user-dictionary",
    .run = [](int operation, TInput input) { ExerciseDictionary(DictionaryUseExercises[operation], input); },
    .makeSeeds = [] { return MakeDictionarySeeds(DictionaryUseExercises); },
    .operationCount = static_cast<int>(std::size(DictionaryUseExercises)),
    .hasOffsets = true};
const CTarget DictionaryImport{
    .name = "dictionary-import",
    .run = [](int operation,
              TInput input) { ExerciseDictionary(DictionaryImportExercises[operation], input); },
    .makeSeeds = [] { return MakeDictionarySeeds(DictionaryImportExercises); },
    .operationCount = static_cast<int>(std::size(DictionaryImportExercises)),
    .hasOffsets = true,
    .inputKind = "user-dictionary"};
const CTarget CacheIndex{
    .name = "cache-index", .run = RunCacheIndex, .makeSeeds = MakeCacheIndexes, .hasOffsets = true};

} // namespace Fuzz
