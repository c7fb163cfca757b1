#pragma once

// The hashes of keys. None is seeded: the order of a table is the same in every run.

#include "vexo/UnicodeString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Vexo {

/// FNV-1a.
inline uint32_t HashMemoryBlock(const void* block, size_t size)
{
    constexpr uint32_t OffsetBasis = 2166136261;
    constexpr uint32_t Prime = 16777619;
    uint32_t hash = OffsetBasis;
    for (size_t i = 0; i < size; i++) {
        hash = (hash ^ static_cast<const uint8_t*>(block)[i]) * Prime;
    }
    return hash;
}

/// Hashes a small integer or enumeration as itself, a text of any class by `HashText`, a class with a
/// `HashKey()` by that, and anything else that has no padding by its bytes.
struct CDefaultHash {
    template<class T>
    uint32_t operator()(const T& key) const
    {
        if constexpr ((std::is_integral_v<T> || std::is_enum_v<T>) && sizeof(T) <= sizeof(uint32_t)) {
            return static_cast<uint32_t>(key);
        } else if constexpr (std::is_convertible_v<const T&, std::u16string_view>) {
            return HashText(key);
        } else if constexpr (requires { key.HashKey(); }) {
            return static_cast<uint32_t>(key.HashKey());
        } else {
            static_assert(std::has_unique_object_representations_v<T>, "The key needs a HashKey()");
            return HashMemoryBlock(&key, sizeof(key));
        }
    }
};

} // namespace Vexo
