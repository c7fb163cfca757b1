/*
 * Checks the objects that wrap a grammar model: single values, sets of grammemes, and templates
 * that filter values. The tests draw on one small sample grammar, whose enum and words name the
 * categories and values used here. They fix what each operation returns and how it changes later
 * answers, and also which misuses end in an internal error and which in a check error.
 */
#include "base/Identifiers.h"
#include "grammar/GrammarValueImpl.h"
#include "grammar/GrammemeSet.h"
#include "grammar/GrammemeTemplate.h"
#include "tests/grammar/SampleGrammar.h"

using namespace Morphology;

namespace {

class GrammarObjects : public testing::Test {
protected:
    const CBuiltGrammar grammar{SampleGrammar()};

    CGrammarValueImpl Object(std::u16string_view text) const
    {
        return CGrammarValueImpl(grammar.Value(text));
    }
};

} // namespace

TEST_F(GrammarObjects, AValueIsReadAndSetByCategory)
{
    CGrammarValueImpl value = Object(u"Verb Plural");
    value.SetValue(Tense, 2);
    // A finite verb has no field for Case in the sample, so this call is accepted but stores
    // nothing: the fourth number below stays 0.
    value.SetValue(Case, 1);

    Vexo::CArray<int> values;
    value.GetValues(values);
    EXPECT_EQ(values, (Vexo::CArray<int>{2, 0, 2, 0, 2, 0}));
    EXPECT_EQ(value.GetText(), u"Verb, pl., Past");
    EXPECT_EQ(value.GetValueName(Number), u"Plural");
    EXPECT_EQ(value.GetValueDisplayName(Number), u"pl.");
    EXPECT_EQ(value.GetValueName(Case), u"");
    EXPECT_FALSE(value.IsCategoryApplicable(Case));
    EXPECT_TRUE(value.IsCompatible(Object(u"Past")));
    EXPECT_EQ(value.GetHashCode(), Object(u"Verb Past Plural").GetHashCode());
}

TEST_F(GrammarObjects, AValueRefusesIndexesOutOfRange)
{
    CGrammarValueImpl value = Object(u"Verb Plural");
    // The two indexes lie just outside the valid range, one on each side.
    for (const int category : {-1, value.GetCategoriesCount()}) {
        EXPECT_INTERNAL_ERROR(value.GetValue(category));
        EXPECT_INTERNAL_ERROR(value.SetValue(category, 0));
        EXPECT_INTERNAL_ERROR(value.GetCategoryName(category));
        EXPECT_INTERNAL_ERROR(value.IsCategoryApplicable(category));
    }
    EXPECT_INTERNAL_ERROR(value.SetValue(Tense, 4));
    EXPECT_INTERNAL_ERROR(value.SetValue(Tense, -1));
    // The refused calls above have not altered the value.
    EXPECT_EQ(value.Compare(Object(u"Verb Plural")), 0);
}

TEST_F(GrammarObjects, ValuesAreOrderedByTheirWordsWithoutSign)
{
    // Read as signed numbers, 0x80000000 would be negative and 0xFFFFFFFF would be -1, which would
    // turn both results round. The second word decides only when the first words are equal.
    const CGrammarValueImpl low(grammar.model, {1, 0xFFFFFFFF});
    EXPECT_EQ(low.Compare(CGrammarValueImpl(grammar.model, {0x80000000, 0})), -1);
    EXPECT_EQ(low.Compare(CGrammarValueImpl(grammar.model, {1, 1})), 1);
}

