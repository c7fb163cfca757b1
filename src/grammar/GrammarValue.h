#pragma once

#include "grammar/GrammarModel.h"
#include "vexo/Flags.h"

namespace Morphology {

using CGrammarValueList = CTableView<CPackedGrammarValue>;
using CGrammarChangeList = CTableView<CGrammarChange>;

/// Which of the model's two sets of marked values a grammar value draws on.
enum class TGrammarMark : uint32_t {
    First = 0x1,
    Second = 0x2,
};
using TGrammarMarks = Vexo::CFlags<TGrammarMark>;

/// A packed grammar value with the model that can read it, and the algebra of such values.
///
/// A plain value that does not own the model. Arguments are read with the same model.
/// Only the texts allocate.
class CGrammarValue {
public:
    /// The empty value of no language: it has no categories, and may be read but not combined.
    CGrammarValue() = default;
    explicit CGrammarValue(const CGrammarModel& model, CPackedGrammarValue value = {})
        : model(&model), value(value)
    {}

    bool HasModel() const { return model != nullptr; }
    const CGrammarModel& GetModel() const
    {
        Vexo::Assert(model != nullptr);
        return *model;
    }

    CPackedGrammarValue GetPacked() const { return value; }
    void SetPacked(CPackedGrammarValue newValue) { value = newValue; }
    bool IsEmpty() const { return value.IsEmpty(); }
    int GetCategoryCount() const { return model != nullptr ? model->GetCategoryCount() : 0; }

    int GetPartOfSpeech() const { return PartOfSpeechField.Get(value); }
    int GetGrammaticalType() const { return GrammaticalTypeField.Get(value); }
    bool HasField(int category) const { return GetRow()[category].Exists(); }
    /// 0 when the type has no such category.
    int GetCategoryValue(int category) const { return GetRow()[category].Get(value); }
    /// The same, as an index into the values of the category: one that they lack is damage.
    int GetNamedValue(int category) const;
    /// Does nothing when the type has no such category. Changing the type does not move the other fields.
    void SetCategoryValue(int category, int index) { GetRow()[category].Set(value, index); }
    /// Empty when the value says nothing about the category.
    std::u16string_view GetValueName(int category) const;
    std::u16string_view GetValueDisplayName(int category) const;

    /// Whether no category has different values in the two.
    bool IsCompatible(CPackedGrammarValue other) const;
    /// Whether this value says all that the filter says.
    bool MatchesExactly(CPackedGrammarValue filter) const;
    bool MatchesAnyExactly(CGrammarValueList filters) const;
    TGrammarMarks GetMarks() const;

    /// Adds what `other` says. It is an internal error when the joint type is laid out like neither value.
    void Merge(CPackedGrammarValue other)
    {
        if (other.IsEmpty() || other == value) {
            return;
        }
        // Values of one type share its row, so the fields of each lie where the other's do. The values that
        // make a form are nearly always of one type.
        if (model != nullptr && other.GetType() == value.GetType()) {
            value = {value.word0 | other.word0, value.word1 | other.word1};
            return;
        }
        MergeDifferent(other);
    }
    /// Keeps only the categories that `other` has a value for, and takes its value where this has none.
    void CompleteFrom(CPackedGrammarValue other);
    /// Keeps only what both values say.
    void Intersect(CPackedGrammarValue other);
    /// A change of the grammatical type, if it comes first, moves the other categories to the new layout.
    void ApplyChanges(CGrammarChangeList changes);
    /// Every marked value gives way to the default of its category.
    void ReplaceMarkedValues();
    /// Removes what `removed` says and `kept` does not.
    void RemoveDifference(CPackedGrammarValue removed, CPackedGrammarValue kept);
    void FillDefaultValues() { value = GetModel().FillDefaultValues(value); }

    /// The names between spaces, as `CGrammarModel::GrammarValueFromText` reads them.
    Vexo::CUnicodeString GetText() const;
    /// The display names between commas.
    Vexo::CUnicodeString GetDisplayText() const;

    /// Compares the packed values alone.
    friend bool operator==(const CGrammarValue& left, const CGrammarValue& right)
    {
        return left.value == right.value;
    }

private:
    const CGrammarModel* model = nullptr;
    CPackedGrammarValue value;

    CLayoutRow GetRow() const { return GetRow(value); }
    CLayoutRow GetRow(CPackedGrammarValue of) const
    {
        return model != nullptr ? model->GetRow(of) : CLayoutRow();
    }
    void MergeDifferent(CPackedGrammarValue other);
    void MoveToGrammaticalType(int grammaticalType);
};

} // namespace Morphology
