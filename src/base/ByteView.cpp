/*
 * Raises a damaged file's error together with its path, or asserts without a source.
 */
#include "base/ByteView.h"

namespace Morphology {

void CByteSource::Fail() const
{
    Vexo::GenerateCheck(error, path);
}

void CByteView::FailFor(const CByteSource* source)
{
    Vexo::Assert(source != nullptr);
    source->Fail();
}

} // namespace Morphology
