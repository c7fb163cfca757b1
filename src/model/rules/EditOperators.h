#pragma once

#include "model/rules/GOperatorImplementation.h"

// The operators that edit the word letter by letter, or replace it as a whole.
// Each comment opens with the operands; an operator without `ReverseApply` does the same in both directions.
// A reverse program is written out in its own right, so "in reverse" does not mean that an edit is undone.

namespace Morphology {

/// (list, list, position): replaces a string of the first list by its counterpart in the second. In reverse,
/// every replacement at the first position from there on that has one, and then the word itself.
struct CSubstituteGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
    static void CheckParameters(const CGRuleTables& tables, uint16_t first, uint16_t second);
};

/// (string, position)
struct CInsertGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (list, position), in reverse only: the word with each string inserted, and then the word itself.
struct CInsertOneOfGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (position, count)
struct CDeleteGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (string): cuts it off the start of the word, which must begin with it.
struct CCutStringForwardsGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
};

/// (string): cuts it off the end of the word, which must end with it.
struct CCutStringBackwardsGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
};

/// (count): cuts that many letters off the start.
struct CCutForwardsGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
};

/// (count): cuts that many letters off the end.
struct CCutBackwardsGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
};

/// (string): appends it.
struct CAffixGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
};

/// (count), in reverse only: appends each ending of that length which the paradigm's templates admit.
struct CAppendGOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (stem, lemma): the word becomes the stem or, in reverse, the lemma.
struct CFixedStringOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (prefix, suffix, ending): puts the prefix before the word and the suffix in the place of its ending; in
/// reverse it undoes that. Letters are dropped by count, without being compared.
struct CPrefixSuffixOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

/// (stem pattern, lemma pattern): carries the letters under 'a' to 'g' from the lemma to the stem, or back.
struct CTemplateStemOperator {
    static TGResult Apply(const CGOperands& operands, Vexo::CTextBuffer& word);
    static TGResult ReverseApply(const CGOperands& operands, std::u16string_view word, CWordList& variants);
};

} // namespace Morphology
