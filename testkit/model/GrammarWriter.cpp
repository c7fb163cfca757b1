/*
 * Gathers categories, their values and the types that combine them, packs named grammemes into
 * two-word values, and encodes it all as one block of bytes. Names are resolved to a category and
 * a value index, and a layout then tells which bits of the value hold each category. Categories
 * must be added before the types and values that name them, since a layout is computed from the
 * categories present at that moment. The same layouts serve for packing values and for the encoded
 * tables, so the two agree.
 */
#include "testkit/model/GrammarWriter.h"

#include "testkit/model/ModelBlobWriter.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace TestKit {

using namespace Morphology;

namespace {

constexpr int ValuesPerTypeHalf = CPackedGrammarValue::TypeFieldMask + 1;
/// The bits that each word of a value leaves to the language's own categories.
constexpr int FreeBits[] = {CPackedGrammarValue::TypeShift, 32};

// The names are views into `text`, which must outlive them. Runs of spaces count as one, and a
// text that is empty or all spaces gives no names.
std::vector<std::u16string_view> SplitNames(std::u16string_view text)
{
    std::vector<std::u16string_view> names;
    for (size_t start = text.find_first_not_of(u' '); start != text.npos;) {
        const size_t end = std::min(text.find(u' ', start), text.size());
        names.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(u' ', end);
    }
    return names;
}

// Callers go on to use what they have checked, as `GetGrammeme` does with its optional, so they
// rely on a failed check not returning.
void Require(bool condition, std::u16string_view problem, std::u16string_view subject)
{
    if (!condition) {
        Vexo::GenerateInternalError(Vexo::Concat({problem, u": ", subject}));
    }
}

} // namespace

// These two must come first: other methods take the indexes below `FirstOwnCategory` for the
// halves of a type, and `AddType` maps the position of a new name straight to them.
CGrammarWriter::CGrammarWriter()
{
    AddCategory(PartOfSpeechName, {});
    AddCategory(GrammaticalTypeName, {});
}

int CGrammarWriter::AddCategory(std::u16string_view name, const TNames& values)
{
    const int category = static_cast<int>(categories.size());
    // Value 0 is the undefined one, so a field left at zero bits means that nothing was said about
    // the category.
    categories.push_back({std::u16string(name), {std::u16string(UndefinedValueName)}});
    for (const std::u16string& value : values) {
        AddValue(category, value);
    }
    return category;
}

int CGrammarWriter::AddValue(int category, std::u16string_view name)
{
    TNames& values = categories[category].values;
    // The undefined value takes up one place of the capacity, so the highest index is the capacity
    // less 1. For a half of a type that is the largest number its field can hold.
    const int capacity = category < FirstOwnCategory ? ValuesPerTypeHalf : CValueSetRecord::Capacity;
    // Names are unique across all categories, because texts such as "Noun Plural" name a grammeme
    // without its category.
    Require(!FindGrammeme(name), u"repeated grammeme", name);
    Require(std::ssize(values) < capacity, u"no room for the grammeme", name);
    values.emplace_back(name);
    return static_cast<int>(values.size()) - 1;
}

void CGrammarWriter::AddType(std::u16string_view type, const TNames& categoryNames, TFieldPlacement placement)
{
    int halves[] = {0, 0};
    int position = 0;
    for (const std::u16string_view name : SplitNames(type)) {
        const std::optional<CGrammeme> known = FindGrammeme(name);
        // A known name goes to its own category wherever it stands, and a new one goes by
        // position. With "Noun" known, "Noun Proper" makes "Proper" a grammatical type, since it
        // stands at position 1.
        const int category = known ? known->category : position;
        // This turns down a grammeme of an own category, a third new name and a second name for
        // the same half. The range is tested first, as `halves` has just two elements.
        Require(category < FirstOwnCategory && halves[category] == 0, u"not a type", type);
        halves[category] = known ? known->value : AddValue(category, name);
        position++;
    }

    std::vector<int> ownCategories;
    for (const std::u16string& name : categoryNames) {
        ownCategories.push_back(GetCategory(name));
    }
    const size_t fieldCount = FirstOwnCategory + ownCategories.size();
    TLayout layout = GetCommonLayout();
    // What is left keeps the bits it has in values without a type, with gaps where other
    // categories were.
    std::erase_if(layout, [&](const auto& field) {
        return field.first >= FirstOwnCategory && std::ranges::count(ownCategories, field.first) == 0;
    });
    // The sizes differ if a category of the type found no room in the common layout. Packing the
    // type's own categories alone may still fit them all.
    if (placement == TFieldPlacement::Packed || layout.size() != fieldCount) {
        layout = Pack(ownCategories);
    }
    Require(layout.size() == fieldCount, u"no room for the categories of the type", type);
    // An empty `type` gives the key 0, so its layout then takes the place of the common one in
    // `FindLayout`.
    layouts[CPackedGrammarValue::MakeType(halves[0], halves[1])] = layout;
}

