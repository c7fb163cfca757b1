/*
 * Reads and combines packed grammar values by going through the layout row of each value's type,
 * since one category may lie in different bits in different types. Index 0 means that a value says
 * nothing about a category, and the comparisons and combinations below rest on that. Where two
 * values share a row their words can be combined bit by bit; otherwise fields are read with the
 * row of the old type and written with the row of the new one. Operations that change the type
 * therefore settle the resulting type first and fill in the other categories afterwards.
 */
#include "grammar/GrammarValue.h"

#include <array>

namespace Morphology {

// The model is touched only for a nonzero index. A value without a model reads 0 for every
// category, so it gets through here without a null dereference.
int CGrammarValue::GetNamedValue(int category) const
{
    const int index = GetCategoryValue(category);
    if (index != 0) {
        model->Check(index < model->GetValueCount(category));
    }
    return index;
}

std::u16string_view CGrammarValue::GetValueName(int category) const
{
    const int index = GetNamedValue(category);
    return index != 0 ? model->GetValueName(category, index) : std::u16string_view();
}

std::u16string_view CGrammarValue::GetValueDisplayName(int category) const
{
    const int index = GetNamedValue(category);
    return index != 0 ? model->GetValueDisplayName(category, index) : std::u16string_view();
}

// A category clashes only when both sides name a value: 2 against 3 fails, while 2 against 0
// passes. The relation is symmetric, unlike `MatchesExactly`.
bool CGrammarValue::IsCompatible(CPackedGrammarValue other) const
{
    if (other.IsEmpty() || other == value) {
        return true;
    }
    const CLayoutRow row = GetRow();
    const CLayoutRow otherRow = GetRow(other);
    for (int category = 0; category < GetCategoryCount(); category++) {
        const int own = row[category].Get(value);
        const int others = otherRow[category].Get(other);
        if (own != others && own != 0 && others != 0) {
            return false;
        }
    }
    return true;
}

// One-sided: a category that the filter leaves at 0 demands nothing, but a required 3 is not met
// by an own 0.
bool CGrammarValue::MatchesExactly(CPackedGrammarValue filter) const
{
    // Tested before the model, so that an empty filter matches even a value without one.
    if (filter.IsEmpty()) {
        return true;
    }
    if (model == nullptr) {
        return false;
    }
    const CLayoutRow row = GetRow();
    const CLayoutRow filterRow = GetRow(filter);
    for (int category = 0; category < GetCategoryCount(); category++) {
        const int required = filterRow[category].Get(filter);
        if (required != 0 && row[category].Get(value) != required) {
            return false;
        }
    }
    return true;
}

bool CGrammarValue::MatchesAnyExactly(CGrammarValueList filters) const
{
    // A rule may list dozens of values, so this one's fields are read once for all of them, and only when a
    // filter says something: an empty filter matches before any row of the model is read.
    constexpr int MaxHeldCategories = 64;
    const int categoryCount = GetCategoryCount();
    // The slow path gives the same answers one filter at a time. It serves values without a model,
    // which only an empty filter can match, and models with more categories than the buffer holds.
    if (model == nullptr || categoryCount > MaxHeldCategories) {
        for (const CPackedGrammarValue filter : filters) {
            if (MatchesExactly(filter)) {
                return true;
            }
        }
        return false;
    }
    std::array<uint8_t, MaxHeldCategories> own;
    bool isOwnRead = false;
    // Most filters of a long list name another part of speech. Where both types keep it in the type bits,
    // such a filter is passed by without its row being read.
    const bool isOwnPartOfSpeechInTypeBits = model->HasPartOfSpeechInTypeBits(value.GetType());
    for (const CPackedGrammarValue filter : filters) {
        if (filter.IsEmpty()) {
            return true;
        }
        if (isOwnPartOfSpeechInTypeBits && model->HasPartOfSpeechInTypeBits(filter.GetType())) {
            const int required = filter.GetPartOfSpeech();
            // A filter that names no part of speech cannot be ruled out here and goes on to the
            // full comparison.
            if (required != 0 && required != value.GetPartOfSpeech()) {
                continue;
            }
        }
        // Filled at the first filter that gets this far and reused for the later ones. `own` is
        // uninitialized until then, so nothing above may read it.
        if (!isOwnRead) {
            const CLayoutRow row = GetRow();
            for (int category = 0; category < categoryCount; category++) {
                own[category] = static_cast<uint8_t>(row[category].Get(value));
            }
            isOwnRead = true;
        }
        const CLayoutRow filterRow = GetRow(filter);
        bool matches = true;
        for (int category = 0; matches && category < categoryCount; category++) {
            const int required = filterRow[category].Get(filter);
            matches = required == 0 || own[category] == required;
        }
        if (matches) {
            return true;
        }
    }
    // Also the answer for an empty list: no filters match nothing, whereas one empty filter
    // matches everything.
    return false;
}

TGrammarMarks CGrammarValue::GetMarks() const
{
    TGrammarMarks marks;
    if (model == nullptr || model->GetMarkedValues().IsEmpty()) {
        return marks;
    }
    const CLayoutRow row = GetRow();
    for (const CMarkedValuesRecord& marked : model->GetMarkedValues()) {
        const int index = row[marked.category].Get(value);
        if (index == 0) {
            continue;
        }
        // Within one record the first set wins if both hold the index. Marks add up over the
        // records, so a value can end up with both.
        if (marked.first.Has(index)) {
            marks |= TGrammarMark::First;
        } else if (marked.second.Has(index)) {
            marks |= TGrammarMark::Second;
        }
    }
    return marks;
}

// Reached from `Merge` when the types differ or there is no model; `GetModel` asserts in the
// latter case.
void CGrammarValue::MergeDifferent(CPackedGrammarValue other)
{
    const CGrammarModel& grammar = GetModel();
    const CPackedGrammarValue joint{value.word0 | other.word0, value.word1 | other.word1};
    CLayoutRow baseRow = grammar.GetRow(value);
    CLayoutRow donorRow = grammar.GetRow(other);
    // Different types may still share a stored row. The fields then lie in the same bits, and
    // joining the words is enough.
    if (baseRow == donorRow) {
        value = joint;
        return;
    }

    CPackedGrammarValue base = value;
    CPackedGrammarValue donor = other;
    const CLayoutRow jointRow = grammar.GetRow(joint);
    // The base must be the value whose layout the joint type uses, because the result is built in
    // its bits. After the swap that is `other`, and its values are the ones that win below.
    if (jointRow == donorRow) {
        std::swap(base, donor);
        std::swap(baseRow, donorRow);
    }
    // Raised before `value` is assigned, so a failed merge leaves it as it was.
    grammar.Check(jointRow == baseRow);
    for (int category = 0; category < grammar.GetCategoryCount(); category++) {
        const int index = donorRow[category].Get(donor);
        // The donor only fills gaps: a base of 2 stays 2 against a donor of 3, and a base of 0
        // becomes 3.
        if (index != 0 && baseRow[category].Get(base) == 0) {
            baseRow[category].Set(base, index);
        }
    }
    value = base;
}

void CGrammarValue::CompleteFrom(CPackedGrammarValue other)
{
    // An empty `other` leaves this value alone. Without this exit the loop would drop every
    // category after the type.
    if (other.IsEmpty() || other == value) {
        return;
    }
    const int grammaticalType = GetGrammaticalType() != 0 ? GetGrammaticalType() : other.GetGrammaticalType();
    // The part of speech stays this value's own, even if `other` has a different one. Both type
    // fields are set here, so the loop starts after them.
    auto result = CPackedGrammarValue::OfType(GetPartOfSpeech(), grammaticalType);
    const CLayoutRow row = GetRow();
    const CLayoutRow otherRow = GetRow(other);
    const CLayoutRow resultRow = GetRow(result);
    for (int category = FirstOwnCategory; category < GetCategoryCount(); category++) {
        // With own 2 and other 5 the result is 2; with own 0 and other 5 it is 5; with own 2 and
        // other 0 the category is dropped.
        if (const int others = otherRow[category].Get(other); others != 0) {
            const int own = row[category].Get(value);
            resultRow[category].Set(result, own != 0 ? own : others);
        }
    }
    value = result;
}

void CGrammarValue::Intersect(CPackedGrammarValue other)
{
    const auto common = [](int own, int others) { return own == others ? own : 0; };
    const CLayoutRow row = GetRow();
    const CLayoutRow otherRow = GetRow(other);
    // The row must be that of the type both values agree on. For part of speech 2 with types 5 and
    // 7, that is part of speech 2 with type 0. The result starts out empty, and the loop writes
    // the type fields as well. An empty `other` clears the value.
    const CLayoutRow resultRow =
        GetRow(CPackedGrammarValue::OfType(common(GetPartOfSpeech(), other.GetPartOfSpeech()),
                                           common(GetGrammaticalType(), other.GetGrammaticalType())));
    CPackedGrammarValue result;
    for (int category = 0; category < GetCategoryCount(); category++) {
        if (const int index = common(row[category].Get(value), otherRow[category].Get(other)); index != 0) {
            resultRow[category].Set(result, index);
        }
    }
    value = result;
}

void CGrammarValue::ApplyChanges(CGrammarChangeList changes)
{
    if (changes.IsEmpty()) {
        return;
    }
    int next = 0;
    // Only a leading type change moves fields. It is consumed here, so that the loop does not
    // repeat it.
    if (changes[0].category == GrammaticalTypeCategory && changes[0].value != GetGrammaticalType()) {
        MoveToGrammaticalType(changes[next++].value);
    }
    // Read after the move, since the remaining changes must be written where the new type keeps
    // its fields.
    const CLayoutRow row = GetRow();
    for (; next < changes.Size(); next++) {
        row[changes[next].category].Set(value, changes[next].value);
    }
}

void CGrammarValue::MoveToGrammaticalType(int grammaticalType)
{
    // The type must fit its field before it is packed.
    GetModel().Check(grammaticalType <= CPackedGrammarValue::TypeFieldMask);
    auto moved = CPackedGrammarValue::OfType(GetPartOfSpeech(), grammaticalType);
    const CLayoutRow row = GetRow();
    const CLayoutRow movedRow = GetRow(moved);
    for (int category = FirstOwnCategory; category < GetCategoryCount(); category++) {
        // Read with the old row and written with the new one. A category that the new type has no
        // field for is lost.
        movedRow[category].Set(moved, row[category].Get(value));
    }
    value = moved;
}

void CGrammarValue::ReplaceMarkedValues()
{
    if (model == nullptr) {
        return;
    }
    const CLayoutRow row = GetRow();
    for (const CMarkedValuesRecord& marked : model->GetMarkedValues()) {
        const CGrammarCategoryField field = row[marked.category];
        const int index = field.Get(value);
        // An unset category stays unset; the default replaces only an index found in one of the
        // two sets.
        if (index != 0 && (marked.first.Has(index) || marked.second.Has(index))) {
            field.Set(value, model->GetDefaultValue(marked.category));
        }
    }
}

void CGrammarValue::RemoveDifference(CPackedGrammarValue removed, CPackedGrammarValue kept)
{
    const CGrammarModel& grammar = GetModel();
    const CLayoutRow row = grammar.GetRow(value);
    const CLayoutRow removedRow = grammar.GetRow(removed);
    const CLayoutRow keptRow = grammar.GetRow(kept);
    if (row == removedRow && row == keptRow) {
        // With one shared row, whole words do the work: a bit survives unless `removed` has it and
        // `kept` does not. For value 6, removed 6 and kept 2, the result is 2.
        value.word0 &= ~removed.word0 | kept.word0;
        value.word1 &= ~removed.word1 | kept.word1;
        return;
    }

    // The row of the type without the bits of the removed type, whatever `kept` says. A category
    // without a field in it is dropped altogether.
    const CLayoutRow survivors = grammar.GetRow(value.GetType() & ~removed.GetType());
    const auto getRest = [&](int category) {
        // The same bit rule as above, for one field at a time, because the three values may keep
        // it in different places. For value 5 and removed 5, kept 0 gives 0 and kept 5 gives 5.
        const int keptBits = ~removedRow[category].Get(removed) | keptRow[category].Get(kept);
        return survivors[category].Exists() ? row[category].Get(value) & keptBits : 0;
    };
    // `kept` may keep a part of the type, and the fields must lie where the resulting type reads them.
    auto result =
        CPackedGrammarValue::OfType(getRest(PartOfSpeechCategory), getRest(GrammaticalTypeCategory));
    const CLayoutRow resultRow = grammar.GetRow(result);
    for (int category = FirstOwnCategory; category < grammar.GetCategoryCount(); category++) {
        resultRow[category].Set(result, getRest(category));
    }
    value = result;
}

Vexo::CUnicodeString CGrammarValue::GetText() const
{
    Vexo::CUnicodeString text;
    for (int category = 0; category < GetCategoryCount(); category++) {
        if (GetCategoryValue(category) != 0) {
            text += GetValueName(category);
            text += u' ';
        }
    }
    // Drops the space that follows the last name.
    text.Trim();
    return text;
}

Vexo::CUnicodeString CGrammarValue::GetDisplayText() const
{
    Vexo::CUnicodeString text;
    for (int category = 0; category < GetCategoryCount(); category++) {
        const std::u16string_view name = GetValueDisplayName(category);
        // The comma goes in only between two names, so an unset category or an empty display name
        // leaves no stray separator.
        if (!name.empty() && !text.empty()) {
            text += u", ";
        }
        text += name;
    }
    return text;
}

} // namespace Morphology
