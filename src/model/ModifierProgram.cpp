/*
 * Walks programs laid end to end, each a fixed record followed by its steps, until no whole one is
 * left.
 */
#include "model/ModifierProgram.h"

namespace Morphology {

bool CModifierProgramIterator::GetNext(CModifierProgram& program)
{
    if (!rest.Contains(0, SizeOf<CModifierProgramRecord>)) {
        return false;
    }
    const auto record = rest.Read<CModifierProgramRecord>(0);
    if (record.stepCount < 0 || !rest.Contains(sizeof(record), record.stepCount * SizeOf<CModifierStep>)) {
        return false;
    }
    // Too few bytes end the walk, but an unknown type raises an error.
    rest.Check(record.type <= CModifierProgram::UpperCaseType);
    const auto steps = rest.Table<CModifierStep>(sizeof(record), record.stepCount);
    program = {record.anchorLetter, record.type, steps};
    rest = rest.From(SizeOf<CModifierProgramRecord> + steps.View().Size());
    return true;
}

} // namespace Morphology
