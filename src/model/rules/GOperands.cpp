/*
 * Splits Korean operand texts into jamo and gathers the texts of list operands. A list first
 * collects views of the texts; for Korean it then decomposes them one by one into a single buffer
 * of its own and redirects the views there.
 */
#include "model/rules/GOperands.h"

#include "base/Identifiers.h"

namespace Morphology {

void CGString::Decompose(Ulmar::TCompatibilityJamoMode mode)
{
    jamo = Ulmar::Unicode::DecomposeHangul(text, mode);
    Vexo::Check(!jamo.IsEmpty(), ERR_LC_BAD_LETTER_IN_KOREAN, text);
    // Comes after the check, whose message needs the text as it was read. From here on the view
    // points into this object's own buffer.
    text = jamo;
}

CGStringList::CGStringList(uint16_t operand, const CGRegisters& registers, const CGRuleTables& tables,
                           CWorkBudget& budget)
{
    if (operand >= GFirstRegisterOperand) {
        texts.Add(registers.GetText(operand));
    } else {
        for (const uint16_t id : tables.GetIdList(operand)) {
            texts.Add(CGOperands::ReadText(id, registers, tables));
        }
    }
    budget.Spend(texts.Size());
    if (tables.IsKorean()) {
        Decompose(tables, budget);
    }
}

void CGStringList::Decompose(const CGRuleTables& tables, CWorkBudget& budget)
{
    Vexo::CFastArray<size_t, InlineCount> lengths;
    for (const std::u16string_view text : texts) {
        const CGString decomposed(text, tables, Ulmar::TCompatibilityJamoMode::Keep);
        budget.Spend(decomposed.Length());
        // Copied, because `decomposed` and its letters end with this pass of the loop.
        jamo.AddAll(decomposed.View());
        lengths.Add(decomposed.View().size());
    }
    // Only now that the letters have stopped moving can the texts point to them.
    const char16_t* start = jamo.GetPtr();
    // Lengths 2 and 3 give views at offsets 0 and 2.
    for (int i = 0; i < texts.Size(); i++) {
        texts[i] = {start, lengths[i]};
        start += lengths[i];
    }
}

} // namespace Morphology
