#pragma once

#include "vexo/Errors.h"
#include "vexo/containers/Array.h"
#include "vexo/io/archive/Archive.h"

namespace Morphology {

/// Writes the elements as they lie in memory, without a count.
template<class T>
void WriteValues(Vexo::CArchive& archive, const Vexo::CArray<T>& values)
{
    static_assert(std::has_unique_object_representations_v<T>);
    const size_t size = values.Span().size_bytes();
    Vexo::Assert(size <= INT32_MAX);
    archive.Write(values.GetPtr(), static_cast<int>(size));
}

} // namespace Morphology