/// Leaves out a category for which there is no room.
CGrammarWriter::TLayout CGrammarWriter::Pack(const std::vector<int>& ownCategories) const
{
    TLayout layout{{PartOfSpeechCategory, PartOfSpeechField},
                   {GrammaticalTypeCategory, GrammaticalTypeField}};
    int usedBits[] = {0, 0};
    for (const int category : ownCategories) {
        // The width must hold the largest index. "Number" with undefined, Singular and Plural has
        // 3 values, so the largest index is 2 and the field takes 2 bits. A category with the
        // undefined value alone still gets 1 bit.
        const int width = std::max<int>(std::bit_width(categories[category].values.size() - 1), 1);
        // The first word is tried for each category, so a narrow one can still fill it after a
        // wider one has gone to the second. Placement depends only on the categories before it,
        // which is why later additions move nothing.
        const int word = usedBits[0] + width <= FreeBits[0] ? 0 : 1;
        if (usedBits[word] + width <= FreeBits[word]) {
            layout[category] = CGrammarCategoryField::Make((1 << width) - 1, word, usedBits[word]);
            usedBits[word] += width;
        }
    }
    return layout;
}

CGrammarWriter::TLayout CGrammarWriter::GetCommonLayout() const
{
    std::vector<int> ownCategories(categories.size() - FirstOwnCategory);
    std::iota(ownCategories.begin(), ownCategories.end(), FirstOwnCategory);
    return Pack(ownCategories);
}

std::optional<CGrammarWriter::TLayout> CGrammarWriter::FindLayout(int type) const
{
    // A stored layout wins. Without one, only type 0 has a layout, computed afresh so that it
    // takes in categories added since.
    if (const auto found = layouts.find(type); found != layouts.end()) {
        return found->second;
    }
    return type == 0 ? std::optional(GetCommonLayout()) : std::nullopt;
}

void CGrammarWriter::SetDisplayName(std::u16string_view grammeme, std::u16string_view displayName)
{
    Require(FindGrammeme(grammeme).has_value(), u"unknown grammeme", grammeme);
    displayNames[std::u16string(grammeme)] = displayName;
}

void CGrammarWriter::SetDefault(std::u16string_view grammeme)
{
    const auto [category, value] = GetGrammeme(grammeme);
    categories[category].defaultValue = value;
}

void CGrammarWriter::MarkValues(const TNames& firstSet, const TNames& secondSet)
{
    CMarkedValuesRecord record;
    // The first name decides the category of the record, and it may come from either set. With
    // both sets empty, `at` throws.
    record.category = GetGrammeme((firstSet.empty() ? secondSet : firstSet).at(0)).category;
    const auto fill = [&](CValueSetRecord& set, const TNames& names) {
        for (const std::u16string& name : names) {
            const auto [category, value] = GetGrammeme(name);
            Require(category == record.category, u"grammeme of another category", name);
            set.words[value / CValueSetRecord::WordBits] |= uint32_t{1} << value % CValueSetRecord::WordBits;
        }
    };
    fill(record.first, firstSet);
    fill(record.second, secondSet);
    markedValues.push_back(record);
}

CPackedGrammarValue CGrammarWriter::Value(std::u16string_view text) const
{
    // Both halves are entered as 0 from the start, so that the type can be looked up and its
    // fields are set even if the text names neither.
    std::map<int, int> grammemes{{PartOfSpeechCategory, 0}, {GrammaticalTypeCategory, 0}};
    for (const std::u16string_view name : SplitNames(text)) {
        const auto [category, value] = GetGrammeme(name);
        // Named grammemes are numbered from 1, so a previous value other than 0 means that the
        // category was already named.
        Require(std::exchange(grammemes[category], value) == 0, u"repeated category", text);
    }
    const std::optional<TLayout> layout = FindLayout(
        CPackedGrammarValue::MakeType(grammemes[PartOfSpeechCategory], grammemes[GrammaticalTypeCategory]));
    Require(layout.has_value(), u"undefined type", text);

    CPackedGrammarValue packed;
    for (const auto& [category, value] : grammemes) {
        Require(layout->contains(category), u"category that the type lacks", text);
        layout->at(category).Set(packed, value);
    }
    return packed;
}

