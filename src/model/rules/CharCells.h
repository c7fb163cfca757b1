#pragma once

#include "ulmar/LettersSets.h"

#include <string_view>

// A character cell is a letter together with the non-spacing marks that follow it.

namespace Morphology {

inline bool IsNonSpacingMark(char16_t letter)
{
    return Ulmar::LettersSets::NonSpacingMarks().Has(letter);
}

/// False also for a position outside the word.
inline bool IsCellStart(std::u16string_view word, int position)
{
    return position >= 0 && position < std::ssize(word) && !IsNonSpacingMark(word[position]);
}

/// The position after the last mark of the cell that starts at `start`.
inline int FindCellEnd(std::u16string_view word, int start)
{
    int end = start + 1;
    while (end < std::ssize(word) && IsNonSpacingMark(word[end])) {
        end++;
    }
    return end;
}

} // namespace Morphology
