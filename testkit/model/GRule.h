#pragma once

#include "model/rules/GProgramFormat.h"

#include <string>
#include <utility>
#include <vector>

// The source form of G-rules: plain values that `CGRuleWriter` assembles. testkit/model/GRules.h has the
// common rules ready made; model/rules/*Operators.h tell what operands each operator takes. For example,
// "stop" to "stopp" and back:
//
//     using enum Morphology::TGOpcode;
//     const CGRule doubling({Let(0, AssignPositionBackwards, 1), Let(1, GetSymbol, Reg(0)), Do(Affix,
//     Reg(1))},
//                           {Do(CutBackwards, 1)});

namespace TestKit {

/// An operand or an argument: a number from 0 to 255, a string, a `List`, a `Reg`, or by default nothing.
struct CGOperand {
    enum class TKind { Code, Number, String, List };

    TKind kind = TKind::Code;
    /// The number, or the operand as it is to be stored.
    int value = Morphology::GAbsentOperand;
    std::u16string text;
    std::vector<CGOperand> items;

    CGOperand() = default;
    CGOperand(int number) : kind(TKind::Number), value(number) {}
    CGOperand(std::u16string_view text) : kind(TKind::String), text(text) {}
    CGOperand(const std::u16string& text) : CGOperand(std::u16string_view(text)) {}
    CGOperand(const char16_t* text) : CGOperand(std::u16string_view(text)) {}
};

/// An operand that is stored as given, valid or not.
inline CGOperand RawOperand(int code)
{
    CGOperand operand;
    operand.value = code;
    return operand;
}

inline CGOperand Reg(int index)
{
    return RawOperand(Morphology::GFirstRegisterOperand + index);
}

/// A list of strings and registers.
inline CGOperand List(std::vector<CGOperand> items)
{
    CGOperand operand;
    operand.kind = CGOperand::TKind::List;
    operand.items = std::move(items);
    return operand;
}

struct CGInstruction {
    Morphology::TGOpcode opcode;
    CGOperand target;
    CGOperand operands[Morphology::GOperandCount];
};

/// A step that edits the word, or an If, Else or EndIf.
inline CGInstruction Do(Morphology::TGOpcode opcode, const CGOperand& first = {},
                        const CGOperand& second = {}, const CGOperand& third = {})
{
    return {opcode, {}, {first, second, third}};
}

/// A step that computes a value into register `target`.
inline CGInstruction Let(int target, Morphology::TGOpcode opcode, const CGOperand& first = {},
                         const CGOperand& second = {})
{
    return {opcode, Reg(target), {first, second, {}}};
}

using TGInstructions = std::vector<CGInstruction>;

struct CGProgramPair {
    /// From the lemma to the stem.
    TGInstructions forward;
    /// From the stem to the candidate lemmas.
    TGInstructions reverse;
    /// What registers 0, 1, ... start with. A number also gives its register some text, and a string some
    /// number, since the two share their ids.
    std::vector<CGOperand> arguments;
};

/// One pair of programs, or a chain of them. By default the stem is the lemma itself.
struct CGRule {
    std::vector<CGProgramPair> programs{1};
    /// Stores even a single pair as a chain.
    bool isChain = false;

    CGRule() = default;
    CGRule(TGInstructions forward, TGInstructions reverse, std::vector<CGOperand> arguments = {})
        : programs{{std::move(forward), std::move(reverse), std::move(arguments)}}
    {}

    /// The chain that applies `next` to the stem of this rule.
    CGRule Then(const CGRule& next) const
    {
        CGRule chain = *this;
        chain.programs.insert(chain.programs.end(), next.programs.begin(), next.programs.end());
        return chain;
    }
};

} // namespace TestKit
