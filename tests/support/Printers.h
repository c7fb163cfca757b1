#pragma once

// Makes failed expectations show texts and flags readably.

#include "vexo/Flags.h"
#include "vexo/UnicodeString.h"

#include <ostream>

namespace Vexo {

inline void PrintTo(const CUnicodeString& text, std::ostream* out)
{
    *out << '"' << ToUtf8(text) << '"';
}

template<class TFlag>
void PrintTo(CFlags<TFlag> flags, std::ostream* out)
{
    *out << "0x" << ToUtf8(UnicodeStr(flags.Bits(), 16));
}

} // namespace Vexo
