/*
 * Decides under which composite rules, and on which side of them, a found form can stand as part
 * of a compound. FindMatchingRules scans the applicable rules for each side and keeps the first
 * hit, from which the joining code starts its own loop. CheckSide tests structure before it looks
 * at the grammar values of the variants. CollectSideVariants also weighs marks, so its set can be
 * empty even where CheckSide agreed.
 */
#include "analysis/compounds/CompoundArc.h"

#include <algorithm>

namespace Morphology {

namespace {

bool IsOfKind(const CInternalForm& form, TRequiredPartKind kind)
{
    switch (kind) {
    case TRequiredPartKind::DictionaryWord:
        return form.GetFormType() == TFormType::Dictionary;
    case TRequiredPartKind::Compound:
        return form.GetFormType() == TFormType::Compound;
    default:
        return true;
    }
}

bool FitsValues(const CFormVariant& variant, const CCompositeRule& rule, TCompoundSide side)
{
    // A number belongs to no model, and says nothing.
    const CGrammarValue value =
        variant.value.HasModel() ? variant.value : rule.GetModel().MakeGrammarValue({});
    // Only the head side must also agree with the value that the rule gives the whole; either side
    // must match one of the values listed for it.
    return (!rule.IsHead(side) || value.IsCompatible(rule.GetGrammarValue())) &&
           value.MatchesAnyExactly(rule.GetPartValues(side));
}

} // namespace

bool CCompoundArc::FindMatchingRules(const CApplicableRules& rules)
{
    const auto findFirst = [&](TCompoundSide side) {
        for (int position = 0; position < rules.Size(); position++) {
            if (CheckSide(rules[position], side)) {
                return position;
            }
        }
        return Vexo::NotFound;
    };
    // A part that ends the word has nothing after it to join, and one that begins it has nothing
    // before it, so that side is not searched.
    firstLeftRule = isAtEnd ? Vexo::NotFound : findFirst(TCompoundSide::Left);
    firstRightRule = begin == 0 ? Vexo::NotFound : findFirst(TCompoundSide::Right);
    return HasRule();
}

bool CCompoundArc::CheckSide(const CCompositeRule& rule, TCompoundSide side) const
{
    const auto fits = [&](const CFormVariant& variant) { return FitsValues(variant, rule, side); };
    return CheckStructure(rule, side) && (IsFake() || std::ranges::any_of(form->GetVariants(), fits));
}

// An arc that touches neither edge can only yield a compound that is itself still a piece of the
// word, hence the demand for JoinsInsideWord.
bool CCompoundArc::CheckStructure(const CCompositeRule& rule, TCompoundSide side) const
{
    const int caseClass = rule.GetRequiredCaseClass(side);
    return IsOfKind(*form, rule.GetRequiredPartKind(side)) &&
           (begin == 0 || isAtEnd || rule.JoinsInsideWord()) &&
           FitsLinkingLetter(rule.GetLinkingLetter(), side) &&
           (caseClass == CCompositeRule::AnyCaseClass ||
            caseClass == static_cast<int>(form->GetCaseMode())) &&
           (IsFake() || FitsPartOfSpeech(rule.GetPartValues(side))) &&
           rule.MatchesPartText(form->GetTextBuffer(), side);
}

CVariantSet CCompoundArc::CollectSideVariants(const CCompositeRule& rule, TCompoundSide side) const
{
    if (IsFake()) {
        return {0};
    }
    const TGrammarMarks barringMarks = GetBarringMarks(begin == 0, isAtEnd);
    CVariantSet fitting;
    for (int i = 0; i < form->GetVariantCount(); i++) {
        const CFormVariant& variant = form->GetVariant(i);
        if (!variant.GetMarks().HasAny(barringMarks) && FitsValues(variant, rule, side)) {
            fitting.Set(i);
        }
    }
    return fitting;
}

bool CCompoundArc::FitsLinkingLetter(char16_t ruleLetter, TCompoundSide side) const
{
    const bool isLeft = side == TCompoundSide::Left;
    const char16_t letter = isLeft ? trailingLetter : leadingLetter;
    // A left arc with trailing letter 'o' fits a rule for 'o' but no rule without a letter.
    if (ruleLetter != 0) {
        return letter == ruleLetter || letter == AnyLinkingLetter || letter == AnyLinkingLetterOrNone;
    }
    // What looks like a linking letter before a right part may be the last letter of the left one.
    return (!isLeft || letter == 0 || letter == AnyLinkingLetterOrNone) &&
           !form->GetVariantFlags(0).Has(TVariantFlag::LinkingLetter);
}

bool CCompoundArc::FitsPartOfSpeech(CGrammarValueList values) const
{
    const int partOfSpeech = form->GetPartOfSpeech();
    for (const CPackedGrammarValue value : values) {
        // A listed value with part of speech 0 admits any form, while an empty list admits none.
        if (value.GetPartOfSpeech() == partOfSpeech || value.GetPartOfSpeech() == 0) {
            return true;
        }
    }
    return false;
}

} // namespace Morphology
