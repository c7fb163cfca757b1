/*
 * Puts a checked interface for hosts around `CGrammarValue`. Category indexes are asserted here,
 * then the work goes to the wrapped value and its model. Arguments that arrive as interface
 * objects are unwrapped to their packed value first, and are then read with this object's model,
 * not their own.
 */
#include "grammar/GrammarValueImpl.h"

#include "vexo/containers/Hash.h"

namespace Morphology {

const CGrammarValue& CGrammarValueImpl::Unwrap(const IGrammarValue& object)
{
    return Vexo::CheckedCast<CGrammarValueImpl>(&object)->value;
}

// A value without a model has no categories, so every index fails here, before `GetNamedValue`
// asks for the model.
void CGrammarValueImpl::CheckCategory(int category) const
{
    Vexo::Assert(category >= 0 && category < value.GetCategoryCount());
}

Vexo::CUnicodeString CGrammarValueImpl::GetText() const
{
    // The display names between commas, not the space-separated names of `CGrammarValue::GetText`.
    return value.GetDisplayText();
}

int CGrammarValueImpl::GetCategoriesCount() const
{
    return value.GetCategoryCount();
}

Vexo::CUnicodeString CGrammarValueImpl::GetValueName(int category) const
{
    const int index = GetNamedValue(category);
    return index != 0 ? value.GetModel().GetValueName(category, index) : std::u16string_view();
}

Vexo::CUnicodeString CGrammarValueImpl::GetValueDisplayName(int category) const
{
    const int index = GetNamedValue(category);
    return index != 0 ? value.GetModel().GetValueDisplayName(category, index) : std::u16string_view();
}

int CGrammarValueImpl::GetNamedValue(int category) const
{
    // `GetValue` must come first: it asserts the category before the model is asked for that
    // category's value count.
    const int index = GetValue(category);
    value.GetModel().Check(index < value.GetModel().GetValueCount(category));
    return index;
}

Vexo::CUnicodeString CGrammarValueImpl::GetCategoryName(int category) const
{
    return value.GetModel().GetCategoryName(category);
}

bool CGrammarValueImpl::IsCategoryApplicable(int category) const
{
    CheckCategory(category);
    return value.HasField(category);
}

void CGrammarValueImpl::GetValues(Vexo::CArray<int>& values) const
{
    values.SetSize(value.GetCategoryCount());
    for (int category = 0; category < values.Size(); category++) {
        values[category] = value.GetCategoryValue(category);
    }
}

int CGrammarValueImpl::GetValue(int category) const
{
    CheckCategory(category);
    // These two are read from their fixed fields, without looking up the row of the type.
    switch (category) {
    case PartOfSpeechCategory:
        return value.GetPartOfSpeech();
    case GrammaticalTypeCategory:
        return value.GetGrammaticalType();
    default:
        return value.GetCategoryValue(category);
    }
}

void CGrammarValueImpl::SetValue(int category, int index)
{
    // Index 0 is allowed and clears the category.
    Vexo::Assert(index >= 0 && index < value.GetModel().GetValueCount(category));
    value.SetCategoryValue(category, index);
}

int CGrammarValueImpl::Compare(const IGrammarValue& other) const
{
    const auto order = value.GetPacked() <=> Unwrap(other).GetPacked();
    // Turns the ordering into 1, 0 or -1. Only the packed values are compared, so equal bits under
    // different models give 0.
    return (order > 0) - (order < 0);
}

bool CGrammarValueImpl::IsCompatible(const IGrammarValue& other) const
{
    return value.IsCompatible(Unwrap(other).GetPacked());
}

int CGrammarValueImpl::GetHashCode() const
{
    const CPackedGrammarValue packed = value.GetPacked();
    // Covers the packed value alone, like `Compare`; the model does not enter into it.
    return static_cast<int>(Vexo::HashMemoryBlock(&packed, sizeof(packed)));
}

} // namespace Morphology
