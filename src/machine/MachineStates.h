// The kinds of dictionary states: one for whole word forms, and two for a stem followed by an ending.
#pragma once

#include "machine/MachineStateContext.h"

namespace Morphology {

/// The state before the first letter of a word. It belongs to the thread that uses the context.
Vexo::CPtr<IMachineState> CreateWordStart(CMachineStateContext& context);

} // namespace Morphology
