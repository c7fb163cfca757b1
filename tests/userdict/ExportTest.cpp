// Listing, exporting, importing and converting dictionaries through the engine.
#include "base/Identifiers.h"
#include "engine/MorphoSession.h"
#include "model/LanguageModel.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/OldDictionaryWriter.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/userdict/WordLists.h"
#include "userdict/WordListIterator.h"
#include "userdict/export/PortableDictionary.h"

#include <gmock/gmock.h>

#include <random>

using namespace Morphology;
using namespace Ulmar::Languages;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

namespace {

constexpr std::u16string_view UserFile = u"user.kyx";
constexpr std::u16string_view ExportFile = u"export.txt";

class Export : public testing::Test {
protected:
    CTestFolder folder;
    const Vexo::CPtr<IEngine> engine = Vexo::MakePtr<CMorphoSession>();
    const Vexo::CUnicodeString exportPath = folder.Path(ExportFile);
    const Vexo::CUnicodeString englishPath = TestKit::WriteLanguage(
        folder.Path(), English,
        {{u"city", u"city", u"PartOfSpeech=Noun|Number=Singular"},
         {u"city", u"cities", u"PartOfSpeech=Noun|Number=Plural"},
         {u"Kiwi", u"Kiwi", u"PartOfSpeech=Noun|Number=Singular"},
         {u"Kiwi", u"Kiwi", u"PartOfSpeech=Noun|Number=Plural"},
         {u"go", u"go", u"PartOfSpeech=Verb|Tense=Present"},
         {u"go", u"went", u"PartOfSpeech=Verb|Tense=Past"},
         {u"go", u"goeth", u"PartOfSpeech=Verb|Tense=Archaic"}},
        {.nounLinkingLetters = {},
         .misprints = {},
         .extendModel = [](TestKit::CModelWriter& model) { model.Grammar().MarkValues({u"Archaic"}); },
         .adjustLexeme = {},
         .extendFile = {}});

    Vexo::CPtr<ILanguageProcessor> OpenEnglish() const
    {
        return engine->CreateLanguageProcessor(English, {}, englishPath, folder.Path(UserFile));
    }
    /// A language that is nothing but its user dictionary, which is made of the words.
    Vexo::CPtr<ILanguageProcessor> MakeUserLanguage(TLanguageId language, std::vector<CUserWord> words,
                                                    TBuildFlags flags = TBuildFlag::UserDictionary) const
    {
        CWordListIterator list(std::move(words));
        const auto path = folder.Path(u"alone.kyx");
        engine->BuildUserDictionary(language, list, flags, path, nullptr, TConversionOption::AsWritten);
        return engine->CreateLanguageProcessor(language, {}, {}, path);
    }

    static void Add(ILanguageProcessor& language, std::vector<CUserWord> words)
    {
        CWordListIterator list(std::move(words));
        language.AddWords(list, TConversionOption::AsWritten);
    }
    static void AddLexemeOf(ILanguageProcessor& language, std::u16string_view word)
    {
        TLexemeArray lexemes;
        language.GetLexemes(word, {}, lexemes);
        language.AddLexemes(lexemes);
    }
    static TLines List(const ILanguageProcessor& language)
    {
        return ListEntries(*language.CreateUserDictionaryEnumerator());
    }

