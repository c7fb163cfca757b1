/*
 * Checks how a dictionary lexeme turns stems into forms and how those forms are found again by
 * grammar value or grammeme set. The tests take stems, lexemes and inflexions from the toy
 * language, so the expected spellings, flags and weights follow from the paradigms declared there.
 * Some tests go below the lexeme and fill a dictionary form by hand, adding variants and finishing
 * them before the weights are read. The last one follows reference counts to show what a form
 * keeps alive.
 */
#include "base/Identifiers.h"
#include "grammar/GrammarValueImpl.h"
#include "grammar/GrammemeSet.h"
#include "tests/forms/ToyLanguage.h"

namespace Morphology {
namespace {

TEST(DictionaryLexeme, GeneratesItsFormsInOrderAndSkipsGaps)
{
    const CToyLanguage toy;
    // The paradigm "cat" lists five inflexions and the one at position 2 is a gap, so four forms
    // come out, and after the gap the index of a form is one less than its position.
    EXPECT_EQ(DescribeForms(*toy.Lexeme(u"dog", u"cat")),
              (TTexts{"dog: Noun Masc Singular Nom", "dogz: Noun Masc Singular Gen",
                      "dogs: Noun Masc Plural Nom", "dogo: Noun Masc Singular Voc"}));
    // Forms run rule by rule: the first rule keeps "woman" and adds two endings, then the second
    // turns a into e and adds the same two to "women".
    EXPECT_EQ(DescribeForms(*toy.Lexeme(u"woman", u"man")),
              (TTexts{"woman: Noun Masc Singular Nom", "womanz: Noun Masc Singular Gen",
                      "women: Noun Masc Plural Nom", "womenz: Noun Masc Plural Gen"}));
}

TEST(DictionaryLexeme, ItsValuesAreThoseOfItsFormsAndLeadBackToThem)
{
    const CToyLanguage toy;
    for (const auto paradigm : {u"cat", u"man", u"sheep", u"red"}) {
        const auto lexeme = toy.Lexeme(u"man", paradigm);
        const CGrammarValueArray values = lexeme->GetFormGrammarValues(nullptr);
        TTexts built;
        for (const CGrammarValue& value : values) {
            built.push_back(Describe(lexeme->BuildForm(value)));
        }
        // The lists are compared in order, so each value must lead back to the form at its own
        // place, even for "sheep", where three values share one spelling.
        EXPECT_EQ(built, DescribeForms(*lexeme));
        EXPECT_EQ(lexeme->BuildForm(toy.Value(u"Adverb")), nullptr);
    }
    // The value of the lexeme holds what its paradigm fixes; number and case come from rules and
    // inflexions and are absent.
    EXPECT_EQ(toy.Lexeme(u"man", u"man")->GetGrammarValue()->GetText(), u"Noun, Masc");
}

TEST(DictionaryLexeme, HostsChooseFormsByValueOrBySet)
{
    const CToyLanguage toy;
    const auto man = toy.Lexeme(u"man", u"man");
    const auto red = toy.Lexeme(u"red", u"red");
    const CGrammarValueImpl pluralGenitive(toy.Value(u"Plural Gen"));
    Vexo::CArray<Vexo::CPtr<IForm>> forms;

    // The same array serves every call, and a call that succeeds replaces what it held: "menz" is
    // gone when "red" finds nothing.
    man->GetFormsWithRequiredValue(&pluralGenitive, forms);
    EXPECT_EQ(Spellings(forms), TTexts{"menz"});
    // An adjective has no case: it does not contradict the genitive, but neither has it one.
    red->GetFormsWithRequiredValue(&pluralGenitive, forms);
    EXPECT_EQ(Spellings(forms), TTexts{});
    red->GetFormsByGrammarValue(&pluralGenitive, forms);
    EXPECT_EQ(Spellings(forms), (TTexts{"redi", "rede"}));

    const CGrammarModel& grammar = toy.Data().GetLanguageModel()->GetGrammarModel();
    CGrammemeSetImpl withoutGenitive(grammar);
    // Without the genitive, "manz" and "menz" drop out and the two nominatives stay.
    withoutGenitive.Remove(grammar.GetGrammemeCategory(u"Gen"), grammar.GetGrammemeValue(u"Gen"));
    man->GetFormsByGrammemeSet(&withoutGenitive, forms);
    EXPECT_EQ(Spellings(forms), (TTexts{"man", "men"}));

    EXPECT_INTERNAL_ERROR(man->GetFormsByGrammarValue(nullptr, forms));
    EXPECT_INTERNAL_ERROR(man->GetFormsByGrammemeSet(nullptr, forms));
    // A refused call leaves the array as it was, with "man" and "men" from the call before.
    EXPECT_EQ(forms.Size(), 2);
}

TEST(DictionaryLexeme, StaysEqualWhenItsParadigmIsGenerated)
{
    const CToyLanguage toy;
    const auto man = toy.Lexeme(u"man", u"man");
    // One lexeme is given its first stem alone, the other both stems. Equality must not depend on
    // that, so it is checked before and after the stems are prepared.
    const CDictionaryLexeme fromAllStems(toy.Data(), toy.Stems(u"man", u"man"), {}, {});
    EXPECT_TRUE(man->IsEqual(&fromAllStems));
    EXPECT_EQ(man->PrepareParadigmStems().size(), 2U);
    EXPECT_TRUE(man->IsEqual(toy.Lexeme(u"man", u"man").Get()));
    EXPECT_FALSE(man->IsEqual(toy.Lexeme(u"man", u"cat").Get()));
    EXPECT_FALSE(man->IsEqual(nullptr));

    // Index 1 is the plural stem "men". A lexeme can be made from it alone; the error is expected
    // when its forms are collected.
    const CDictionaryLexeme fromPluralStem(toy.Data(), toy.Stems(u"man", u"man")[1], {}, {});
    EXPECT_CHECK_ERROR(fromPluralStem.CollectForms(nullptr), ERR_LC_INVALID_MODEL_FILE);
}

TEST(DictionaryLexeme, FormsFollowTheCaseOfTheStem)
{
    const CToyLanguage toy;
    CStemAttributes explicitCase{.caseMode = TCaseMode::Explicit};
    // Bits count letters from 0, so bit 1 raises the second letter: "cd" becomes "cD".
    explicitCase.caseMask.Set(1);
    const std::pair<CStemAttributes, TTexts> cases[] = {
        {{.caseMode = TCaseMode::FirstUpper}, {"Cd", "Cdz", "Cds", "Cdo"}},
        {{.caseMode = TCaseMode::AllUpper}, {"CD", "CDz", "CDs", "CDo"}},
        {explicitCase, {"cD", "cDz", "cDs", "cDo"}},
    };
    for (const auto& [attributes, spellings] : cases) {
        const auto lexeme = toy.Lexeme(u"cd", u"cat", attributes);
        const auto forms = lexeme->CollectForms(nullptr);
        EXPECT_EQ(Spellings(forms), spellings);
        EXPECT_EQ(Vexo::ToUtf8(lexeme->GetLemmaText()), spellings[0]);
        EXPECT_EQ(lexeme->GetLemmaText(TCaseType::Upper), u"CD");
        EXPECT_EQ(lexeme->GetLemmaText(TCaseType::Lower), u"cd");
        for (const auto& form : forms) {
            EXPECT_EQ(form->GetCaseMode(), form->GetFormCase().GetMode());
            // The flag describes the first letter alone, so "cD" lacks it although it has a
            // capital.
            EXPECT_EQ(form->GetVariantFlags(0).Has(TVariantFlag::FirstLetterUpper), spellings[0][0] == 'C');
        }
    }
    // In the English toy the ending stays small after a stem in capitals, as in "CDs"; in Greek it
    // is raised too. Index 2 is the form in s, since the gap is skipped.
    const CToyLanguage greek({}, Ulmar::Languages::Greek);
    EXPECT_EQ(
        greek.Lexeme(u"cd", u"cat", {.caseMode = TCaseMode::AllUpper})->CollectForms(nullptr)[2]->GetText(),
        u"CDS");
}

TEST(DictionaryLexeme, ALemmaWithoutLettersHasNoLetterCase)
{
    const CToyLanguage toy;
    // Only a damaged file has such a stem: "cat" adds no letters to its lemma.
    CStem stem = toy.Stems(u"cat", u"cat")[0];
    stem.text = u"";
    EXPECT_EQ(CDictionaryLexeme(toy.Data(), stem, {}, {}).GetLemmaText(), u"");
    // The empty text passed while no capital was asked for; FirstUpper needs a letter to raise.
    stem.attributes.caseMode = TCaseMode::FirstUpper;
    EXPECT_CHECK_ERROR(CDictionaryLexeme(toy.Data(), stem, {}, {}).GetLemmaText(), ERR_LC_INVALID_MODEL_FILE);
}

TEST(DictionaryLexeme, FormsCarryTheFlagsOfStemRuleAndInflexion)
{
    using enum TVariantFlag;
    const CToyLanguage toy;
    const auto cats = toy.Lexeme(u"cat", u"cat")->CollectForms(nullptr);
    EXPECT_EQ(cats[0]->GetVariantFlags(0), TVariantFlags());
    // Index 3 is the vocative at position 4: Rare comes from its inflexion, the first mark from
    // the grammar, which marks Voc.
    EXPECT_EQ(cats[3]->GetVariantFlags(0), Rare);
    EXPECT_TRUE(cats[3]->HasFirstMark(0) && !cats[3]->HasSecondMark(0) && !cats[0]->HasMarkedValue(0));
    // Index 2 is "men", the first form of the rule declared rare; its inflexion has no flag of its
    // own.
    EXPECT_EQ(toy.Lexeme(u"man", u"man")->CollectForms(nullptr)[2]->GetVariantFlags(0), Rare);

    // The Cyrillic lemma lies outside the English alphabet, and the two attributes of the stem add
    // one flag each.
    const auto odd =
        toy.Lexeme(u"кот", u"cat", {.needsLinkingLetter = true, .isSuggestible = false})->CreateLemmaForm();
    EXPECT_EQ(odd->GetVariantFlags(0), (TVariantFlags{OutsideAlphabet, LinkingLetter, NotForSuggestions}));
}

TEST(DictionaryLexeme, AFormOfAStemWhoseRuleItsParadigmLacksRaisesTheModelError)
{
    const CToyLanguage toy;
    CStem stem = toy.Stems(u"cat", u"cat")[0];
    // "cat" has a single rule, and its vocative at 4 is rare.
    stem.attributes.ruleIndex = 1;
    // Inflexion() reads only the inflexion set of the stem, so it still works with the wrong rule
    // index and leaves the error to AddDictionaryVariant.
    for (const int position : {0, 4}) {
        CDictionaryForm form(toy.Data(), stem, {.dictionaryKind = TDictionaryKind::Main});
        EXPECT_CHECK_ERROR(
            form.AddDictionaryVariant(toy.Value(u"Noun"), {}, toy.Inflexion(stem, position), position),
            ERR_LC_INVALID_MODEL_FILE)
            << position;
    }
}

TEST(DictionaryLexeme, WeightsMultiplyFrequencyRuleAndInflexion)
{
    const CToyLanguage toy;
    const auto stems = toy.Stems(u"cat", u"cat", {.frequency = -1000});
    const auto weigh = [&](int position, TDictionaryKind kind) {
        CDictionaryForm form(toy.Data(), stems[0], {.dictionaryKind = kind});
        form.AddDictionaryVariant(toy.Value(u"Noun"), {}, toy.Inflexion(stems[0], position), position);
        form.FinishVariants();
        // Scaling by 1024, a power of two, is exact, so the results can be compared as whole
        // numbers.
        return std::pair(form.GetLogQuality(0) * 1024, form.GetVariantLogWeight(0) * 1024);
    };
    // Products are sums of logarithms: -100 for the rule and -30 for the ending s give -130, and
    // the frequency of -1000 brings the weight to -1130. At position 4 both results stay at -32768
    // instead of falling further.
    EXPECT_EQ(weigh(3, TDictionaryKind::Main), std::pair(-130.0, -1130.0));
    EXPECT_EQ(weigh(4, TDictionaryKind::Main), std::pair(-32768.0, -32768.0));
    // The frequency of a guess is already that of the form.
    EXPECT_EQ(weigh(3, TDictionaryKind::None), std::pair(-130.0, -1000.0));

    // Without weights all forms of a stem are equally likely; without a frequency none weighs anything.
    const auto red = toy.Form(u"red", u"red");
    EXPECT_EQ(red->GetLogQuality(0) * 1024, -2185);
    EXPECT_NEAR(red->GetQuality(0), 0.25, 1e-3);
    EXPECT_EQ(red->GetVariantWeight(0), 0);
}

TEST(DictionaryLexeme, FormsOutliveTheLanguageAndTheUserDictionary)
{
    struct COwner : Vexo::IObject {
        // Members are initialised in the order of declaration, so the bytes must come before the
        // dictionary made from them.
        TestKit::TBytes bytes = TestKit::WriteStemDictionary(TDictionaryKind::User, {});
        CStemDictionary dictionary{TestKit::MakeModelView(bytes), this};
    };
    const auto owner = Vexo::MakePtr<COwner>();
    Vexo::CPtr<CInternalForm> form;
    {
        const CToyLanguage toy;
        CStem stem = toy.Stems(u"man", u"man")[0];
        stem.dictionary = &owner->dictionary;
        const CDictionaryLexeme lexeme(toy.Data(), stem, {}, {});
        EXPECT_EQ(owner->RefCount(), 2);
        EXPECT_EQ(lexeme.GetLexemeSource(), TLexemeSource::UserDictionary);
        form = lexeme.CollectForms(nullptr).Last();
    }
    EXPECT_EQ(Describe(form), "menz: Noun Masc Plural Gen");
    // The language, the stem and the lexeme are gone by now, so the second reference is held
    // through the form; dropping the form brings the count back to 1.
    EXPECT_EQ(owner->RefCount(), 2);
    form = nullptr;
    EXPECT_EQ(owner->RefCount(), 1);
}

} // namespace
} // namespace Morphology
