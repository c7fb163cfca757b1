/*
 * Judges grammar values in two stages: `Accepts` tests the finished value of a form, and
 * `AcceptsPartial` tests what is known before the endings add to it. The partial tests leave room
 * for what is still open, since a refusal there drops all the forms at once. Filters with a `next`
 * pass a value on only when their own tests hold.
 */
#include "forms/GrammarValueFilters.h"

#include "grammar/GrammemeSet.h"

#include <algorithm>
#include <bit>

namespace Morphology {

bool CCompositeGrammarValueFilter::Accepts(const CGrammarValue& value) const
{
    CGrammarValue changed = value;
    changed.ApplyChanges(conditions.changes);
    // The tests see the changed copy, and the next filter is asked last, with a value prepared for
    // it.
    return changed.IsCompatible(conditions.compatibleValue) && Agrees(changed, TOpenCategory::MustAgree) &&
           (!conditions.allowedValues || changed.MatchesAnyExactly(*conditions.allowedValues)) &&
           (conditions.next == nullptr || conditions.next->Accepts(PrepareForNext(changed)));
}

bool CCompositeGrammarValueFilter::AcceptsPartial(const CGrammarValue& value) const
{
    CGrammarValue changed = value;
    changed.ApplyChanges(conditions.changes);
    return changed.IsCompatible(conditions.compatibleValue) && Agrees(changed, TOpenCategory::Passes) &&
           MayBeAllowed(changed) &&
           (conditions.next == nullptr || conditions.next->AcceptsPartial(PrepareForNext(changed)));
}

bool CCompositeGrammarValueFilter::Agrees(const CGrammarValue& value, TOpenCategory openCategory) const
{
    // The copy serves only to read the categories of `agreementValue`; its own packed value is
    // replaced at once.
    CGrammarValue other = value;
    other.SetPacked(conditions.agreementValue);
    // Each step clears the lowest set bit: 0b10100 gives category 2, then 4, then ends.
    for (uint64_t rest = conditions.agreementCategories; rest != 0; rest &= rest - 1) {
        const int category = std::countr_zero(rest);
        const int own = value.GetCategoryValue(category);
        // Zero means that the category is open. A partial value may leave it so, but a finished
        // value must equal the other even then, so 0 agrees only with 0.
        if ((own != 0 || openCategory == TOpenCategory::MustAgree) &&
            own != other.GetCategoryValue(category)) {
            return false;
        }
    }
    return true;
}

bool CCompositeGrammarValueFilter::MayBeAllowed(const CGrammarValue& value) const
{
    // No list allows everything, whereas an empty list allows nothing.
    if (!conditions.allowedValues) {
        return true;
    }
    for (const CPackedGrammarValue allowed : *conditions.allowedValues) {
        if (value.IsCompatible(allowed)) {
            return true;
        }
    }
    return false;
}

CGrammarValue CCompositeGrammarValueFilter::PrepareForNext(CGrammarValue value) const
{
    // Both callers have already found the value compatible, so the merge only adds to it.
    value.Merge(conditions.compatibleValue);
    if (conditions.replacesMarkedValues) {
        value.ReplaceMarkedValues();
    }
    return value;
}

bool CRequiredGrammarValueFilter::Accepts(const CGrammarValue& value) const
{
    return value.MatchesExactly(required) && Passes(next, value);
}

bool CRequiredGrammarValueFilter::AcceptsPartial(const CGrammarValue& value) const
{
    // Compatibility is enough here, because an ending may still supply what `required` asks for.
    return value.IsCompatible(required) && PassesPartial(next, value);
}

bool CExactGrammarValueFilter::AcceptsPartial(const CGrammarValue& value) const
{
    // The test is turned round: the wanted value must say all that the partial one says. If a noun
    // in the plural is wanted, a bare noun passes and a verb does not.
    return wanted.MatchesExactly(value.GetPacked());
}

bool CGrammemeSetFilter::Accepts(const CGrammarValue& value) const
{
    return grammemes.ContainsGrammarValue(value.GetPacked());
}

bool CPrimaryValueAugmentFilter::Accepts(const CGrammarValue& value) const
{
    return std::any_of(patterns.begin(), patterns.end(), [&](const CGrammarValue& pattern) {
        return value.MatchesExactly(pattern.GetPacked());
    });
}

bool CPrimaryValueAugmentFilter::AcceptsPartial(const CGrammarValue& value) const
{
    // One pattern that is not contradicted keeps the forms in play; `Accepts` later asks for a
    // full match.
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const CGrammarValue& pattern) { return value.IsCompatible(pattern.GetPacked()); });
}

} // namespace Morphology