    /// The lines of the export, which must be UTF-16.
    TLines ReadExport() const
    {
        EXPECT_TRUE(folder.Read(ExportFile).starts_with("\xFF\xFE"));
        Vexo::CTextFile file(exportPath, Vexo::TTextFileMode::Read, Vexo::Utf16CodePage);
        TLines lines;
        for (Vexo::CUnicodeString line; file.ReadTextLine(line);) {
            lines.push_back(Vexo::ToUtf8(line));
        }
        return lines;
    }
    TLines ExportLines(const ILanguageProcessor& language, TExportFormat format) const
    {
        language.ExportUserDictionary(exportPath, format);
        return ReadExport();
    }
    /// Writes a file for the import, in UTF-8 with a byte-order mark.
    Vexo::CUnicodeString WriteText(const std::string& text) const
    {
        return folder.Write(ExportFile, "\xEF\xBB\xBF" + text);
    }
};

TEST_F(Export, ATextExportImportsToTheSameWordsAndConfidenceClasses)
{
    const std::vector<CUserWord> words = {{u"cat", 200},  {u"cat", 28}, {u"NATO", 70},    {u"iPod", 0},
                                          {u"Zoë", 50},   {u"Жук", 10}, {u"50%0020 off"}, {u"etc.."},
                                          {u"한글", 100}, {u"ΟΔΟΣ"},    {u"STRAẞE"}};
    for (const TLanguageId id : {English, Russian, Korean, Georgian, Turkish}) {
        for (const auto format : {TExportFormat::CodePageText, TExportFormat::UnicodeText}) {
            const auto language = id == English ? OpenEnglish() : MakeUserLanguage(id, {});
            Add(*language, words);
            language->ExportUserDictionary(exportPath, format);
            language->ClearUserDictionary();
            ASSERT_THAT(List(*language), IsEmpty());
            language->ImportUserDictionary(exportPath, TImportFormat::Text);
            EXPECT_THAT(List(*language),
                        UnorderedElementsAre("cat 200", "cat 30", "NATO 70", "iPod 0", "Zoë 50", "Жук 10",
                                             "50%0020 off 100", "etc. 100", "한글 100", "ΟΔΟΣ 100",
                                             "STRAẞE 100"))
                << id;
        }
    }
}

TEST_F(Export, EachFormatWritesTheUserDictionaryInItsOwnWay)
{
    const auto english = OpenEnglish();
    Add(*english, {{u"Zoë", 50}, {u"city"}});
    AddLexemeOf(*english, u"cities");
    AddLexemeOf(*english, u"went");

    english->ExportUserDictionary(exportPath, TExportFormat::CodePageText);
    EXPECT_THAT(folder.Read(ExportFile), testing::EndsWith("\nZo\xEB 50\n"));
    EXPECT_THAT(
        ExportLines(*english, TExportFormat::UnicodeText),
        ElementsAre("DICTIONARY_PROPERTIES=USE_CONFIDENCE", "city 100", "go 100", "went 100", "Zoë 50"));
    EXPECT_THAT(ExportLines(*english, TExportFormat::SourceLines),
                ElementsAre(MatchesRegex("city;[^;]+;100;;;"), "city;Invariable;100;;;",
                            MatchesRegex("go;[^;]+;100;;;"), "Zoë;Invariable;50;;;"));
    EXPECT_THAT(ExportLines(*english, TExportFormat::Portable),
                ElementsAre("!!!DO NOT EDIT THIS FILE!!!", "Portable Morphological Dictionary", "English",
                            "city[Noun Singular]: city[Noun Singular]: cities[Noun Plural]",
                            testing::StartsWith("city[Invariable]"),
                            "go[Verb Present]: go[Verb Present]: goeth[Verb Archaic]: went[Verb Past]",
                            testing::StartsWith("Zoë[Invariable]")));

    english->ClearUserDictionary();
    english->ImportUserDictionary(exportPath, TImportFormat::Portable);
    EXPECT_THAT(List(*english), IsEmpty());
    EXPECT_INTERNAL_ERROR(english->ExportUserDictionary(exportPath, TExportFormat{4}));
    EXPECT_INTERNAL_ERROR(english->ImportUserDictionary(exportPath, TImportFormat{2}));
}

TEST_F(Export, AnEmptyDictionaryMakesNoTextFile)
{
    const auto english = OpenEnglish();
    english->ExportUserDictionary(exportPath, TExportFormat::UnicodeText);
    EXPECT_FILE_ERROR(english->ImportUserDictionary(exportPath, TImportFormat::Text),
                      Vexo::TFileCause::FileNotFound);
    EXPECT_THAT(ExportLines(*english, TExportFormat::SourceLines), IsEmpty());
    EXPECT_THAT(ExportLines(*english, TExportFormat::Portable), testing::SizeIs(3));
}

TEST_F(Export, AUserLanguageHasPlainWords)
{
    // The words are a user dictionary, or the main dictionary of a language-data file.
    for (const TBuildFlags flags : {TBuildFlags(TBuildFlag::UserDictionary), TBuildFlags()}) {
        const auto language = MakeUserLanguage(Korean, {{u"한 글"}, {u"Seoul", 50}}, flags);
        EXPECT_THAT(ListEntries(*language->CreateUserLanguageEnumerator()),
                    ElementsAre("Seoul 50", "한 글 100"));
        EXPECT_THAT(ExportLines(*language, TExportFormat::Portable),
                    ElementsAre(testing::_, testing::_, "User Defined Language", "Seoul", "한%0020글"));
        EXPECT_CHECK_ERROR(language->ExportUserDictionary(exportPath, TExportFormat::SourceLines),
                           ERR_LC_CANT_EXPORT_USER_LANGUAGE_TO_SOURCE);
        EXPECT_INTERNAL_ERROR(language->ExportAllForms(exportPath, TAllFormsMode::Lemmas, {}));
    }
    EXPECT_CHECK_ERROR(OpenEnglish()->CreateUserLanguageEnumerator(), ERR_LC_ONLY_FOR_USER_DICTIONARIES);
}

TEST_F(Export, APortableDictionaryIsCheckedAsItIsRead)
{
    const std::string header = "Portable Morphological Dictionary\nEnglish\n";
    const std::pair<std::string, std::optional<TLines>> cases[] = {
        {"a\n\nb\n PORTABLE MORPHOLOGICAL DICTIONARY\nc\nenglish (US)\n", TLines{}},
        {"a\nb\nc\n" + header, {}},
        {"Portable Morphological Dictionary 2\nEnglish\n", {}},
        {"Portable Morphological Dictionary\nGerman\n", {}},
        {header + "go[Verb]: go[Verb]: went[Past]\n\nnew york\na[No such value]\nb\t: c, d[x], e",
         TLines{"go 100", "new york 100", "a 100", "b 100"}},
        {header + "[Verb]", {}},
        {header + "go[Verb", {}},
        {header + "go[Verb] went", {}},
        {header + "go\twent", {}},
        {header + "go: went,, gone", {}},
        {header + "go: went[Past", {}},
    };
    const auto data = Vexo::MakePtr<CLanguageData>(English, u"", englishPath);
    for (const auto& [text, entries] : cases) {
        CPortableMorphologicalDictionary file(*data, WriteText(text), Vexo::TTextFileMode::Read);
        if (entries.has_value()) {
            EXPECT_EQ(ListEntries(file), *entries) << text;
        } else {
            EXPECT_CHECK_ERROR(ListEntries(file), ERR_LC_PMD_NOT_VALID) << text;
        }
    }
    EXPECT_CHECK_ERROR(OpenEnglish()->ImportUserDictionary(WriteText("cat"), TImportFormat::Portable),
                       ERR_LC_PMD_NOT_VALID);
}

TEST_F(Export, APortableDictionaryWithABadHeaderRefusesEveryRead)
{
    // The marker comes after three other lines, so the lines that follow it are not entries.
    const auto data = Vexo::MakePtr<CLanguageData>(English, u"", englishPath);
    CPortableMorphologicalDictionary file(
        *data, WriteText("a\nb\nc\nPortable Morphological Dictionary\nEnglish\ncat\n"),
        Vexo::TTextFileMode::Read);
    CUserWord entry;
    for (int read = 0; read < 2; read++) {
        EXPECT_CHECK_ERROR(file.GetNext(entry), ERR_LC_PMD_NOT_VALID) << read;
    }
    EXPECT_CHECK_ERROR(file.Reset(), ERR_LC_PMD_NOT_VALID);
    EXPECT_CHECK_ERROR(file.GetNext(entry), ERR_LC_PMD_NOT_VALID);
}

TEST_F(Export, AMutatedTextFileImportsOrRaises)
{
    const auto english = OpenEnglish();
    std::mt19937 random(3);
    for (const auto format :
         {TExportFormat::CodePageText, TExportFormat::UnicodeText, TExportFormat::Portable}) {
        english->ClearUserDictionary();
        Add(*english, {{u"new york", 50}, {u"Жук"}, {u"NATO"}});
        english->ExportUserDictionary(exportPath, format);
        const std::string sound = folder.Read(ExportFile);
        for (int round = 0; round < 15; round++) {
            std::string damaged = sound.substr(0, sound.size() - random() % 20);
            damaged[random() % damaged.size()] = static_cast<char>(random());
            folder.Write(ExportFile, damaged);
            EXPECT_NO_THROW(english->ImportUserDictionary(exportPath, TImportFormat::Text));
            EXPECT_THAT(
                RaisedErrorId([&] { english->ImportUserDictionary(exportPath, TImportFormat::Portable); }),
                testing::AnyOf("no error", "ERR_LC_PMD_NOT_VALID"));
        }
    }
}

TEST_F(Export, AnEnumeratorKeepsItsSnapshotUntilReset)
{
    auto english = OpenEnglish();
    const auto words = english->CreateUserDictionaryEnumerator();
    EXPECT_THAT(ListEntries(*words), IsEmpty());
    Add(*english, {{u"paris"}});
    EXPECT_THAT(ListEntries(*words), ElementsAre("paris 100"));

    // A change of letter case alone leaves the digest of the dictionary as it was.
    words->Reset();
    english->ClearUserDictionary();
    Add(*english, {{u"Paris"}});
    english.Reset();
    CUserWord entry;
    EXPECT_TRUE(words->GetNext(entry) && entry.word == u"paris");
    EXPECT_THAT(ListEntries(*words), ElementsAre("Paris 100"));
    EXPECT_THAT(ListEntries(*words), ElementsAre("Paris 100"));
}

TEST_F(Export, TheEntriesOfAWordCanBeSeenWithoutAddingIt)
{
    const auto english = OpenEnglish();
    const auto preview = [&](const CUserWord& word) {
        return ListEntries(*english->CreateWordStemsEnumerator(word, TConversionOption::AlsoLowerCase));
    };
    EXPECT_THAT(preview({u"NATO.", 50}), ElementsAre("nato 50", "NATO 50"));
    EXPECT_THAT(preview({u"."}), IsEmpty());
    EXPECT_THAT(List(*english), IsEmpty());
}

TEST_F(Export, AllFormsAreThoseOfTheLanguageDataFile)
{
    const auto english = OpenEnglish();
    Add(*english, {{u"blog"}});
    const auto run = [&](TAllFormsMode mode, TAnalysisFlags flags = {}) {
        english->ExportAllForms(exportPath, mode,
                                {english->FindCategory(u"PartOfSpeech"), english->FindCategory(u"Number")},
                                flags);
        return ReadExport();
    };
    EXPECT_THAT(run(TAllFormsMode::Lemmas), ElementsAre("city", "go", "kiwi"));
    EXPECT_THAT(run(TAllFormsMode::Forms), ElementsAre("city\tcities", "go\twent", "Kiwi"));
    EXPECT_THAT(run(TAllFormsMode::Forms, TAnalysisFlag::AllowMarkedValues),
                testing::Contains("go\tgoeth\twent"));
    EXPECT_THAT(run(TAllFormsMode::FormsWithGrammar),
                ElementsAre("Lexeme\tPartOfSpeech;Number", "", "city\tNoun;Singular", "cities\tNoun;Plural",
                            "", "go\tVerb;", "went\tVerb;", "", "Kiwi\tNoun;Singular", "Kiwi\tNoun;Plural",
                            ""));
    EXPECT_INTERNAL_ERROR(run(TAllFormsMode{3}));
}

TEST_F(Export, ACollectorGetsTheFilteredLexemesAndCanLeaveADictionary)
{
    struct CCollector final : ILexemeCollector {
        TLines lemmas;
        bool goesOn = true;

        bool AddLexeme(const Vexo::CPtr<ILexeme>& lexeme) override
        {
            lemmas.push_back(Vexo::ToUtf8(lexeme->GetLemmaText()));
            return goesOn;
        }
    };
    const auto collect = [&](std::u16string_view grammeme, bool goesOn) {
        const auto english = OpenEnglish();
        const auto filter = english->CreateGrammemeTemplate();
        filter->AddGrammeme(grammeme);
        CCollector collector;
        collector.goesOn = goesOn;
        english->EnumerateLexemes(*filter, collector);
        return collector.lemmas;
    };
    EXPECT_THAT(collect(u"Noun", true), ElementsAre("city", "Kiwi"));
    EXPECT_THAT(collect(u"Verb", true), ElementsAre("go"));

    TestKit::CCompilerOptions options;
    options.extendFile = [](TestKit::CLanguageFileWriter& file) {
        const int paradigm = file.GetModel().GetUserWordParadigmId();
        file.AddLexeme(u"also", paradigm, TestKit::OrdinaryStemAttributes(), TDictionaryKind::Second);
    };
    TestKit::WriteLanguage(
        folder.Path(), English,
        {{u"no", u"no", u"PartOfSpeech=Invariable"}, {u"yes", u"yes", u"PartOfSpeech=Invariable"}}, options);
    EXPECT_THAT(collect(u"Invariable", false), ElementsAre("no", "also"));
}

TestKit::TBytes WriteOld(const OldFormat::CHeaderLayout& format)
{
    return TestKit::WriteOldDictionary(
        format, English, {{OldFormat::UserPart, {{u"new york", 2}, {u"%0041", 3}, {u"zoë", 0}}}});
}

TEST_F(Export, EachOldFormatLoadsAndConvertsToTheSameWords)
{
    const auto path = folder.Path(UserFile);
    const TLines words = {"%0041 30", "new york 50", "zoë 200"};
    for (const auto& format :
         {OldFormat::Header412, OldFormat::Header413, OldFormat::Header421, OldFormat::Header422}) {
        folder.Write(UserFile, WriteOld(format));
        const std::string old = folder.Read(UserFile);
        EXPECT_TRUE(engine->IsLegacyUserDictionaryFile(path));
        EXPECT_EQ(List(*OpenEnglish()), words);

        // Another path of the same file.
        EXPECT_TRUE(engine->ConvertLegacyUserDictionary(path, folder.Path(u"./user.kyx")));
        EXPECT_EQ(folder.Read(u"user.kyx_backup"), old);
        EXPECT_TRUE(folder.Read(UserFile).starts_with("QXYK"));
        EXPECT_EQ(List(*OpenEnglish()), words);
    }
}

TEST_F(Export, AFailedConversionLeavesTheTargetAlone)
{
    static int warningCount = 0;
    const auto handler = Vexo::SetWarningHandler([](const Vexo::CException&) { warningCount++; });
    TestKit::TBytes cut = WriteOld(OldFormat::Header413);
    cut.pop_back();
    const auto target = folder.Write(u"target", "kept");
    for (const auto& source : {folder.Write(UserFile, cut), folder.Path(u"missing"), englishPath}) {
        EXPECT_FALSE(engine->ConvertLegacyUserDictionary(source, target));
        EXPECT_EQ(folder.Read(u"target"), "kept");
    }
    // A file of another format is no failure.
    EXPECT_EQ(warningCount, 2);
    Vexo::SetWarningHandler(handler);
    EXPECT_CHECK_ERROR(OpenEnglish(), ERR_LC_INVALID_DICTIONARY_FILE);
}

} // namespace
