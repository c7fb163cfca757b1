/*
 * Joins given left and right forms into compounds without searching a word. The rules are first
 * narrowed to the linking letters asked for, then each form becomes an arc with made-up positions,
 * and TryRules builds a compound for each rule that accepts both. JoinParts handles one pair and
 * can stop at the first success, while CheckParts tries every admissible pair of two lists. Both
 * need a language model before rules are collected.
 */
#include "analysis/compounds/CompoundFormMorphoChecker.h"

#include "forms/compounds/CompoundForm.h"

namespace Morphology {

namespace {

bool MayBeRightPart(const CInternalForm& form)
{
    // A form flagged as a compound but with no compound object behind it has no rule to ask, and
    // is refused.
    if (!form.GetVariantFlags(0).Has(TVariantFlag::Compound)) {
        return true;
    }
    const CCompoundForm* const compound = form.AsCompoundForm();
    return compound != nullptr && compound->GetRule().JoinsInsideWord();
}

/// The two parts are the whole word, so it only matters that the left begins it and the right ends it.
CCompoundArc MakeArc(Vexo::CPtr<CInternalForm> form, TCompoundSide side, char16_t linkingLetter)
{
    // Positions 0 to 1 and 1 to 2 stand for the two halves, whatever their real length. They keep
    // FindMatchingRules from searching the side on which the form cannot stand, and they spare
    // CheckStructure the demand for a rule that joins inside a word.
    if (side == TCompoundSide::Left) {
        return {.form = std::move(form), .begin = 0, .end = 1, .trailingLetter = linkingLetter};
    }
    return {.form = std::move(form), .begin = 1, .end = 2, .leadingLetter = linkingLetter, .isAtEnd = true};
}

} // namespace

bool CCompoundFormMorphoChecker::JoinParts(Vexo::CPtr<CInternalForm> left, Vexo::CPtr<CInternalForm> right,
                                           char16_t linkingLetter, TFormArray* compounds) const
{
    if (data.GetLanguageModel() == nullptr) {
        return false;
    }
    // The view holds exactly one character, so a 0 is kept as a letter of its own and selects the
    // rules without a linking letter.
    const CApplicableRules rules = CollectApplicableRules({&linkingLetter, 1});
    CCompoundArc leftArc = MakeArc(std::move(left), TCompoundSide::Left, linkingLetter);
    CCompoundArc rightArc = MakeArc(std::move(right), TCompoundSide::Right, linkingLetter);
    return leftArc.FindMatchingRules(rules) && rightArc.FindMatchingRules(rules) &&
           TryRules(rules, leftArc, rightArc, compounds);
}

bool CCompoundFormMorphoChecker::CheckParts(std::span<const Vexo::CPtr<IForm>> leftForms,
                                            std::span<const Vexo::CPtr<IForm>> rightForms,
                                            std::u16string_view linkingLetters, TFormArray& compounds) const
{
    if (data.GetLanguageModel() == nullptr) {
        return false;
    }
    const CApplicableRules rules = CollectApplicableRules(linkingLetters);
    // The right arcs are made once, outside the loop, and reused for every left form.
    const Vexo::CArray<CCompoundArc> rightArcs = MakeArcs(rightForms, TCompoundSide::Right, rules);
    bool hasCompound = false;
    for (const CCompoundArc& left : MakeArcs(leftForms, TCompoundSide::Left, rules)) {
        for (const CCompoundArc& right : rightArcs) {
            if (MayBeRightPart(*right.form)) {
                // The result is gathered with |= so that a success does not end the search: every
                // pair may add compounds.
                hasCompound |= TryRules(rules, left, right, &compounds);
            }
        }
    }
    return hasCompound;
}

CApplicableRules CCompoundFormMorphoChecker::CollectApplicableRules(std::u16string_view linkingLetters) const
{
    const auto has = [&](char16_t letter) { return linkingLetters.find(letter) != linkingLetters.npos; };
    CApplicableRules rules(*data.GetLanguageModel());
    for (int index = 0; index < rules.GetModel().GetCompositeRuleCount(); index++) {
        const char16_t letter = rules.GetModel().GetCompositeRule(index).GetLinkingLetter();
        // For the letters 0 and 'o' this takes the rules with no letter and those with 'o'.
        // AnyLinkingLetter takes each rule that has a letter, and AnyLinkingLetterOrNone takes
        // them all. Each index is visited once, so no rule is added twice.
        if (has(letter) || has(AnyLinkingLetterOrNone) || (letter != 0 && has(AnyLinkingLetter))) {
            rules.Add(index);
        }
    }
    return rules;
}

/// Only of the forms that fit some rule.
Vexo::CArray<CCompoundArc> CCompoundFormMorphoChecker::MakeArcs(std::span<const Vexo::CPtr<IForm>> forms,
                                                                TCompoundSide side,
                                                                const CApplicableRules& rules) const
{
    Vexo::CArray<CCompoundArc> arcs;
    for (const auto& object : forms) {
        CInternalForm& form = CInternalForm::Of(object.Get());
        const CLanguageData* const formData = form.GetLanguageData();
        if (formData == &data || (formData != nullptr && form.GetLanguage() == Ulmar::Languages::Universal)) {
            // The rules are already narrowed by letter, so the arc takes the widest wildcard and
            // the letter test in CCompoundArc refuses none of them.
            CCompoundArc arc = MakeArc(&form, side, AnyLinkingLetterOrNone);
            if (arc.FindMatchingRules(rules)) {
                arcs.Add(std::move(arc));
            }
        }
    }
    return arcs;
}

bool CCompoundFormMorphoChecker::TryRules(const CApplicableRules& rules, const CCompoundArc& left,
                                          const CCompoundArc& right, TFormArray* compounds) const
{
    bool hasCompound = false;
    for (int position = std::max(left.firstLeftRule, right.firstRightRule); position < rules.Size();
         position++) {
        const CCompositeRule rule = rules[position];
        // The first matching rules only say where to start; a later rule may still refuse either
        // side, so both are tested again.
        if (!left.CheckSide(rule, TCompoundSide::Left) || !right.CheckSide(rule, TCompoundSide::Right)) {
            continue;
        }
        auto compound =
            Vexo::MakePtr<CCompoundForm>(data, left.form, right.form, rules.GetRuleIndex(position));
        // Even with both sides accepted, the pair may give no variants under this rule, and then
        // the next rule is tried.
        if (!compound->BuildVariants(TPartMarks::Respect)) {
            continue;
        }
        // Without an array the caller only wants to know whether a join exists, so one is enough.
        if (compounds == nullptr) {
            return true;
        }
        compounds->Append(std::move(compound));
        hasCompound = true;
    }
    return hasCompound;
}

} // namespace Morphology
