/*
 * Checks how a compound lexeme derives its forms, lemma, values and flags from two part lexemes
 * and one rule. Its forms are the pairs of part forms that the rule admits, and a filter is judged
 * by the value of the compound. Reading the tables takes the toy paradigms: red, reda, redi, rede
 * are masculine and feminine singular, then masculine and feminine plural; man, manz, men, menz
 * are nominative and genitive singular, then plural.
 */
#include "forms/compounds/CompoundLexeme.h"
#include "tests/forms/ToyLanguage.h"

namespace Morphology {
namespace {

/// The lexeme of two words, each of the paradigm of its name, under the first rule.
Vexo::CPtr<CCompoundLexeme> Join(const CToyLanguage& toy, std::u16string_view left, std::u16string_view right)
{
    // A test that works out weights by itself must build its lexemes with these same frequencies,
    // 0 on the left and -1000 on the right, as the agreement test does.
    return Vexo::MakePtr<CCompoundLexeme>(toy.Data(), toy.Lexeme(left, left, {.frequency = 0}),
                                          toy.Lexeme(right, right, {.frequency = -1000}), 0);
}

TEST(CompoundLexeme, GeneratesWhatItsRuleAllows)
{
    using enum TCompoundFlag;
    // The right word is man in all the cases, so just the left one is listed.
    struct CCase {
        TestKit::CCompositeRuleSpec rule;
        std::u16string_view left;
        std::string lemma;
        TTexts forms;
        TCompoundFlags flags;
    };
    // LeftPartVaries is set when more than one form of the left word occurs, and
    // RightPartRestricted when some form of the right word does not. In the first case red is
    // fixed and man has all its four forms, so neither is set. In the third only redi is left,
    // which agreement pairs with men and menz: the left does not vary, but the right is
    // restricted. The genitive case shows that sideValue steers the lemma alone, since manzman is
    // still generated.
    const CCase cases[] = {
        {{.left = {.values = {u"Masc Singular"}}},
         u"red",
         "redman: Noun Masc Singular Nom",
         {"redman", "redmanz", "redmen", "redmenz"},
         {}},
        {{.agreement = {u"Gender", u"Number"}},
         u"red",
         "redman: Noun Masc Singular Nom",
         {"redman", "redmanz", "redimen", "redimenz"},
         LeftPartVaries},
        // The lemma of the head agrees with nothing, so another form stands for the word.
        {{.left = {.values = {u"Masc Plural"}}, .agreement = {u"Number"}},
         u"red",
         "redimen: Noun Masc Plural Nom",
         {"redimen", "redimenz"},
         RightPartRestricted},
        {{.left = {.values = {u"Fem"}}, .agreement = {u"Gender"}}, u"red", "none", {}, RightPartRestricted},
        {{.right = {.values = {u"Plural Gen"}}, .head = TCompoundHead::Left},
         u"cat",
         "catmenz: Noun Masc Singular Nom",
         {"catmenz", "catzmenz", "catsmenz", "catomenz"},
         {LeftPartVaries, RightPartRestricted}},
        // Of the genitives that the rule asks for, the one that is otherwise like the lemma.
        {{.left = {.values = {u"Noun Gen"}, .sideValue = u"Gen"},
          .right = {.values = {u"Nom"}, .sideValue = u"Plural"}},
         u"man",
         "manzmen: Noun Masc Plural Nom",
         {"manzman", "manzmen", "menzman", "menzmen"},
         {LeftPartVaries, RightPartRestricted}},
        {{.left = {.values = {u"Fem"}},
          .right = {.values = {u"Plural Nom"}},
          .head = TCompoundHead::None,
          .value = u"Adverb"},
         u"red",
         "redamen: Adverb",
         {"redamen", "redemen"},
         {LeftPartVaries, RightPartRestricted}},
    };
    for (const auto& [rule, left, lemma, forms, flags] : cases) {
        SCOPED_TRACE(lemma);
        const CToyLanguage toy({rule});
        const auto lexeme = Join(toy, left, u"man");
        EXPECT_EQ(Describe(lexeme->CreateLemmaForm()), lemma);
        // Compared in full, so a form too many fails as well as a missing one.
        EXPECT_EQ(Spellings(lexeme->CollectForms(nullptr)), forms);
        EXPECT_EQ(lexeme->GetCompoundFlags(), flags);
    }
}

TEST(CompoundLexeme, AgreementGivesExactlyTheAgreeingPairsWithTheirWeights)
{
    for (const TCompoundHead head : {TCompoundHead::Left, TCompoundHead::Right}) {
        // Both heads must give the same forms and weights, because the lesser of two weights does
        // not depend on which part leads.
        const CToyLanguage toy({{.head = head, .agreement = {u"Number", u"Case"}, .confidencePercent = 50}});
        std::map<std::string, double> expected;
        double total = 0;
        for (const auto& left : toy.Lexeme(u"cat", u"cat", {.frequency = 0})->CollectForms(nullptr)) {
            for (const auto& right :
                 toy.Lexeme(u"man", u"man", {.frequency = -1000})->CollectForms(nullptr)) {
                // Whole values are compared although the rule names number and case alone. It
                // comes to the same here, as cat and man are both masculine nouns.
                if (left->GetVariant(0).value == right->GetVariant(0).value) {
                    // The lesser weight of the pair, halved for the 50 percent of the rule.
                    const double weight = std::min(left->GetTotalWeight(), right->GetTotalWeight()) / 2;
                    expected[Vexo::ToUtf8(left->GetText() + right->GetText())] = weight;
                    total += weight;
                }
            }
        }
        const auto lexeme = Join(toy, u"cat", u"man");
        const auto forms = lexeme->CollectForms(nullptr);
        // The vocative cato finds no partner, since man has no such form, and menz finds none
        // because cat has no genitive plural.
        ASSERT_EQ(Spellings(forms), (TTexts{"catman", "catzmanz", "catsmen"}));
        for (const auto& form : forms) {
            EXPECT_DOUBLE_EQ(form->GetVariantWeight(0), expected.at(Vexo::ToUtf8(form->GetText())));
        }
        // Keeps the next comparison from passing with two zeros.
        EXPECT_GT(total, 0);
        EXPECT_DOUBLE_EQ(lexeme->GetQuality(), total);
    }
}

TEST(CompoundLexeme, FiltersAndValuesSpeakOfTheCompoundAndNotOfItsHead)
{
    const CToyLanguage toy(
        {{.left = {.values = {u"Masc Singular"}}, .changes = {u"Fem"}, .replacesMarkedValues = true}});
    const auto lexeme = Join(toy, u"red", u"cat");
    // Gender comes from the change made by the rule, although cat is masculine. The paradigm name
    // and attribute below are still those of the head.
    EXPECT_EQ(lexeme->GetGrammarValue()->GetText(), u"Noun, Fem");
    EXPECT_EQ(lexeme->GetParadigmName(), u"cat");
    EXPECT_EQ(lexeme->GetParadigmAttribute(), 7U);

    const CGrammarValue nominative = toy.Value(u"Noun Fem Singular Nom");
    const CRequiredGrammarValueFilter isNominative(nominative.GetPacked());
    // The marked vocative cato reads as a nominative once the rule has replaced its case, so both
    // forms pass the filter while they share one grammar value.
    EXPECT_EQ(Spellings(lexeme->CollectForms(&isNominative)), (TTexts{"redcat", "redcato"}));
    EXPECT_EQ(lexeme->GetFormGrammarValues(&isNominative), CGrammarValueArray{nominative});
    EXPECT_EQ(Describe(lexeme->BuildForm(nominative)), "redcat: Noun Fem Singular Nom");
    EXPECT_EQ(Describe(lexeme->BuildForm(toy.Value(u"Noun Fem Plural Nom"))), "redcats: Noun Fem Plural Nom");
    // Null because the paradigm of cat has no genitive plural to build from.
    EXPECT_EQ(lexeme->BuildForm(toy.Value(u"Noun Fem Plural Gen")), nullptr);
}

TEST(CompoundLexeme, WithoutAHeadAFilterSeesOnlyTheValueOfTheRule)
{
    const CToyLanguage toy({{.head = TCompoundHead::None, .value = u"Adverb"}});
    const auto lexeme = Join(toy, u"red", u"man");
    const CRequiredGrammarValueFilter isAdverb(toy.Value(u"Adverb").GetPacked());
    const CRequiredGrammarValueFilter isPlural(toy.Value(u"Plural").GetPacked());
    // Four forms of red by four of man, with no condition to thin them out. The plural filter
    // below gets none of the 16, although many have a plural part.
    EXPECT_EQ(lexeme->CollectForms(&isAdverb).Size(), 16);
    EXPECT_EQ(lexeme->CollectForms(&isPlural).Size(), 0);
    EXPECT_EQ(lexeme->GetFormGrammarValues(&isAdverb), CGrammarValueArray{toy.Value(u"Adverb")});
    EXPECT_TRUE(lexeme->GetFormGrammarValues(&isPlural).IsEmpty());
    EXPECT_EQ(lexeme->GetParadigmName(), u"");

    // Nor does a filter ask about the parts when the rule wants them to agree.
    const CToyLanguage agreeing(
        {{.head = TCompoundHead::None, .value = u"Adverb", .agreement = {u"Number"}}});
    const auto pairs = Join(agreeing, u"red", u"man");
    EXPECT_FALSE(pairs->CollectForms(nullptr).IsEmpty());
    // Agreement in number leaves 2 * 2 singular and 2 * 2 plural pairs, and the filter must not
    // take any of these 8 away.
    EXPECT_EQ(pairs->CollectForms(&isAdverb).Size(), pairs->CollectForms(nullptr).Size());
}

TEST(CompoundLexeme, ItsValuesGetTheDefaultsOfWhatTheRuleLeavesOpen)
{
    // The nominative is the default case.
    const CToyLanguage headless({{.head = TCompoundHead::None, .value = u"Noun Fem Plural"}});
    const auto joined = Join(headless, u"red", u"man");
    // The rule gives no case, so the nominative is filled in.
    EXPECT_EQ(joined->GetLexemeGrammarValue(), headless.Value(u"Noun Fem Plural Nom"));
    EXPECT_NE(joined->BuildForm(headless.Value(u"Noun Fem Plural Nom")), nullptr);
    // BuildForm wants the completed value: the bare one of the rule, without a case, matches no
    // form.
    EXPECT_EQ(joined->BuildForm(headless.Value(u"Noun Fem Plural")), nullptr);

    // Names a category and not a value, which leaves the case open. The genitive of the head must
    // then not show in any form.
    const CToyLanguage caseless({{.changes = {u"Case"}}});
    const auto lexeme = Join(caseless, u"red", u"cat");
    EXPECT_EQ(lexeme->GetLexemeGrammarValue(), caseless.Value(u"Noun Masc Singular Nom"));
    for (const CGrammarValue& value : lexeme->GetFormGrammarValues(nullptr)) {
        EXPECT_EQ(value.GetText().Find(u"Gen"), Vexo::NotFound) << Vexo::ToUtf8(value.GetText());
    }
}

TEST(CompoundLexeme, AFilterThatTheRuleValueFailsGetsNoForm)
{
    // The head is feminine, and the rule speaks of masculine words.
    const CToyLanguage toy({{.value = u"Noun Masc"}});
    const auto lexeme = Join(toy, u"red", u"sheep");
    // Both the rule and the head are nouns, so this filter passes, while isFem agrees with the
    // head but not with the rule and gets nothing.
    const CRequiredGrammarValueFilter isNoun(toy.Value(u"Noun").GetPacked());
    const CRequiredGrammarValueFilter isFem(toy.Value(u"Fem").GetPacked());
    EXPECT_FALSE(lexeme->CollectForms(&isNoun).IsEmpty());
    EXPECT_FALSE(lexeme->CollectForms(nullptr).IsEmpty());
    EXPECT_TRUE(lexeme->CollectForms(&isFem).IsEmpty());
    EXPECT_TRUE(lexeme->GetFormGrammarValues(&isFem).IsEmpty());
}

TEST(CompoundLexeme, NestsAndIsEqualByPartsAndRule)
{
    // The second rule has no conditions and serves only to give the equality checks another rule
    // number.
    const CToyLanguage toy({{.agreement = {u"Gender", u"Number"}}, {}});
    const auto red = toy.Lexeme(u"red", u"red");
    const CCompoundLexeme nested(toy.Data(), red, Join(toy, u"red", u"sheep"), 0);
    // The feminine gender of sheep reaches through the inner compound to the outer red. The first
    // and last texts are equal because the nominative and vocative singular are separate forms
    // with one spelling, and the lexeme does not merge them.
    EXPECT_EQ(Spellings(nested.CollectForms(nullptr)),
              (TTexts{"redaredasheep", "rederedesheep", "redaredasheep"}));
    EXPECT_EQ(nested.GetLemmaText(), u"redaredasheep");

    // The inner compound is built anew for each comparison, so equality has to come from content
    // and not from shared objects. The next two lines change one thing each, first the outer rule
    // and then the last word.
    EXPECT_TRUE(CCompoundLexeme(toy.Data(), red, Join(toy, u"red", u"sheep"), 0).IsEqual(&nested));
    EXPECT_FALSE(CCompoundLexeme(toy.Data(), red, Join(toy, u"red", u"sheep"), 1).IsEqual(&nested));
    EXPECT_FALSE(CCompoundLexeme(toy.Data(), red, Join(toy, u"red", u"cat"), 0).IsEqual(&nested));
}

} // namespace
} // namespace Morphology
