#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"
#include "morphology/WordCheck.h"

namespace Morphology {

struct CMainDictionarySearch;

/// Gives the spelling verdict of a word from its analyses, or else as a Roman numeral. Cheap to make, and
/// immutable.
class CWordChecker {
public:
    /// The checker behind `ILanguageProcessor::CheckWord`, with the flags of its caller.
    static CWordChecker ForHost(const CLanguageData& data, TAnalysisFlags flags);

    /// Words are analysed with exactly `flags`. A form with one of `wrongCaseFlags` makes a word no more than
    /// `WrongCase`; one with one of `ignoredFlags` doesn't count at all.
    CWordChecker(const CLanguageData& data, TAnalysisFlags flags, TVariantFlags wrongCaseFlags,
                 TVariantFlags ignoredFlags)
        : data(data), flags(flags), wrongCaseFlags(wrongCaseFlags), ignoredFlags(ignoredFlags)
    {}

    CWordCheckResult CheckWord(std::u16string_view text) const;

private:
    const CLanguageData& data;
    const TAnalysisFlags flags;
    const TVariantFlags wrongCaseFlags;
    const TVariantFlags ignoredFlags;

    bool PlainWordVerdict(const CPreparedWord& word, const CMainDictionarySearch& search,
                          CWordCheckResult& result) const;
    bool AnalysisVerdict(const TFormArray& forms, CWordCheckResult& result) const;
};

} // namespace Morphology
