#pragma once

#include "forms/InternalForm.h"
#include "model/CompositeRule.h"
#include "vexo/containers/Map.h"

namespace Morphology {

/// Indexes of composite rules of one model.
using TRuleSet = Vexo::CDynamicBitSet<1>;

/// The composite rules under which some forms may stand on one side of a compound, with the grammar values
/// that they have there. Values are kept only for the rules that ask the parts to agree. Several threads may
/// read it while none changes it.
class CCompositeRuleValueSet {
public:
    void Add(const CMorphologicalLanguageModel& model, int ruleIndex, CPackedGrammarValue value);
    /// A rule without agreement has every value once it was added.
    bool Contains(int ruleIndex, CPackedGrammarValue value) const;

    /// The rules without agreement.
    const TRuleSet& GetFreeRules() const { return freeRules; }
    /// The rules with agreement.
    const TRuleSet& GetRestrictedRules() const { return restrictedRules; }
    /// The values of a restricted rule; none for any other.
    std::span<const CPackedGrammarValue> FindRule(int ruleIndex) const;

private:
    TRuleSet freeRules;
    TRuleSet restrictedRules;
    Vexo::CMap<int, Vexo::CArray<CPackedGrammarValue>> values;
};

/// Tests the spelling and the grammar of a form against one side of a composite rule, with no word around it.
/// `partOfSpeech` is the one that the compound is to have. Immutable; the language must have a model.
class CCompositeRuleChecker {
public:
    explicit CCompositeRuleChecker(const CLanguageData& data) : model(GetRequiredModel(data)) {}

    bool FormMatchesRuleSide(const CInternalForm& form, int ruleIndex, TCompoundSide side,
                             int partOfSpeech) const;
    /// Adds to `found` each of `rules` that the form matches, with the values of the variants that do.
    void CollectRuleValues(CCompositeRuleValueSet& found, const TRuleSet& rules, const CInternalForm& form,
                           TCompoundSide side, int partOfSpeech) const;

private:
    const CMorphologicalLanguageModel& model;

    bool ValueMatches(const CCompositeRule& rule, CPackedGrammarValue value, TCompoundSide side,
                      int partOfSpeech) const;
};

} // namespace Morphology
