// make-language: writes the language-data file of a language from a table of its word forms.

#include "base/LanguageTable.h"
#include "testkit/compiler/LanguageCompiler.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr std::string_view Usage = R"(Usage: make-language [--word-forms] LANGUAGE TABLE FOLDER

Writes the data file of LANGUAGE, such as English, into FOLDER. TABLE is UTF-8 text with a row for each form:

    lemma<TAB>form<TAB>PartOfSpeech=Noun|Number=Plural[<TAB>count]

The rows of one lemma and part of speech are a lexeme. The count says how often the form was met in a text.

  --word-forms  also write the index of whole word forms, for recognition
)";

// Exit status for a wrong command line; errors thrown while the file is made end with EXIT_FAILURE
// instead.
constexpr int UsageFailure = 2;
// With 50 skipped lexemes, 20 are described one by one, and the summary line still counts all 50.
constexpr size_t MaxListedLexemes = 20;

struct CArguments {
    std::string language;
    std::string table;
    std::string folder;
    bool listsWordForms = false;
};

// Compares names exactly, so case counts: "english" does not find English. An unknown name throws,
// and main prints the message.
TLanguageId FindLanguage(const std::string& name)
{
    for (const Morphology::CLanguageTableEntry& entry : Morphology::GetLanguageTable()) {
        if (Vexo::ToUtf8(entry.name) == name) {
            return entry.id;
        }
    }
    throw std::runtime_error("there is no language named \"" + name + "\"");
}

TestKit::CLexicon ReadTable(const std::string& path)
{
    // Binary mode hands the bytes to the reader as they stand, without translating line ends on
    // Windows.
    std::ifstream table(path, std::ios::binary);
    if (!table) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    // The lexicon's error gets the path in front of it here; other exceptions pass through
    // unchanged.
    try {
        return TestKit::CLexicon::Read(table);
    } catch (const TestKit::CLexiconError& error) {
        throw std::runtime_error(path + ", " + error.what());
    }
}

void Report(const TestKit::CCompiledLanguage& compiled)
{
    for (size_t index = 0; index < std::min(compiled.skipped.size(), MaxListedLexemes); index++) {
        std::cerr << "make-language: " << compiled.skipped[index].Describe() << '\n';
    }
    if (compiled.lacksTrigrams) {
        std::cerr << "make-language: the trigrams are left out: the language has too many letters\n";
    }
    std::cout << Vexo::ToUtf8(compiled.path) << ": " << compiled.lexemeCount << " lexemes, "
              << compiled.formCount << " forms, " << compiled.paradigmCount << " paradigms, "
              << compiled.endingCount << " endings; " << compiled.skipped.size() << " lexemes left out\n";
}

// The order matters: the language is looked up and the table read before the folder is created, so
// a misspelled name or a faulty table leaves no new folder behind.
void MakeLanguage(const CArguments& arguments)
{
    const TLanguageId language = FindLanguage(arguments.language);
    const TestKit::CLexicon lexicon = ReadTable(arguments.table);
    std::filesystem::create_directories(arguments.folder);
    TestKit::CCompilerOptions options = TestKit::GetUsualOptions(language);
    options.listsWordForms = arguments.listsWordForms;
    Report(TestKit::CompileLanguage(Vexo::FromUtf8(arguments.folder), language, lexicon, options));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        std::vector<std::string> words(argv + 1, argv + argc);
        // Only a lone --help is served; beside other words it is refused below as an unknown
        // option.
        if (words.size() == 1 && words[0] == "--help") {
            std::cout << Usage;
            return EXIT_SUCCESS;
        }
        // Takes the flag out wherever it stands, however often, so that the three positional words
        // keep their places: "--word-forms English table.txt out" leaves English, table.txt and
        // out.
        const bool listsWordForms = std::erase(words, "--word-forms") > 0;
        // Runs after the erase, when whatever still begins with "--" is unknown. A table or folder
        // with such a name is refused too.
        const auto option =
            std::ranges::find_if(words, [](const std::string& word) { return word.starts_with("--"); });
        if (option != words.end()) {
            std::cerr << "make-language: there is no option " << *option << "; try --help\n";
            return UsageFailure;
        }
        if (words.size() != 3) {
            std::cerr << "make-language: expected LANGUAGE TABLE FOLDER; try --help\n";
            return UsageFailure;
        }
        MakeLanguage({words[0], words[1], words[2], listsWordForms});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "make-language: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
