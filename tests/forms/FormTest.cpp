/*
 * Checks several kinds of form through the interface they share: dictionary words, numbers, words
 * kept as written and words of a template. A dictionary form has two phases, adding variants and
 * then reading them, with FinishVariants between, and the tests try calls on both sides of that
 * border. The rest compares spellings, letter matching, flags and the way from a form to its
 * lexeme.
 */
#include "forms/FakeForm.h"
#include "forms/NumberForm.h"
#include "forms/TemplateForm.h"
#include "tests/forms/ToyLanguage.h"

namespace Morphology {
namespace {

TEST(Form, SpellsItselfInEachCaseTypeWithOptions)
{
    using enum TTextOption;
    const CToyLanguage english({}, Ulmar::Languages::English);
    const auto form = english.Form(u"œil-café", u"cat");
    const std::tuple<TCaseType, TTextOptions, std::u16string_view> cases[] = {
        {TCaseType::Normal, {}, u"œil-café"},
        {TCaseType::Normal, ExpandCompoundLetters, u"oeil-café"},
        {TCaseType::UpperAfterDash, DropOptionalAccents, u"œil-Cafe"},
        {TCaseType::Upper, {}, u"ŒIL-CAFÉ"},
        {TCaseType::Lower, {DropOptionalAccents, ExpandCompoundLetters}, u"oeil-cafe"},
    };
    // The case type and the options act separately: UpperAfterDash raises the c of "café" but
    // leaves œ small, and dropping accents does not split œ unless ExpandCompoundLetters is given
    // too.
    for (const auto& [caseType, options, text] : cases) {
        EXPECT_EQ(form->GetText(caseType, options), Vexo::CUnicodeString(text));
    }
    EXPECT_INTERNAL_ERROR(form->GetText(static_cast<TCaseType>(CaseTypeCount)));
}

TEST(Form, MatchesAWordLetterByLetter)
{
    const CToyLanguage german({}, Ulmar::Languages::German);
    const auto form = german.Form(u"maße", u"cat");
    Vexo::CArray<int> positions;
    EXPECT_TRUE(form->MatchesWord(u"MASSE", positions));
    // There is one entry for each letter of the word, the index of the letter it matched in the
    // form: both S of "MASSE" point at ß, index 2, and E at 3.
    EXPECT_THAT(positions, testing::ElementsAre(0, 1, 2, 2, 3));
    // A shorter word, a longer one, one that fits only half of ß, and an empty one.
    for (const auto word : {u"maß", u"maßen", u"maste", u""}) {
        EXPECT_FALSE(form->MatchesWord(word, positions));
    }
}

TEST(Form, TakesOnlyVariantsOfOneKindAndChecksTheirIndexes)
{
    const CToyLanguage toy;
    CDictionaryForm form(toy.Data(), toy.Stems(u"cat", u"cat")[0], {});
    // A form needs a variant before it can be finished.
    EXPECT_INTERNAL_ERROR(form.FinishVariants());
    EXPECT_TRUE(form.AddVariant({toy.Value(u"Noun"), {}}));
    EXPECT_TRUE(form.AddVariant({toy.Value(u"Noun"), TVariantFlag::Rare}));
    // The variants already taken decide what may join them: a second Noun with Rare did, but
    // another part of speech or a dropped accent is refused.
    EXPECT_FALSE(form.AddVariant({toy.Value(u"Adverb"), {}}));
    EXPECT_FALSE(form.AddVariant({toy.Value(u"Noun"), TVariantFlag::AccentDropped}));
    // Reading has to wait for FinishVariants, and after that call no more variants are taken.
    EXPECT_INTERNAL_ERROR(form.GetVariantFlags(0));
    form.FinishVariants();
    EXPECT_FALSE(form.AddVariant({toy.Value(u"Noun"), {}}));
    // Nom is the default case, so the value given as "Noun" equals "Noun Nom".
    EXPECT_EQ(form.GetVariant(1).value, toy.Value(u"Noun Nom"));
    for (const int variant : {-1, 2}) {
        EXPECT_INTERNAL_ERROR(form.GetGrammarValue(variant));
        EXPECT_INTERNAL_ERROR(form.GetVariantWeight(variant));
    }
}

TEST(Form, NeedsNoModelToBeAWordOfADictionary)
{
    TestKit::CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(TestKit::CModelWriter::BuildEmpty());
    const CStem stem{u"word", {}};
    file.AddStem(stem);
    const CTestFolder folder;
    file.Write(folder.Path(u"plain.kyz"));
    const auto data = Vexo::MakePtr<CLanguageData>(Ulmar::Languages::English, u"", folder.Path(u"plain.kyz"));

    CDictionaryForm form(*data, stem, {.dictionaryKind = TDictionaryKind::Main});
    // The word has no paradigm position to give, so NoParadigmForm takes its place, with an empty
    // value and a default inflexion.
    ASSERT_TRUE(form.AddDictionaryVariant({}, {}, CInflexion(), CFormVariant::NoParadigmForm));
    form.FinishVariants();
    EXPECT_EQ(form.GetLemmaText(), u"word");
    EXPECT_EQ(form.GetVariantLogWeight(0), 0);
    EXPECT_EQ(form.GetLogQuality(0), 0);
    EXPECT_EQ(form.GetSourceName(), u"");
    EXPECT_FALSE(form.HasMarkedValue(0) || form.IsFunctionWord());
    // A form can do without a paradigm; a lexeme cannot and is refused on construction.
    EXPECT_INTERNAL_ERROR(CDictionaryLexeme(*data, stem, {}, {}));
}

TEST(Form, ANumberHasNoGrammarAndTheCaseOfItsLetters)
{
    using enum TVariantFlag;
    const CNumberForm roman(u"XIV", TLetterCaseClass::Upper, Ulmar::Languages::Russian);
    EXPECT_EQ(roman.GetText(), u"XIV");
    EXPECT_EQ(roman.GetText(TCaseType::Lower), u"xiv");
    // The Latin letters are foreign to the Russian alphabet, hence OutsideAlphabet. The caseless
    // "14" below, given no language, has Number alone.
    EXPECT_EQ(roman.GetVariantFlags(0), (TVariantFlags{Number, OutsideAlphabet, FirstLetterUpper}));
    EXPECT_EQ(roman.GetGrammarValue(0)->GetText(), u"");
    EXPECT_EQ(roman.GetLogQuality(0), -32);
    EXPECT_INTERNAL_ERROR(roman.GetLexeme());
    EXPECT_EQ(CNumberForm(u"14", TLetterCaseClass::Caseless, Ulmar::Languages::None).GetVariantFlags(0),
              Number);
}

TEST(Form, AKoreanWordKeptAsWrittenHasAPatternForEveryJamo)
{
    const CToyLanguage korean({}, Ulmar::Languages::Korean);
    const CFakeForm form(korean.Data(), u"한글A");
    // Hangul is counted by jamo: three for each of the two syllables and one for A make 7, while
    // GetText gives the syllables whole.
    EXPECT_EQ(form.GetWordLength(), 7);
    EXPECT_EQ(form.GetText(), u"한글A");
    EXPECT_FALSE(form.GetCaseVariantTexts(CaseOnlySpelling).IsEmpty());
}

TEST(Form, ATemplateWordIsItsOwnParadigmAndKeepsItsSmallLetters)
{
    const CToyLanguage toy;
    const CTemplateForm form(toy.Data(), u"kHz", 0);
    EXPECT_EQ(form.GetSourceName(), u"unit");
    EXPECT_INTERNAL_ERROR(form.GetText(TCaseType::Upper));

    const auto lexeme = form.GetLexeme();
    // The template supplies Noun Plural, and the default case adds Nom.
    EXPECT_EQ(DescribeForms(*Vexo::CheckedCast<CLexeme>(lexeme.Get())), TTexts{"kHz: Noun Plural Nom"});
    // The lexeme reached again through the lemma form is equal, while "KHz" differs in one capital
    // and counts as another word.
    EXPECT_TRUE(lexeme->IsEqual(lexeme->GetLemmaForm()->GetLexeme().Get()));
    EXPECT_FALSE(lexeme->IsEqual(CTemplateForm(toy.Data(), u"KHz", 0).GetLexeme().Get()));
    EXPECT_INTERNAL_ERROR(CTemplateForm(toy.Data(), u"kHz", 1));
}

} // namespace
} // namespace Morphology
