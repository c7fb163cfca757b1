#pragma once

#include "vexo/CriticalSection.h"
#include "vexo/UnicodeString.h"

#include <optional>
#include <string_view>

// Settings: texts under a section and a key, in a store that belongs to the process and is empty at its
// start. Any thread may read and write them.

namespace Vexo {

/// One entry of the store. All objects of one section and key see the same text.
class CSetupBase {
public:
    CSetupBase(std::u16string_view section, std::u16string_view key) : section(section), key(key) {}
    CSetupBase(const CSetupBase&) = delete;
    CSetupBase& operator=(const CSetupBase&) = delete;
    virtual ~CSetupBase() = default;

    virtual CUnicodeString GetDefaultString() const { return {}; }
    /// The stored text, or the default when there is none.
    CUnicodeString GetString() const;
    void SetString(std::u16string_view text);

private:
    CUnicodeString section;
    CUnicodeString key;
};

/// A setting that is a `bool` or an `int`. A text that is no such value reads as the default.
template<class T>
class CSetup : public CSetupBase {
public:
    CSetup(std::u16string_view section, std::u16string_view key, T defaultValue)
        : CSetupBase(section, key), defaultValue(defaultValue)
    {}

    CUnicodeString GetDefaultString() const override { return ToString(defaultValue); }
    virtual T Get() const { return FromString(GetString()); }
    virtual void Set(T value) { SetString(ToString(value)); }

    T FromString(const CUnicodeString& text) const
    {
        T value{};
        return text.Value(value) ? value : defaultValue;
    }
    static CUnicodeString ToString(T value) { return UnicodeStr(value); }

private:
    T defaultValue;
};

/// The lock that all cached settings share.
CCriticalSection& GetCacheSetupSection();

/// A setting that reads the store once; from then on only its own `Set` changes it.
template<class T>
class CCacheSetup : public CSetup<T> {
public:
    using CSetup<T>::CSetup;

    T Get() const override
    {
        const CCriticalSectionLock lock(GetCacheSetupSection());
        if (!cached.has_value()) {
            cached = CSetup<T>::Get();
        }
        return *cached;
    }

    void Set(T value) override
    {
        const CCriticalSectionLock lock(GetCacheSetupSection());
        cached = value;
        CSetup<T>::Set(value);
    }

private:
    mutable std::optional<T> cached;
};

} // namespace Vexo