std::vector<CPackedGrammarValue> CGrammarWriter::Values(const TNames& texts) const
{
    std::vector<CPackedGrammarValue> values;
    for (const std::u16string& text : texts) {
        values.push_back(Value(text));
    }
    return values;
}

int CGrammarWriter::GetCategory(std::u16string_view name) const
{
    const auto found = std::ranges::find(categories, name, &CCategory::name);
    Require(found != categories.end(), u"unknown category", name);
    return static_cast<int>(found - categories.begin());
}

std::optional<CGrammeme> CGrammarWriter::FindGrammeme(std::u16string_view name) const
{
    for (int category = 0; category < std::ssize(categories); category++) {
        const TNames& values = categories[category].values;
        // The search skips index 0, the undefined value, whose name all categories share.
        if (const auto found = std::find(values.begin() + 1, values.end(), name); found != values.end()) {
            return CGrammeme{category, static_cast<int>(found - values.begin())};
        }
    }
    return std::nullopt;
}

CGrammeme CGrammarWriter::GetGrammeme(std::u16string_view name) const
{
    const std::optional<CGrammeme> grammeme = FindGrammeme(name);
    Require(grammeme.has_value(), u"unknown grammeme", name);
    return *grammeme;
}

TBytes CGrammarWriter::Build() const
{
    std::vector<int32_t> defaultValues;
    for (const CCategory& category : categories) {
        defaultValues.push_back(category.defaultValue);
    }
    CByteWriter writer;
    WriteLayouts(writer);
    writer.AppendBytes(EncodeArray(markedValues)).AppendBytes(EncodeArray(defaultValues));
    WriteCategories(writer);
    return writer.Bytes();
}

void CGrammarWriter::WriteLayouts(CByteWriter& writer) const
{
    // The first row, without fields, is that of every undefined type.
    std::vector<CGrammarCategoryField> fields(categories.size());
    // There is an entry for each type number up to the largest defined one. Those without a layout
    // stay 0 and so point to the blank row.
    std::vector<int32_t> rowStarts(layouts.empty() ? 1 : layouts.rbegin()->first + 1);
    std::map<TBytes, int32_t> sharedRows;
    for (int type = 0; type < std::ssize(rowStarts); type++) {
        const std::optional<TLayout> layout = FindLayout(type);
        if (!layout) {
            continue;
        }
        std::vector<CGrammarCategoryField> row(categories.size());
        for (const auto& [category, field] : *layout) {
            row[category] = field;
        }
        // The start is taken before the row is appended. With 4 categories the blank row fills 0
        // to 3, so the first new row starts at 4, and a type with an equal row gets that 4 too.
        const auto [shared, isNew] = sharedRows.emplace(EncodeArray(row), ToField<int32_t>(fields.size()));
        if (isNew) {
            fields.insert(fields.end(), row.begin(), row.end());
        }
        rowStarts[type] = shared->second;
    }
    writer.AppendBytes(EncodeArray(rowStarts)).AppendBytes(EncodeArray(fields));
}

void CGrammarWriter::WriteCategories(CByteWriter& writer) const
{
    TNames names;
    const auto addName = [&](const std::u16string& name) {
        names.push_back(name);
        return ToField<uint16_t>(names.size() - 1);
    };

    std::vector<TBytes> records;
    for (int category = 0; category < std::ssize(categories); category++) {
        std::vector<CGrammemeRecord> values;
        for (const std::u16string& name : categories[category].values) {
            const auto display = displayNames.find(name);
            // The size before the push is the index of the value: value 1 of category 2 gets the
            // id 3001. The undefined value has the id of the category itself, here 3000.
            values.push_back({GrammemeId(category, static_cast<int>(values.size())), addName(name),
                              addName(display != displayNames.end() ? display->second : name)});
        }
        const CCategoryRecord record{ToField<int32_t>(values.size()), CategoryId(category),
                                     addName(categories[category].name)};
        records.push_back(EncodeRecord(record, values));
    }
    writer.AppendBytes(EncodeRecordTable16(records)).AppendBytes(EncodeStringTable(names));
}

} // namespace TestKit
