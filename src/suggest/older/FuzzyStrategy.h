#pragma once

#include "suggest/older/CandidateMap.h"
#include "suggest/older/FuzzyFilter.h"

#include <optional>

namespace Morphology {

/// Proposes the dictionary words that are spelled nearly like a word, in its letter case. It belongs to one
/// request.
class CFuzzyStrategy {
public:
    /// `word` is prepared, as written and not empty.
    CFuzzyStrategy(const CLanguageData& data, std::u16string_view word, CCandidateMap& candidates);

    /// With `splitsAtSeparator`, the two sides of a word such as "and/or" are corrected apart when nothing is
    /// like the whole.
    void Run(bool splitsAtSeparator);

private:
    const CLanguageData& data;
    const std::u16string_view word;
    const Vexo::CUnicodeString lowerCase;
    const TCaseType caseType;
    CCandidateMap& candidates;

    void AddOneFormPerLemma(const TFuzzyCandidates& found);
    void CorrectSides(size_t separatorPosition);
    std::optional<CFuzzyCandidate> ReadNumber(std::u16string_view text) const;
    void AddJoined(const CFuzzyCandidate& left, char16_t separator, const CFuzzyCandidate& right);
    void AddForm(const CInternalForm& form, int errors);
};

} // namespace Morphology
