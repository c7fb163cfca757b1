#pragma once

#include "forms/InternalForm.h"
#include "morphology/Recognition.h"

namespace Morphology {

struct CCacheDictionaryEntry {
    /// In lower case.
    Vexo::CTextBuffer text;
    /// A bit for each capital.
    uint64_t caseMask = 0;
    int count = 0;
    TLanguageId language = Ulmar::Languages::None;
};

/// The words that a host has noted, by length. It has no lock: threads may share it while none changes it.
class CCacheDictionary final : public ICacheDictionary {
public:
    void AddWord(std::u16string_view word, int count, TLanguageId language) override;
    void RemoveRareWords(int threshold) override;

    /// Of any length; the spellings of one word stand together.
    std::span<const CCacheDictionaryEntry> GetEntries(int length) const;
    /// Appends a form for each entry, of any language, that the spelling equals in some letter case.
    void Lookup(std::u16string_view spelling, TFormArray& forms) const;

private:
    std::array<Vexo::CArray<CCacheDictionaryEntry>, MaxWordLength> buckets;
};

/// A word of the cache dictionary. It has no language data, no grammar and no lexeme.
class CCacheForm final : public CInternalForm {
public:
    explicit CCacheForm(const CCacheDictionaryEntry& entry);

    Vexo::CPtr<ILexeme> GetLexeme() const override;
    int GetConfidence() const override;

private:
    const int count;
};

} // namespace Morphology
