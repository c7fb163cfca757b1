#pragma once

#include "model/rules/GOperatorImplementation.h"

// The operators for scripts that write vowels as combining marks; they work on character cells.
// Each comment opens with the operands; an operator without `ReverseApply` does the same in both directions.

namespace Morphology {

/// (position, count = 1): the position that many cells later.
struct CStepCharCellsForwardGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (position, count = 1): the start of the cell that many cells earlier.
struct CStepCharCellsBackwardGOperator {
    static TGResult Apply(const CGOperands& operands, std::u16string_view word, CGValueList& values);
};

/// (position): deletes the letter there and its marks.
struct CDeleteCharCellGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
};

/// (position, marks): gives the cell these marks. In reverse it gives it each of them in turn or, when they
/// are absent, each Arabic vowel and then no mark.
struct CChangeDiacriticsGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (position, old marks, new mark): puts the new mark in the place of one of the old ones, or else after the
/// marks of the cell. In reverse, each old mark takes the place of the new one.
struct CChangePartialDiacriticsGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (template, skipped count = 0): rewrites the word from a source template into this one, or back. The
/// source stands before a dash in the template; without a dash, the templates of the paradigm are the
/// sources. In reverse, letters that only the source has are taken from the endings of those templates, less
/// the skipped count of last letters.
struct CDiacriticTemplateGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (source, destination): rewrites the word from one template into the other, or back.
struct CDiacriticTemplateSrcDstGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

} // namespace Morphology
