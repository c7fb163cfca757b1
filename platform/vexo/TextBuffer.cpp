#include "vexo/TextBuffer.h"

namespace Vexo {

void CTextBuffer::GrowAndReplaceTail(int position, std::u16string_view text)
{
    // The old block stays until the new one is filled, since `text` may lie in it.
    const int64_t unitCount = position + static_cast<int64_t>(text.size()) + 1;
    CFastArray<char16_t, InlineSize> grown;
    grown.SetBufferSize(Detail::GrownCapacity(BufferSize(), unitCount, InlineSize));
    grown.AddAll(units.Span().first(position));
    grown.AddAll(text);
    grown.Add(0);
    grown.MoveTo(units);
}

} // namespace Vexo
