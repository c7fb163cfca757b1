#pragma once

#include "vexo/Errors.h"
#include "vexo/containers/HashBase.h"

namespace Vexo {

/// An entry of a `CMap`: `for (const auto& [key, value] : map)`.
template<class TKey, class TValue>
struct CMapEntry {
    const TKey key;
    TValue value;

    template<class TKeyArgument, class... TArguments>
    CMapEntry(std::in_place_t, TKeyArgument&& newKey, TArguments&&... arguments)
        : key(std::forward<TKeyArgument>(newKey)), value(std::forward<TArguments>(arguments)...)
    {}
};

/// A hash map that may hold several entries with equal keys; vexo/containers/HashBase.h has the rest of its
/// operations.
///
/// The same operations always give the same order of entries. Those with equal keys come in the order of
/// their addition as long as nothing was deleted. An empty map allocates nothing, and a value keeps its
/// address until it is deleted. Several threads may read the map while none changes it.
template<class TKey, class TValue, class THash = CDefaultHash>
class CMap : public Detail::CHashBase<TKey, CMapEntry<TKey, TValue>, THash> {
    using CBase = Detail::CHashBase<TKey, CMapEntry<TKey, TValue>, THash>;

public:
    using typename CBase::TKeyView;
    using iterator = Detail::CEntryIterator<CMapEntry<TKey, TValue>>;

    using CBase::begin;
    using CBase::CBase;
    using CBase::end;

    iterator begin() { return iterator(this->Index()); }
    iterator end() { return {}; }

    /// The position of the next entry with this key after `position`, or `NotFound`.
    int NextPosition(TKeyView key, int position) const
    {
        return this->FindFrom(key, this->NextInChain(position));
    }

    const TKey& GetKey(int position) const { return this->EntryAt(position).key; }
    TValue& GetValue(int position) { return this->EntryAt(position).value; }
    const TValue& GetValue(int position) const { return this->EntryAt(position).value; }

    /// The first value of this key, or null.
    TValue* Lookup(TKeyView key) { return const_cast<TValue*>(std::as_const(*this).Lookup(key)); }

    const TValue* Lookup(TKeyView key) const
    {
        const int position = this->FindPosition(key);
        return position == NotFound ? nullptr : &GetValue(position);
    }

    /// The first value of this key. An absent key is an internal error.
    TValue& Get(TKeyView key) { return const_cast<TValue&>(std::as_const(*this).Get(key)); }

    const TValue& Get(TKeyView key) const
    {
        const int position = this->FindPosition(key);
        Assert(position != NotFound);
        return GetValue(position);
    }

    /// These add an entry whether or not the key is there.
    TValue& Add(TKeyView key, TValue value) { return AddEntry(this->HashOf(key), key, std::move(value)); }
    TValue& AddDefault(TKeyView key) { return AddEntry(this->HashOf(key), key); }

    /// These delete the entries of the key, and add one.
    TValue& SetAt(TKeyView key, TValue value) { return Replace(TKey(key), std::move(value)); }
    TValue& CreateValue(TKeyView key) { return Replace(TKey(key)); }

    /// The first value of this key; a default one is added if there is none.
    TValue& GetOrCreateValue(TKeyView key)
    {
        const uint32_t hash = this->HashOf(key);
        const int position = this->FindFrom(key, this->FirstPosition(hash));
        return position == NotFound ? AddEntry(hash, key) : GetValue(position);
    }

private:
    template<class... TArguments>
    TValue& AddEntry(uint32_t hash, TArguments&&... arguments)
    {
        return this->Insert(hash, std::in_place, std::forward<TArguments>(arguments)...).value;
    }

    // The key is a copy, since the caller's may belong to an entry that goes.
    template<class... TArguments>
    TValue& Replace(TKey key, TArguments&&... arguments)
    {
        this->DeleteKey(key);
        const uint32_t hash = this->HashOf(key);
        return AddEntry(hash, std::move(key), std::forward<TArguments>(arguments)...);
    }
};

} // namespace Vexo
