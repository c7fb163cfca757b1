#pragma once

#include "suggest/Suggestion.h"
#include "vexo/containers/Array.h"
#include "vexo/containers/Map.h"

namespace Morphology {

/// What the strategies of the older generator propose, each text with its best score. It belongs to one
/// request.
class CCandidateMap {
public:
    explicit CCandidateMap(int maxCount) : maxCount(maxCount) {}

    /// Each error costs as much as a full confidence gains.
    void Add(std::u16string_view text, int errors, int confidence, double weight);
    /// Adds the word as it was given, with the best of all scores.
    void AddInputWord(std::u16string_view text, double weight);
    void Remove(std::u16string_view text) { candidates.DeleteKey(text); }

    /// One more than the caller wants is allowed, since the word itself may yet be removed.
    bool HasRoom() const { return candidates.Size() <= maxCount; }
    /// The best, by score, then by weight, then by text.
    Vexo::CArray<CSuggestion> GetBest() const;

private:
    struct CRating {
        int score;
        double weight;
    };

    const int maxCount;
    Vexo::CMap<Vexo::CUnicodeString, CRating> candidates;
};

} // namespace Morphology
