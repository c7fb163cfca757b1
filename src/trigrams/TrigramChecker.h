#pragma once

#include "language/LanguageData.h"
#include "language/file/TrigramArchiveSet.h"

namespace Morphology {

/// Answers whether a language writes given sequences of letters. It borrows the language data and keeps no
/// other state, so threads may share it.
///
/// An archive index is a part of speech, or 0 for all words; one that the file lacks is an internal error.
class CTrigramChecker {
public:
    /// Raises `ERR_LC_NO_TRIGRAMS` when the file has no trigrams. Data without a file is an internal error.
    explicit CTrigramChecker(const CLanguageData& data);

    /// What the header of the file claims.
    static bool HasTrigrams(const CLanguageData& data) { return data.HasFileFlag(TKyzFileFlag::HasTrigrams); }

    /// Takes three letters, none of them zero.
    bool HasTrigram(std::u16string_view trigram, TTrigramTable table, int archiveIndex) const;
    bool CheckWord(std::u16string_view word, int archiveIndex) const;

private:
    const CTrigramArchiveSet* archives;
};

} // namespace Morphology
