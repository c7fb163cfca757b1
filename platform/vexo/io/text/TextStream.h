#pragma once

#include "vexo/UnicodeString.h"

#include <string_view>

namespace Vexo {

/// Collects readable text, such as the description that an object gives of itself. One thread writes to it
/// at a time.
class CTextStream {
public:
    CTextStream& operator<<(std::u16string_view part)
    {
        text += part;
        return *this;
    }
    CTextStream& operator<<(int number) { return *this << UnicodeStr(number); }

    const CUnicodeString& Text() const { return text; }

private:
    CUnicodeString text;
};

} // namespace Vexo
