#pragma once

#include "model/rules/GRuleTables.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/FastArray.h"

namespace Morphology {

/// The number of a register that was never set. As a position it means "nowhere".
inline constexpr int GUnsetNumber = -1;

/// What an operator computes and a register holds: a text, or a position, count or condition.
struct CGOperatorWord {
    Vexo::CTextBuffer text;
    int number = GUnsetNumber;
};

/// The registers of one run of a program, used by one thread. They are named by operands, which are checked.
///
/// Nothing is loaded: a register reads as its argument, straight from the model, until it is assigned.
/// Assignments are kept as a log, so a branch of a reverse run undoes its own without copying the rest.
class CGRegisters {
public:
    CGRegisters(const CGRuleTables& tables, const TGIdList& arguments) : tables(tables), arguments(arguments)
    {
        tables.Check(arguments.Size() <= GRegisterCount);
        for (const uint16_t id : arguments) {
            tables.Check(id != GInvalidId);
        }
    }

    /// Valid until the next assignment.
    std::u16string_view GetText(uint16_t operand) const
    {
        const int index = ToIndex(operand);
        if (const CGOperatorWord* value = FindAssigned(index)) {
            return value->text;
        }
        const bool isString = index < arguments.Size() && arguments[index] < tables.GetStringCount();
        return isString ? tables.GetString(arguments[index]) : u"";
    }

    int GetNumber(uint16_t operand) const
    {
        const int index = ToIndex(operand);
        if (const CGOperatorWord* value = FindAssigned(index)) {
            return value->number;
        }
        const bool isConstant = index < arguments.Size() && arguments[index] < tables.GetConstantCount();
        return isConstant ? tables.GetConstant(arguments[index]) : GUnsetNumber;
    }

    void Assign(uint16_t operand, const CGOperatorWord& value) { log.Add({ToIndex(operand), value}); }

    int GetAssignmentCount() const { return log.Size(); }
    /// Undoes every assignment but the first `count`.
    void UndoTo(int count) { log.SetSize(count); }

private:
    struct CAssignment {
        int index = 0;
        CGOperatorWord value;
    };

    const CGRuleTables& tables;
    TGIdList arguments;
    Vexo::CFastArray<CAssignment, GRegisterCount> log;

    int ToIndex(uint16_t operand) const
    {
        const int index = operand - GFirstRegisterOperand;
        tables.Check(index >= 0 && index < GRegisterCount);
        return index;
    }

    const CGOperatorWord* FindAssigned(int index) const
    {
        for (int i = log.Size() - 1; i >= 0; i--) {
            if (log[i].index == index) {
                return &log[i].value;
            }
        }
        return nullptr;
    }
};

} // namespace Morphology
