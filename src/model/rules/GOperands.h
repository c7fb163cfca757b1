#pragma once

#include "model/rules/GRegisters.h"
#include "ulmar/Unicode.h"

namespace Morphology {

class CGParadigm;

enum class TGOperand { First, Second, Third };

/// The text of a string operand: read in place, but for Korean, where it is split into jamo.
class CGString {
public:
    CGString(std::u16string_view text, const CGRuleTables& tables, Ulmar::TCompatibilityJamoMode mode)
        : text(text)
    {
        if (tables.IsKorean() && !text.empty()) [[unlikely]] {
            Decompose(mode);
        }
    }
    CGString(const CGString&) = delete;
    CGString& operator=(const CGString&) = delete;

    int Length() const { return Vexo::Length(text); }
    std::u16string_view View() const { return text; }
    operator std::u16string_view() const { return text; }

private:
    std::u16string_view text;
    Vexo::CUnicodeString jamo;

    void Decompose(Ulmar::TCompatibilityJamoMode mode);
};

/// The texts of a string-list operand, each decoded as a `CGString` is.
class CGStringList {
public:
    CGStringList(uint16_t operand, const CGRegisters& registers, const CGRuleTables& tables,
                 CWorkBudget& budget);
    CGStringList(const CGStringList&) = delete;
    CGStringList& operator=(const CGStringList&) = delete;

    int Size() const { return texts.Size(); }
    std::u16string_view operator[](int index) const { return texts[index]; }
    const std::u16string_view* begin() const { return texts.begin(); }
    const std::u16string_view* end() const { return texts.end(); }

private:
    /// Room for the consonants of an alphabet, the longest list that rules commonly have.
    static constexpr int InlineCount = 40;

    Vexo::CFastArray<std::u16string_view, InlineCount> texts;
    Vexo::CFastArray<char16_t, 3 * InlineCount> jamo;

    void Decompose(const CGRuleTables& tables, CWorkBudget& budget);
};

/// All that an operator sees besides the word: the operands of its step, decoded on request, and the
/// paradigm of the rule. A view for the duration of one step.
class CGOperands {
public:
    CGOperands(const CGStep& step, const CGRegisters& registers, const CGRuleTables& tables,
               const CGParadigm& paradigm, CWorkBudget& budget)
        : step(step), registers(registers), tables(tables), paradigm(paradigm), budget(budget)
    {}

    const CGParadigm& GetParadigm() const { return paradigm; }
    /// An operator spends it on each variant that it adds.
    CWorkBudget& GetBudget() const { return budget; }

    bool IsAbsent(TGOperand operand) const { return GetCode(operand) == GAbsentOperand; }

    /// `mode` tells Korean text that goes to the start of the word from text that goes to its end.
    CGString GetStringOperand(TGOperand operand,
                              Ulmar::TCompatibilityJamoMode mode = Ulmar::TCompatibilityJamoMode::Keep) const
    {
        return {ReadText(GetCode(operand), registers, tables), tables, mode};
    }

    CGStringList GetStringListOperand(TGOperand operand) const
    {
        return {GetCode(operand), registers, tables, budget};
    }

    int GetIntegerOperand(TGOperand operand) const
    {
        const uint16_t id = GetCode(operand);
        return id < GFirstRegisterOperand ? tables.GetConstant(id) : registers.GetNumber(id);
    }

    int GetIntegerOperand(TGOperand operand, int whenAbsent) const
    {
        return IsAbsent(operand) ? whenAbsent : GetIntegerOperand(operand);
    }

    /// The text that a string id or a register stands for, as it is stored.
    static std::u16string_view ReadText(uint16_t id, const CGRegisters& registers, const CGRuleTables& tables)
    {
        return id < GFirstRegisterOperand ? tables.GetString(id) : registers.GetText(id);
    }

private:
    const CGStep& step;
    const CGRegisters& registers;
    const CGRuleTables& tables;
    const CGParadigm& paradigm;
    CWorkBudget& budget;

    uint16_t GetCode(TGOperand operand) const { return step.operands[static_cast<int>(operand)]; }
};

} // namespace Morphology
