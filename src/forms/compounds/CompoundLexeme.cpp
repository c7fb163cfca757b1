/*
 * Produces the paradigm of a compound from the lexemes of its parts. One side leads, the head if
 * there is one, and its values are turned into values of the whole by the rule; the other side is
 * then chosen to go with it. Listing values, building one form and enumerating all forms follow
 * this same path, and the last two end in `MakeCompoundForm`. That step does not test the parts
 * against the rule, so they must have been chosen through `CCompoundSide` beforehand.
 */
#include "forms/compounds/CompoundLexeme.h"

#include "forms/compounds/CompoundForm.h"
#include "model/LanguageModel.h"

#include <bit>
#include <unordered_map>
#include <unordered_set>

namespace Morphology {

namespace {

/// The forms multiply with the parts: seven adjectives in a row would have billions.
constexpr int64_t MaxFormCount = 1 << 16;

void CheckFormCount(int64_t count)
{
    // Exactly 65536 forms are still allowed.
    if (count > MaxFormCount) {
        Vexo::ThrowMemoryException();
    }
}

/// How many different forms each side has in a paradigm.
struct CPartCounts {
    int left = 0;
    int right = 0;
};

// Counts forms by address, not by content. This works because enumeration puts the same part
// object into several compounds, and `SetOnlyRuleVariant` does not wrap the parts. Copying a part
// for each compound would inflate the counts.
CPartCounts CountDistinctParts(const CInternalFormArray& compounds)
{
    std::unordered_set<const CInternalForm*> leftParts;
    std::unordered_set<const CInternalForm*> rightParts;
    for (const auto& compound : compounds) {
        leftParts.insert(compound->AsDoubleForm()->GetLeftPart().Get());
        rightParts.insert(compound->AsDoubleForm()->GetRightPart().Get());
    }
    return {static_cast<int>(leftParts.size()), static_cast<int>(rightParts.size())};
}

} // namespace

CCompoundLexeme::CCompoundLexeme(const CLanguageData& data, const Vexo::CPtr<ILexeme>& leftLexeme,
                                 const Vexo::CPtr<ILexeme>& rightLexeme, int ruleIndex)
    : CLexeme(data),
      left(Vexo::CheckedCast<CLexeme>(leftLexeme.Get())),
      right(Vexo::CheckedCast<CLexeme>(rightLexeme.Get())),
      ruleIndex(ruleIndex),
      rule(GetLanguageModel().GetCompositeRule(ruleIndex))
{}

CCompoundSide CCompoundLexeme::GetSide(TCompoundSide side) const
{
    const CCompoundSide leftSide(rule, TCompoundSide::Left, *left, *right);
    return side == TCompoundSide::Left ? leftSide : leftSide.GetOtherSide();
}

/// The side whose form is chosen first: the head, or else the left.
CCompoundSide CCompoundLexeme::GetLeadingSide() const
{
    // A compound without a head is led by its left side, unlike the variant loop of
    // `CCompoundForm::BuildVariants`, which then starts from the right.
    return GetSide(rule.IsHead(TCompoundSide::Right) ? TCompoundSide::Right : TCompoundSide::Left);
}

int CCompoundLexeme::GetParadigmId() const
{
    // The compound inflects as its head does, so it takes over the head's paradigm; without a head
    // it has none.
    return HasHead() ? GetLeadingSide().GetLexeme().GetParadigmId() : CStemAttributes::NoParadigm;
}

// Grammar values

/// The value of a compound without a head.
CGrammarValue CCompoundLexeme::GetRuleValue() const
{
    CGrammarValue value = GetLanguageModel().MakeGrammarValue(rule.GetGrammarValue());
    value.FillDefaultValues();
    return value;
}

// Turns a value of the head into the value of the whole. The lemma's value and the listed form
// values both come from here, so they are derived in the same way.
CGrammarValue CCompoundLexeme::ToCompoundValue(CGrammarValue headValue) const
{
    if (rule.ReplacesMarkedValues()) {
        headValue.ReplaceMarkedValues();
    }
    headValue.ApplyChanges(rule.GetChanges());
    headValue.FillDefaultValues();
    return headValue;
}

/// What the rule's own value tells about the filter. Without a head that is all there is to ask.
bool CCompoundLexeme::MayHaveForms(const IGrammarValueFilter* filter) const
{
    CGrammarValue value = GetLanguageModel().MakeGrammarValue(rule.GetGrammarValue());
    if (rule.ReplacesMarkedValues()) {
        value.ReplaceMarkedValues();
    }
    if (HasHead()) {
        // With a head, true means only that forms are possible: an empty rule value says nothing
        // against the filter, and the head's values decide later. Without a head the answer is
        // final.
        return value.IsEmpty() || PassesPartial(filter, value);
    }
    value.FillDefaultValues();
    return Passes(filter, value);
}

CGrammarValue CCompoundLexeme::GetLexemeGrammarValue() const
{
    if (!HasHead()) {
        return GetRuleValue();
    }
    const auto headValue = GetLeadingSide().SelectValue();
    // If the head offers no value that can be used, the result is an empty value and not an error.
    return headValue ? ToCompoundValue(*headValue) : GetLanguageModel().MakeGrammarValue({});
}

CGrammarValueArray CCompoundLexeme::GetFormGrammarValues(const IGrammarValueFilter* filter) const
{
    CGrammarValueArray values;
    if (!HasHead()) {
        if (const CGrammarValue value = GetRuleValue(); Passes(filter, value)) {
            values.Add(value);
        }
    } else if (MayHaveForms(filter)) {
        const CCompoundSide head = GetLeadingSide();
        for (const CGrammarValue& headValue : head.GetValues(filter)) {
            const CGrammarValue value = ToCompoundValue(headValue);
            // Different head values can turn into the same compound value, which is listed once.
            // If A and B both become C and only B has a partner, A is passed over and B still
            // brings C in. Testing for a duplicate first also saves the search for a partner.
            if (!values.Has(value) && head.HasPartner(headValue)) {
                values.Add(value);
            }
        }
    }
    return values;
}

// Forms

Vexo::CPtr<CInternalForm> CCompoundLexeme::MakeCompoundForm(Vexo::CPtr<CInternalForm> leftForm,
                                                            Vexo::CPtr<CInternalForm> rightForm) const
{
    auto form =
        Vexo::MakePtr<CCompoundForm>(GetLanguageData(), std::move(leftForm), std::move(rightForm), ruleIndex);
    // The only reading comes from variant 0 of each part, so the caller must pass forms whose
    // first variant is the one it chose.
    form->SetOnlyRuleVariant();
    return form;
}

Vexo::CPtr<CInternalForm> CCompoundLexeme::JoinToLeading(const Vexo::CPtr<CInternalForm>& leadingForm,
                                                         const Vexo::CPtr<CInternalForm>& otherForm) const
{
    return GetLeadingSide().IsLeft() ? MakeCompoundForm(leadingForm, otherForm)
                                     : MakeCompoundForm(otherForm, leadingForm);
}

// Works from the leading side outwards: a value for it, its form, then a value and a form for the
// other side. A failure at any of these steps gives null.
Vexo::CPtr<CInternalForm> CCompoundLexeme::BuildForm(const CGrammarValue& value) const
{
    const CCompoundSide leading = GetLeadingSide();
    std::optional<CGrammarValue> leadingValue;
    if (HasHead()) {
        // The requested value is that of the whole, so it has to be traced back to a head value
        // before the head can be built. Without a head only the rule's value can be asked for, and
        // the leading side picks its own.
        leadingValue = leading.FindSourceValue(value);
    } else if (value == GetRuleValue()) {
        leadingValue = leading.SelectValue();
    }
    const auto leadingForm = leadingValue ? leading.GetLexeme().BuildForm(*leadingValue) : nullptr;
    if (!leadingForm) {
        return nullptr;
    }
    const CCompoundSide other = leading.GetOtherSide();
    // The partner is matched to the value of the form actually built, which is also the one that
    // the finished compound will read.
    const auto otherValue = other.SelectValue(&leadingForm->GetVariant(0).value);
    const auto otherForm = otherValue ? other.GetLexeme().BuildForm(*otherValue) : nullptr;
    return otherForm ? JoinToLeading(leadingForm, otherForm) : nullptr;
}

void CCompoundLexeme::EnumerateForms(IInternalFormCollector& collector,
                                     const IGrammarValueFilter* filter) const
{
    if (!MayHaveForms(filter)) {
        return;
    }
    // Without a head, `MayHaveForms` has already settled the filter against the rule's value. It
    // describes the whole, so it must not be applied to the parts.
    const IGrammarValueFilter* const headFilter = HasHead() ? filter : nullptr;
    if (rule.HasAgreement()) {
        EnumerateAgreeingPairs(collector, headFilter);
    } else {
        EnumerateAllPairs(collector, headFilter);
    }
}

void CCompoundLexeme::EnumerateAllPairs(IInternalFormCollector& collector,
                                        const IGrammarValueFilter* headFilter) const
{
    const auto getForms = [&](TCompoundSide side) {
        // The filter reaches the head alone; the other side gives all its forms that the rule
        // allows.
        return GetSide(side).GetForms(rule.IsHead(side) ? headFilter : nullptr);
    };
    const CInternalFormArray leftForms = getForms(TCompoundSide::Left);
    if (leftForms.IsEmpty()) {
        return;
    }
    const CInternalFormArray rightForms = getForms(TCompoundSide::Right);
    // The check comes before any compound is made: 256 by 256 forms just pass, 300 by 300 throw.
    // The product is taken in 64 bits, since two large counts could overflow an `int`.
    CheckFormCount(int64_t{leftForms.Size()} * rightForms.Size());
    for (const auto& leftForm : leftForms) {
        for (const auto& rightForm : rightForms) {
            collector.AddForm(MakeCompoundForm(leftForm, rightForm));
        }
    }
}

void CCompoundLexeme::EnumerateAgreeingPairs(IInternalFormCollector& collector,
                                             const IGrammarValueFilter* headFilter) const
{
    const CCompoundSide leading = GetLeadingSide();
    const CCompoundSide other = leading.GetOtherSide();
    // Keeps the other side's forms by value, because many leading forms may agree with the same
    // one. It also makes compounds share their part objects, on which `CountDistinctParts` relies.
    std::unordered_map<uint64_t, CInternalFormArray> otherFormsByValue;
    int64_t formCount = 0;
    for (const auto& leadingForm : leading.GetForms(headFilter)) {
        for (const CGrammarValue& value : other.GetAgreeingValues(leadingForm->GetVariant(0).value)) {
            const auto [entry, isNew] = otherFormsByValue.try_emplace(value.GetPacked().Bits());
            // A value without forms is remembered too, as an empty array, and is not collected
            // again.
            if (isNew) {
                const CExactGrammarValueFilter hasValue(value);
                entry->second = other.GetLexeme().CollectForms(&hasValue);
            }
            formCount += entry->second.Size();
            // The total is not known in advance, so it is checked before each batch is added. When
            // this throws, the collector may already hold earlier forms.
            CheckFormCount(formCount);
            for (const auto& otherForm : entry->second) {
                collector.AddForm(JoinToLeading(leadingForm, otherForm));
            }
        }
    }
}

// The lexeme as a whole

TCompoundFlags CCompoundLexeme::GetCompoundFlags() const
{
    TCompoundFlags flags = right->GetCompoundFlags();
    // The right lexeme passes its own flags on. If both are already set, nothing more can be
    // learnt and the costly counting is skipped.
    if (flags.HasAll({TCompoundFlag::RightPartRestricted, TCompoundFlag::LeftPartVaries})) {
        return flags;
    }
    // Under agreement a form of one side may find no partner, so the parts are counted in
    // compounds really built. Otherwise each left form joins each right form, and the sizes of the
    // sides are enough.
    const CPartCounts counts = rule.HasAgreement()
                                   ? CountDistinctParts(CollectForms(nullptr))
                                   : CPartCounts{GetSide(TCompoundSide::Left).GetForms().Size(),
                                                 GetSide(TCompoundSide::Right).GetForms().Size()};
    if (counts.left > 1) {
        flags |= TCompoundFlag::LeftPartVaries;
    }
    if (!flags.Has(TCompoundFlag::RightPartRestricted) &&
        counts.right < right->CollectForms(nullptr).Size()) {
        flags |= TCompoundFlag::RightPartRestricted;
    }
    return flags;
}

bool CCompoundLexeme::IsEqual(const ILexeme* other) const
{
    const auto* const lexeme = dynamic_cast<const CCompoundLexeme*>(other);
    // The rule index is compared first, as the parts may be compounds whose comparison goes down
    // through their own parts.
    return lexeme != nullptr && lexeme->ruleIndex == ruleIndex && lexeme->left->IsEqual(left.Get()) &&
           lexeme->right->IsEqual(right.Get());
}

uint32_t CCompoundLexeme::HashKey() const
{
    // Rotating keeps the bracketings of the same parts apart, which a weighted sum would not.
    constexpr uint32_t Multiplier = 0x9E3779B1;
    constexpr int Rotation = 13;
    // The key uses just what `IsEqual` compares, so equal lexemes get equal keys provided that
    // their parts do. The arithmetic is unsigned and wraps on overflow.
    const uint32_t leftKey = std::rotl(left->HashKey() * Multiplier, Rotation);
    return (leftKey ^ right->HashKey()) * Multiplier + static_cast<uint32_t>(ruleIndex);
}

double CCompoundLexeme::GetQuality() const
{
    // A paradigm without forms has quality 0.
    double quality = 0;
    for (const auto& form : CollectForms(nullptr)) {
        quality += form->GetTotalWeight();
    }
    return quality;
}

} // namespace Morphology
