/*
 * Tests the engine as a host sees it: how it finds language files in folders, which processors
 * share loaded data, what outlives the caches, and where user dictionaries and compiled copies are
 * kept. Most tests write tiny languages into temporary folders, point the engine at them and open
 * a processor. Shared data is recognised by address, and cached state is dropped by changing
 * folders or clearing the caches. The engine and the folder of user dictionaries come from the
 * fixture's base class.
 */
#include "base/Identifiers.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/model/ModelWriter.h"
#include "tests/host/Host.h"
#include "userdict/WordListIterator.h"
#include "vexo/io/FileSystem.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

using namespace Morphology;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Languages = Ulmar::Languages;

namespace {

// In a Windows language identifier the low ten bits name the primary language. Here they are 0x09,
// English, so this is a variant of English.
constexpr TLanguageId BritishEnglish = 0x0809;
// A language without a dictionary here, used where nothing should be found.
constexpr TLanguageId Romansh = 0x0417;

class CEngineTest : public CHostTest {
protected:
    CTestFolder first;
    CTestFolder second;

    /// Writes a language that has one word.
    static Vexo::CUnicodeString Install(const CTestFolder& target, std::u16string_view word,
                                        TLanguageId language = Languages::English)
    {
        return TestKit::WriteLanguage(target.Path(), language, {{word, word, u"PartOfSpeech=Noun"}});
    }

    // Opens the language anew on each call, so the answer follows the present folders and caches.
    bool Knows(std::u16string_view word) const { return !Lemmas(*Open(Languages::English), word).empty(); }

