#pragma once

#include "grammar/GrammarFormat.h"
#include "grammar/MappedTables.h"
#include "grammar/PackedGrammarValue.h"
#include "vexo/UnicodeString.h"
#include "vexo/containers/Array.h"

#include <bitset>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Morphology {

class CStripedObject;

/// One value of one category, by their indexes.
struct CGrammeme {
    int category = 0;
    int value = 0;

    friend bool operator==(const CGrammeme&, const CGrammeme&) = default;
};

/// Where the categories lie in the values of one type. A view into the grammar model.
class CLayoutRow {
public:
    /// The row of a type that the model does not list: it has no fields.
    CLayoutRow() = default;
    explicit CLayoutRow(CTableView<CGrammarCategoryField> row) : fields(row.View().Bytes()) {}

    /// A category that the model lacks has no field.
    CGrammarCategoryField operator[](int category) const
    {
        CGrammarCategoryField field;
        const size_t offset = static_cast<unsigned>(category) * sizeof(field);
        if (offset < fields.size()) {
            std::memcpy(&field, fields.data() + offset, sizeof(field));
        }
        return field;
    }

    /// Whether the two are the same stored row, which types that are laid out alike may share.
    friend bool operator==(CLayoutRow left, CLayoutRow right)
    {
        return left.fields.data() == right.fields.data();
    }

private:
    std::span<const std::byte> fields;
};

/// The grammar of one language: its categories, their values, and how each type packs them.
///
/// Read in place, so the bytes must outlive the model and every name that it hands out. Immutable once
/// attached, and then safe for any number of threads. A category or value index out of range is an internal
/// error; damaged data raises `ERR_LC_INVALID_MODEL_FILE`.
class CGrammarModel {
public:
    static constexpr int NoCategory = -1;

    /// A model without categories.
    CGrammarModel() = default;
    CGrammarModel(const CGrammarModel&) = delete;
    CGrammarModel& operator=(const CGrammarModel&) = delete;

    /// May be called once.
    void Attach(CByteView bytes);
    /// Called before threads share the model.
    void SetOwner(const CStripedObject& newOwner) { owner = &newOwner; }
    /// What an object that outlives a call must hold to keep the model; null when nobody has said.
    const CStripedObject* GetOwner() const { return owner; }
    /// Raises the model's error, for what was read from it and makes no sense.
    void Check(bool condition) const { fields.Check(condition); }

    int GetCategoryCount() const { return categoryCount; }
    std::u16string_view GetCategoryName(int category) const;
    uint32_t GetCategoryId(int category) const;
    void GetCategoryNames(Vexo::CArray<Vexo::CUnicodeString>& result) const;

    /// Value 0, "Undefined", is counted.
    int GetValueCount(int category) const;
    std::u16string_view GetValueName(int category, int value) const;
    std::u16string_view GetValueDisplayName(int category, int value) const;
    uint32_t GetGrammemeId(int category, int value) const;
    void GetValueNames(int category, Vexo::CArray<Vexo::CUnicodeString>& result) const;
    int GetDefaultValue(int category) const { return defaultValues[category]; }

    CTableView<CMarkedValuesRecord> GetMarkedValues() const { return markedValues; }
    bool IsMarkedValue(int category, int value) const;

    /// `NoCategory` for an unknown name. Of two categories with one name, the later.
    int FindCategory(std::u16string_view name) const;
    std::optional<int> FindCategoryById(uint32_t id) const;
    std::optional<CGrammeme> FindGrammemeById(uint32_t id) const;
    /// 0 when the category has no such value.
    int FindValueInCategory(int category, std::u16string_view name) const;

    /// These raise `ERR_LC_BAD_VALUE_OF_CATEGORY` for an unknown name. "Undefined" is value 0 of
    /// `NoCategory`.
    CGrammeme GetGrammeme(std::u16string_view name) const;
    int GetGrammemeCategory(std::u16string_view name) const { return GetGrammeme(name).category; }
    int GetGrammemeValue(std::u16string_view name) const { return GetGrammeme(name).value; }
    /// Names are unique across the categories, so an attached model does not consult `category`.
    int GetValueIndex(int category, std::u16string_view name) const;

    CLayoutRow GetRow(int type) const
    {
        // Nearly every grammar question asks for a row, so its start is read with a single check.
        const std::optional<int32_t> start = rowStarts.Find(type);
        if (!start) {
            return {};
        }
        const int64_t offset = *start * SizeOf<CGrammarCategoryField>;
        return CLayoutRow(fields.Table<CGrammarCategoryField>(offset, categoryCount));
    }
    CLayoutRow GetRow(CPackedGrammarValue value) const { return GetRow(value.GetType()); }
    /// Whether the row of the type can be read and keeps the part of speech where the type bits hold it, as
    /// nearly every row does. A value of such a type shows its part of speech without its row being read.
    bool HasPartOfSpeechInTypeBits(int type) const { return typesWithPartOfSpeechInTypeBits.test(type); }
    bool IsTypeDefined(int partOfSpeech, int grammaticalType) const;
    /// Only for the language's own categories.
    bool IsCategoryApplicable(int category, int partOfSpeech, int grammaticalType) const;

    /// In a set of grammemes, value v > 0 of the category is this bit plus v - 1.
    int GetGrammemeBitBase(int category) const;

    /// Gives each category that the type has, but the value leaves open, its default. The empty value stays.
    CPackedGrammarValue FillDefaultValues(CPackedGrammarValue value) const;

    /// One name per category, empty where the value says nothing.
    std::vector<std::u16string_view> GetValueNamesOfGrammarValue(CPackedGrammarValue value) const;
    /// The reverse. Raises `ERR_LC_INCOMPATIBLE_CATEGORY` for a name that the type cannot hold.
    CPackedGrammarValue GrammarValueFromNames(std::span<const std::u16string_view> valueNames) const;
    /// Adds to `base` the grammemes that `text` names, in any order, between spaces.
    CPackedGrammarValue GrammarValueFromText(std::u16string_view text, CPackedGrammarValue base = {}) const;

private:
    struct CCategory {
        CCategoryRecord record;
        CTableView<CGrammemeRecord> values;
        int bitBase = 0;
    };

    const CStripedObject* owner = nullptr;
    int categoryCount = 0;
    CTableView<int32_t> rowStarts;
    CByteView fields;
    CTableView<CMarkedValuesRecord> markedValues;
    CTableView<int32_t> defaultValues;
    /// One bit per type; see `HasPartOfSpeechInTypeBits`.
    std::bitset<CPackedGrammarValue::TypeCount> typesWithPartOfSpeechInTypeBits;
    /// Most categories have no default, and every form that is made asks for the defaults.
    std::vector<int> categoriesWithDefault;
    CMappedStringArray names;
    std::vector<CCategory> categories;

    std::unordered_map<std::u16string_view, int> categoriesByName;
    std::unordered_map<uint32_t, int> categoriesById;
    std::unordered_map<std::u16string_view, CGrammeme> grammemesByName;
    std::unordered_map<uint32_t, CGrammeme> grammemesById;

    void ReadCategories(const CRecordTable16& records);
    void BuildNameMaps();
    void FindTypesWithPartOfSpeechInTypeBits();
    const CCategory& GetCategory(int category) const;
    CGrammemeRecord GetGrammemeRecord(int category, int value) const;
    CLayoutRow GetRow(int partOfSpeech, int grammaticalType) const;
    void AddTextPiece(std::u16string_view piece, std::span<std::u16string_view> valueNames) const;
};

} // namespace Morphology