TEST_F(GrammarObjects, ASetNarrowsAndWidensOneCategoryAtATime)
{
    CGrammemeSetImpl set(grammar.model);
    EXPECT_TRUE(set.HasAllValues(Class));
    EXPECT_TRUE(set.HasOtherValues(Number, 2));
    EXPECT_TRUE(set.LeaveOnly(Number, 2));
    EXPECT_TRUE(set.HasOnly(Number, 2));
    EXPECT_FALSE(set.LeaveOnly(Number, 1));
    // Value 0 names no single grammeme. After the narrowing to Plural it brings the whole category
    // back, so the set equals a new one.
    EXPECT_TRUE(set.LeaveOnly(Number, 0));
    EXPECT_TRUE(set.IsEqual(CGrammemeSetImpl(grammar.model)));

    // Tense has two values. Taking out the first leaves one and gives false; taking out the second
    // leaves none and gives true.
    EXPECT_FALSE(set.Remove(Tense, 1));
    EXPECT_TRUE(set.Remove(Tense, 2));
    EXPECT_FALSE(set.LeaveOnly(Tense, 0));
    // Removing value 0 empties the whole category, although the result is false.
    EXPECT_FALSE(set.Remove(Case, 0));
    EXPECT_TRUE(set.IsCategoryEmpty(Case));
    EXPECT_TRUE(set.HasAllValues(Number));

    EXPECT_INTERNAL_ERROR(set.HasOnly(Number, 0));
    EXPECT_INTERNAL_ERROR(set.Add(Number, 4));
    EXPECT_INTERNAL_ERROR(set.AddAllValues(Class + 1));
}

TEST_F(GrammarObjects, ASetSelectsOnlyAValueThatItContains)
{
    CGrammemeSetImpl selected(grammar.model);
    EXPECT_TRUE(selected.SelectGrammarValue(Object(u"Verb Plural")));
    // Selecting Plural has shut out Dual. The refusal leaves Verb and Plural in place, as the text
    // below shows.
    EXPECT_FALSE(selected.SelectGrammarValue(Object(u"Verb Dual")));
    EXPECT_TRUE(selected.ContainsGrammarValue(Object(u"")));
    selected.AddGrammarValue(Object(u"Noun Plural"));
    EXPECT_EQ(selected.GetText(), u"[\r\nPartOfSpeech: { Noun Verb }\r\nGrammaticalType: { }\r\n"
                                  u"Number: { Plural }\r\nCase: { }\r\nTense: { }\r\nClass: { }\r\n]");

    // The same grammemes, in a set that has been longer.
    CGrammemeSetImpl trimmed(grammar.model);
    // The enumerators are converted because a braced list in a range-based loop needs elements of
    // one type.
    for (const int category : {GrammaticalTypeCategory, int{Case}, int{Tense}, int{Class}}) {
        trimmed.RemoveAllValues(category);
    }
    trimmed.LeaveOnly(Number, 2);
    EXPECT_TRUE(trimmed.IsEqual(selected));
    EXPECT_EQ(trimmed.GetHashCode(), 0x20003);
    EXPECT_EQ(selected.GetHashCode(), 0x20003);
}

TEST_F(GrammarObjects, ATemplateAllowsAnythingUntilAValueIsChosen)
{
    CGrammemeTemplate filter(grammar.model);
    EXPECT_TRUE(filter.Matches(Object(u"Noun Class40")));

    // The first choice in Class shuts out its other values, whereas removing Dual leaves Singular
    // and Plural allowed. A value with no number at all then fails too, as "Noun Class32" shows.
    filter.AddGrammeme(u"Class32");
    filter.RemoveGrammeme(u"Dual");
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"Noun Class32 Plural", true},  {u"Noun Class32 Dual", false},   {u"Noun Class32", false},
        {u"Noun Class31 Plural", false}, {u"Noun Class40 Plural", false},
    };
    for (const auto& [text, matches] : cases) {
        EXPECT_EQ(filter.Matches(Object(text)), matches) << Vexo::ToUtf8(text);
    }

    filter.Remove(Class, 0);
    EXPECT_FALSE(filter.HasGrammeme(u"Class32"));
    filter.Add(Class, 0);
    EXPECT_TRUE(filter.Has(Class, 0));
    // Class32 can be chosen but Class33 cannot, because a template has fewer bits than Class has
    // values.
    EXPECT_INTERNAL_ERROR(filter.AddGrammeme(u"Class33"));
    EXPECT_INTERNAL_ERROR(filter.HasGrammeme(u"Undefined"));
    EXPECT_CHECK_ERROR(filter.RemoveGrammeme(u"Dative"), ERR_LC_BAD_VALUE_OF_CATEGORY);
}
