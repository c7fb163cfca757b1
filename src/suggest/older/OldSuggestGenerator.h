#pragma once

#include "analysis/WordChecker.h"
#include "language/PreparedWord.h"
#include "morphology/SuggestFlags.h"
#include "suggest/older/CandidateMap.h"

#include <optional>

namespace Morphology {

/// Proposes corrections by a fixed set of strategies: spaces and hyphens are put in or taken out wherever
/// that leaves correct words, and the dictionaries are searched for similar ones. It serves one request.
class COldSuggestGenerator {
public:
    COldSuggestGenerator(const CPreparedWord& prepared, TOldSuggestFlags flags, int maxCount);

    /// Best first.
    Vexo::CArray<CSuggestion> Run();

private:
    const CLanguageData& data;
    const TOldSuggestFlags flags;
    const CWordChecker checker;
    /// As written, without its line breaks.
    Vexo::CUnicodeString word;
    /// The hyphens that stood at the end of a line.
    Vexo::CArray<int> lineEndHyphens;
    CCandidateMap candidates;

    void RunStrategies();
    void SplitInTwo();
    void ReplaceHyphens(std::u16string_view replacement);
    void MoveHyphens();
    void SplitAtPunctuation();
    void JoinLines();

    /// Nothing unless the text is a correct word.
    std::optional<CWordCheckResult> Check(std::u16string_view text) const;
    void AddIfCorrect(std::u16string_view text, int errors);
    void AddTwoWords(size_t spacePosition, const CWordCheckResult& left, const CWordCheckResult& right);
};

} // namespace Morphology
