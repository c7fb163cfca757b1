// How a word is written in a dictionary text file: "%" and four hexadecimal digits stand for one code unit.
// Any thread may call these functions.
#pragma once

#include "vexo/UnicodeString.h"

namespace Morphology {

/// "%0020" for a space.
Vexo::CUnicodeString EscapeLetter(char16_t letter);
/// Escapes "%", spaces and control characters, and any white space that would begin the line.
Vexo::CUnicodeString EscapeDictionaryWord(std::u16string_view word);
/// A "%" that is not followed by the digits of a code other than 0 stays as it is.
Vexo::CUnicodeString UnescapeDictionaryWord(std::u16string_view text);

} // namespace Morphology
