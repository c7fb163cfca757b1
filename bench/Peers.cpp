/*
 * Wraps the C interface of Aspell and the stream interface of lttoolbox in two classes that deal
 * in standard strings. Each constructor either leaves its engine loaded or throws
 * std::runtime_error, so the other methods do not check for an open engine. Aspell is asked a word
 * at a time, while lttoolbox reads and writes through FILE streams that are laid over memory.
 */
#include "Peers.h"

#include <aspell.h>
#include <cstdio>
#include <lttoolbox/fst_processor.h>
#include <lttoolbox/input_file.h>
#include <stdexcept>
#include <unicode/ustdio.h>

CAspell::CAspell(const std::string& language)
{
    AspellConfig* config = new_aspell_config();
    aspell_config_replace(config, "lang", language.c_str());
    aspell_config_replace(config, "encoding", "utf-8");
    AspellCanHaveError* result = new_aspell_speller(config);
    delete_aspell_config(config);
    // The result is one object that is either an error or the speller. The message belongs to the
    // error, so it is copied before the error is deleted.
    if (aspell_error_number(result) != 0) {
        const std::string message = aspell_error_message(result);
        delete_aspell_can_have_error(result);
        throw std::runtime_error("Aspell cannot open " + language + ": " + message);
    }
    speller = to_aspell_speller(result);
}

CAspell::~CAspell()
{
    delete_aspell_speller(speller);
}

bool CAspell::Check(std::string_view word) const
{
    // Aspell answers 1 for a word, 0 for none and -1 for an error, so an error counts as not
    // found.
    return aspell_speller_check(speller, word.data(), static_cast<int>(word.size())) == 1;
}

std::vector<std::string> CAspell::Suggest(std::string_view word) const
{
    std::vector<std::string> suggestions;
    const AspellWordList* list = aspell_speller_suggest(speller, word.data(), static_cast<int>(word.size()));
    if (list == nullptr) {
        throw std::runtime_error(std::string("Aspell cannot suggest: ") +
                                 aspell_speller_error_message(speller));
    }
    // The list stays with the speller; only the enumeration over it is ours to delete.
    AspellStringEnumeration* elements = aspell_word_list_elements(list);
    while (const char* suggestion = aspell_string_enumeration_next(elements)) {
        suggestions.emplace_back(suggestion);
    }
    delete_aspell_string_enumeration(elements);
    return suggestions;
}

CLttoolbox::CLttoolbox(const std::string& path) : processor(std::make_unique<FSTProcessor>())
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        throw std::runtime_error(path + " cannot be read; is lttoolbox's analyser installed?");
    }
    processor->load(file.get());
    processor->initAnalysis();
    if (!processor->valid()) {
        throw std::runtime_error(path + " is not an analyser");
    }
}

// Defined here because the unique_ptr needs the complete FSTProcessor to delete it.
CLttoolbox::~CLttoolbox() = default;

std::string CLttoolbox::Analyse(std::string_view text) const
{
    FILE* const stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    char* analyses = nullptr;
    size_t size = 0;
    FILE* const output = open_memstream(&analyses, &size);
    if (stream == nullptr || output == nullptr) {
        for (FILE* const opened : {stream, output}) {
            if (opened != nullptr) {
                std::fclose(opened);
            }
        }
        throw std::runtime_error("no memory for lttoolbox's streams");
    }
    // The input owns the stream that it wraps, and closes it.
    InputFile input;
    input.wrap(stream);
    UFILE* const unicodeOutput = u_finit(output, nullptr, "UTF-8");
    processor->analysis(input, unicodeOutput);
    // u_fclose flushes the converted text but leaves the FILE open, since u_finit does not adopt
    // it. Closing the FILE then brings analyses and size up to date, so the string is built after
    // both.
    u_fclose(unicodeOutput);
    std::fclose(output);
    std::string result(analyses, size);
    std::free(analyses);
    return result;
}
