/*
 * Tests the operations on packed grammar values: matching, merging, intersecting, completing,
 * removing, applying changes and filling in defaults. The algebra tests draw random values as
 * plain vectors, pack them through a grammar writer, run the real operation and compare its result
 * with the same rule written out category by category. The remaining tests use small fixed
 * grammars, where the expected text can be followed by hand. Throughout, 0 means that a category
 * has no value, and a type's row decides which categories can hold one.
 */
#include "base/Identifiers.h"
#include "testkit/model/ModelBlobWriter.h"
#include "tests/grammar/SampleGrammar.h"

#include <random>

using namespace Morphology;
using namespace TestKit;

namespace {

/// The value of each category, with no layout.
using TUnpacked = std::vector<int>;

/// The algebra on unpacked values, over a grammar whose types have different rows that fill both words.
class COracle {
public:
    // Categories 0 and 1 are the part of speech and the grammatical type; the other six are the
    // grammar's own.
    static constexpr int CategoryCount = 8;

    // MakeGrammar reads the table of types, so that member has to be declared, and thus
    // initialised, before the grammar.
    COracle() : grammar(MakeGrammar()) {}

    /// Few of the values are used, so that two draws often agree; they lie at both ends of their fields.
    TUnpacked Draw()
    {
        // The generator has a fixed seed, so each run sees the same draws, and a failing one can
        // be repeated.
        const auto type = std::next(types.begin(), random() % types.size());
        TUnpacked value = Blank(type->first.first, type->first.second);
        for (const int category : type->second) {
            // Half of the draws are 0, which exercises the rules for absent values.
            value[category] = std::array{0, 0, 1, 200}[random() % 4];
        }
        return value;
    }

    // Goes by way of text, so that the writer alone decides where the bits lie. A noun whose
    // category 3 is 200 becomes "Noun D200 ", because category 3 is named "D" and its values are
    // numbered from 1.
    CGrammarValue Pack(const TUnpacked& value) const
    {
        std::u16string text;
        for (int category = 0; category < CategoryCount; category++) {
            if (value[category] != 0) {
                text.append(grammar.model.GetValueName(category, value[category])).append(u" ");
            }
        }
        return grammar.Value(text);
    }

    bool HasCategory(int partOfSpeech, int grammaticalType, int category) const
    {
        // The lookup throws for a pair that is not in the table. Parts of speech 0 to 2 and
        // grammatical types 0 to 1 are all there.
        return std::ranges::count(types.at({partOfSpeech, grammaticalType}), category) != 0;
    }

    /// The value of a type whose own categories are given by `get`.
    template<class TGet>
    CGrammarValue Make(int partOfSpeech, int grammaticalType, TGet get) const
    {
        TUnpacked value = Blank(partOfSpeech, grammaticalType);
        // Categories outside the row stay 0 and `get` is not asked about them, so an expectation
        // need not say that such values are lost.
        for (const int category : types.at({partOfSpeech, grammaticalType})) {
            value[category] = get(category);
        }
        return Pack(value);
    }

private:
    // Maps a part of speech and a grammatical type to that type's own categories, in the order of
    // its row. The orders differ, so one category lies in different places in different types.
    const std::map<std::pair<int, int>, std::vector<int>> types = {
        {{0, 0}, {2, 3, 4, 5, 6, 7}}, {{0, 1}, {7, 2}},       {{1, 0}, {5, 4, 3, 2}},
        {{1, 1}, {3, 7, 6, 2, 5}},    {{2, 0}, {6, 4, 7, 5}}, {{2, 1}, {4, 2, 6}}};
    const CBuiltGrammar grammar;
    std::mt19937 random{1};

    static TUnpacked Blank(int partOfSpeech, int grammaticalType)
    {
        // Braces with two numbers make a vector of these two elements; parentheses would read them
        // as a length and a fill value. The resize adds zeros for the other categories.
        TUnpacked value{partOfSpeech, grammaticalType};
        value.resize(CategoryCount);
        return value;
    }

