/*
 * Joins two finished forms into a compound and works out its readings from a composite rule.
 * Construction fixes only the letter case, linking letter and confidence; one of two finishing
 * calls then adds the variants. `BuildVariants` tests the parts' variants against the rule and
 * pairs those that fit, while `SetOnlyRuleVariant` takes the first variant of each part as given.
 * Both record which pair of part variants stands behind which variant of the whole, and
 * `GetVariantWeight` later sums the weights over these pairs.
 */
#include "forms/compounds/CompoundForm.h"

#include "forms/compounds/CompositePartFormWrapper.h"
#include "forms/compounds/CompoundLexeme.h"
#include "model/LanguageModel.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace Morphology {

namespace {

constexpr int Percent = 100;

TCaseMode GetCompoundCase(const CCompositeRule& rule)
{
    // Apart from `AnyCaseClass`, the rule's number is cast as it is, so the case classes and the
    // values of `TCaseMode` must keep the same numbering.
    const int caseClass = rule.GetCompoundCaseClass();
    return caseClass == CCompositeRule::AnyCaseClass ? TCaseMode::Unknown : static_cast<TCaseMode>(caseClass);
}

/// A confidence or a weight of the whole from those of its parts. Integers are rounded once, at the end; a
/// weight is multiplied by the fraction rather than divided, which can differ in the last bit.
template<class T>
T CombineParts(const CCompositeRule& rule, T left, T right)
{
    const T factor = rule.GetConfidencePercent();
    const TConfidenceMode mode = rule.GetConfidenceMode();
    const T base = mode == TConfidenceMode::Average   ? left + right
                   : mode == TConfidenceMode::Minimum ? std::min(left, right)
                                                      : right;
    // The average's division by two is folded into the divisor. With 80 percent and parts of 50
    // and 70, the average gives 120 * 80 / 200 = 48, the minimum 50 * 80 / 100 = 40, and the
    // remaining mode, which looks at the right part alone, 56.
    const int divisor = mode == TConfidenceMode::Average ? 2 * Percent : Percent;
    if constexpr (std::is_floating_point_v<T>) {
        return base * factor * (1.0 / divisor);
    } else {
        return base * factor / divisor;
    }
}

int CombineConfidences(const CCompositeRule& rule, int left, int right)
{
    // The percentage comes from a file, so the product may be anything.
    constexpr int64_t Limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(CombineParts<int64_t>(rule, left, right), -Limit, Limit));
}

bool IsFake(const CInternalForm& part)
{
    return part.GetFormType() == TFormType::Fake;
}

} // namespace

CCompoundForm::CCompoundForm(const CLanguageData& ruleLanguage, Vexo::CPtr<CInternalForm> leftPart,
                             Vexo::CPtr<CInternalForm> rightPart, int ruleIndex)
    : CCompoundForm(ruleLanguage, std::move(leftPart), std::move(rightPart), ruleIndex,
                    GetRequiredModel(ruleLanguage).GetCompositeRule(ruleIndex))
{}

// Takes the rule as an argument so that it is fetched once for the base class and the confidence.
// The confidence is read through the members `left` and `right`, because the parameters have been
// moved from by then.
CCompoundForm::CCompoundForm(const CLanguageData& ruleLanguage, Vexo::CPtr<CInternalForm> leftPart,
                             Vexo::CPtr<CInternalForm> rightPart, int ruleIndex, const CCompositeRule& rule)
    : CDoubleForm(std::move(leftPart), std::move(rightPart), rule.GetLinkingLetter(), GetCompoundCase(rule)),
      ruleLanguage(ruleLanguage),
      ruleIndex(ruleIndex),
      confidence(CombineConfidences(rule, left->GetConfidence(), right->GetConfidence()))
{}

CCompositeRule CCompoundForm::GetRule() const
{
    return GetRequiredModel(*ruleLanguage).GetCompositeRule(ruleIndex);
}

// Variants

CGrammarValue CCompoundForm::GetPartValue(const CInternalForm& part, int variant) const
{
    // A value without a model is replaced by an empty value of the rule's model, so the rule is
    // matched against a value that has one.
    const CGrammarValue& value = part.GetVariant(variant).value;
    return value.HasModel() ? value : GetRequiredModel(*ruleLanguage).MakeGrammarValue({});
}

