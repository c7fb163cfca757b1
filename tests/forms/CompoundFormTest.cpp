/*
 * Joins forms of a toy language into compounds and checks what the result reports: variants,
 * confidence, weight, letter case, junctions and stem. The two parts go in with the number of a
 * composite rule, BuildVariants pairs their variants under it, and the head decides whose grammar
 * is shown. Pairs with the same reading become one variant. Forms joined around a slash or hyphen
 * take another path, with no rule and a variant set from the parts. The expected texts rest on the
 * toy paradigms, so a change there reaches the tables here.
 */
#include "forms/compounds/CompoundForm.h"
#include "base/Identifiers.h"
#include "forms/FakeForm.h"
#include "forms/NumberForm.h"
#include "forms/TemplateForm.h"
#include "forms/compounds/CompositePartFormWrapper.h"
#include "tests/forms/ToyLanguage.h"

namespace Morphology {
namespace {

using TForm = Vexo::CPtr<CInternalForm>;

/// Null when the rule admits no pair of variants.
Vexo::CPtr<CCompoundForm> Join(const CToyLanguage& toy, TForm left, TForm right, int rule = 0,
                               TPartMarks marks = TPartMarks::Ignore)
{
    // The constructor does not settle whether the parts fit. BuildVariants has to run before the
    // form is used, and its false result becomes the null that Describe prints as none.
    const auto form = Vexo::MakePtr<CCompoundForm>(toy.Data(), std::move(left), std::move(right), rule);
    return form->BuildVariants(marks) ? form : nullptr;
}

TEST(CompoundForm, TheRuleDecidesWhichVariantsItHas)
{
    // The form red is masculine singular and sheep is feminine, with three readings. Agreement in
    // gender thus leaves no pair, and agreement in number drops the plural. Replacing marked
    // values makes the vocative read as a nominative, so two variants merge. The three changes
    // overwrite gender, case and number, which makes all three readings one. With the left part as
    // head the readings of sheep no longer show, and without a head only the value of the rule
    // does.
    const std::pair<TestKit::CCompositeRuleSpec, std::string> cases[] = {
        {{}, "redsheep: Noun Fem Singular Nom: Noun Fem Plural Nom: Noun Fem Singular Voc"},
        {{.right = {.values = {u"Plural"}}}, "redsheep: Noun Fem Plural Nom"},
        {{.right = {.values = {u"Adverb"}}}, "none"},
        {{.left = {.values = {u"Noun"}}}, "none"},
        {{.agreement = {u"Gender"}}, "none"},
        {{.agreement = {u"Number"}}, "redsheep: Noun Fem Singular Nom: Noun Fem Singular Voc"},
        {{.agreement = {u"Number"}, .replacesMarkedValues = true}, "redsheep: Noun Fem Singular Nom"},
        {{.changes = {u"Masc", u"Gen", u"Plural"}}, "redsheep: Noun Masc Plural Gen"},
        {{.linkingLetter = u'-', .head = TCompoundHead::Left}, "red-sheep: Adjective Masc Singular"},
        {{.head = TCompoundHead::None, .value = u"Adverb"}, "redsheep: Adverb"},
    };
    for (const auto& [rule, expected] : cases) {
        const CToyLanguage toy({rule});
        EXPECT_EQ(Describe(Join(toy, toy.Form(u"red", u"red"), toy.Form(u"sheep", u"sheep"))), expected);
    }
}

TEST(CompoundForm, AMarkedVariantCannotEndTheWordAndAFakePartFitsAnyRule)
{
    const CToyLanguage toy({{.left = {.values = {u"Adjective"}}, .agreement = {u"Gender"}}});
    // The fake form shows neither an adjective nor a gender of its own, yet it meets both
    // conditions. Respect is what removes the vocative; with the default marks sheep keeps three
    // readings, as in the first case above.
    const auto form = Join(toy, Vexo::MakePtr<CFakeForm>(toy.Data(), u"xx"), toy.Form(u"sheep", u"sheep"), 0,
                           TPartMarks::Respect);
    EXPECT_EQ(Describe(form), "xxsheep: Noun Fem Singular Nom: Noun Fem Plural Nom");
    // The head is now a wrapper, through which its class is still seen.
    EXPECT_EQ(form->GetRightPart()->GetVariantCount(), 2);
    EXPECT_EQ(form->GetRightPart()->AsDictionaryForm()->GetVariantCount(), 3);
}

TEST(CompoundForm, PairsThatReadAlikeShareAVariantAndAddTheirWeights)
{
    // Two readings of sheep are singular, so two pairs share the one variant of red, each at 50
    // percent. Minimum gives 2 * 1/4 * 0.5 = 0.25, and Average gives 2 * 7/24 * 0.5 = 0.2917. For
    // confidence, half of 41 is cut to 20, and half of the mean of 60 and 41 comes to 25.
    const std::tuple<TConfidenceMode, int, double> cases[] = {
        {TConfidenceMode::Minimum, 20, 0.25},
        {TConfidenceMode::Average, 25, 0.2917},
        {TConfidenceMode::RightPart, 20, 0.25},
    };
    for (const auto& [mode, confidence, weight] : cases) {
        const CToyLanguage toy(
            {{.left = {.values = {u"Singular"}}, .confidenceMode = mode, .confidencePercent = 50}});
        // Each fitting variant of the left part weighs 1/3, and the right part 1/4.
        const auto sheep = toy.Form(u"sheep", u"sheep",
                                    {.confidence = 60, .caseMode = TCaseMode::FirstUpper, .frequency = 0});
        const auto form = Join(toy, sheep, toy.Form(u"red", u"red", {.confidence = 41, .frequency = 0}));
        ASSERT_EQ(Describe(form), "Sheepred: Adjective Masc Singular");
        EXPECT_EQ(form->GetConfidence(), confidence);
        EXPECT_NEAR(form->GetVariantWeight(0), weight, 1e-3);
    }
}

TEST(CompoundForm, AWordOfManyAmbiguousPartsCanBeWeighed)
{
    // Only the weight of the right part counts. Each of its variants weighs 1/3 and is met by
    // three on the left, which makes 1 for each and 3 in total, at every length of the word.
    const CToyLanguage toy({{.confidenceMode = TConfidenceMode::RightPart}});
    const auto part = toy.Form(u"a", u"sheep", {.frequency = 0});
    const int partCount = 30;
    // The word grows on its left side. Because like readings merge, a join looks at 3 * 3 pairs;
    // kept apart, the readings of 30 parts would number 3 to the power of 30.
    TForm word = part;
    for (int i = 1; i < partCount; i++) {
        word = Join(toy, word, part);
    }
    // Each of the three variants of the head pairs with the three of all that precedes it.
    EXPECT_NEAR(word->GetTotalWeight(), 3, 1e-2);
}

TEST(CompoundForm, TheRuleDecidesItsLetterCase)
{
    // Without a case class each part keeps its own case, hence the capital of Rome. Plain Lower
    // and FirstUpper flatten that capital, and the modes with parts preserve it.
    const std::tuple<std::optional<TCaseMode>, std::string, std::string> cases[] = {
        {std::nullopt, "straße-Rome", "kHz-NATO"},
        {TCaseMode::Lower, "straße-rome", "kHz-NATO"},
        {TCaseMode::FirstUpper, "Straße-rome", "kHz-NATO"},
        // The small letters of a template word cannot be raised.
        {TCaseMode::AllUpper, "STRASSE-ROME", "kHz-NATO"},
        {TCaseMode::LowerWithParts, "straße-Rome", "kHz-NATO"},
        {TCaseMode::FirstUpperWithParts, "Straße-Rome", "kHz-NATO"},
    };
    for (const auto& [caseClass, ordinary, fixed] : cases) {
        const CToyLanguage toy({{.linkingLetter = u'-', .caseClass = caseClass}}, Ulmar::Languages::German);
        const auto form = Join(toy, toy.Form(u"straße", u"cat"),
                               toy.Form(u"rome", u"cat", {.caseMode = TCaseMode::FirstUpper}));
        EXPECT_EQ(Vexo::ToUtf8(form->GetText()), ordinary);
        // In capitals ß is written SS, so the text grows from 11 letters to 12. The case and the
        // word length must still agree with each other.
        EXPECT_EQ(form->GetFormCase().Length(), form->GetWordLength());
        EXPECT_EQ(Vexo::ToUtf8(Join(toy, Vexo::MakePtr<CTemplateForm>(toy.Data(), u"kHz", 0),
                                    toy.Form(u"nato", u"cat", {.caseMode = TCaseMode::AllUpper}))
                                   ->GetText()),
                  fixed);
    }
    // Letter by letter, or a mode after the last, is the model's damage.
    for (const int badClass : {3, 6}) {
        const CToyLanguage toy({{.caseClass = static_cast<TCaseMode>(badClass)}});
        // The error comes while the compound is being made, before its text is asked for.
        EXPECT_CHECK_ERROR(Join(toy, toy.Form(u"a", u"cat"), toy.Form(u"b", u"cat")),
                           ERR_LC_INVALID_MODEL_FILE);
    }
}

TEST(CompoundForm, NestedPartsShowAsJunctionsEvenThroughWrappers)
{
    const CToyLanguage toy({{.name = u"touch"}, {.name = u"link", .linkingLetter = u's'}});
    const auto wrap = [](TForm form) {
        return Vexo::MakePtr<CCompositePartFormWrapper>(form, CVariantSet{0});
    };
    const auto word = [&](std::u16string_view text) { return toy.Form(text, u"cat"); };
    const auto form = Join(toy, wrap(Join(toy, word(u"foot"), word(u"ball"))),
                           wrap(Join(toy, word(u"fan"), word(u"club"), 1)), 1);

    CExtendedFormItem item;
    form->GetExtendedFormItem(item);
    // Each junction holds whether a linking letter stands there and how much text precedes it. In
    // footballsfansclub, foot ends at 4 without a letter, football ends at 8 before an s, and fan
    // ends at 12 before another.
    EXPECT_EQ(item.junctions, (Vexo::CArray<CJunction>{{false, 4}, {true, 8}, {true, 12}}));
    EXPECT_EQ(item.bracketedText, u"(foot+ball)+(fan+club)");
    // One rule for each junction, in text order, so the outer link stands between the two inner
    // ones.
    EXPECT_THAT(item.junctionRules, testing::ElementsAre(u"touch/0", u"link/1", u"link/1"));
    // One rule for each simple word, taken from the innermost compound that holds it: foot and
    // ball have touch although the outer rule is link.
    EXPECT_THAT(item.leafRules, testing::ElementsAre(u"touch/0", u"touch/0", u"link/1", u"link/1"));
    // A capital follows a junction with a linking letter. The ball of football stays small because
    // touch has none.
    EXPECT_EQ(form->GetText(TCaseType::UpperAfterDash), u"footballsFansClub");
    EXPECT_EQ(form->GetVariantFlags(0), (TVariantFlags{TVariantFlag::Compound, TVariantFlag::LinkingLetter}));

    Vexo::CArray<CFormPart> parts;
    // Gives the two direct parts as a single entry and does not descend into the four words.
    form->GetCompoundParts({}, parts);
    EXPECT_EQ(parts, (Vexo::CArray<CFormPart>{
                         {form->GetLeftPart(), form->GetRightPart(), TCompoundHead::Right, u's'}}));
}

TEST(CompoundForm, TheStemOfACompoundRunsToTheStemOfItsRightPartAcrossTheLink)
{
    const CToyLanguage toy({{.linkingLetter = u'-'}, {.name = u"touch"}});
    const auto red = toy.Form(u"red", u"red");
    const auto cats = toy.Lexeme(u"cat", u"cat")->BuildForm(toy.Value(u"Noun Masc Plural Nom"));
    ASSERT_EQ(cats->GetStemLength(), 3);
    // The whole left part counts, then the link, then the stem of cats without its ending: 3 + 1 +
    // 3 = 7 of the 8 letters.
    EXPECT_EQ(Join(toy, red, cats, 0)->GetStemLength(), 3 + 1 + 3);
    EXPECT_EQ(Join(toy, red, cats, 1)->GetStemLength(), 3 + 3);
    EXPECT_EQ(Join(toy, red, cats, 0)->GetTextLength(), 3 + 1 + 4);
}

TEST(DoubleForm, WordsAroundASlashAreLessLikelyThanEither)
{
    const CToyLanguage toy;
    const auto join = [](TForm left, char16_t letter, TForm right) {
        const auto form = Vexo::MakePtr<CDoubleForm>(left, right, letter);
        // The form gets its variant here and not in the constructor, so this comes before any
        // question about weight or flags.
        form->SetVariantFromPart();
        return form;
    };
    const auto red = toy.Form(u"red", u"red", {.confidence = 50, .frequency = 0});
    const auto sheep = toy.Form(u"sheep", u"sheep", {.confidence = 40, .frequency = 0});
    EXPECT_EQ(join(red, u'/', sheep)->GetConfidence(), 13);
    // A third of the 1/4 that red weighs. With a hyphen the weight is exactly 0, although the
    // confidence is the higher one, 30 against 13.
    EXPECT_NEAR(join(red, u'/', sheep)->GetVariantWeight(0), 0.25 / 3, 1e-3);
    EXPECT_EQ(join(red, u'-', sheep)->GetConfidence(), 30);
    EXPECT_EQ(join(red, u'-', sheep)->GetVariantWeight(0), 0);

    using enum TVariantFlag;
    // The number belongs to no language, which accounts for MixedLanguages, and the hyphen counts
    // as a linking letter although no rule supplied it.
    const auto mixed = join(
        Vexo::MakePtr<CNumberForm>(u"3", TLetterCaseClass::Caseless, Ulmar::Languages::None), u'-', sheep);
    EXPECT_EQ(mixed->GetLemmaText(), u"3-sheep");
    EXPECT_EQ(mixed->GetVariantFlags(0),
              (TVariantFlags{Compound, JoinedWithoutRule, MixedLanguages, LinkingLetter}));
}

} // namespace
} // namespace Morphology