    CGrammarWriter MakeGrammar() const
    {
        const auto nameOf = [](int category) { return std::u16string(1, u'A' + category); };
        CGrammarWriter writer;
        for (int category = FirstOwnCategory; category < CategoryCount; category++) {
            // With 255 names and 0 for none, a field takes a full eight bits.
            writer.AddCategory(nameOf(category), NumberedNames(nameOf(category), 255));
        }
        // The map is walked in key order, so without this call the types that lack a part of
        // speech, "" and " Short", would be the first to be named.
        writer.AddType(u"Noun Short");
        for (const auto& [type, categories] : types) {
            TNames names;
            std::ranges::transform(categories, std::back_inserter(names), nameOf);
            writer.AddType(TNames{u"", u"Noun", u"Verb"}[type.first] + (type.second != 0 ? u" Short" : u""),
                           names, TFieldPlacement::Packed);
        }
        return writer;
    }
};

// Covers the part of speech and the grammatical type as well as the grammar's own categories, so a
// mismatch of type counts like one of value. It stops at the first category that fails.
template<class TPredicate>
bool ForAllCategories(TPredicate predicate)
{
    for (int category = 0; category < COracle::CategoryCount; category++) {
        if (!predicate(category)) {
            return false;
        }
    }
    return true;
}

constexpr int DrawCount = 600;

} // namespace

TEST(GrammarAlgebra, FiltersAgreeWithUnpackedValues)
{
    COracle oracle;
    for (int i = 0; i < DrawCount; i++) {
        const TUnpacked a = oracle.Draw();
        const TUnpacked b = oracle.Draw();
        const CGrammarValue value = oracle.Pack(a);
        const CPackedGrammarValue other = oracle.Pack(b).GetPacked();
        // Compatibility is symmetric: a 0 on either side agrees with anything. An exact match
        // excuses only the filter's 0, so a value with 0 against a filter with 1 is compatible but
        // does not match exactly.
        ASSERT_EQ(value.IsCompatible(other),
                  ForAllCategories([&](int c) { return a[c] == 0 || b[c] == 0 || a[c] == b[c]; }));
        ASSERT_EQ(value.MatchesExactly(other),
                  ForAllCategories([&](int c) { return b[c] == 0 || a[c] == b[c]; }));
    }
}

TEST(GrammarAlgebra, AListMatchesWhenOneOfItsFiltersDoes)
{
    COracle oracle;
    for (int i = 0; i < DrawCount; i++) {
        const TUnpacked a = oracle.Draw();
        // The length runs from 0 to 4. At i = 5 the list is empty and no empty filter is added, so
        // the expected answer is false.
        std::vector<TUnpacked> filters(i % 5);
        std::vector<CPackedGrammarValue> packed;
        for (TUnpacked& filter : filters) {
            filter = oracle.Draw();
            packed.push_back(oracle.Pack(filter).GetPacked());
        }
        // An empty filter asks for nothing.
        if (i % 7 == 0) {
            // These arguments are a length and a fill value, which gives eight zeros.
            filters.emplace_back(COracle::CategoryCount, 0);
            packed.emplace_back();
        }
        const TestKit::TBytes bytes = TestKit::EncodeArray(packed);
        const bool expected = std::ranges::any_of(filters, [&](const TUnpacked& b) {
            return ForAllCategories([&](int c) { return b[c] == 0 || a[c] == b[c]; });
        });
        ASSERT_EQ(oracle.Pack(a).MatchesAnyExactly(ReadArray<CPackedGrammarValue>(MakeModelView(bytes))),
                  expected);
    }
}

TEST(GrammarAlgebra, AFilterOfATypeWithoutARowAsksForNothing)
{
    const CBuiltGrammar grammar(SampleGrammar());
    // "Noun Participle" lies inside the model's table of rows but has no fields; the last type lies beyond
    // it.
    const CPackedGrammarValue nounParticiple = CPackedGrammarValue::OfType(1, 1);
    const CPackedGrammarValue beyondTheRows = CPackedGrammarValue::OfType(31, 31);
    const struct {
        std::u16string_view value;
        std::vector<CPackedGrammarValue> filters;
        bool matches;
    } cases[] = {
        {u"Verb Past", {grammar.Packed(u"Noun Plural"), grammar.Packed(u"Verb Past")}, true},
        {u"Verb Past", {grammar.Packed(u"Noun"), grammar.Packed(u"Verb Participle")}, false},
        {u"Verb Past", {grammar.Packed(u"Noun Plural"), nounParticiple}, true},
        {u"Verb Past", {beyondTheRows}, true},
        {u"Noun Plural", {grammar.Packed(u"Verb Present"), beyondTheRows}, true},
    };
    for (const auto& [value, filters, matches] : cases) {
        const TBytes bytes = EncodeArray(filters);
        EXPECT_EQ(
            grammar.Value(value).MatchesAnyExactly(ReadArray<CPackedGrammarValue>(MakeModelView(bytes))),
            matches)
            << Vexo::ToUtf8(value) << " with filter " << filters.back().word0;
    }
}