bool CCompoundForm::FitsSide(const CCompositeRule& rule, TCompoundSide side, int variant) const
{
    const CInternalForm& part = GetPart(side);
    // A fake part fits either side with any variant, and its grammar value is not looked at.
    return IsFake(part) || GetPartValue(part, variant).MatchesAnyExactly(rule.GetPartValues(side));
}

// Drops the variants of one part that cannot stand on its side, and returns false if none is left.
// The part is replaced by a wrapper only when some variants fit and others do not.
bool CCompoundForm::FitPart(const CCompositeRule& rule, TCompoundSide side, TPartMarks marks)
{
    Vexo::CPtr<CInternalForm>& part = side == TCompoundSide::Left ? left : right;
    const int variantCount = part->GetVariantCount();
    // A lone variant passes here without a test. The loops of `BuildVariants` still check it
    // against the rule, but its marks are not consulted.
    if (variantCount == 1) {
        return true;
    }
    // The left part stands at the start of the word, so the second mark bars its variants; the
    // right part stands at the end, so the first mark does.
    const TGrammarMark barringMark = side == TCompoundSide::Left ? TGrammarMark::Second : TGrammarMark::First;
    CVariantSet accepted;
    int acceptedCount = 0;
    for (int i = 0; i < variantCount; i++) {
        const bool isBarred = marks == TPartMarks::Respect && part->GetVariant(i).GetMarks().Has(barringMark);
        if (!isBarred && FitsSide(rule, side, i)) {
            accepted.Set(i);
            acceptedCount++;
        }
    }
    if (acceptedCount > 0 && acceptedCount < variantCount) {
        // From here on variants are counted in the wrapper's numbering: if 0 and 2 of three
        // variants fit, the old variant 2 becomes 1. The pairs are recorded later and so use the
        // new numbers.
        part = Vexo::MakePtr<CCompositePartFormWrapper>(std::move(part), accepted);
    }
    return acceptedCount > 0;
}

bool CCompoundForm::BuildVariants(TPartMarks marks)
{
    const CCompositeRule rule = GetRule();
    // A failure on the right can leave the left part already narrowed.
    if (!FitPart(rule, TCompoundSide::Left, marks) || !FitPart(rule, TCompoundSide::Right, marks)) {
        return false;
    }
    // With the head in the outer loop, the pairs that read alike follow one another and share a variant.
    const TCompoundSide outerSide =
        rule.IsHead(TCompoundSide::Left) ? TCompoundSide::Left : TCompoundSide::Right;
    for (int i = 0; i < GetPart(outerSide).GetVariantCount(); i++) {
        // Needed although `FitPart` has run, since it lets a part with a single variant through
        // unchecked.
        if (FitsSide(rule, outerSide, i)) {
            AddVariantsOfOuter(rule, outerSide, i);
        }
    }
    // Both sides may have fitting variants and still no pair, when none of them agree. The form
    // then stays unfinished.
    if (pairs.IsEmpty()) {
        return false;
    }
    FinishVariants();
    return true;
}

void CCompoundForm::AddVariantsOfOuter(const CCompositeRule& rule, TCompoundSide outerSide, int outerVariant)
{
    const TCompoundSide innerSide = OtherSide(outerSide);
    const CInternalForm& inner = GetPart(innerSide);
    const CGrammarValue outerValue = GetPartValue(GetPart(outerSide), outerVariant);
    const bool hasHead = rule.IsHead(outerSide);

    // The value depends on the outer variant alone, so it is computed once and shared by all inner
    // variants. Without a head it is the rule's own value, and the rule's changes are not applied
    // to it.
    CGrammarValue value =
        hasHead ? outerValue : GetRequiredModel(*ruleLanguage).MakeGrammarValue(rule.GetGrammarValue());
    if (rule.ReplacesMarkedValues()) {
        value.ReplaceMarkedValues();
    }
    if (hasHead) {
        value.ApplyChanges(rule.GetChanges());
    }

    // A fake part has no grammar to agree with, so agreement is asked for only between two real
    // parts.
    const bool mustAgree = !IsFake(*left) && !IsFake(*right);
    for (int i = 0; i < inner.GetVariantCount(); i++) {
        if (!FitsSide(rule, innerSide, i) ||
            (mustAgree &&
             !rule.AgreesOnCategories(outerValue.GetPacked(), inner.GetVariant(i).value.GetPacked()))) {
            continue;
        }
        // The loops run outer and inner, but pairs are stored as left and right.
        if (outerSide == TCompoundSide::Left) {
            AddRulePartVariant(outerVariant, i, value);
        } else {
            AddRulePartVariant(i, outerVariant, value);
        }
    }
}

