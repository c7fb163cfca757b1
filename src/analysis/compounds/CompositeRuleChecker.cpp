/*
 * Matches forms against one side of composite rules and gathers the grammar values with which they
 * fit. CollectRuleValues tests each variant of a form and stores what is new in a
 * CCompositeRuleValueSet, which it also asks first, so that known values cost no further tests.
 */
#include "analysis/compounds/CompositeRuleChecker.h"

#include "model/LanguageModel.h"

#include <algorithm>

namespace Morphology {

void CCompositeRuleValueSet::Add(const CMorphologicalLanguageModel& model, int ruleIndex,
                                 CPackedGrammarValue value)
{
    if (!model.GetCompositeRule(ruleIndex).HasAgreement()) {
        // Without agreement the value makes no difference later, so only the rule is recorded.
        freeRules.Set(ruleIndex);
        return;
    }
    restrictedRules.Set(ruleIndex);
    // Nothing here looks for duplicates; CollectRuleValues avoids them by asking Contains first.
    values.GetOrCreateValue(ruleIndex).Add(value);
}

bool CCompositeRuleValueSet::Contains(int ruleIndex, CPackedGrammarValue value) const
{
    if (freeRules.Has(ruleIndex)) {
        return true;
    }
    const std::span<const CPackedGrammarValue> known = FindRule(ruleIndex);
    return std::find(known.begin(), known.end(), value) != known.end();
}

std::span<const CPackedGrammarValue> CCompositeRuleValueSet::FindRule(int ruleIndex) const
{
    const auto* const known = values.Lookup(ruleIndex);
    return known != nullptr ? known->Span() : std::span<const CPackedGrammarValue>();
}

bool CCompositeRuleChecker::FormMatchesRuleSide(const CInternalForm& form, int ruleIndex, TCompoundSide side,
                                                int partOfSpeech) const
{
    const CCompositeRule rule = model.GetCompositeRule(ruleIndex);
    // The text belongs to the whole form, so it is tested once, before the variants. A single
    // fitting variant is enough.
    return rule.MatchesPartText(form.GetTextBuffer(), side) &&
           std::ranges::any_of(form.GetVariants(), [&](const CFormVariant& variant) {
               return ValueMatches(rule, variant.value.GetPacked(), side, partOfSpeech);
           });
}

void CCompositeRuleChecker::CollectRuleValues(CCompositeRuleValueSet& found, const TRuleSet& rules,
                                              const CInternalForm& form, TCompoundSide side,
                                              int partOfSpeech) const
{
    for (const int ruleIndex : rules) {
        const CCompositeRule rule = model.GetCompositeRule(ruleIndex);
        // The text is tested last, and once: most forms have nothing new to add.
        bool textMatches = false;
        for (const CFormVariant& variant : form.GetVariants()) {
            const CPackedGrammarValue value = variant.value.GetPacked();
            // For a rule without agreement, the first value added makes Contains true for the
            // remaining variants. With agreement, variants with values A, A, B add A and B once
            // each, if both match.
            if (found.Contains(ruleIndex, value) || !ValueMatches(rule, value, side, partOfSpeech)) {
                continue;
            }
            textMatches = textMatches || rule.MatchesPartText(form.GetTextBuffer(), side);
            if (!textMatches) {
                // The other variants share the same text, so they can't match this rule either.
                break;
            }
            found.Add(model, ruleIndex, value);
        }
    }
}

bool CCompositeRuleChecker::ValueMatches(const CCompositeRule& rule, CPackedGrammarValue value,
                                         TCompoundSide side, int partOfSpeech) const
{
    // Both tests must pass: the value has to match one of the values listed for that side, and the
    // rule must accept it for the compound's part of speech.
    return model.MakeGrammarValue(value).MatchesAnyExactly(rule.GetPartValues(side)) &&
           rule.MatchesPartGrammarValue(value, partOfSpeech, side);
}

} // namespace Morphology