TEST(GrammarAlgebra, AFilterReadsThePartOfSpeechWhereTheRowPutsIt)
{
    // The rows of the sample keep the part of speech in the type bits; here the row of "Verb" reads it from
    // the top of the second word instead.
    const CGrammarWriter writer = SampleGrammar();
    // The bytes are patched before a model is attached to them, so the writer is used directly
    // here.
    TBytes bytes = writer.Build();
    const auto readInt = [&](size_t offset) {
        int32_t number;
        std::memcpy(&number, bytes.data() + offset, sizeof(number));
        return number;
    };
    // The data starts with the number of row starts, followed by the row starts themselves, the
    // number of fields, and the fields. A row start is an index into the fields, and the type is
    // an index into the row starts.
    const size_t rowStartCount = readInt(0);
    const size_t verbRowStart = readInt(sizeof(int32_t) * (1 + CPackedGrammarValue::MakeType(2, 0)));
    const size_t fieldsStart = sizeof(int32_t) * (1 + rowStartCount) + sizeof(uint32_t);
    const auto moved = CGrammarCategoryField::Make(CPackedGrammarValue::TypeFieldMask, 1, 27);
    // Replaces the first field of the verb's row, the one for the part of speech. Copying by
    // memcpy makes no demand on the alignment of the byte buffer.
    std::memcpy(bytes.data() + fieldsStart + sizeof(CGrammarCategoryField) * verbRowStart, &moved,
                sizeof(moved));
    CGrammarModel model;
    model.Attach(MakeModelView(bytes));

    CPackedGrammarValue verbSayingNoun = writer.Value(u"Verb Plural");
    // Writes 1, the number of Noun, into the bits that the moved field reads, while the type bits
    // still say Verb.
    verbSayingNoun.word1 |= uint32_t{1} << 27;
    const struct {
        CPackedGrammarValue value;
        std::u16string_view filter;
        bool matches;
    } cases[] = {
        // As a filter, the verb asks for no part of speech.
        {writer.Value(u"Noun Plural"), u"Verb Plural", true},
        {writer.Value(u"Noun Singular"), u"Verb Plural", false},
        // As a value, it has the part of speech that its second word holds.
        {verbSayingNoun, u"Noun", true},
        {writer.Value(u"Verb Plural"), u"Noun", false},
    };
    for (const auto& [value, filter, matches] : cases) {
        const TBytes filters = EncodeArray(std::vector{writer.Value(filter)});
        EXPECT_EQ(CGrammarValue(model, value)
                      .MatchesAnyExactly(ReadArray<CPackedGrammarValue>(MakeModelView(filters))),
                  matches)
            << Vexo::ToUtf8(filter) << " for " << value.word0 << " " << value.word1;
    }
}

TEST(GrammarAlgebra, MergeAgreesWithUnpackedValues)
{
    COracle oracle;
    for (int i = 0; i < DrawCount; i++) {
        const TUnpacked a = oracle.Draw();
        const TUnpacked b = oracle.Draw();
        CGrammarValue merged = oracle.Pack(a);
        const CPackedGrammarValue other = oracle.Pack(b).GetPacked();
        // Types combine by bits. Noun with Verb gives 1 | 2 = 3, and Noun with a bare Short gives
        // a type that neither side has. Unless one operand already has the combined type, the
        // merge must fail.
        const int partOfSpeech = a[0] | b[0];
        const int grammaticalType = a[1] | b[1];
        const bool hasTypeOfA = a[0] == partOfSpeech && a[1] == grammaticalType;
        const bool hasTypeOfB = b[0] == partOfSpeech && b[1] == grammaticalType;
        if (!hasTypeOfA && !hasTypeOfB) {
            EXPECT_CHECK_ERROR(merged.Merge(other), ERR_LC_INVALID_MODEL_FILE);
            continue;
        }
        // When only one side has the combined type, that side wins wherever it has a value, and
        // the other fills its gaps. When both have it, the values themselves combine by bits, so 1
        // and 200 give 201.
        const TUnpacked& base = hasTypeOfB ? b : a;
        merged.Merge(other);
        ASSERT_EQ(merged, oracle.Make(partOfSpeech, grammaticalType, [&](int c) {
            return (hasTypeOfA && hasTypeOfB) || base[c] == 0 ? a[c] | b[c] : base[c];
        }));
    }
}

