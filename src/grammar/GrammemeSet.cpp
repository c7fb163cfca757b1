/*
 * Keeps a set of grammemes as bits, with one run of bits per category and one bit per value above
 * 0. Value 0 has no bit of its own and stands for the whole category, so adding, removing or
 * testing it acts on the full run. Grammar values are taken apart into their categories and
 * handled through the same bit ranges, and the host-facing wrapper adds its questions and edits on
 * top.
 */
#include "grammar/GrammemeSet.h"

#include "grammar/GrammarValueImpl.h"

namespace Morphology {

// A new set starts full, ready to be narrowed down.
CGrammemeSet::CGrammemeSet(const CGrammarModel& model) : model(&model)
{
    SetAll();
}

CGrammemeSet::CBitRange CGrammemeSet::GetBits(int category, int value) const
{
    const int valueCount = model->GetValueCount(category);
    Vexo::Assert(value >= 0 && value < valueCount);
    const int base = model->GetGrammemeBitBase(category);
    // With base 10 and 4 values, value 0 gives the three bits 10 to 12 and value 2 gives bit 11.
    return value == 0 ? CBitRange{base, valueCount - 1} : CBitRange{base + value - 1, 1};
}

int CGrammemeSet::CountSetBits(CBitRange range) const
{
    int count = 0;
    for (int bit = range.first; bit < range.first + range.count; bit++) {
        count += bits.Has(bit) ? 1 : 0;
    }
    return count;
}

void CGrammemeSet::SetAll()
{
    for (int category = 0; category < model->GetCategoryCount(); category++) {
        Add(category, 0);
    }
}

int CGrammemeSet::GetHashCode() const
{
    // From the last word on, so that empty words at the end, which equality ignores, add nothing.
    constexpr uint32_t Multiplier = 33;
    uint32_t hash = 0;
    for (int word = bits.WordCount() - 1; word >= 0; word--) {
        // Words {5, 0} hash to 0 and then 5, just as {5} does, while {5, 2} gives 2 * 33 + 5 = 71.
        hash = hash * Multiplier + bits.Words()[word];
    }
    return static_cast<int>(hash);
}

// For value 0 this asks whether the category has any value in the set.
bool CGrammemeSet::Has(int category, int value) const
{
    return CountSetBits(GetBits(category, value)) != 0;
}

void CGrammemeSet::Add(int category, int value)
{
    const CBitRange range = GetBits(category, value);
    bits.SetRange(range.first, range.count);
}

void CGrammemeSet::Remove(int category, int value)
{
    const CBitRange range = GetBits(category, value);
    bits.ResetRange(range.first, range.count);
}

int CGrammemeSet::CountValues(int category) const
{
    return CountSetBits(GetBits(category, 0));
}

bool CGrammemeSet::ContainsGrammarValue(CPackedGrammarValue value) const
{
    const CGrammarValue grammemes(*model, value);
    for (int category = 0; category < model->GetCategoryCount(); category++) {
        const int index = grammemes.GetNamedValue(category);
        // Categories that the value leaves open are skipped, so the empty value is contained in
        // every set, even an empty one.
        if (index != 0 && !Has(category, index)) {
            return false;
        }
    }
    return true;
}

void CGrammemeSet::AddGrammarValue(CPackedGrammarValue value)
{
    const CGrammarValue grammemes(*model, value);
    for (int category = 0; category < model->GetCategoryCount(); category++) {
        // The test for 0 is essential: `Add` with 0 would put in every value of a category about
        // which the grammar value says nothing.
        if (const int index = grammemes.GetNamedValue(category); index != 0) {
            Add(category, index);
        }
    }
}

Vexo::CUnicodeString CGrammemeSet::GetText() const
{
    Vexo::CUnicodeString text = u"[\r\n";
    for (int category = 0; category < model->GetCategoryCount(); category++) {
        text.append(model->GetCategoryName(category)).append(u": { ");
        // Starts at 1, because 0 would test the whole category. A category without values still
        // gets its line, with empty braces.
        for (int value = 1; value < model->GetValueCount(category); value++) {
            if (Has(category, value)) {
                text.append(model->GetValueName(category, value)).append(u" ");
            }
        }
        text += u"}\r\n";
    }
    text += u']';
    return text;
}

const CGrammemeSet& CGrammemeSetImpl::Unwrap(const IGrammemeSet& object)
{
    return Vexo::CheckedCast<CGrammemeSetImpl>(&object)->set;
}

bool CGrammemeSetImpl::HasOnly(int category, int value) const
{
    // Value 0 would mean any value, which makes no sense in a question about one.
    Vexo::Assert(value != 0);
    return set.Has(category, value) && set.CountValues(category) == 1;
}

bool CGrammemeSetImpl::HasOtherValues(int category, int value) const
{
    Vexo::Assert(value != 0);
    // False when the value itself is missing, however many others the category has.
    return set.Has(category, value) && set.CountValues(category) > 1;
}

bool CGrammemeSetImpl::LeaveOnly(int category, int value)
{
    // Checked before anything is removed, so a refusal leaves the set unchanged.
    if (!set.Has(category, value)) {
        return false;
    }
    set.Remove(category, 0);
    set.Add(category, value);
    return true;
}

bool CGrammemeSetImpl::Remove(int category, int value)
{
    set.Remove(category, value);
    // Reports that the category has been left without values, except when the caller cleared it on
    // purpose with value 0.
    return value != 0 && IsCategoryEmpty(category);
}

bool CGrammemeSetImpl::HasAllValues(int category) const
{
    // One less than the count, as "Undefined" is counted but has no bit.
    return set.CountValues(category) == set.GetModel().GetValueCount(category) - 1;
}

bool CGrammemeSetImpl::ContainsGrammarValue(const IGrammarValue& value) const
{
    return set.ContainsGrammarValue(CGrammarValueImpl::Unwrap(value).GetPacked());
}

bool CGrammemeSetImpl::SelectGrammarValue(const IGrammarValue& value)
{
    if (!ContainsGrammarValue(value)) {
        return false;
    }
    // Only after the check, which needs the old contents. Categories that the value leaves open
    // end up empty, not full.
    set.Clear();
    AddGrammarValue(value);
    return true;
}

void CGrammemeSetImpl::AddGrammarValue(const IGrammarValue& value)
{
    set.AddGrammarValue(CGrammarValueImpl::Unwrap(value).GetPacked());
}

} // namespace Morphology
