#pragma once

#include "analysis/compounds/composite/CompositePartArc.h"
#include "analysis/compounds/composite/CompositeWord.h"

namespace Morphology {

/// Tests the part arcs of one word against the composite rules, and joins them. A rule is named by its
/// position among the applicable ones. It notes in the arcs what it learns of them. One thread uses it.
class CCompositePartRuleChecker {
public:
    CCompositePartRuleChecker(const CCompositeWord& word, const CApplicableRules& rules,
                              Vexo::CStackManager& arena)
        : word(word), rules(rules), arena(arena)
    {}

    const CApplicableRules& GetRules() const { return rules; }

    /// Whether the arc may be of use. For each side, it marks the first rule that the arc fits and, untested,
    /// all after it.
    bool MarkApplicableRules(CCompositePartArc& arc) const;
    /// The two adjacent arcs as one, or null when the rule does not join them.
    CCompositePartArc* Join(int rulePosition, CCompositePartArc& left, CCompositePartArc& right) const;

private:
    const CCompositeWord& word;
    const CApplicableRules& rules;
    Vexo::CStackManager& arena;

    bool MarkSide(CCompositePartArc& arc, TCompoundSide side) const;
    bool CheckSide(const CCompositePartArc& arc, const CCompositeRule& rule, TCompoundSide side) const;
    bool HasSideValue(const CCompositePartArc& arc, const CCompositeRule& rule, TCompoundSide side) const;
    bool CanJoinUnderRule(int rulePosition, const CCompositeRule& rule, CCompositePartArc& left,
                          CCompositePartArc& right) const;
    CCompositeCandidateList JoinCandidates(const CCompositeRule& rule, const CCompositePartArc& left,
                                           const CCompositePartArc& right) const;
};

} // namespace Morphology