TEST(GrammarValue, TheValueOfNoLanguageCannotBeCombinedEvenWithItsOwnType)
{
    CGrammarValue value;
    // The other value is not empty, so there is something to merge, but a default value was given
    // no model whose row could place the fields.
    EXPECT_INTERNAL_ERROR(value.Merge(CPackedGrammarValue{.word0 = 0, .word1 = 1}));
}

TEST(GrammarAlgebra, ProjectionsAgreeWithUnpackedValues)
{
    COracle oracle;
    for (int i = 0; i < DrawCount; i++) {
        const TUnpacked a = oracle.Draw();
        const TUnpacked b = oracle.Draw();
        const CGrammarValue value = oracle.Pack(a);
        const CPackedGrammarValue other = oracle.Pack(b).GetPacked();

        // The two halves of the type are intersected separately: "Noun Short" and "Verb Short"
        // leave a bare Short. Equal values survive only if the row of the resulting type has their
        // category.
        const auto common = [&](int c) { return a[c] == b[c] ? a[c] : 0; };
        CGrammarValue intersection = value;
        intersection.Intersect(other);
        ASSERT_EQ(intersection, oracle.Make(common(0), common(1), common));

        // The other value decides which categories are filled, and the value's own number is
        // preferred there. With 200 against 1 the result is 200, with 0 against 1 it is 1, and
        // with 200 against 0 it is 0. An empty operand is the exception and changes nothing,
        // rather than clearing everything.
        const auto completed = [&](int c) { return b[c] != 0 && a[c] != 0 ? a[c] : b[c]; };
        CGrammarValue completion = value;
        completion.CompleteFrom(other);
        ASSERT_EQ(completion, other.IsEmpty() ? value : oracle.Make(a[0], a[1] | b[1], completed));

        const TUnpacked kept = oracle.Draw();
        // Works on bits: a bit goes when `b` has it and `kept` does not. With 200 in both `a` and
        // `b`, the result is 0 if `kept` has 0, and 200 if `kept` has 200.
        const auto left = [&](int c) { return a[c] & (~b[c] | kept[c]); };
        // A value must also have a place in the type that remains when `b` is taken out without
        // regard to `kept`. Take "Noun Short" less "Noun", keeping "Noun": the result is still
        // "Noun Short", but the type in between is a bare Short with categories 7 and 2, so 3, 5
        // and 6 are lost. This does not apply when all three have one type.
        const auto survives = [&](int c) { return oracle.HasCategory(a[0] & ~b[0], a[1] & ~b[1], c); };
        const bool isOneType = a[0] == b[0] && a[1] == b[1] && a[0] == kept[0] && a[1] == kept[1];
        CGrammarValue rest = value;
        rest.RemoveDifference(other, oracle.Pack(kept).GetPacked());
        ASSERT_EQ(rest, oracle.Make(left(0), left(1),
                                    [&](int c) { return isOneType || survives(c) ? left(c) : 0; }));
    }
}

TEST(GrammarValue, ChangesMoveAValueToItsNewTypeFirst)
{
    const CBuiltGrammar grammar(SampleGrammar());
    // A change to a category that the type lacks is passed over, as Case is for a finite verb and
    // 200 for any type here. A change to 0 clears the value. When the verb becomes a participle,
    // Past is dropped for want of a Tense field, and Case can then be set.
    const std::tuple<std::u16string_view, std::vector<CGrammarChange>, Vexo::CUnicodeString> cases[] = {
        {u"Verb Past Plural", {}, u"Verb Plural Past"},
        {u"Verb Past Plural", {{Number, 1}, {Case, 1}, {Tense, 0}}, u"Verb Singular"},
        {u"Verb Past Plural", {{GrammaticalTypeCategory, 1}, {Case, 2}}, u"Verb Participle Plural Genitive"},
        {u"Verb Participle Dual", {{GrammaticalTypeCategory, 0}}, u"Verb Dual"},
        {u"Noun Plural", {{200, 1}}, u"Noun Plural"},
    };
    for (const auto& [before, changes, after] : cases) {
        const TBytes list = EncodeCountedList(changes);
        CGrammarValue value = grammar.Value(before);
        value.ApplyChanges(ReadCountedList<CGrammarChange>(MakeModelView(list)));
        EXPECT_EQ(value.GetText(), after);
    }
}

