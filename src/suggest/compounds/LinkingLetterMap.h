#pragma once

#include "model/LanguageModel.h"
#include "vexo/containers/Array.h"

namespace Morphology {

/// The composite rules of a language by their linking letter, which is 0 where parts touch. Immutable.
class CLinkingLetterMap {
public:
    /// Empty without a model.
    explicit CLinkingLetterMap(const CMorphologicalLanguageModel* model);

    /// Each once.
    std::u16string_view GetLetters() const { return letters; }
    bool Has(char16_t letter) const { return letters.find(letter) != letters.npos; }
    /// None for a letter that links nothing.
    std::span<const CCompositeRule> GetRules(char16_t letter) const;
    /// Whether every rule with this letter writes a capitalised word in lower case when it is the right part.
    bool LowersRightPart(char16_t letter) const;

private:
    std::u16string letters;
    Vexo::CArray<Vexo::CArray<CCompositeRule>> rules;
};

} // namespace Morphology
