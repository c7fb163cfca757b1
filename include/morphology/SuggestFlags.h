// What a request for spelling suggestions may and may not try.
#pragma once

#include "vexo/Flags.h"

#include <cstdint>

namespace Morphology {

/// For `ILanguageProcessor::SuggestWords`.
enum class TSuggestFlag : uint32_t {
    /// Only replaces letters by similar ones: inserts, drops and swaps none.
    SimilarLettersOnly = 0x2,
    /// Doesn't split the word in two.
    NoWordSplits = 0x4,
    /// Leaves out the word itself when it is spelled correctly.
    ExcludeInputWord = 0x200,
    /// Doesn't build compounds.
    NoCompounds = 0x400,
    /// Doesn't consult the language's list of typical misprints.
    NoMisprints = 0x800,
    /// Orders the suggestions by their price alone.
    OrderByPrice = 0x2000,
    /// Uses the letter pairs and the replacements of the language's suggestion profile, and treats an error
    /// in the first letter like any other.
    UseProfile = 0x4000,
};

using TSuggestFlags = Vexo::CFlags<TSuggestFlag>;

/// For `ILanguageProcessor::GetSuggestions`, which tries every strategy that is not switched off.
enum class TOldSuggestFlag : uint32_t {
    /// Doesn't search the dictionaries for similar words.
    NoFuzzySearch = 0x2,
    /// Doesn't split the word in two.
    NoWordSplits = 0x4,
    /// Doesn't replace hyphens by spaces.
    NoHyphensToSpaces = 0x8,
    /// Doesn't insert a space after a punctuation mark.
    NoPunctuationSplits = 0x10,
    /// Doesn't remove or insert hyphens.
    NoHyphenEdits = 0x20,
    /// Accepts no compounds, and doesn't correct the two sides of a separator apart.
    NoCompounds = 0x40,
    /// Doesn't rejoin a word that is hyphenated at the end of a line.
    NoLineBreakJoins = 0x80,
    /// Doesn't replace hyphens by dashes between spaces.
    NoHyphensToDashes = 0x100,
    /// Leaves out the word itself when it is spelled correctly.
    ExcludeInputWord = 0x200,
};

using TOldSuggestFlags = Vexo::CFlags<TOldSuggestFlag>;

} // namespace Morphology
