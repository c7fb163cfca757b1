/*
 * Keeps one 32-bit mask for each category and accepts a grammar value when the mask of every
 * category allows its value. A full mask allows anything, including 0 and values above 32; a
 * narrowed one allows just the values whose bits are set. The methods that take a name resolve it
 * through the model and go on to their numeric counterparts.
 */
#include "grammar/GrammemeTemplate.h"

namespace Morphology {

namespace {

/// The last value that has a bit in a mask.
constexpr int MaxMaskValue = 32;
constexpr uint32_t AnyValueMask = 0xFFFFFFFF;

// Value 1 has bit 0 and value 32 has bit 31. Value 0 has no bit, so callers must deal with it
// first.
constexpr uint32_t BitOf(int value)
{
    return uint32_t{1} << (value - 1);
}

constexpr bool Allows(uint32_t mask, int value)
{
    return mask == AnyValueMask || (value > 0 && value <= MaxMaskValue && (mask & BitOf(value)) != 0);
}

} // namespace

CGrammemeTemplate::CGrammemeTemplate(const CGrammarModel& model) : owner(model.GetOwner()), model(model)
{
    Reset();
}

void CGrammemeTemplate::CheckGrammeme(int category, int value) const
{
    Vexo::Assert(masks.IsValidIndex(category) && value >= 0 && value <= MaxMaskValue);
}

void CGrammemeTemplate::Reset()
{
    masks.DeleteAll();
    masks.SetSize(model.GetCategoryCount(), AnyValueMask);
}

void CGrammemeTemplate::AddGrammeme(std::u16string_view name)
{
    const auto [category, value] = model.GetGrammeme(name);
    Add(category, value);
}

void CGrammemeTemplate::Add(int category, int value)
{
    CheckGrammeme(category, value);
    uint32_t& mask = masks[category];
    if (value == 0) {
        mask = AnyValueMask;
    } else {
        // A full mask is replaced, not extended: adding 3 to it leaves 0x4, and adding 1 after
        // that gives 0x5.
        mask = (mask == AnyValueMask ? 0 : mask) | BitOf(value);
    }
}

void CGrammemeTemplate::RemoveGrammeme(std::u16string_view name)
{
    const auto [category, value] = model.GetGrammeme(name);
    Remove(category, value);
}

void CGrammemeTemplate::Remove(int category, int value)
{
    CheckGrammeme(category, value);
    // Removing 0 empties the mask, and the category then refuses every value until one is added.
    masks[category] &= value == 0 ? 0 : ~BitOf(value);
}

bool CGrammemeTemplate::Matches(const IGrammarValue& value) const
{
    Vexo::CArray<int> values;
    value.GetValues(values);
    Vexo::Assert(values.Size() <= masks.Size());
    for (int category = 0; category < masks.Size(); category++) {
        // The value of a form without a language model has no categories at all.
        if (!Allows(masks[category], category < values.Size() ? values[category] : 0)) {
            return false;
        }
    }
    return true;
}

bool CGrammemeTemplate::HasGrammeme(std::u16string_view name) const
{
    const auto [category, value] = model.GetGrammeme(name);
    return Has(category, value);
}

bool CGrammemeTemplate::Has(int category, int value) const
{
    CheckGrammeme(category, value);
    return Allows(masks[category], value);
}

} // namespace Morphology
