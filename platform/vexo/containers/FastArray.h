#pragma once

#include "vexo/containers/ArrayBase.h"

namespace Vexo {

/// An array that keeps up to `N` elements inside itself and turns to the heap only for more;
/// vexo/containers/ArrayBase.h lists its operations. Unlike `CArray`, its `SetSize` does not clear new
/// numbers, and moving it may move the elements. Several threads may read it while none changes it.
template<class T, int N>
class CFastArray : public Detail::CArrayBase<T, N> {
    static_assert(N > 0);

public:
    using Detail::CArrayBase<T, N>::CArrayBase;

    // Written out, so that value initialisation does not clear the inline places.
    CFastArray() noexcept {}
};

} // namespace Vexo
