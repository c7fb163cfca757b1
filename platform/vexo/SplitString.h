#pragma once

#include "vexo/UnicodeString.h"
#include "vexo/containers/Array.h"

namespace Vexo {

/// The pieces of `text` between the occurrences of `separator`, without the empty ones. An empty separator
/// is an internal error.
CArray<CUnicodeString> SplitString(std::u16string_view text, std::u16string_view separator);

} // namespace Vexo
