#pragma once

#include "base/ThreadStripe.h"
#include "language/LoadedStemDictionary.h"
#include "vexo/UnicodeString.h"

namespace Morphology {

class CMorphologicalLanguageModel;

enum class TDictionaryFileKind {
    NoFile = 0,
    /// A compressed list of words.
    Archive = 1,
    /// A compiled user dictionary.
    Compiled = 2,
    OldFormat = 3,
    UnsupportedOldFormat = 4,
    LanguageData = 5,
    Invalid = 6,
};

/// Keeps one version of a user dictionary alive, or is null. It counts its holders apart from those of other
/// threads, so it is cheap to take on every word.
class CUserDictionaryRef {
public:
    const ILoadedStemDictionary* Get() const { return lease ? lease->dictionary.Get() : nullptr; }
    const ILoadedStemDictionary* operator->() const { return lease->dictionary.Get(); }
    const ILoadedStemDictionary& operator*() const { return *lease->dictionary; }
    explicit operator bool() const { return static_cast<bool>(lease); }

private:
    friend class CUserDictionarySource;

    struct alignas(ThreadStripeAlignment) CLease final : Vexo::IObject {
        Vexo::CPtr<const ILoadedStemDictionary> dictionary;
    };

    Vexo::CPtr<const CLease> lease;
};

/// What language data needs of the manager of its user dictionary. Any thread may take the current
/// dictionary at any time, and waits neither for other readers nor for a reload.
class CUserDictionarySource {
public:
    CUserDictionarySource() = default;
    CUserDictionarySource(const CUserDictionarySource&) = delete;
    CUserDictionarySource& operator=(const CUserDictionarySource&) = delete;
    virtual ~CUserDictionarySource() = default;

    /// Empty when the language has no user dictionary.
    virtual const Vexo::CUnicodeString& GetPath() const = 0;
    /// Looks at the file as it is now; `NoFile` when the path is empty or names nothing.
    virtual TDictionaryFileKind GetFileKind() const = 0;
    /// Called once, before the first reload. The language is `None` when only the dictionary can tell it. The
    /// model is null or not empty, and outlives this object.
    virtual void SetLanguage(TLanguageId language, const CMorphologicalLanguageModel* model) = 0;
    /// Makes the content of the file current. A missing file is no error and changes nothing.
    virtual void Reload() = 0;

    /// Null until a dictionary has been loaded.
    CUserDictionaryRef GetLoadedDictionary() const
    {
        return isLoaded.load(std::memory_order_acquire) ? current.Get() : CUserDictionaryRef();
    }

protected:
    /// Every thread gets this dictionary, or null, once the call has returned. One thread calls it at a time.
    void SetLoadedDictionary(const Vexo::CPtr<const ILoadedStemDictionary>& dictionary);

private:
    /// Spares the languages without a user dictionary the lock.
    std::atomic<bool> isLoaded = false;
    CStripedValue<CUserDictionaryRef> current;
};

} // namespace Morphology
