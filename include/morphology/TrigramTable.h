#pragma once

#include <cstdint>

namespace Morphology {

/// Where in a word a sequence of three letters occurs.
enum class TTrigramTable : uint32_t {
    /// As its first three letters.
    Start = 0,
    /// Anywhere, with `TrigramBoundary` counting as a letter before and after the word.
    Inner = 1,
    /// As its last three letters.
    End = 2,
};

constexpr int TrigramTableCount = 3;
constexpr unsigned TrigramLength = 3;
constexpr char16_t TrigramBoundary = u'\uFFFD';

} // namespace Morphology
