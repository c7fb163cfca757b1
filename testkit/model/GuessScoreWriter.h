#pragma once

#include "testkit/ByteWriter.h"

#include <map>
#include <string>

namespace TestKit {

/// Writes the section that `Morphology::CPseudoLemmatizationModel` reads. Scores are on the compact log
/// scale, and one that is not set is 0. Used by one thread.
class CGuessScoreWriter {
public:
    void SetEndingScore(int endingId, int score) { endingScores[endingId] = score; }
    void SetParadigmScore(int paradigmId, int score) { paradigmScores[paradigmId] = score; }
    /// What the ending adds to the score of the paradigm.
    void SetDelta(int paradigmId, int endingId, int delta) { deltas[paradigmId][endingId] = delta; }
    /// For the stems of a rule that end in `stemEnd`, unless a longer end has a score. It may be empty.
    void SetStemEndScore(int paradigmId, int ruleIndex, std::u16string_view stemEnd, int score);
    void SetWholeStemScore(int paradigmId, int ruleIndex, std::u16string_view stem, int score);

    /// The counts are those of the model that the section goes with.
    TBytes Build(int paradigmCount, int endingCount) const;

private:
    /// Scores by the labels that lead to them from a root.
    using TPaths = std::map<std::u16string, int>;

    std::map<int, int> endingScores;
    std::map<int, int> paradigmScores;
    std::map<int, std::map<int, int>> deltas;
    std::map<uint32_t, TPaths> roots;

    TBytes BuildDeltaLists(int paradigmCount) const;
    TBytes BuildTrie() const;
};

} // namespace TestKit
