/*
 * Checks the grammar queries of a language processor against a small English grammar that is built
 * afresh for each test. The fixture writes a model with two added categories and two types to a
 * language file and opens it through a session; the tests then ask by index, name and id. The
 * constants below must agree with the order in which the fixture adds things, so the two change
 * together. Failure takes three shapes: false or null for what is merely undefined, a check error
 * for an unknown name, and an internal error for malformed numbers.
 */
#include "base/Identifiers.h"
#include "engine/MorphoSession.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

using namespace Morphology;
using TestKit::CGrammarWriter;

namespace {

enum TCategory { PartOfSpeech, GrammaticalType, Number, Tense, CategoryCount };
enum TPartOfSpeech { Noun = 2, Verb };
constexpr int Modal = 1;
// The position in the list given to AddCategory plus one, because value 0 is Undefined: Singular
// is 1, Plural 2 and Dual 3.
constexpr int Plural = 2;
constexpr int Dual = 3;
constexpr int Past = 1;

class CGrammarQueriesTest : public testing::Test {
protected:
    // Declared before language and so destroyed after it: the fixture lets go of the processor
    // before the folder that its file was written to.
    CTestFolder folder;
    Vexo::CPtr<ILanguageProcessor> language;

    CGrammarQueriesTest()
    {
        TestKit::CModelWriter model(Ulmar::Languages::English);
        CGrammarWriter& grammar = model.Grammar();
        grammar.AddCategory(u"Number", {u"Singular", u"Plural", u"Dual"});
        grammar.AddCategory(u"Tense", {u"Past"});
        grammar.AddType(u"Noun", {u"Number"});
        // Tense is named before Number here, yet values are still passed and printed in category
        // order, Number first.
        grammar.AddType(u"Verb Modal", {u"Tense", u"Number"}, TestKit::TFieldPlacement::Packed);
        grammar.SetDisplayName(u"Plural", u"pl.");
        grammar.MarkValues({}, {u"Dual"});

        TestKit::CLanguageFileWriter file(Ulmar::Languages::English);
        file.SetModel(model.Build());
        const auto path = folder.Path(u"English.kyz");
        file.Write(path);
        // The pointer to the session is a temporary that ends with this statement, so the tests
        // use the processor while the fixture holds no session.
        language = Vexo::CPtr<IEngine>(new CMorphoSession)
                       ->CreateLanguageProcessor(Ulmar::Languages::English, u"", path, u"");
    }
};

TEST_F(CGrammarQueriesTest, NamesAndIdsLeadBackToEveryCategoryAndGrammeme)
{
    TStringArray categories;
    language->GetCategoryNames(categories);
    ASSERT_EQ(categories.Size(), CategoryCount);
    for (int category = 0; category < language->GetCategoryCount(); ++category) {
        // Reset on each pass, so that a lookup which writes nothing cannot succeed with the index
        // of the category before.
        int found = -1;
        EXPECT_EQ(language->GetCategoryName(category), categories[category]);
        EXPECT_TRUE(language->FindCategoryById(language->GetCategoryIdByName(categories[category]), found));
        EXPECT_EQ(found, category);

        TStringArray names;
        language->GetValueNames(category, names);
        ASSERT_EQ(names.Size(), language->GetValueCount(category));
        EXPECT_EQ(names[0], u"Undefined");
        // Starts at 1 because value 0 is called Undefined in each category, and such a name could
        // not lead back to a single one.
        for (int value = 1; value < names.Size(); ++value) {
            std::pair byName{-1, -1};
            std::pair byId{-1, -1};
            EXPECT_EQ(language->FindGrammeme(names[value], byName.first, byName.second), value);
            EXPECT_TRUE(language->FindGrammemeById(language->GetGrammemeIdByName(names[value]), byId.first,
                                                   byId.second));
            EXPECT_EQ(byName, std::pair(category, value));
            EXPECT_EQ(byId, byName);
        }
    }
    EXPECT_EQ(language->GetValueName(Number, Plural), u"Plural");
    EXPECT_EQ(language->GetValueDisplayName(Number, Plural), u"pl.");
    EXPECT_EQ(language->GetGrammemeId(Number, Plural), CGrammarWriter::GrammemeId(Number, Plural));
}

TEST_F(CGrammarQueriesTest, UnknownNamesRaiseAndUnknownIdsChangeNothing)
{
    // Two different numbers that no category or value here has. They must survive both failed
    // lookups by id, which shows that the output arguments are written on success only.
    int category = 77;
    int value = 88;
    EXPECT_CHECK_ERROR(language->GetCategoryIdByName(u"Mood"), ERR_LC_UNKNOWN_CATEGORY);
    EXPECT_CHECK_ERROR(language->GetGrammemeIdByName(u"Future"), ERR_LC_BAD_VALUE_OF_CATEGORY);
    EXPECT_FALSE(language->FindCategoryById(1, category));
    EXPECT_FALSE(language->FindGrammemeById(1, category, value));
    EXPECT_EQ(std::pair(category, value), std::pair(77, 88));
}

TEST_F(CGrammarQueriesTest, KnowsWhichTypesHaveWhichCategories)
{
    EXPECT_TRUE(language->IsGrammaticalTypeDefined(Verb, Modal));
    EXPECT_FALSE(language->IsGrammaticalTypeDefined(Noun, Modal));
    // 31 is still accepted as a number and is merely undefined, whereas 32 raises an internal
    // error in the last test.
    EXPECT_FALSE(language->IsGrammaticalTypeDefined(31, 31));
    EXPECT_TRUE(language->IsCategoryApplicable(Verb, Modal, Tense));
    EXPECT_FALSE(language->IsCategoryApplicable(Noun, 0, Tense));
    EXPECT_TRUE(language->IsMarkedValue(Number, Dual));
    // 256 + Dual is 259, whose low byte is 3. Cut to eight bits it would pass for Dual and be
    // reported as marked. Unlike GetValueName, this query answers false to a value out of range
    // and does not raise.
    for (const int value : {Plural, -1, 256 + Dual}) {
        EXPECT_FALSE(language->IsMarkedValue(Number, value)) << value;
    }
}

TEST_F(CGrammarQueriesTest, BuildsValuesOfDefinedTypesOnly)
{
    // One number per category, in category order. Zeros are left out of the text, and Plural
    // appears under its display name.
    EXPECT_EQ(language->CreateGrammarValue({Verb, Modal, Plural, Past})->GetText(),
              u"Verb, Modal, pl., Past");
    EXPECT_EQ(language->CreateGrammarValue({Noun, 0, Plural, Past})->GetText(), u"Noun, pl.");
    EXPECT_EQ(language->CreateGrammarValue({Noun})->GetText(), u"Noun");
    // The numbers are in range but no such type was added, which gives null and not an error.
    EXPECT_FALSE(language->CreateGrammarValue({Noun, Modal}));
    EXPECT_FALSE(language->CreateGrammarValue({0, 0, Plural, 0}));
    EXPECT_FALSE(language->CreateGrammarValueOfType(Noun, Modal));

    const auto modal = language->CreateGrammarValueOfType(Verb, Modal);
    EXPECT_EQ(modal->GetText(), u"Verb, Modal");
    // A template and a set to which nothing has been added both accept the value.
    EXPECT_TRUE(language->CreateGrammemeTemplate()->Matches(*modal));
    EXPECT_TRUE(language->CreateGrammemeSet()->ContainsGrammarValue(*modal));
}

TEST_F(CGrammarQueriesTest, NumbersOutOfRangeAreInternalErrors)
{
    // A list may stop after the part of speech or the type, but then its last number must not be
    // 0: {Noun} and {Noun, Modal} are accepted above, {0} and {Noun, 0} raise. A full list has
    // exactly four numbers, so five raise too, and Dual + 1 is one past the last value of Number.
    const Vexo::CArray<int> wrongValues[] = {
        {}, {0}, {-1}, {Verb + 1}, {Noun, 0}, {Noun, 0, -1, 0}, {Noun, 0, Dual + 1, 0}, {Noun, 0, 0, 0, 0}};
    for (const auto& values : wrongValues) {
        EXPECT_INTERNAL_ERROR(language->CreateGrammarValue(values));
    }
    for (const int wrong : {-1, 32}) {
        EXPECT_INTERNAL_ERROR(language->IsGrammaticalTypeDefined(wrong, 0));
        EXPECT_INTERNAL_ERROR(language->IsCategoryApplicable(Noun, wrong, Number));
        EXPECT_INTERNAL_ERROR(language->CreateGrammarValueOfType(Noun, wrong));
        EXPECT_INTERNAL_ERROR(language->GetValueName(Number, wrong));
        EXPECT_INTERNAL_ERROR(language->GetGrammemeId(Number, wrong));
        EXPECT_INTERNAL_ERROR(language->GetCategoryId(wrong));
    }
}

} // namespace
