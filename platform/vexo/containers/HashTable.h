#pragma once

#include "vexo/containers/HashBase.h"

namespace Vexo {

/// A hash set; vexo/containers/HashBase.h has the rest of its operations.
///
/// The same operations always give the same order of elements. An empty set allocates nothing, and an
/// element keeps its address until it is deleted. Several threads may read the set while none changes it.
template<class T, class THash = CDefaultHash>
class CHashTable : public Detail::CHashBase<T, T, THash> {
    using CBase = Detail::CHashBase<T, T, THash>;

public:
    using typename CBase::TKeyView;
    using iterator = typename CBase::const_iterator;

    using CBase::CBase;

    const T& GetValue(int position) const { return this->EntryAt(position); }

    /// The stored element that equals `element`, or null.
    const T* Lookup(TKeyView element) const
    {
        const int position = this->FindPosition(element);
        return position == NotFound ? nullptr : &GetValue(position);
    }

    /// Stores `element` in the place of an equal one, or adds it.
    const T& Set(T element)
    {
        const uint32_t hash = this->HashOf(element);
        const int position = this->FindFrom(element, this->FirstPosition(hash));
        if (position == NotFound) {
            return this->Insert(hash, std::move(element));
        }
        return this->EntryAt(position) = std::move(element);
    }

    /// As `Set`, and tells whether the element is new.
    bool Add(T element)
    {
        const int oldSize = this->Size();
        Set(std::move(element));
        return this->Size() != oldSize;
    }

    /// The stored element that equals `element`; it is added if there is none.
    const T& GetOrAdd(TKeyView element)
    {
        const uint32_t hash = this->HashOf(element);
        const int position = this->FindFrom(element, this->FirstPosition(hash));
        return position == NotFound ? this->Insert(hash, element) : GetValue(position);
    }
};

} // namespace Vexo
