// What the engine and a language processor report about a language. Plain values.
#pragma once

#include "ulmar/LanguageId.h"
#include "vexo/Flags.h"
#include "vexo/UnicodeSet.h"
#include "vexo/UnicodeString.h"

#include <cstdint>

namespace Morphology {

enum class TSupportLevel : int32_t {
    /// There is no data for the language.
    None = 0,
    Supported = 1,
    FullySupported = 2,
};

struct CLanguageSupport {
    TSupportLevel level = TSupportLevel::None;
    /// The language that is served, which may be the primary language of the one asked for.
    TLanguageId language = Ulmar::Languages::None;

    friend bool operator==(const CLanguageSupport&, const CLanguageSupport&) = default;
};

/// What a language-data file says about its content.
enum class TKyzFileFlag : uint32_t {
    /// The paradigms carry weights for their forms: set in the header, or whenever the language model has
    /// them.
    HasFormWeights = 0x1,
    HasTrigrams = 0x2,
    /// The word-form index holds the whole words of the language.
    HasWholeWordIndex = 0x4,
    /// Guesses for unknown words can be scored.
    HasGuessScores = 0x8,
    /// Arabic words are stored without their optional vowel marks.
    OmitsOptionalVowels = 0x10,
};

using TKyzFileFlags = Vexo::CFlags<TKyzFileFlag>;

/// The dictionaries of a language processor. The numbers describe its language-data file or, if it has none,
/// its user dictionary.
struct CDictionaryInfo {
    /// The letters of the dictionaries, as they were when the language was opened.
    Vexo::CUnicodeSet alphabet;
    /// The letters that may join the parts of a compound.
    Vexo::CUnicodeString linkingLetters;
    /// The conversion option that the user dictionary was made with; 0 when there is a language-data file.
    uint32_t userDictionaryFlags = 0;
    TKyzFileFlags flags;
    /// A number that the maker of the file stored; the engine gives it no meaning.
    uint64_t value = 0;
    /// Two counts of words that the maker of the file stored. The engine's own files count stems in both.
    uint64_t wordCount1 = 0;
    uint64_t wordCount2 = 0;
};

} // namespace Morphology
