/*
 * Implements rule operators that compute numbers and pieces of text from a word and their
 * operands. Each operator fetches its operands by place, with a default where the second one may
 * be left out, and passes them to a helper that either yields a value or reports `NotApplicable`.
 * The two seek operators share the search helpers: `Apply` takes the first hit, while
 * `ReverseApply` repeats the search from the last hit and gathers more. Nothing is kept between
 * calls.
 */
#include "model/rules/ValueOperators.h"

namespace Morphology {

using enum TGOperand;
using enum TGResult;
using Vexo::Length;
using Vexo::NotFound;

namespace {

// The result is a position only, so the order of the list does not matter here. An empty text is
// found at any position below the length, but nothing is found at the very end or in an empty
// word.
int FindStringForwards(std::u16string_view word, const CGStringList& list, int start)
{
    // `substr` would read a negative start as a huge offset and throw.
    if (start < 0) {
        return NotFound;
    }
    for (int position = start; position < Length(word); position++) {
        for (const std::u16string_view text : list) {
            if (word.substr(position).starts_with(text)) {
                return position;
            }
        }
    }
    return NotFound;
}

// Here the order of the list matters: of the texts that share the last end, the first listed one
// sets the start. In "abcd", the list "d", "cd" gives 3, and "cd", "d" gives 2.
int FindStringBackwards(std::u16string_view word, const CGStringList& list, int lastEnd)
{
    // `substr` cuts an end beyond the word down to the length, so with an end of 6, "cd" would be
    // found in "abcd" at 4 instead of 2.
    if (lastEnd > Length(word)) {
        return NotFound;
    }
    for (int end = lastEnd; end > 0; end--) {
        for (const std::u16string_view text : list) {
            if (word.substr(0, end).ends_with(text)) {
                return end - Length(text);
            }
        }
    }
    return NotFound;
}

TGResult YieldFound(int position, CGValueList& values)
{
    return position == NotFound ? NotApplicable : YieldNumber(position, values);
}

TGResult YieldText(std::u16string_view word, int position, int count, CGValueList& values)
{
    if (!HasRange(word, position, count)) {
        return NotApplicable;
    }
    values.Append().text = word.substr(position, count);
    return Applied;
}

/// Wraps around, since a program can drive a register to any number.
int Difference(int left, int right)
{
    // The difference of two ints fits in 64 bits, and the conversion back drops the high bits:
    // -2147483648 minus 1 becomes 2147483647.
    return static_cast<int>(int64_t{left} - right);
}

} // namespace

TGResult CSeekForwardsGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                       CGValueList& values)
{
    const CGStringList list = operands.GetStringListOperand(First);
    return YieldFound(FindStringForwards(word, list, operands.GetIntegerOperand(Second, 0)), values);
}

TGResult CSeekForwardsGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                              CGValueList& values)
{
    const CGStringList list = operands.GetStringListOperand(First);
    int position = FindStringForwards(word, list, operands.GetIntegerOperand(Second, 0));
    // The search moves on by one letter, not by the length of the hit, so occurrences may overlap:
    // "aa" in "aaa" yields 0 and 1.
    for (; position != NotFound; position = FindStringForwards(word, list, position + 1)) {
        YieldNumber(position, values);
    }
    // Success is read from the list itself, so `values` must be empty on entry.
    return values.IsEmpty() ? NotApplicable : Applied;
}

TGResult CSeekBackwardsGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                        CGValueList& values)
{
    const CGStringList list = operands.GetStringListOperand(First);
    const int end = operands.GetIntegerOperand(Second, Length(word));
    return YieldFound(FindStringBackwards(word, list, end), values);
}

TGResult CSeekBackwardsGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                               CGValueList& values)
{
    const CGStringList list = operands.GetStringListOperand(First);
    // The start of each hit becomes the latest end of the next one, which prevents overlaps: "aa"
    // in "aaaa" yields 2 and 0, in "aaa" only 1.
    int position = FindStringBackwards(word, list, operands.GetIntegerOperand(Second, Length(word)));
    while (position != NotFound) {
        YieldNumber(position, values);
        // The empty string is found at the same place again and again.
        const int next = FindStringBackwards(word, list, position);
        position = next < position ? next : NotFound;
    }
    return values.IsEmpty() ? NotApplicable : Applied;
}

TGResult CAssignPositionBackwardsGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                                  CGValueList& values)
{
    const int count = operands.GetIntegerOperand(First);
    return HasRange(word, 0, count) ? YieldNumber(Length(word) - count, values) : NotApplicable;
}

TGResult CMovePositionForwardsGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                               CGValueList& values)
{
    const int position = operands.GetIntegerOperand(First);
    const int count = operands.GetIntegerOperand(Second);
    // Subtracting from the length avoids the overflow that `position + count` could suffer. A
    // negative count passes and moves the other way: position 3 and count -2 give 1.
    if (!HasPosition(word, position) || count > Length(word) - position) {
        return NotApplicable;
    }
    return YieldNumber(position + count, values);
}

TGResult CMovePositionBackwardsGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                                CGValueList& values)
{
    const int position = operands.GetIntegerOperand(First);
    const int count = operands.GetIntegerOperand(Second);
    if (!HasPosition(word, position) || count > position) {
        return NotApplicable;
    }
    // The test above bounds the count only from above. A hugely negative one can push the result
    // past the largest int, hence `Difference`.
    return YieldNumber(Difference(position, count), values);
}

TGResult CSubtractGOperator::Apply(const CGOperands& operands, std::u16string_view, CGValueList& values)
{
    return YieldNumber(Difference(operands.GetIntegerOperand(First), operands.GetIntegerOperand(Second)),
                       values);
}

TGResult CGetSymbolGOperator::Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values)
{
    return YieldText(word, operands.GetIntegerOperand(First), 1, values);
}

TGResult CGetStringGOperator::Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values)
{
    return YieldText(word, operands.GetIntegerOperand(First), operands.GetIntegerOperand(Second), values);
}

TGResult CIsOneOfGOperator::Apply(const CGOperands& operands, std::u16string_view, CGValueList& values)
{
    const CGString text = operands.GetStringOperand(First);
    const CGStringList list = operands.GetStringListOperand(Second);
    const bool isListed = std::find(list.begin(), list.end(), text.View()) != list.end();
    // A string that is not listed is an answer, not a failure, so it yields 0 instead of
    // `NotApplicable`.
    return YieldNumber(isListed ? 1 : 0, values);
}

} // namespace Morphology
