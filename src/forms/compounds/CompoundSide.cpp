/*
 * Works out which grammar values one part of a compound may have, and picks one when several fit.
 * Each query turns the rule into a filter with `MakeFilter` and hands it to the lexeme, which
 * returns the forms or values that pass. Choosing a value then narrows that list by the rule's
 * wish, the lemma and generality. Nothing is cached: the object holds references to the rule and
 * both lexemes, so these must outlive it, and agreement is tested by building the opposite side
 * and asking it.
 */
#include "forms/compounds/CompoundSide.h"

#include "forms/compounds/CompoundForm.h"

namespace Morphology {

namespace {

template<class TPredicate>
CGrammarValueArray Filtered(const CGrammarValueArray& values, TPredicate isKept)
{
    CGrammarValueArray kept;
    for (const CGrammarValue& value : values) {
        if (isKept(value)) {
            kept.Add(value);
        }
    }
    return kept;
}

/// Keeps the values that don't contradict `preferred`, unless there are none.
void Prefer(CPackedGrammarValue preferred, CGrammarValueArray& values)
{
    auto kept = Filtered(values, [&](const CGrammarValue& value) { return value.IsCompatible(preferred); });
    if (!kept.IsEmpty()) {
        values = std::move(kept);
    }
}

bool HasMoreGeneral(const CGrammarValueArray& values, const CGrammarValue& value)
{
    // Equal values are passed over, so a value never counts as more general than itself.
    return std::any_of(values.begin(), values.end(), [&](const CGrammarValue& other) {
        return other != value && value.MatchesExactly(other.GetPacked());
    });
}

} // namespace

CCompoundSide CCompoundSide::GetOtherSide() const
{
    return {rule, OtherSide(side), otherLexeme, lexeme};
}

CCompositeGrammarValueFilter CCompoundSide::MakeFilter(const CGrammarValue* otherValue,
                                                       const IGrammarValueFilter* next) const
{
    CGrammarValueConditions conditions{.allowedValues = rule.GetPartValues(side),
                                       .replacesMarkedValues = rule.ReplacesMarkedValues(),
                                       .next = next};
    // Changes go in for the head alone, because it is the head whose value the rule turns into
    // that of the compound.
    if (rule.IsHead(side)) {
        conditions.changes = rule.GetChanges();
    }
    if (otherValue != nullptr) {
        conditions.agreementCategories = rule.GetAgreementCategories();
        conditions.agreementValue = otherValue->GetPacked();
    }
    return CCompositeGrammarValueFilter(conditions);
}

CInternalFormArray CCompoundSide::GetForms(const IGrammarValueFilter* filter) const
{
    const auto sideFilter = MakeFilter(nullptr, filter);
    return lexeme.CollectForms(&sideFilter);
}

CGrammarValueArray CCompoundSide::GetValues(const IGrammarValueFilter* filter) const
{
    const auto sideFilter = MakeFilter(nullptr, filter);
    return lexeme.GetFormGrammarValues(&sideFilter);
}

CGrammarValueArray CCompoundSide::GetAgreeingValues(const CGrammarValue& otherValue) const
{
    const auto sideFilter = MakeFilter(&otherValue, nullptr);
    return lexeme.GetFormGrammarValues(&sideFilter);
}

bool CCompoundSide::HasPartner(const CGrammarValue& value) const
{
    // The tests run from cheap to costly: only a head under a rule with agreement has the other
    // lexeme searched. `GetAgreeingValues` does not call back here, so the two sides cannot
    // recurse into each other.
    return !rule.IsHead(side) || !rule.HasAgreement() || !GetOtherSide().GetAgreeingValues(value).IsEmpty();
}

std::optional<CGrammarValue> CCompoundSide::SelectValue(const CGrammarValue* otherValue) const
{
    const auto filter = MakeFilter(otherValue, nullptr);
    const CGrammarValue lemmaValue = lexeme.GetLexemeGrammarValue();
    // A request that no form can meet is not final: the lemma and then the most general value are
    // still tried.
    if (!rule.GetSideValue(side).IsEmpty()) {
        if (const auto requested = SelectRequestedValue(filter, lemmaValue)) {
            return requested;
        }
    }
    if (!lemmaValue.IsEmpty() && filter.Accepts(lemmaValue) && HasPartner(lemmaValue)) {
        return lemmaValue;
    }
    return SelectMostGeneral(lexeme.GetFormGrammarValues(&filter));
}

std::optional<CGrammarValue> CCompoundSide::SelectRequestedValue(const CCompositeGrammarValueFilter& filter,
                                                                 const CGrammarValue& lemmaValue) const
{
    const CRequiredGrammarValueFilter requested(rule.GetSideValue(side), &filter);
    CGrammarValueArray values = lexeme.GetFormGrammarValues(&requested);
    if (values.Size() > 1) {
        if (values.Has(lemmaValue) && filter.Accepts(lemmaValue)) {
            return lemmaValue;
        }
        KeepValuesLikeLemma(lemmaValue, values);
    }
    return SelectMostGeneral(values);
}

/// Where the rule's list leaves a category open, the part stays as its lemma is.
void CCompoundSide::KeepValuesLikeLemma(const CGrammarValue& lemmaValue, CGrammarValueArray& values) const
{
    CGrammarValueArray patterns;
    bool isAnyCompleted = false;
    for (const CPackedGrammarValue listed : rule.GetPartValues(side)) {
        CGrammarValue& pattern = patterns.Append(lemmaValue.GetModel(), listed);
        pattern.CompleteFrom(lemmaValue.GetPacked());
        isAnyCompleted |= pattern.GetPacked() != listed;
    }
    // If no listed value gained anything from the lemma, the patterns equal the list that the
    // values have already passed, so they are not filtered again. An empty list ends the same way.
    // Unlike `Prefer`, this filter may leave nothing, and then `SelectValue` moves on to the
    // lemma.
    if (isAnyCompleted) {
        const CPrimaryValueAugmentFilter filter(patterns);
        values = Filtered(values, [&](const CGrammarValue& value) { return filter.AcceptsPartial(value); });
    }
}

std::optional<CGrammarValue> CCompoundSide::SelectMostGeneral(const CGrammarValueArray& values) const
{
    for (const CGrammarValue& value : values) {
        if (!HasMoreGeneral(values, value) && HasPartner(value)) {
            return value;
        }
    }
    return std::nullopt;
}

CGrammarValue CCompoundSide::FindSourceValue(const CGrammarValue& compoundValue) const
{
    if (rule.GetChanges().IsEmpty() && !rule.ReplacesMarkedValues()) {
        return compoundValue;
    }
    const CExactGrammarValueFilter givesValue(compoundValue);
    // Searches backwards: the filter sees each value after the rule's changes, while the result
    // holds the values before them.
    CGrammarValueArray sources = GetValues(&givesValue);
    if (sources.IsEmpty()) {
        return compoundValue;
    }
    CGrammarValue requested(compoundValue.GetModel(), rule.GetSideValue(side));
    // Several sources may give the same compound value. The rule's wish narrows them first, then
    // the lemma wins if it is among them, then the wish is completed from the compound. `Prefer`
    // never empties the list, so `First` has something to return.
    Prefer(requested.GetPacked(), sources);
    if (sources.Size() > 1) {
        if (const CGrammarValue lemmaValue = lexeme.GetLexemeGrammarValue(); sources.Has(lemmaValue)) {
            return lemmaValue;
        }
        if (!requested.IsEmpty()) {
            requested.CompleteFrom(compoundValue.GetPacked());
            Prefer(requested.GetPacked(), sources);
        }
    }
    return sources.First();
}

} // namespace Morphology
