#pragma once

#include "morphology/Morphology.h"

#include <span>
#include <string_view>

/// Something that the program does with each word.
struct CCommand {
    std::string_view name;
    /// What it prints, for the help.
    std::string_view summary;
    /// What it prints after a word that has no answer; empty when every word has one.
    std::string_view noAnswer;
    /// Prints the answer for the word; false when there is none.
    bool (*run)(Morphology::ILanguageProcessor& language, std::u16string_view word);
    /// In place of `run`, for a command that takes no words.
    void (*runOnce)(Morphology::ILanguageProcessor& language) = nullptr;
    /// In place of `run`, for a command that needs all its words together.
    void (*runOnAll)(Morphology::ILanguageProcessor& language,
                     std::span<const Vexo::CUnicodeString> words) = nullptr;
};

std::span<const CCommand> GetCommands();
