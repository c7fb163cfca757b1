#pragma once

#include <cstdint>

// The stored form of G-rule programs, shared by the interpreter and by whoever writes a model.
// docs/formats/g-rules.md describes it.

namespace Morphology {

/// The instruction of one step.
enum class TGOpcode : uint16_t {
    SeekForwards,
    SeekBackwards,
    Substitute,
    Insert,
    CutStringForwards,
    CutStringBackwards,
    CutForwards,
    CutBackwards,
    Affix,
    Append,
    AssignPositionBackwards,
    MovePositionForwards,
    MovePositionBackwards,
    GetSymbol,
    InsertOneOf,
    Delete,
    Subtract,
    GetString,
    StepCharCellForward,
    StepCharCellBackward,
    ChangeDiacritics,
    ChangePartialDiacritics,
    DeleteCharCell,
    DiacriticTemplate,
    DiacriticTemplateSrcDst,
    IfIsOneOf,
    Else,
    EndIf,
    FixedString,
    PrefixSuffix,
    TemplateStem,

    /// Stands in a forward program where the rule has no implementation.
    Missing = 0xFFFF
};

inline constexpr int GOpcodeCount = static_cast<int>(TGOpcode::TemplateStem) + 1;
inline constexpr int GOperandCount = 3;
inline constexpr int GRegisterCount = 10;

/// An operand from this value on names a register; a lower one is the id of a string, list or constant.
inline constexpr uint16_t GFirstRegisterOperand = 0x8000;
/// An optional operand that is not given.
inline constexpr uint16_t GAbsentOperand = 0xFFFF;
/// Set in a program reference whose other bits are the byte offset of a chain of programs.
inline constexpr uint16_t GProgramChainBit = 0x8000;
/// Reserved as a program reference, an argument-list id and an argument id.
inline constexpr uint16_t GInvalidId = 0xFFFF;

/// One step of a program, as stored.
struct CGStep {
    TGOpcode opcode;
    /// The register that receives the value of a value operator.
    uint16_t target;
    uint16_t operands[GOperandCount];
};
static_assert(sizeof(CGStep) == 10);

} // namespace Morphology