void CCompoundForm::SetOnlyRuleVariant()
{
    const CCompositeRule rule = GetRule();
    CGrammarValue value = GetRequiredModel(*ruleLanguage).MakeGrammarValue(rule.GetGrammarValue());
    if (rule.GetHeadSide() != TCompoundHead::None) {
        value = GetPartValue(rule.IsHead(TCompoundSide::Left) ? *left : *right, 0);
        value.ApplyChanges(rule.GetChanges());
    }
    if (rule.ReplacesMarkedValues()) {
        value.ReplaceMarkedValues();
    }
    AddRulePartVariant(0, 0, value);
    FinishVariants();
}

void CCompoundForm::AddRulePartVariant(int leftVariant, int rightVariant, const CGrammarValue& value)
{
    AddPartVariant(leftVariant, rightVariant, value);
    // The pair belongs to the last variant, whether that was just added or is shared with the pair
    // before. If head variant 0 reads alike with inner variants 0 and 1, both pairs get `whole` 0.
    // This holds only while pairs that read alike arrive one after another.
    pairs.Add({.left = leftVariant, .right = rightVariant, .whole = GetVariantCount() - 1});
}

double CCompoundForm::GetVariantWeight(int variant) const
{
    CheckVariantIndex(variant);
    // An empty array means not yet computed; a finished form has at least one variant, so the
    // filled array is not empty.
    if (weights.IsEmpty()) {
        const CCompositeRule rule = GetRule();
        CWeights sums;
        sums.SetSize(GetVariantCount(), 0);
        for (const CVariantPair& pair : pairs) {
            // Pairs that share a variant add up: under a plain average at 100 percent, pairs
            // weighing (0.4, 0.6) and (0.2, 0.4) give 0.5 + 0.3 = 0.8.
            sums[pair.whole] +=
                CombineParts(rule, left->GetVariantWeight(pair.left), right->GetVariantWeight(pair.right));
        }
        weights = std::move(sums);
    }
    return weights[variant];
}

// The form as a whole

Vexo::CPtr<ILexeme> CCompoundForm::GetLexeme() const
{
    const auto rightLexeme = right->GetLexeme();
    const auto leftLexeme = left->GetLexeme();
    // The lexeme gets the rule's language, not that of the parts, because `ruleIndex` has meaning
    // only in that model.
    return Vexo::MakePtr<CCompoundLexeme>(*ruleLanguage, leftLexeme, rightLexeme, ruleIndex);
}

Vexo::CUnicodeString CCompoundForm::GetCompositeRuleText() const
{
    // The index follows the name after a slash, as in "name/7" for rule 7.
    return Vexo::Concat(
        {GetRequiredModel(*ruleLanguage).GetCompositeRuleName(ruleIndex), u"/", Vexo::UnicodeStr(ruleIndex)});
}

bool CCompoundForm::GetFormPart(CFormPart& part) const
{
    // Built aside, since the old part may hold the last reference to this form.
    part = CFormPart{left, right, GetRule().GetHeadSide(), GetLinkingLetter()};
    return true;
}

void CCompoundForm::GetCompoundParts(TAnalysisFlags, Vexo::CArray<CFormPart>& parts) const
{
    // Gives one entry, the split at this level; a part that is itself a compound is not opened up.
    // The entry is made before the array is emptied, as the array may be what keeps this form
    // alive.
    CFormPart part;
    GetFormPart(part);
    parts.DeleteAll();
    parts.Add(std::move(part));
}

} // namespace Morphology
