#pragma once

#include "model/rules/GOperatorImplementation.h"

// The operators that search the word, compute positions and test conditions.
// Each comment opens with the operands; an operator without `ReverseApply` does the same in both directions.

namespace Morphology {

/// (list, start = 0): where a string of the list first occurs. In reverse, every occurrence.
struct CSeekForwardsGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (list, end = length): the start of the occurrence that ends last. In reverse, every occurrence that does
/// not overlap a later one, from the right.
struct CSeekBackwardsGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (count): the position that many letters before the end.
struct CAssignPositionBackwardsGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (position, count): the position that many letters later.
struct CMovePositionForwardsGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (position, count): the position that many letters earlier.
struct CMovePositionBackwardsGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (number, number): their difference.
struct CSubtractGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (position): the letter there.
struct CGetSymbolGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (position, count): the letters there.
struct CGetStringGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (string, list): whether the list holds the string.
struct CIsOneOfGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

} // namespace Morphology
