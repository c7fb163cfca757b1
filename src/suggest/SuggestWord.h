#pragma once

#include "language/LanguageData.h"
#include "morphology/CaseType.h"
#include "morphology/SuggestFlags.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/Array.h"

namespace Morphology {

/// Some letters of the word, and what may have been meant by them.
struct CReplacement {
    int position;
    int length;
    /// Never empty.
    Vexo::CTextBuffer text;
    int price;
};

/// Replacements by their position in one word.
class CReplacementTable {
public:
    /// Adds an entry for each occurrence of `from`, overlapping ones too.
    void AddOccurrences(std::u16string_view word, std::u16string_view from, std::u16string_view to,
                        int price);
    void Add(const CReplacement& replacement);

    std::span<const CReplacement> At(int position) const
    {
        return entries.IsEmpty() ? std::span<const CReplacement>() : Find(position);
    }

private:
    Vexo::CArray<CReplacement> entries;

    std::span<const CReplacement> Find(int position) const;
};

/// The word that suggestions are wanted for, as the search reads it. Immutable.
class CSuggestWord {
public:
    CSuggestWord(std::u16string_view text, const CLanguageData& data, TSuggestFlags flags);

    int Length() const { return written.Length(); }
    std::u16string_view GetWritten() const { return written; }
    TCaseMode GetCaseMode() const { return caseMode; }

    /// These two answer 0 outside the word.
    char16_t Lower(int position) const { return Contains(position) ? lower.GetPtr()[position] : 0; }
    char16_t Written(int position) const { return Contains(position) ? written.GetPtr()[position] : 0; }

    /// Whether the word may be split here, however short the two sides are.
    bool AllowsShortSplit(int position) const;

    /// Compound letters and the spellings that sound alike in any language.
    const CReplacementTable& GetBuiltInReplacements() const { return builtInReplacements; }
    const CReplacementTable& GetProfileReplacements() const { return profileReplacements; }

private:
    Vexo::CTextBuffer written;
    Vexo::CTextBuffer lower;
    TCaseMode caseMode = TCaseMode::Lower;
    CReplacementTable builtInReplacements;
    CReplacementTable profileReplacements;

    bool Contains(int position) const
    {
        return static_cast<unsigned>(position) < static_cast<unsigned>(Length());
    }
    void FindProfileReplacements(const CSuggestProfile& profile);
    void FindBuiltInReplacements(TLanguageId language, int price);
};

} // namespace Morphology
