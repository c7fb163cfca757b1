/*
 * Reads a stored grammar model and answers questions about its categories, their values and the
 * layout of packed values. `Attach` runs once and before the queries: it slices the tables off the
 * bytes in stored order, then builds the categories, the name and id maps and the per-type flags.
 * A packed value's type picks a layout row, and the row says where each category sits, so building
 * a value from names or text settles the type first. Names are handed out as views rather than
 * copies.
 */
#include "grammar/GrammarModel.h"

#include "base/Identifiers.h"
#include "grammar/GrammarValue.h"

#include <algorithm>

namespace Morphology {

namespace {

/// The bits of each category in a set of grammemes start at a multiple of this.
constexpr int GrammemeBitAlignment = 8;
/// What a text without names stands for.
constexpr auto ValueOfEmptyText = CPackedGrammarValue::OfType(0, 1);

/// Reads the array at the start of `bytes`, and moves past it.
template<class T>
CTableView<T> TakeArray(CByteView& bytes)
{
    // The stored array is a 32-bit count followed directly by its elements: three `int32_t` take 4
    // + 12 = 16 bytes, and the next array starts there.
    const CTableView<T> array = ReadArray<T>(bytes);
    bytes = bytes.From(SizeOf<uint32_t> + array.View().Size());
    return array;
}

template<class TMap>
std::optional<typename TMap::mapped_type> Lookup(const TMap& map, const typename TMap::key_type& key)
{
    const auto found = map.find(key);
    return found != map.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

void CGrammarModel::Attach(CByteView bytes)
{
    Vexo::Assert(categories.empty());
    rowStarts = TakeArray<int32_t>(bytes);
    fields = TakeArray<CGrammarCategoryField>(bytes).View();
    markedValues = TakeArray<CMarkedValuesRecord>(bytes);
    defaultValues = TakeArray<int32_t>(bytes);
    const CRecordTable16 records(bytes);
    names = CMappedStringArray(records.GetRest());
    // The order matters: reading the categories consults the default values, the maps need the
    // names and categories, and the last step needs the category count for the size of a row.
    ReadCategories(records);
    BuildNameMaps();
    FindTypesWithPartOfSpeechInTypeBits();
}

void CGrammarModel::FindTypesWithPartOfSpeechInTypeBits()
{
    // A row that does not fit in the table is left out rather than reported here: it is damage only for the
    // values that use it, when they are read.
    const int64_t rowSize = int64_t{categoryCount} * SizeOf<CGrammarCategoryField>;
    typesWithPartOfSpeechInTypeBits.reset();
    const int typeCount = std::min(rowStarts.Size(), CPackedGrammarValue::TypeCount);
    for (int type = 0; type < typeCount; type++) {
        // The offset is computed in 64 bits so that a damaged row start cannot overflow before the
        // range test sees it.
        const int64_t offset = int64_t{rowStarts[type]} * SizeOf<CGrammarCategoryField>;
        if (!fields.Contains(offset, rowSize)) {
            continue;
        }
        const CGrammarCategoryField field = GetRow(type)[PartOfSpeechCategory];
        typesWithPartOfSpeechInTypeBits[type] =
            field.mask == PartOfSpeechField.mask && field.position == PartOfSpeechField.position;
    }
}

void CGrammarModel::ReadCategories(const CRecordTable16& records)
{
    int bitBase = 0;
    for (int index = 0; index < records.Size(); index++) {
        const CByteView bytes = records[index];
        const auto record = bytes.Read<CCategoryRecord>(0);
        // At least one value is needed for the rounding below, and the upper limit keeps `bitBase`
        // from overflowing when this category is added.
        Check(record.valueCount > 0 && record.valueCount < INT32_MAX - GrammemeBitAlignment - bitBase);
        categories.push_back(
            {record, bytes.Table<CGrammemeRecord>(sizeof(record), record.valueCount), bitBase});
        // A default that the table lacks is reported when a value needs it.
        if (!defaultValues.IsValidIndex(index) || defaultValues[index] != 0) {
            categoriesWithDefault.push_back(index);
        }
        // Rounds up to a multiple of 8: a category of 8 values takes 8 bits, one of 9 takes 16.
        bitBase += ((record.valueCount - 1) / GrammemeBitAlignment + 1) * GrammemeBitAlignment;
    }
    categoryCount = records.Size();
    // A part of speech is half of a type; the grammatical type cannot be missing.
    Check(categoryCount != 1);
}

void CGrammarModel::BuildNameMaps()
{
    // Value 0 has the same name in every category, so it is entered once without a category, and
    // the loop over values starts at 1.
    grammemesByName.emplace(UndefinedValueName, CGrammeme{NoCategory, 0});
    for (int category = 0; category < categoryCount; category++) {
        categoriesByName[GetCategoryName(category)] = category;
        categoriesById[GetCategoryId(category)] = category;
        Check(GetValueName(category, 0) == UndefinedValueName);
        for (int value = 1; value < GetValueCount(category); value++) {
            const CGrammeme grammeme{category, value};
            const bool isNewName = grammemesByName.emplace(GetValueName(category, value), grammeme).second;
            const bool isNewId = grammemesById.emplace(GetGrammemeId(category, value), grammeme).second;
            // Names and ids must be unique across the whole model, not just within their category,
            // because `GetGrammeme` and `FindGrammemeById` look them up without one.
            Check(isNewName && isNewId);
        }
    }
}

const CGrammarModel::CCategory& CGrammarModel::GetCategory(int category) const
{
    Vexo::Assert(category >= 0 && category < categoryCount);
    return categories[category];
}

CGrammemeRecord CGrammarModel::GetGrammemeRecord(int category, int value) const
{
    const CTableView<CGrammemeRecord>& values = GetCategory(category).values;
    Vexo::Assert(values.IsValidIndex(value));
    return values[value];
}

std::u16string_view CGrammarModel::GetCategoryName(int category) const
{
    return names.GetStored(GetCategory(category).record.nameIndex);
}

uint32_t CGrammarModel::GetCategoryId(int category) const
{
    return GetCategory(category).record.id;
}

void CGrammarModel::GetCategoryNames(Vexo::CArray<Vexo::CUnicodeString>& result) const
{
    result.DeleteAll();
    for (int category = 0; category < categoryCount; category++) {
        result.Append(GetCategoryName(category));
    }
}

int CGrammarModel::GetValueCount(int category) const
{
    return GetCategory(category).record.valueCount;
}

std::u16string_view CGrammarModel::GetValueName(int category, int value) const
{
    return names.GetStored(GetGrammemeRecord(category, value).nameIndex);
}

std::u16string_view CGrammarModel::GetValueDisplayName(int category, int value) const
{
    return names.GetStored(GetGrammemeRecord(category, value).displayNameIndex);
}

uint32_t CGrammarModel::GetGrammemeId(int category, int value) const
{
    return GetGrammemeRecord(category, value).id;
}

void CGrammarModel::GetValueNames(int category, Vexo::CArray<Vexo::CUnicodeString>& result) const
{
    const int count = GetValueCount(category);
    result.DeleteAll();
    for (int value = 0; value < count; value++) {
        result.Append(GetValueName(category, value));
    }
}

// Both degrees count alike. A category may have several records, and they are searched until one
// has the value. A value outside 0 to 255 is in no set, so it is unmarked.
bool CGrammarModel::IsMarkedValue(int category, int value) const
{
    for (const CMarkedValuesRecord& marked : markedValues) {
        if (marked.category == category && (marked.first.Has(value) || marked.second.Has(value))) {
            return true;
        }
    }
    return false;
}

int CGrammarModel::FindCategory(std::u16string_view name) const
{
    return Lookup(categoriesByName, name).value_or(NoCategory);
}

std::optional<int> CGrammarModel::FindCategoryById(uint32_t id) const
{
    return Lookup(categoriesById, id);
}

std::optional<CGrammeme> CGrammarModel::FindGrammemeById(uint32_t id) const
{
    return Lookup(grammemesById, id);
}

// The result 0 also stands for a name that is not found, so a caller cannot tell that from
// `Undefined`.
int CGrammarModel::FindValueInCategory(int category, std::u16string_view name) const
{
    const int count = GetValueCount(category);
    for (int value = 0; value < count; value++) {
        if (GetValueName(category, value) == name) {
            return value;
        }
    }
    return 0;
}

// An unknown name is an error here, unlike in the `Find` methods. `Undefined` is known, but comes
// back with `NoCategory`.
CGrammeme CGrammarModel::GetGrammeme(std::u16string_view name) const
{
    const std::optional<CGrammeme> grammeme = Lookup(grammemesByName, name);
    Vexo::Check(grammeme.has_value(), ERR_LC_BAD_VALUE_OF_CATEGORY, name);
    return *grammeme;
}

int CGrammarModel::GetValueIndex(int category, std::u16string_view name) const
{
    return grammemesByName.empty() ? FindValueInCategory(category, name) : GetGrammemeValue(name);
}

// A negative number fails the mask test too, as its high bits are set.
CLayoutRow CGrammarModel::GetRow(int partOfSpeech, int grammaticalType) const
{
    // A number too large for its half of the type must not spill into the other half.
    if (((partOfSpeech | grammaticalType) & ~CPackedGrammarValue::TypeFieldMask) != 0) {
        return {};
    }
    return GetRow(CPackedGrammarValue::MakeType(partOfSpeech, grammaticalType));
}

bool CGrammarModel::IsTypeDefined(int partOfSpeech, int grammaticalType) const
{
    return GetRow(partOfSpeech, grammaticalType)[PartOfSpeechCategory].Exists();
}

bool CGrammarModel::IsCategoryApplicable(int category, int partOfSpeech, int grammaticalType) const
{
    Vexo::Assert(category >= FirstOwnCategory && category < categoryCount);
    return GetRow(partOfSpeech, grammaticalType)[category].Exists();
}

// A first category of 9 values occupies bits 0 to 15, so the base of the next one is 16.
int CGrammarModel::GetGrammemeBitBase(int category) const
{
    return GetCategory(category).bitBase;
}

CPackedGrammarValue CGrammarModel::FillDefaultValues(CPackedGrammarValue value) const
{
    if (value.IsEmpty() || categoriesWithDefault.empty()) {
        return value;
    }
    const CLayoutRow row = GetRow(value);
    for (const int category : categoriesWithDefault) {
        const CGrammarCategoryField field = row[category];
        // Only a field that the type has and that is still 0 is filled, so values already set
        // survive.
        if (field.Exists() && field.Get(value) == 0) {
            field.Set(value, GetDefaultValue(category));
        }
    }
    return value;
}

std::vector<std::u16string_view> CGrammarModel::GetValueNamesOfGrammarValue(CPackedGrammarValue value) const
{
    const CGrammarValue named(*this, value);
    std::vector<std::u16string_view> result(categoryCount);
    for (int category = 0; category < categoryCount; category++) {
        result[category] = named.GetValueName(category);
    }
    return result;
}

CPackedGrammarValue
CGrammarModel::GrammarValueFromNames(std::span<const std::u16string_view> valueNames) const
{
    Vexo::Assert(categoryCount >= FirstOwnCategory && std::ssize(valueNames) == categoryCount);
    const auto getIndex = [&](int category) {
        return valueNames[category].empty() ? 0 : GetValueIndex(category, valueNames[category]);
    };
    // The type is settled first because it selects the row that tells where each field lies. A
    // half that is left out counts as 0.
    const int grammaticalType = getIndex(GrammaticalTypeCategory);
    const int partOfSpeech = getIndex(PartOfSpeechCategory);
    Vexo::Check(IsTypeDefined(partOfSpeech, grammaticalType), ERR_LC_INCOMPATIBLE_CATEGORY,
                GrammaticalTypeName);

    const CLayoutRow row = GetRow(partOfSpeech, grammaticalType);
    CPackedGrammarValue value;
    for (int category = 0; category < categoryCount; category++) {
        if (!valueNames[category].empty()) {
            // A name given for a category that this type lacks is an error, not something to
            // ignore.
            Vexo::Check(row[category].Exists(), ERR_LC_INCOMPATIBLE_CATEGORY, GetCategoryName(category));
            row[category].Set(value, getIndex(category));
        }
    }
    // The loop also writes the two halves of the type through the row's own fields, and this
    // checks that they give the type that chose the row.
    Vexo::Assert(value.GetType() == CPackedGrammarValue::MakeType(partOfSpeech, grammaticalType));
    return value;
}

CPackedGrammarValue CGrammarModel::GrammarValueFromText(std::u16string_view text,
                                                        CPackedGrammarValue base) const
{
    size_t start = text.find_first_not_of(u' ');
    if (start == text.npos) {
        // Text of spaces alone gives this fixed value, whatever `base` is.
        return ValueOfEmptyText;
    }
    std::vector<std::u16string_view> valueNames = GetValueNamesOfGrammarValue(base);
    while (start != text.npos) {
        // In "A  B" the first piece ends at 1, the search skips to 3, and the last piece ends at
        // the text's size because no further space is found.
        const size_t end = std::min(text.find(u' ', start), text.size());
        AddTextPiece(text.substr(start, end - start), valueNames);
        start = text.find_first_not_of(u' ', end);
    }
    const CPackedGrammarValue value = GrammarValueFromNames(valueNames);
    Vexo::Check(CGrammarValue(*this, base).IsCompatible(value), ERR_LC_AMBIGUOUS_GRAMMAR_VALUE);
    return value;
}

void CGrammarModel::AddTextPiece(std::u16string_view piece, std::span<std::u16string_view> valueNames) const
{
    // An earlier syntax wrote "Category=Value".
    Vexo::Check(piece.find(u'=') == piece.npos, ERR_LC_OLD_FORMAT_NOT_SUPPORTED);
    const int category = GetGrammemeCategory(piece);
    // `Undefined` belongs to no category, so it cannot be written in the text.
    Vexo::Check(category != NoCategory, ERR_LC_BAD_VALUE_OF_CATEGORY, piece);
    std::u16string_view& name = valueNames[category];
    // Naming the same value twice, or one that `base` already has, is accepted; a different value
    // of that category is an error.
    Vexo::Check(name.empty() || name == piece, ERR_LC_REPEATED_GRAMMAR_CATEGORY, GetCategoryName(category));
    // The list now points into the caller's text, which must live until the value is built.
    name = piece;
}

} // namespace Morphology
