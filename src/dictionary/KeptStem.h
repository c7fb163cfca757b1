#pragma once

// An edit or a reload replaces a user dictionary while forms, lexemes and machine states still point into the
// old one. They hold it through these two values, which several threads may read while none changes them.

#include "dictionary/StemDictionary.h"
#include "vexo/Object.h"

namespace Morphology {

/// A pointer to a stem dictionary, or null, that keeps the dictionary's owner alive. Make it while the search
/// that found the dictionary still holds that owner.
class CStemDictionaryPtr {
public:
    CStemDictionaryPtr(const CStemDictionary* dictionary = nullptr)
        : dictionary(dictionary), owner(dictionary != nullptr ? dictionary->GetOwner() : nullptr)
    {}

    const CStemDictionary* Get() const { return dictionary; }
    const CStemDictionary* operator->() const { return dictionary; }
    const CStemDictionary& operator*() const { return *dictionary; }
    explicit operator bool() const { return dictionary != nullptr; }

private:
    const CStemDictionary* dictionary;
    Vexo::CPtr<const Vexo::IObject> owner;
};

/// A stem that may outlive the search that found it. Make it while that search is running.
class CKeptStem {
public:
    explicit CKeptStem(const CStem& stem) : dictionary(stem.dictionary), stem(stem) {}

    const CStem& operator*() const { return stem; }
    const CStem* operator->() const { return &stem; }

private:
    CStemDictionaryPtr dictionary;
    CStem stem;
};

} // namespace Morphology
