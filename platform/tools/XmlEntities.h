#pragma once

#include "vexo/UnicodeString.h"

#include <string_view>

namespace VexaTools {

/// Writes the five characters that XML reserves as their entities. A text without any is handed back as it
/// is.
Vexo::CUnicodeString EscapeXml(Vexo::CUnicodeString text);
/// Appends the escaped text.
void AppendEscapedXml(Vexo::CUnicodeString& out, std::u16string_view text);
/// Reads the five predefined entities, in place; every other "&" stays.
Vexo::CUnicodeString DecodeXml(Vexo::CUnicodeString text);

} // namespace VexaTools
