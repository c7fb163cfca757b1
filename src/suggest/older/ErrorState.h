// Compares a word with a text that arrives letter by letter, for all of the word's beginnings at once. An
// error is an inserted, dropped or replaced letter, or two neighbours swapped.
#pragma once

#include "vexo/Errors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Morphology {

/// A word to compare with. Immutable.
class CFuzzyPattern {
public:
    /// One bit for each letter, and one for the start.
    static constexpr int MaxLength = 63;
    static constexpr int MaxErrors = 3;

    explicit CFuzzyPattern(std::u16string_view word) : length(static_cast<int>(word.size()))
    {
        Vexo::Assert(length <= MaxLength);
        for (int position = 0; position < length; position++) {
            const size_t cell = FindCell(word[position]);
            letters[cell] = word[position];
            masks[cell] |= uint64_t{2} << position;
        }
    }

    int Length() const { return length; }
    int GetAllowedErrors() const
    {
        return std::min(MaxErrors, (length + LettersPerError - 1) / LettersPerError);
    }
    /// Bit i + 1 is set when the word has the letter at position i.
    uint64_t GetMask(char16_t letter) const { return masks[FindCell(letter)]; }

private:
    static constexpr int LettersPerError = 5;
    /// An open hash table that is never more than half full.
    static constexpr size_t CellCount = 128;

    int length;
    std::array<char16_t, CellCount> letters{};
    std::array<uint64_t, CellCount> masks{};

    size_t FindCell(char16_t letter) const
    {
        size_t cell = letter % CellCount;
        while (masks[cell] != 0 && letters[cell] != letter) {
            cell = (cell + 1) % CellCount;
        }
        return cell;
    }
};

/// How the text so far compares with a pattern, which must outlive it. A plain value.
class CErrorState {
public:
    explicit CErrorState(const CFuzzyPattern& pattern)
        : pattern(&pattern), levelCount(pattern.GetAllowedErrors() + 1)
    {
        for (int errors = 0; errors < levelCount; errors++) {
            levels[errors].reached = uint64_t{1} << errors;
        }
    }

    /// False when no text that starts so is close enough.
    bool Feed(char16_t letter)
    {
        const uint64_t mask = pattern->GetMask(letter);
        CLevel below;
        uint64_t afterSkips = 0;
        uint64_t alive = 0;
        for (int errors = 0; errors < levelCount; errors++) {
            const CLevel before = levels[errors];
            afterSkips = (afterSkips | before.reached) << 1;
            const uint64_t matched = afterSkips & mask;
            const uint64_t replacedOrExtra = below.reached << 1 | below.reached;
            const uint64_t swapped = mask << 1 & below.halfSwapped;
            levels[errors] = {matched | replacedOrExtra | swapped, before.reached << 2 & mask};
            alive |= levels[errors].reached;
            below = before;
        }
        return alive != 0;
    }

    /// The errors if the text ends here; nothing when there are too many.
    std::optional<int> GetErrorsAtEnd() const
    {
        uint64_t reached = 0;
        for (int errors = 0; errors < levelCount; errors++) {
            reached |= reached << 1 | levels[errors].reached;
            if ((reached >> pattern->Length() & 1) != 0) {
                return errors;
            }
        }
        return std::nullopt;
    }

private:
    /// For one number of errors. Bit j stands for the first j letters of the word.
    struct CLevel {
        uint64_t reached = 0;
        /// Reached at one more error if the next letter completes a swap.
        uint64_t halfSwapped = 0;
    };

    const CFuzzyPattern* pattern;
    int levelCount;
    std::array<CLevel, CFuzzyPattern::MaxErrors + 1> levels{};
};

} // namespace Morphology
