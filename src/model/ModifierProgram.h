#pragma once

#include "grammar/MappedTables.h"

// Modifier programs edit a recognised word into other spellings that are worth looking up. The records are
// laid out as in the file; docs/formats/model.md describes them.

namespace Morphology {

enum class TModifierOpcode : uint16_t {
    Move = 0,
    Store = 1,
    Compare = 2,
    Delete = 3,
    Insert = 4,
};

struct CModifierStep {
    static constexpr int32_t NoArgument = 0x7FFFFFFF;

    TModifierOpcode opcode = TModifierOpcode::Move;
    /// 0 for none.
    char16_t letter = 0;
    int32_t argument = NoArgument;
};
static_assert(sizeof(CModifierStep) == 8);

/// Opens the record of a program; its steps follow.
struct CModifierProgramRecord {
    int16_t stepCount = 0;
    char16_t anchorLetter = 0;
    uint16_t type = 0;
};
static_assert(sizeof(CModifierProgramRecord) == 6);

/// An immutable view of one program.
struct CModifierProgram {
    /// The type of the programs for words written in upper case.
    static constexpr int UpperCaseType = 2;

    char16_t anchorLetter = 0;
    int type = 0;
    CTableView<CModifierStep> steps;
};

/// Walks over the modifier programs of a model. A value on the stack of one thread.
class CModifierProgramIterator {
public:
    explicit CModifierProgramIterator(CByteView programs) : rest(programs) {}

    /// False after the last program; a record that doesn't fit into the table ends the list. A type beyond
    /// `CModifierProgram::UpperCaseType` raises the file's error; opcodes are not checked.
    bool GetNext(CModifierProgram& program);

private:
    CByteView rest;
};

} // namespace Morphology
