#pragma once

#include <cstdint>

namespace Morphology {

/// The part of a compound that inflects and gives the whole its grammar value.
enum class TCompoundHead : uint32_t {
    /// Neither: the rule that joins the parts gives the value.
    None = 0,
    Left = 1,
    Right = 2,
};

} // namespace Morphology
