// morph: asks the engine about words from the command line. This file reads the arguments and opens the
// language; the questions are in Commands.cpp.
#include "Commands.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

// `main` turns this type into `UsageStatus` and any other standard exception into `FailureStatus`,
// so it marks mistakes in the arguments alone.
struct CUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `command` points into the table behind `GetCommands`, not at a copy. It stays null when help is
// wanted, so `wantsHelp` must be tested before `Run` gets the options.
struct COptions {
    bool wantsHelp = false;
    Vexo::CUnicodeString dataFolder = Vexo::FromUtf8(DEFAULT_DATA_FOLDER);
    Vexo::CUnicodeString userFolder;
    TLanguageId language = Ulmar::Languages::None;
    const CCommand* command = nullptr;
    std::vector<Vexo::CUnicodeString> words;
};

void PrintHelp()
{
    // Names are padded to this width and nothing else separates them from the summary: a name of
    // 12 characters would touch it.
    constexpr int NameWidth = 12;
    std::cout << "Usage: morph [--data FOLDER] [--user FOLDER] LANGUAGE COMMAND [WORD...]\n\n"
                 "Answers a question about each word; without words, reads one a line from standard input.\n"
                 "Text is UTF-8. Each answer is a line of tab-separated fields that starts with the word;\n"
                 "a word without an answer gets a line that says so, as in \"xyzzy<TAB>no reading\".\n\n"
                 "  LANGUAGE       a name such as English, German or Russian\n"
                 "  --data FOLDER  where the language files are; by default, the built samples\n"
                 "  --user FOLDER  where the user dictionaries are; by default, the data folder\n\n"
                 "Commands, and what they print:\n";
    for (const CCommand& command : GetCommands()) {
        std::cout << "  " << std::left << std::setw(NameWidth) << command.name << command.summary;
        if (!command.noAnswer.empty()) {
            std::cout << "; else \"" << command.noAnswer << '"';
        }
        std::cout << '\n';
    }
    std::cout << "\nA fault is told in one line on standard error. The exit status is 0 on success,\n"
              << FailureStatus << " when a question fails and " << UsageStatus << " for wrong arguments.\n";
}

/// `what` names the text in an error, which is a `TError`.
template<class TError>
Vexo::CUnicodeString Decode(std::string_view bytes, std::string_view what, size_t number)
{
    auto text = Vexo::TryFromUtf8(bytes);
    if (!text) {
        throw TError(std::string(what) + ' ' + std::to_string(number) + " is not valid UTF-8.");
    }
    // `*text` is part of a local and not a local itself, so without the move the return would copy
    // the string.
    return std::move(*text);
}

TLanguageId FindLanguage(std::u16string_view name)
{
    const TLanguageId language = Ulmar::Languages::GetId(name);
    // `Universal` has an identifier too, but is refused just as an unknown name is.
    if (language == Ulmar::Languages::None || language == Ulmar::Languages::Universal) {
        throw CUsageError("\"" + Vexo::ToUtf8(name) + "\" is not the name of a language.");
    }
    return language;
}

const CCommand& FindCommand(const std::string& name)
{
    const auto commands = GetCommands();
    const auto found = std::ranges::find(commands, name, &CCommand::name);
    if (found == commands.end()) {
        throw CUsageError("There is no command \"" + name + "\".");
    }
    // The reference is to an element of the table that the span views, so it outlives the local
    // span.
    return *found;
}

