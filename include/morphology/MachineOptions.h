#pragma once

#include "vexo/Flags.h"

#include <cstdint>

namespace Morphology {

/// For `ILanguageProcessor::CreateMachine`.
enum class TMachineOption : uint32_t {
    /// Raises `ERR_LC_CANT_CREATE_MACHINE` unless the language consists of a user dictionary alone.
    RequireUserLanguage = 0x1,
    /// The symbol for an unrecognised letter, among the alternatives of a step, matches every letter.
    UnknownLetters = 0x2,
    /// A word ends only where a paradigm of its stem allows it. Has no effect without a language model.
    CheckParadigms = 0x4,
};

using TMachineOptions = Vexo::CFlags<TMachineOption>;

} // namespace Morphology
