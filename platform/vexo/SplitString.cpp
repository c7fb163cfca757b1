/*
 * Cuts a text at its separators in one pass from the left.
 */
#include "vexo/SplitString.h"

#include "vexo/Errors.h"

namespace Vexo {

CArray<CUnicodeString> SplitString(std::u16string_view text, std::u16string_view separator)
{
    // An empty separator would be found at `start` itself, and the loop would never advance.
    Assert(!separator.empty());
    CArray<CUnicodeString> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            pieces.Append(text.substr(start, end - start));
        }
        start = end + separator.size();
    }
    return pieces;
}

} // namespace Vexo