COptions ParseArguments(int argc, char** argv)
{
    // All arguments are decoded before any is interpreted, so bad UTF-8 in the last one is
    // reported even after `--help`. The program's name is skipped, which makes the first argument
    // after it number 1.
    std::vector<Vexo::CUnicodeString> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(Decode<CUsageError>(argv[i], "Argument", i));
    }

    COptions options;
    auto next = arguments.begin();
    // Options count only before the language. In `--data d English NAME -x`, the loop stops at
    // `English`, and `-x` becomes a word.
    while (next != arguments.end() && next->starts_with(u'-')) {
        const std::string option = Vexo::ToUtf8(*next++);
        if (option == "--help" || option == "-h") {
            options.wantsHelp = true;
            return options;
        }
        if (option != "--data" && option != "--user") {
            throw CUsageError("There is no option " + option + ".");
        }
        // An empty folder is refused here, so an empty `userFolder` later means that `--user` was
        // not given. When an option is repeated, the last folder wins.
        if (next == arguments.end() || next->IsEmpty()) {
            throw CUsageError("The option " + option + " needs a folder.");
        }
        (option == "--data" ? options.dataFolder : options.userFolder) = *next++;
    }
    if (arguments.end() - next < 2) {
        throw CUsageError("A language and a command are needed.");
    }
    options.language = FindLanguage(*next++);
    options.command = &FindCommand(Vexo::ToUtf8(*next++));
    options.words.assign(next, arguments.end());
    if (options.command->runOnce != nullptr && !options.words.empty()) {
        throw CUsageError("The command \"" + std::string(options.command->name) + "\" takes no words.");
    }
    return options;
}

/// Some editors open a UTF-8 file with it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Calls `action(word)` for each word of the arguments or, if they have none, of standard input.
template<class TAction>
void ForEachWord(const COptions& options, TAction action)
{
    // Words from the arguments are passed on as they are, even empty ones, whereas empty lines of
    // standard input are skipped.
    if (!options.words.empty()) {
        std::ranges::for_each(options.words, action);
        return;
    }
    std::string line;
    for (size_t number = 1; std::getline(std::cin, line); ++number) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        // This comes before the test for an empty line, so a first line that holds nothing but the
        // mark is skipped and not taken for a word.
        if (number == 1 && line.starts_with(ByteOrderMark)) {
            line.erase(0, ByteOrderMark.size());
        }
        if (!line.empty()) {
            action(Decode<std::runtime_error>(line, "Line", number));
        }
        // Whoever feeds one word at a time gets each answer at once; a file is answered in blocks.
        if (std::cin.rdbuf()->in_avail() <= 0) {
            std::cout.flush();
        }
    }
    // The loop ends in the same way at the end of the input and on a read error; only `bad` tells
    // them apart.
    if (std::cin.bad()) {
        throw std::runtime_error("Standard input cannot be read.");
    }
}

void Run(const COptions& options)
{
    // Locals are destroyed in reverse order, so the language and the engine are released while the
    // module object still exists.
    const Vexo::CModule module(Vexo::FromUtf8(MODULE_PATH));
    const auto engine = Vexo::CreateObject<Morphology::IEngine>(Morphology::EngineObjectName);
    engine->SetStandardDictionaryFolder(options.dataFolder);
    engine->SetUserDictionaryFolder(options.userFolder);
    const auto language = engine->GetLanguageProcessor(options.language);

    const CCommand& command = *options.command;
    if (command.runOnce != nullptr) {
        command.runOnce(*language);
    } else if (command.runOnAll != nullptr) {
        std::vector<Vexo::CUnicodeString> words;
        // All words are read before the command starts, so a line that cannot be decoded stops it
        // before it prints anything. With `run`, the answers to earlier lines have been written by
        // then.
        ForEachWord(options, [&](const Vexo::CUnicodeString& word) { words.push_back(word); });
        command.runOnAll(*language, words);
    } else {
        ForEachWord(options, [&](const Vexo::CUnicodeString& word) {
            if (!command.run(*language, word)) {
                std::cout << Vexo::ToUtf8(word) << '\t' << command.noAnswer << '\n';
            }
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // A tied `std::cin` would flush the output before each read; `ForEachWord` decides itself when
    // to flush.
    std::cin.tie(nullptr);
    try {
        const COptions options = ParseArguments(argc, argv);
        if (options.wantsHelp) {
            PrintHelp();
        } else {
            Run(options);
        }
        // Buffered output may fail only when it is flushed, so this is checked before success is
        // returned.
        if (!std::cout.flush()) {
            throw std::runtime_error("Standard output cannot be written.");
        }
        // The handler of `CUsageError` must stay first, since the one for `std::exception` would
        // catch it too.
        return 0;
    } catch (const CUsageError& error) {
        std::cerr << "morph: " << error.what() << " See morph --help.\n";
        return UsageStatus;
    } catch (const std::exception& error) {
        std::cerr << "morph: " << error.what() << '\n';
        return FailureStatus;
    }
}
