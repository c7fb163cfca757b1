// Runs the modifier programs of a language model. Any thread may call it.
#pragma once

#include "model/ModifierProgram.h"
#include "vexo/TextBuffer.h"

#include <optional>

namespace Morphology {

/// The text as the program edits it, starting at the first anchor letter; nothing if a step fails.
std::optional<Vexo::CTextBuffer> RunModifierProgram(const CModifierProgram& program,
                                                    std::u16string_view text);

} // namespace Morphology
