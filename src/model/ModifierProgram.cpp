#include "model/ModifierProgram.h"

namespace Morphology {

bool CModifierProgramIterator::GetNext(CModifierProgram& program)
{
    if (rest.IsEmpty()) {
        return false;
    }
    const auto record = rest.Read<CModifierProgramRecord>(0);
    const auto steps = rest.Table<CModifierStep>(sizeof(record), record.stepCount);
    for (const CModifierStep step : steps) {
        CheckModel(step.opcode <= TModifierOpcode::Insert);
    }
    program = {record.anchorLetter, record.type, steps};
    rest = rest.From(SizeOf<CModifierProgramRecord> + steps.View().Size());
    return true;
}

} // namespace Morphology
