/*
 * Checks a grammar model in two ways: as a table of categories, their values and the types that
 * have them, and as a translator between grammar values and text. The grammars are written in
 * memory and read back, either the shared sample or one made for a single test. The text tests go
 * in both directions, first over a wide set of generated values, then over single texts that show
 * the order of words, the defaults and the errors.
 */
#include "base/Identifiers.h"
#include "tests/grammar/SampleGrammar.h"

#include <gmock/gmock.h>

using namespace Morphology;
using namespace TestKit;
using testing::ElementsAre;

TEST(GrammarModel, FindsCategoriesAndGrammemesByNameAndById)
{
    const CBuiltGrammar grammar(SampleGrammar());
    const CGrammarModel& model = grammar.model;

    EXPECT_EQ(model.FindCategory(u"Case"), Case);
    // Names are compared with regard to case.
    EXPECT_EQ(model.FindCategory(u"case"), CGrammarModel::NoCategory);
    EXPECT_EQ(model.FindCategoryById(model.GetCategoryId(Tense)), Tense);
    EXPECT_EQ(model.FindGrammemeById(model.GetGrammemeId(Case, 2)), (CGrammeme{Case, 2}));
    // Value 0 of a category means that it is undefined, so its identifier leads to no grammeme.
    EXPECT_EQ(model.FindGrammemeById(model.GetGrammemeId(Case, 0)), std::nullopt);
    EXPECT_EQ(model.GetValueIndex(Number, u"Vocative"), 3) << "the category is not consulted";
    EXPECT_EQ(model.FindValueInCategory(Number, u"Vocative"), 0);
    EXPECT_CHECK_ERROR(model.GetGrammemeValue(u"Dative"), ERR_LC_BAD_VALUE_OF_CATEGORY);

    // The old content must be replaced, not extended. Value 0 is listed too, under the name
    // "Undefined".
    Vexo::CArray<Vexo::CUnicodeString> names{u"stale"};
    model.GetValueNames(Tense, names);
    EXPECT_EQ(names, (Vexo::CArray<Vexo::CUnicodeString>{u"Undefined", u"Present", u"Past"}));
    EXPECT_INTERNAL_ERROR(model.GetValueNames(model.GetCategoryCount(), names));
    // Tense has three values, 0 to 2, so 3 is the first index out of range.
    EXPECT_INTERNAL_ERROR(model.GetValueName(Tense, 3));
}

TEST(GrammarModel, OfTwoCategoriesOfOneNameFindsTheLater)
{
    CGrammarWriter writer;
    writer.AddCategory(u"Aspect", {u"Perfective"});
    writer.AddCategory(u"Mood", {u"Indicative"});
    writer.AddCategory(u"Aspect", {u"Imperfective"});
    const CBuiltGrammar grammar(writer);
    // Two categories exist before the ones added here, so these get 2, 3 and 4, and the later
    // "Aspect" is the one at 4.
    EXPECT_EQ(grammar.model.FindCategory(u"Aspect"), 4);
    EXPECT_EQ(grammar.model.FindCategory(u"Mood"), 3);
}

TEST(GrammarModel, TellsWhichTypesExistAndWhatTheyHave)
{
    const CBuiltGrammar grammar(SampleGrammar());
    const CGrammarModel& model = grammar.model;
    const int verb = model.GetGrammemeValue(u"Verb");

    EXPECT_TRUE(model.IsTypeDefined(verb, 1));
    EXPECT_FALSE(model.IsTypeDefined(verb - 1, 1));
    EXPECT_FALSE(model.IsTypeDefined(31, 31)) << "beyond the table of rows";
    EXPECT_FALSE(model.IsTypeDefined(0, 32)) << "must not be taken for the first part of speech";
    // Both parts of the type count: the same part of speech has Tense with 0 as its second part
    // and lacks it with 1.
    EXPECT_TRUE(model.IsCategoryApplicable(Tense, verb, 0));
    EXPECT_FALSE(model.IsCategoryApplicable(Tense, verb, 1));
    EXPECT_INTERNAL_ERROR(model.IsCategoryApplicable(GrammaticalTypeCategory, verb, 0));
}

