#pragma once

#include "analysis/Results.h"
#include "language/LanguageData.h"
#include "morphology/AnalysisFlags.h"

namespace Morphology {

/// Analyses several beginnings of one text at once, as simple words and as compounds. Cheap to make, and
/// immutable.
class CAnalysePrefixesProcessor {
public:
    CAnalysePrefixesProcessor(const CLanguageData& data, TAnalysisFlags flags) : data(data), flags(flags) {}

    /// Replaces `forms` by the results, shortest first, and `counts` by their number for each length.
    ///
    /// The lengths count the letters of the prepared text, and must not decrease. One that is repeated, below
    /// 1, or beyond the text or `MaxWordLength` has no results.
    void Run(std::u16string_view text, std::span<const int> lengths, TFormArray& forms,
             Vexo::CArray<int>& counts) const;

private:
    const CLanguageData& data;
    const TAnalysisFlags flags;
};

} // namespace Morphology