    std::vector<TLanguageId> ListLanguages(TSupportLevel minLevel) const
    {
        // Starts with a language that the engine does not support, to show that the call replaces
        // the contents of the array.
        Vexo::CArray<TLanguageId> languages{Romansh};
        engine->GetSupportedLanguages(minLevel, languages);
        return {languages.begin(), languages.end()};
    }
};

/// The letters belong to the data, so their address identifies it.
bool ShareData(const Vexo::CPtr<ILanguageProcessor>& left, const Vexo::CPtr<ILanguageProcessor>& right)
{
    // Both processors are alive during the comparison, so an address cannot have been released and
    // used again.
    return &left->GetWordLetters() == &right->GetWordLetters();
}

TEST_F(CEngineTest, ListsLanguagesByTheirFiles)
{
    // A listing goes by name and size: 256 bytes count as a language file even when they are
    // blanks, and 255, as for German below, do not.
    const std::string content(256, ' ');
    for (const auto name : {u"Hebrew.kyz", u"Bulgar.kyz", u"Univers.kyz"}) {
        first.Write(name, content);
    }
    first.Write(u"German.kyz", content.substr(1));
    engine->SetStandardDictionaryFolder(first.Path());

    EXPECT_EQ(ListLanguages(TSupportLevel::None).size(), 64U);
    EXPECT_THAT(ListLanguages(TSupportLevel::Supported),
                ElementsAre(Languages::Bulgarian, Languages::Hebrew));
    EXPECT_THAT(ListLanguages(TSupportLevel::FullySupported), ElementsAre(Languages::Bulgarian));
    // The universal file is found, but it gives no level of support and appears in neither of the
    // filtered lists.
    EXPECT_TRUE(engine->IsLanguageAvailable(Languages::Universal));
    EXPECT_EQ(engine->GetLanguageSupport(Languages::Universal).level, TSupportLevel::None);
    // A language that the engine knows but has no file for still reports its own identifier,
    // whereas an unknown one gives the default value.
    EXPECT_EQ(engine->GetLanguageSupport(Languages::German),
              (CLanguageSupport{TSupportLevel::None, Languages::German}));
    EXPECT_EQ(engine->GetLanguageSupport(Romansh), CLanguageSupport{});
}

TEST_F(CEngineTest, TheFirstFolderWithARealFileWins)
{
    Install(first, u"cat");
    Install(second, u"dog");
    // Too short to count as a language file, so the search goes on to the second folder.
    first.Write(u"German.kyz", std::string(200, ' '));
    const auto german = Install(second, u"Hund", Languages::German);

    engine->SetStandardDictionaryFolders({first.Path(), second.Path()});
    EXPECT_TRUE(Knows(u"cat"));
    EXPECT_EQ(Open(Languages::German)->GetDictionaryPath(), german);
    engine->SetStandardDictionaryFolders({second.Path(), first.Path()});
    EXPECT_TRUE(Knows(u"dog"));
    EXPECT_FALSE(Knows(u"cat"));
}

TEST_F(CEngineTest, AVariantSharesTheDataOfItsPrimaryLanguage)
{
    // A second engine is used to show that the data is shared between engines, not merely within
    // one.
    const auto otherEngine = Vexo::CreateObject<IEngine>(EngineObjectName);
    const auto british = otherEngine->GetLanguageProcessor(BritishEnglish);
    EXPECT_TRUE(ShareData(british, Open(Languages::English)));
    EXPECT_EQ(british->GetLanguage(), BritishEnglish);
    const CLanguageSupport english{TSupportLevel::FullySupported, Languages::English};
    EXPECT_EQ(british->GetLanguageSupport(), english);
    EXPECT_EQ(engine->GetLanguageSupport(BritishEnglish), english);
    // A variant can be opened and reports the support of English, yet is not available in its own
    // right.
    EXPECT_FALSE(engine->IsLanguageAvailable(BritishEnglish));
}

TEST_F(CEngineTest, KeepsSharedDataUntilAFolderChangesOrTheCachesAreCleared)
{
    Install(first, u"cat");
    // Puts the standard folder back before each change, so the cases do not depend on the folders
    // left by the one before. Holding `before` keeps the old data alive, and newly loaded data
    // therefore cannot turn up at the same address.
    const auto keepsData = [&](auto change) {
        engine->SetStandardDictionaryFolder(first.Path());
        const auto before = Open(Languages::English);
        change();
        return ShareData(before, Open(Languages::English));
    };
    EXPECT_TRUE(keepsData([&] { engine->SetStandardDictionaryFolder(first.Path()); }));
    EXPECT_TRUE(keepsData([&] { engine->SetStandardDictionaryFolders({first.Path()}); }));
    // A folder added at the end leaves the loaded data in use, but setting a different list, as
    // below, drops it.
    EXPECT_TRUE(keepsData([&] { engine->AddStandardDictionaryFolder(second.Path()); }));
    EXPECT_TRUE(keepsData([&] { engine->SetCacheFolder(second.Path()); }));
    EXPECT_FALSE(keepsData([&] { engine->SetStandardDictionaryFolders({first.Path(), second.Path()}); }));
    EXPECT_FALSE(keepsData([&] { engine->SetUserDictionaryFolder(u""); }));
    EXPECT_FALSE(keepsData([&] { engine->ClearCaches(); }));
}

TEST_F(CEngineTest, LexemesOutliveTheirProcessorTheCachesAndTheFile)
{
    const auto path = TestKit::WriteLanguage(first.Path(), Languages::English,
                                             {{u"go", u"go", u"PartOfSpeech=Verb|Tense=Present"},
                                              {u"go", u"went", u"PartOfSpeech=Verb|Tense=Past"}});
    engine->SetStandardDictionaryFolder(first.Path());
    TLexemeArray lexemes;
    // The processor is a temporary and is gone after this statement; only the lexemes remain.
    Open(Languages::English)->Lemmatize(u"went", {}, lexemes);
    ASSERT_THAT(Texts(lexemes), ElementsAre("go"));

    // Writes over the very file that the lexeme was read from. The next two lines make sure that
    // the engine has really moved on to the new contents.
    EXPECT_EQ(Install(first, u"cat"), path);
    engine->ClearCaches();
    EXPECT_FALSE(Knows(u"went"));
    TFormArray forms;
    lexemes[0]->GetAllForms(forms);
    EXPECT_THAT(Texts(forms), testing::UnorderedElementsAre("go", "went"));
}

TEST_F(CEngineTest, EachGrammarObjectOutlivesItsProcessorAndTheCaches)
{
    // The object is made from a temporary processor that dies at the end of the first statement.
    // The caches are cleared before the object is handed back, so whatever it still needs it has
    // to hold itself.
    const auto outliveCaches = [&](auto make) {
        const auto object = make(*Open(Languages::English));
        engine->ClearCaches();
        return object;
    };
    const auto getValue = [](const ILanguageProcessor& english) {
        TLexemeArray lexemes;
        english.Lemmatize(u"went", {}, lexemes);
        return lexemes[0]->GetGrammarValue();
    };
    EXPECT_EQ(outliveCaches(getValue)->GetValueName(0), u"Verb");
    EXPECT_THAT(Vexo::ToUtf8(outliveCaches(std::mem_fn(&ILanguageProcessor::CreateGrammemeSet))->GetText()),
                testing::HasSubstr("Verb"));
    EXPECT_TRUE(
        outliveCaches(std::mem_fn(&ILanguageProcessor::CreateGrammemeTemplate))->HasGrammeme(u"Verb"));
}

TEST_F(CEngineTest, AFailureToOpenIsNotRemembered)
{
    engine->SetStandardDictionaryFolder(first.Path());
    EXPECT_CHECK_ERROR(Open(Languages::English), ERR_LC_NO_STANDARD_DICTIONARY);
    EXPECT_CHECK_ERROR(Open(Romansh), ERR_LC_NO_STANDARD_DICTIONARY);

    // Long enough to be taken for a language file, so the search succeeds and the failure comes
    // from its contents.
    second.Write(u"English.kyz", std::string(1000, 'x'));
    engine->AddStandardDictionaryFolder(second.Path());
    EXPECT_CHECK_ERROR(Open(Languages::English), ERR_LC_INVALID_DICTIONARY_FILE);
    // Replaces the bad file under the same name. Neither the folders nor the caches are touched
    // afterwards, so a remembered failure would show in the next line.
    Install(second, u"cat");
    EXPECT_TRUE(Knows(u"cat"));
}

// The samples inflect only the last part of a hyphen compound; this rule lets every part inflect.
TEST_F(CEngineTest, AChainOfInflectingAdjectivesHasALemmaButTooManyFormsToList)
{
    TestKit::CCompilerOptions options = TestKit::GetUsualOptions(Languages::Russian);
    // Ordinary hyphen joining is switched off, so that the compounds below are built by the added
    // rule.
    options.joinsWithHyphen = false;
    options.extendModel = [](TestKit::CModelWriter& model) {
        model.AddCompositeRule({.name = u"Hyphen", .linkingLetter = u'-'});
    };
    std::ifstream table(SAMPLE_TABLES_FOLDER "/russian.tsv");
    TestKit::WriteLanguage(folder.Path(), Languages::Russian, TestKit::CLexicon::Read(table), options);
    engine->SetStandardDictionaryFolder(folder.Path());

    TFormArray forms;
    Open(Languages::Russian)->Analyse(u"новый-новый-новый-новый-новый-новый-нового", {}, forms);
    ASSERT_FALSE(forms.IsEmpty());
    const auto lexeme = forms[0]->GetLexeme();
    EXPECT_TRUE(lexeme->GetLemmaText().ends_with(u"-новый"));
    // Since every part inflects by itself, the number of combinations is multiplied by the forms
    // of an adjective for each part. Seven parts are too many to list, although the analysis and
    // the lemma above still work.
    EXPECT_THROW(lexeme->GetAllForms(forms), Vexo::CMemoryException);

    // A page asks for the forms of each cell, which would make all of them again for every cell.
    const auto lexemeOf = [&](std::u16string_view word) {
        Open(Languages::Russian)->Analyse(word, {}, forms);
        return forms.IsEmpty() ? nullptr : forms[0]->GetLexeme();
    };
    const auto three = lexemeOf(u"новый-новый-новый");
    ASSERT_TRUE(three != nullptr);
    EXPECT_THAT(Vexo::ToUtf8(three->GetParadigmHtml()), testing::HasSubstr("новый-новый-новая"));
    // The limit for a whole page lies between three parts and four, lower than the seven used
    // above might suggest.
    const auto four = lexemeOf(u"новый-новый-новый-новый");
    ASSERT_TRUE(four != nullptr);
    EXPECT_THROW(four->GetParadigmHtml(), Vexo::CMemoryException);
    EXPECT_THROW(four->GetParadigmXml(), Vexo::CMemoryException);
}

TEST_F(CEngineTest, RefusesWrongArguments)
{
    EXPECT_INTERNAL_ERROR(Open(Languages::None));
    EXPECT_INTERNAL_ERROR(Open(Languages::Universal));
    EXPECT_INTERNAL_ERROR(engine->SetStandardDictionaryFolders({}));
    EXPECT_INTERNAL_ERROR(engine->SetStandardDictionaryFolder(u""));
    EXPECT_INTERNAL_ERROR(engine->AddStandardDictionaryFolder(u""));
    // A path is asked for by primary language; a variant is refused here, although it can be
    // opened.
    EXPECT_INTERNAL_ERROR(engine->GetDictionaryPath(BritishEnglish, TDictionaryPathKind::LanguageData));
    EXPECT_INTERNAL_ERROR(engine->GetDictionaryPath(Languages::English, TDictionaryPathKind{2}));
    TStringArray paths;
    EXPECT_INTERNAL_ERROR(engine->GetLockFileNames(u"", paths));
    // The refused calls have left the original folders in use, so a word of the sample dictionary
    // is still found.
    EXPECT_TRUE(Knows(u"go"));
}

TEST_F(CEngineTest, NamesTheFilesOfALanguage)
{
    const auto english = Install(second, u"cat");
    engine->SetStandardDictionaryFolders({first.Path(), second.Path()});
    EXPECT_EQ(engine->GetDictionaryPath(Languages::English, TDictionaryPathKind::LanguageData), english);
    // No folder has a file for Romanian, so the answer is where it would lie in the first folder.
    EXPECT_EQ(engine->GetDictionaryPath(Languages::Romanian, TDictionaryPathKind::LanguageData),
              first.Path(u"Roman.kyz"));
    EXPECT_EQ(engine->GetDictionaryPath(Languages::English, TDictionaryPathKind::UserDictionary),
              folder.Path(u"English.kyx"));
    // Without a folder of their own, user dictionaries are placed in the first standard folder,
    // even though the English data was found in the second.
    engine->SetUserDictionaryFolder(u"");
    EXPECT_EQ(engine->GetDictionaryPath(Languages::English, TDictionaryPathKind::UserDictionary),
              first.Path(u"English.kyx"));

    // The first two calls append to the array and the listing of lock files replaces it; the entry
    // put in beforehand tells them apart. No user dictionary has been written yet, so English adds
    // only its data file.
    TStringArray paths{u"kept"};
    engine->ListUserDictionaries(paths);
    engine->GetLanguageFiles(Languages::English, paths);
    EXPECT_THAT(Texts(paths), ElementsAre("kept", Vexo::ToUtf8(english)));
    EXPECT_CHECK_ERROR(engine->GetLanguageFiles(Languages::German, paths), ERR_LC_NO_STANDARD_DICTIONARY);
    engine->GetLockFileNames(u"words/x.kyx", paths);
    EXPECT_THAT(Texts(paths), ElementsAre("words/x.kyq"));
}

TEST_F(CEngineTest, ListsTheUserDictionariesThatHoldWords)
{
    Open(Languages::English)
        ->AddWords(*Vexo::MakePtr<CWordListIterator>(std::vector<CUserWord>{{u"blorf"}}),
                   TConversionOption::AsWritten);
    // A file with the right name but no words in it is left out, both from the list of user
    // dictionaries and from the files of German.
    folder.Write(u"German.kyx", std::string(100, 'x'));
    const auto dataPath = [&](TLanguageId language) {
        return Vexo::ToUtf8(engine->GetDictionaryPath(language, TDictionaryPathKind::LanguageData));
    };
    const std::string english = Vexo::ToUtf8(folder.Path(u"English.kyx"));

    TStringArray paths{u"kept"};
    engine->ListUserDictionaries(paths);
    EXPECT_THAT(Texts(paths), ElementsAre("kept", english));
    paths.DeleteAll();
    engine->GetLanguageFiles(Languages::English, paths);
    engine->GetLanguageFiles(Languages::German, paths);
    EXPECT_THAT(Texts(paths),
                ElementsAre(dataPath(Languages::English), english, dataPath(Languages::German)));
}

TEST_F(CEngineTest, OpensFilesOfTheHostsChoicePrivately)
{
    // With no language given, the processor takes it from the file. Two processors made from one
    // path still load their data separately, unlike those opened through the shared route.
    const auto path = Install(first, u"Hund", Languages::German);
    const auto full = engine->CreateLanguageProcessor(Languages::None, u"", path, u"");
    EXPECT_EQ(full->GetLanguage(), Languages::German);
    EXPECT_THAT(Lemmas(*full, u"Hund"), ElementsAre("Hund"));
    EXPECT_FALSE(ShareData(full, engine->CreateLanguageProcessor(Languages::None, u"", path, u"")));

    // A model without a dictionary brings the categories of the grammar but no words.
    const auto modelOnly = engine->CreateLanguageProcessor(Languages::German, path, u"", u"");
    EXPECT_THAT(Lemmas(*modelOnly, u"Hund"), IsEmpty());
    EXPECT_EQ(modelOnly->GetCategoryCount(), full->GetCategoryCount());
}

TEST_F(CEngineTest, OnlyAProcessorWithAPathForItCanHaveAUserDictionary)
{
    const auto path = Install(first, u"cat");
    EXPECT_TRUE(Open(Languages::English)->GetCapabilities().Has(TLanguageCapability::UserDictionary));
    // An empty last path means no user dictionary. The processor then lacks both capabilities, and
    // asking for its lock files empties the array instead of leaving the old entry.
    const auto without = engine->CreateLanguageProcessor(Languages::English, u"", path, u"");
    EXPECT_FALSE(without->GetCapabilities().HasAny(
        {TLanguageCapability::UserDictionary, TLanguageCapability::UserDictionaryOnly}));

    TStringArray paths{u"replaced"};
    Open(Languages::English)->GetLockFileNames(paths);
    EXPECT_THAT(Texts(paths), ElementsAre(Vexo::ToUtf8(folder.Path(u"English.kyq"))));
    without->GetLockFileNames(paths);
    EXPECT_THAT(Texts(paths), IsEmpty());
}

TEST_F(CEngineTest, ReloadingTakesInWhatAnotherWriterAddedToAUserDictionary)
{
    const auto shared = Open(Languages::English);
    // A private processor on the same two files plays the other writer. Its change reaches the
    // file but not the shared processor, which keeps its old words until the reload.
    const auto writer = engine->CreateLanguageProcessor(
        Languages::English, u"",
        engine->GetDictionaryPath(Languages::English, TDictionaryPathKind::LanguageData),
        engine->GetDictionaryPath(Languages::English, TDictionaryPathKind::UserDictionary));
    writer->AddWords(*Vexo::MakePtr<CWordListIterator>(std::vector<CUserWord>{{u"blorf"}}),
                     TConversionOption::AsWritten);
    EXPECT_EQ(shared->CheckWord(u"blorf").status, TWordStatus::Unknown);
    engine->ReloadUserDictionaries();
    EXPECT_EQ(shared->CheckWord(u"blorf").status, TWordStatus::Known);
}

TEST_F(CEngineTest, ALanguageKeepsItsCompiledUserDictionaryInTheCacheFolderOfItsOpening)
{
    const auto countCached = [](const CTestFolder& cache) {
        return Vexo::FileSystem::GetFilesInDir(cache.Path(), u"morpho.cache.*").size();
    };
    // Smaller dictionaries are compiled in memory.
    constexpr int WordCount = 1001;
    std::vector<CUserWord> words;
    for (int i = 0; i < WordCount; ++i) {
        words.push_back({Vexo::Concat({u"w", Vexo::UnicodeStr(i)})});
    }
    // Adds w0 to w1000, so the last word also shows that the list was taken in to its end.
    Open(Languages::English)
        ->AddWords(*Vexo::MakePtr<CWordListIterator>(words), TConversionOption::AsWritten);

    engine->SetCacheFolder(first.Path());
    EXPECT_EQ(engine->GetCacheFolder(), first.Path());
    // The language has to be opened again after the folder is set, since the folder is read at
    // opening.
    engine->ClearCaches();
    EXPECT_EQ(Open(Languages::English)->CheckWord(u"w1000").status, TWordStatus::Known);
    EXPECT_EQ(countCached(first), 1U);

    // The language is still loaded, so the new folder stays empty until the caches are cleared and
    // the dictionary is compiled once more.
    engine->SetCacheFolder(second.Path());
    EXPECT_EQ(Open(Languages::English)->CheckWord(u"w1000").status, TWordStatus::Known);
    EXPECT_EQ(countCached(second), 0U);
    engine->ClearCaches();
    EXPECT_EQ(Open(Languages::English)->CheckWord(u"w1000").status, TWordStatus::Known);
    EXPECT_EQ(countCached(second), 1U);
}

TEST_F(CEngineTest, ConvertsQualitiesOnItsLogarithmicScale)
{
    constexpr double Unit = 0.6498254817749487;
    EXPECT_EQ(engine->GetLogQualityUnit(), Unit);
    // A log quality is a multiple of the unit, taken in steps of 1/1024: 0.0004 is less than half
    // a step and counts as 0. At -32 the exponential would still be a little above zero, but the
    // scale ends there and gives exactly 0.
    const std::pair<double, double> logQualities[] = {
        {0, 1}, {1, std::exp(Unit)}, {0.0004, 1}, {-32, 0}, {-40, 0}};
    for (const auto& [logQuality, quality] : logQualities) {
        EXPECT_DOUBLE_EQ(engine->LogQualityToQuality(logQuality), quality) << logQuality;
    }
    // For 0.5 the logarithm divided by the unit is about -1.0667, or -1092.27 steps, which is kept
    // as -1092. Zero and negative qualities have no logarithm and get the lowest value.
    const std::pair<double, double> qualities[] = {{1, 0}, {0.5, -1092 / 1024.0}, {0, -32}, {-1, -32}};
    for (const auto& [quality, logQuality] : qualities) {
        EXPECT_EQ(engine->QualityToLogQuality(quality), logQuality) << quality;
    }
}

TEST_F(CEngineTest, ThreadsAgreeWithOneWhileTheCachesAreCleared)
{
    constexpr int ThreadCount = 8;
    constexpr int RoundCount = 40;
    // Turns the results for several kinds of word into one list of texts, in a fixed order, so
    // that two runs can be compared as a whole.
    const auto describe = [](const ILanguageProcessor& language) {
        TTexts texts;
        for (const auto word : {u"went", u"Mice", u"paris", u"XIV", u"blorfed", u"cat-dogs"}) {
            texts.push_back(
                std::to_string(static_cast<int>(language.CheckWord(word, TAnalysisFlag::StrictCase).status)));
            TLexemeArray known;
            language.GetLexemes(word, {}, known);
            TLexemeArray guessed;
            language.PseudoLemmatize(word, TAnalysisFlag::RankGuesses, guessed);
            std::ranges::copy(Texts(guessed), std::back_inserter(texts));
            for (const auto& lexeme : known) {
                TFormArray forms;
                lexeme->GetAllForms(forms);
                std::ranges::copy(Texts(forms), std::back_inserter(texts));
            }
        }
        return texts;
    };
    const TTexts expected = describe(*Open(Languages::English));
    // Guards against a list that is equal everywhere only because nothing was found: "gone" can
    // come only from the forms of "go".
    ASSERT_THAT(expected, testing::Contains("gone"));

    // The threads thus start on newly loaded data and not on the data that the single run has
    // already used.
    engine->ClearCaches();
    const auto shared = Open(Languages::English);
    std::atomic<int> running = ThreadCount;
    std::vector<std::jthread> threads;
    for (int i = 0; i < ThreadCount; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < RoundCount; ++round) {
                // Even rounds put all threads on one processor; odd ones open the language while
                // the caches are being cleared.
                EXPECT_EQ(describe(*(round % 2 == 0 ? shared : Open(Languages::English))), expected);
            }
            --running;
        });
    }
    // Clearing goes on until the last thread has finished its rounds. The threads are declared
    // last, so they are joined before the counter and the expected texts go away.
    while (running > 0) {
        engine->ClearCaches();
        std::this_thread::yield();
    }
}

} // namespace