TEST(GrammarModel, StartsTheBitsOfEachCategoryOnAByte)
{
    CGrammarWriter writer;
    for (const int valueCount : {8, 9, 17, 1}) {
        const Vexo::CUnicodeString name = Vexo::UnicodeStr(valueCount) + u"-";
        // One name fewer than the count, because the undefined value takes a place as well.
        writer.AddCategory(name, NumberedNames(name, valueCount - 1));
    }
    const CBuiltGrammar grammar(writer);
    std::vector<int> bases;
    for (int category = 0; category < grammar.model.GetCategoryCount(); category++) {
        bases.push_back(grammar.model.GetGrammemeBitBase(category));
    }
    // The first two bases belong to the built-in categories. From 16 on, 8 values fill one byte
    // and lead to 24, 9 need two and lead to 40, and 17 need three and lead to 64.
    EXPECT_THAT(bases, ElementsAre(0, 8, 16, 24, 40, 64));
}

TEST(GrammarText, EveryValueOfEveryTypeSurvivesItsText)
{
    const CBuiltGrammar grammar(SampleGrammar());
    const CGrammarModel& model = grammar.model;
    for (const auto* type : {u"", u"Noun", u"Verb", u"Verb Participle"}) {
        std::vector<CGrammarValue> values{grammar.Value(type)};
        for (int category = FirstOwnCategory; category < model.GetCategoryCount(); category++) {
            // The size is fixed before the loop, so values appended for this category are not
            // extended by it again. Tense, with two defined values, turns n values into 3n: the
            // old ones without it, and a copy of each with Present and with Past. A category that
            // the type lacks adds nothing.
            const size_t known = values[0].HasField(category) ? values.size() : 0;
            for (size_t i = 0; i < known; i++) {
                for (int index = 1; index < model.GetValueCount(category); index++) {
                    values.push_back(values[i]);
                    values.back().SetCategoryValue(category, index);
                }
            }
        }
        ASSERT_GE(values.size(), 12U);
        // The empty type starts from an empty value, which is left out of the round trip; the
        // values built from it stay in.
        for (const CGrammarValue& value : std::span(values).subspan(values[0].IsEmpty() ? 1 : 0)) {
            ASSERT_EQ(model.GrammarValueFromText(value.GetText()), value.GetPacked())
                << Vexo::ToUtf8(value.GetText());
        }
    }
}

TEST(GrammarText, IsWrittenInModelOrderAndReadInAny)
{
    const CBuiltGrammar grammar(SampleGrammar());
    const CGrammarValue value = grammar.Value(u"Genitive Participle Plural Verb");

    EXPECT_EQ(value.GetText(), u"Verb Participle Plural Genitive");
    // The display text is not meant to be read back: here it shortens Plural and leaves out
    // Participle.
    EXPECT_EQ(value.GetDisplayText(), u"Verb, pl., Genitive");
    // Extra spaces and a repeated "Plural" are accepted, and the second argument supplies the type
    // that the text does not name.
    EXPECT_EQ(
        grammar.model.GrammarValueFromText(u" Plural  Genitive Plural ", grammar.Packed(u"Verb Participle")),
        value.GetPacked());
    EXPECT_EQ(grammar.model.GrammarValueFromText(u"  ", value.GetPacked()),
              (CPackedGrammarValue{0x400000, 0}));
}

TEST(GrammarText, NamesWhatIsWrongWithAText)
{
    const CBuiltGrammar grammar(SampleGrammar());
    // The parameter names the culprit: the word itself when it is unknown, the category when two
    // values clash or the type does not allow it. "Undefined" is refused although it is a value
    // name, and two different cases are an error while the same grammeme twice is not.
    const std::tuple<std::u16string_view, Vexo::CError, Vexo::CUnicodeString> cases[] = {
        {u"Noun Case=Genitive", ERR_LC_OLD_FORMAT_NOT_SUPPORTED, u""},
        {u"Noun Dative", ERR_LC_BAD_VALUE_OF_CATEGORY, u"Dative"},
        {u"Noun Undefined", ERR_LC_BAD_VALUE_OF_CATEGORY, u"Undefined"},
        {u"Noun Genitive Vocative", ERR_LC_REPEATED_GRAMMAR_CATEGORY, u"Case"},
        {u"Noun Past", ERR_LC_INCOMPATIBLE_CATEGORY, u"Tense"},
        {u"Noun Participle", ERR_LC_INCOMPATIBLE_CATEGORY, u"GrammaticalType"},
    };
    for (const auto& [text, error, parameter] : cases) {
        // The exception is caught by hand because its parameter is checked as well as its code; a
        // text that raises nothing reaches ADD_FAILURE.
        try {
            grammar.model.GrammarValueFromText(text);
            ADD_FAILURE() << Vexo::ToUtf8(text);
        } catch (const Vexo::CCheckException& exception) {
            EXPECT_TRUE(exception.Is(error)) << Vexo::ToUtf8(text);
            EXPECT_EQ(exception.GetParameter(0), parameter);
        }
    }
}