TEST(GrammarValue, ANewTypeKeepsTheValuesThatItsRowHasWhereverItLaysThemOut)
{
    // Number is the first field of a participle and the second of a finite verb.
    TestKit::CGrammarWriter writer;
    writer.AddCategory(u"Number", {u"Singular", u"Plural", u"Dual"});
    writer.AddCategory(u"Case", {u"Nominative", u"Genitive", u"Vocative"});
    writer.AddCategory(u"Tense", {u"Present", u"Past"});
    writer.AddType(u"Verb", {u"Tense", u"Number"}, TestKit::TFieldPlacement::Packed);
    writer.AddType(u"Verb Participle", {u"Number", u"Case"}, TestKit::TFieldPlacement::Packed);
    const CBuiltGrammar grammar(writer);
    const std::tuple<std::u16string_view, std::vector<CGrammarChange>, Vexo::CUnicodeString> cases[] = {
        {u"Verb Past Plural", {{GrammaticalTypeCategory, 1}}, u"Verb Participle Plural"},
        {u"Verb Past Dual", {{GrammaticalTypeCategory, 1}, {Case, 1}}, u"Verb Participle Dual Nominative"},
        {u"Verb Participle Dual Genitive", {{GrammaticalTypeCategory, 0}}, u"Verb Dual"},
        {u"Verb Participle Plural Vocative", {{GrammaticalTypeCategory, 0}, {Tense, 2}}, u"Verb Plural Past"},
        // Only a first change of type moves the value; a later one sets the type bits and reads the old
        // fields anew.
        {u"Verb Past Plural",
         {{Number, 3}, {GrammaticalTypeCategory, 1}},
         u"Verb Participle Plural Vocative"},
    };
    for (const auto& [before, changes, after] : cases) {
        const TBytes list = EncodeCountedList(changes);
        CGrammarValue value = grammar.Value(before);
        value.ApplyChanges(ReadCountedList<CGrammarChange>(MakeModelView(list)));
        EXPECT_EQ(value.GetText(), after) << Vexo::ToUtf8(before);
    }
}

TEST(GrammarValue, MarkedAndOpenCategoriesGiveWayToDefaults)
{
    const CBuiltGrammar grammar(SampleGrammar());
    // Dual gives mark 1 and Vocative gives mark 2, so both together give 3. Only Number has a
    // default: a marked Dual becomes Singular, while a marked Vocative just disappears. Filling in
    // touches only categories without a value, so Dual stays, and a value without a type has no
    // field to fill.
    const std::tuple<std::u16string_view, uint32_t, Vexo::CUnicodeString, Vexo::CUnicodeString> cases[] = {
        // value, its marks, with marked values replaced, with defaults filled in
        {u"", 0, u"", u""},
        {u"Noun Genitive", 0, u"Noun Genitive", u"Noun Singular Genitive"},
        {u"Verb Dual", 1, u"Verb Singular", u"Verb Dual"},
        {u"Noun Vocative", 2, u"Noun", u"Noun Singular Vocative"},
        {u"Noun Dual Vocative", 3, u"Noun Singular", u"Noun Dual Vocative"},
    };
    for (const auto& [text, marks, replacedText, filledText] : cases) {
        CGrammarValue replaced = grammar.Value(text);
        // Copied before the replacement, so both operations start from the same value.
        CGrammarValue filled = replaced;
        EXPECT_EQ(replaced.GetMarks().Bits(), marks);
        replaced.ReplaceMarkedValues();
        filled.FillDefaultValues();
        EXPECT_EQ(replaced.GetText(), replacedText);
        EXPECT_EQ(filled.GetText(), filledText);
    }
}
