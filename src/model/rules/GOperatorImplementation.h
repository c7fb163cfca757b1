#pragma once

#include "model/rules/GOperands.h"
#include "model/rules/WordList.h"

#include <array>

namespace Morphology {

enum class TGResult {
    Applied,
    /// The rule gives no stem for this word or, in reverse, no candidate.
    NotApplicable,
    /// The program is wrong for this word; the interpreter raises an error.
    WrongOperands
};

enum class TGOperatorKind {
    /// Computes a value for a register and leaves the word alone.
    Value,
    Edit,
    /// Computes a condition as a value operator would.
    If,
    Else,
    EndIf
};

using CGValueList = Vexo::CFastArray<CGOperatorWord, 8>;

/// One instruction of the rule language: a row of the constant operator table. The operators themselves are
/// classes of static functions without state, so any number of threads may run them.
struct CGOperatorImplementation {
    /// Adds values: one forwards, and in reverse one for each branch of the run.
    using TEvaluate = TGResult (*)(const CGOperands&, std::u16string_view word, CGValueList& values);
    /// Leaves the word as it was when it answers `NotApplicable`.
    using TEdit = TGResult (*)(const CGOperands&, Vexo::CTextBuffer& word);
    /// Adds the words that `word` may have come from, which may be none.
    using TReverseEdit = TGResult (*)(const CGOperands&, std::u16string_view word, CWordList& variants);
    using TCheck = void (*)(const CGRuleTables&, uint16_t first, uint16_t second);

    /// For error messages. Empty for the whole-word operators, which never answer `WrongOperands`.
    std::u16string_view name;
    TGOperatorKind kind;
    TEvaluate evaluate = nullptr;
    TEvaluate reverseEvaluate = nullptr;
    TEdit edit = nullptr;
    /// Null for an edit that does the same in both directions.
    TReverseEdit reverseEdit = nullptr;
    TCheck check = nullptr;

    std::u16string_view GetName() const
    {
        Vexo::Assert(!name.empty());
        return name;
    }

    /// Raises the error of operands that can never suit this operator. For checking a model; a run finds
    /// the same faults by itself.
    void CheckParameters(const CGRuleTables& tables, uint16_t first, uint16_t second) const
    {
        if (check != nullptr) {
            check(tables, first, second);
        }
    }
};

/// The operators, by opcode.
extern const std::array<CGOperatorImplementation, GOpcodeCount> GOperators;

/// Whether `count` letters from `position` on lie inside the word.
inline bool HasRange(std::u16string_view word, int position, int count)
{
    return position >= 0 && count >= 0 && count <= Vexo::Length(word) - position;
}

/// Whether `position` is that of a letter or the end of the word.
inline bool HasPosition(std::u16string_view word, int position)
{
    return HasRange(word, position, 0);
}

/// Adds a position, a count or a condition, and answers `Applied`.
inline TGResult YieldNumber(int number, CGValueList& values)
{
    values.Append().number = number;
    return TGResult::Applied;
}

} // namespace Morphology
