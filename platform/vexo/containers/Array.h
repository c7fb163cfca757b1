#pragma once

#include "vexo/containers/ArrayBase.h"

namespace Vexo {

/// The growable array; vexo/containers/ArrayBase.h lists its operations. An empty one allocates nothing, and
/// a full one grows by half, at least by 8 places. Several threads may read it while none changes it.
template<class T>
class CArray : public Detail::CArrayBase<T, 0> {
public:
    using Detail::CArrayBase<T, 0>::CArrayBase;
};

} // namespace Vexo
