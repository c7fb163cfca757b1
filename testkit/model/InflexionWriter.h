#pragma once

#include "model/guessing/PseudoForms.h"
#include "testkit/model/ModelSpecs.h"

namespace TestKit {

class CModelBlobWriter;

/// The part of `CModelWriter` that collects endings, inflexion sets and what to guess for each ending. Equal
/// things are stored once. Used by one thread.
class CInflexionWriter {
public:
    CInflexionWriter() { AddEnding(u""); }

    uint16_t AddEnding(std::u16string_view ending);
    uint16_t GetEndingId(std::u16string_view ending) const { return endingIds.at(std::u16string(ending)); }
    /// By their ids.
    const TNames& GetEndings() const { return endings; }

    uint16_t AddSet(const CGrammarWriter& grammar, const std::vector<CInflexionSpec>& recipes,
                    int lemmaPosition, int32_t inflexionKey);
    void AddGuess(std::u16string_view ending, Morphology::CPseudoForm form, Morphology::TPseudoFormList list);

    void WriteTo(CModelBlobWriter& blob) const;

private:
    using TPseudoForms = std::vector<Morphology::CPseudoForm>;

    TNames endings;
    std::map<std::u16string, uint16_t> endingIds;
    std::vector<Morphology::CInflexion> inflexions;
    std::map<TBytes, uint16_t> inflexionIds;
    // By the id of the set.
    std::vector<TBytes> sets;
    std::vector<TBytes> keyLists;
    std::vector<TBytes> weights;
    std::map<std::pair<TBytes, TBytes>, uint16_t> setIds;
    bool hasWeights = false;
    std::map<std::pair<Morphology::TPseudoFormList, uint16_t>, TPseudoForms> guesses;

    uint16_t AddInflexion(const Morphology::CInflexion& inflexion);
    void WriteGuesses(CModelBlobWriter& blob) const;
};

} // namespace TestKit
