#pragma once

#include "testkit/ByteWriter.h"

namespace Fuzz {

using TInput = std::span<const std::byte>;
using TSeeds = std::vector<TestKit::TBytes>;

/// One way to feed bytes to the engine. Running it returns quietly when the engine answers, or refuses the
/// input with an error that is meant for a user; any other exception escapes, and is a finding.
struct CTarget {
    std::string_view name;
    void (*run)(TInput input);
    TSeeds (*makeSeeds)();
    /// The input is a file full of offsets, which an insertion or a deletion spoils all at once.
    bool hasOffsets = false;
};

extern const CTarget LanguageFile;
extern const CTarget UserDictionary;
extern const CTarget CacheIndex;
extern const CTarget Texts;
extern const CTarget Words;
extern const CTarget Recognition;

inline constexpr const CTarget* Targets[] = {&LanguageFile, &UserDictionary, &CacheIndex,
                                             &Texts,        &Words,          &Recognition};

} // namespace Fuzz
