#pragma once

#include "trigrams/TrigramGenerator.h"

#include <unordered_map>

namespace Morphology {

/// Builds no words. It takes the trigrams of each stem and of each ending once, and then only those that span
/// the place where the two meet.
class CTrigramGeneratorFast final : public CTrigramGenerator {
public:
    explicit CTrigramGeneratorFast(const CLanguageData& data) : CTrigramGenerator(data) {}

private:
    /// As much of an ending as shares a trigram with the stem.
    struct CEndingHead {
        std::u16string_view letters;
        /// The head is the whole ending, and its form may end a word.
        bool mayEnd = false;

        bool operator==(const CEndingHead&) const = default;
    };

    struct CInflexionSet {
        int partOfSpeech = 0;
        /// Each once. None when the set has no forms.
        std::vector<CEndingHead> heads;
    };

    /// Those that have been met, by id.
    std::unordered_map<int, CInflexionSet> inflexionSets;

    void ProcessStem(const CStem& stem) override;
    /// Each form of a stem without letters is one of its endings, whole.
    void ProcessEmptyStem(const CStem& stem, const CWordBounds& bounds);
    const CInflexionSet& GetInflexionSet(int id);
    CInflexionSet RecordEndings(int inflexionSetId);
};

} // namespace Morphology
