/*
 * Builds small models in memory, opens them and checks what can be read back, first intact and
 * then damaged. FullModel and SomeScores supply the content. ReadParadigm and ReadEverything
 * follow ids from one table into the next, so that a wrong id is really used. CountRefusals hands
 * out shortened and altered copies, for which a result or one of two expected errors is accepted
 * and any other exception fails the test.
 */
#include "base/Identifiers.h"
#include "model/guessing/PseudoLemmatizationModel.h"
#include "testkit/model/BuiltModel.h"
#include "testkit/model/GuessScoreWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

using namespace Morphology;
using namespace TestKit;
using testing::ElementsAre;

namespace {

/// A model with something in every table.
CModelWriter FullModel()
{
    CModelWriter writer(Ulmar::Languages::English);
    CGrammarWriter& grammar = writer.Grammar();
    grammar.AddCategory(u"Number", {u"Singular", u"Plural"});
    grammar.AddType(u"Noun", {u"Number"});
    grammar.AddType(u"Preposition");
    grammar.AddType(u"Article");
    grammar.MarkValues({u"Plural"});
    // ReadParadigm reads this paradigm as number 1, so it must stay the first one added. The
    // second rule is a chain, making "citi" and then "kiti" of "city", so that chain data is read
    // too.
    writer.AddParadigm(
        {.name = u"city",
         .value = u"Noun",
         .rules = {{.rule = GRules::CutEnding(u"y"),
                    .inflexions = {{.ending = u"y", .weight = 0}},
                    .value = u"Singular"},
                   {.rule = GRules::ReplaceEnding(u"y", u"i").Then(GRules::Alternate({{u"c", u"k"}})),
                    .inflexions = {{.ending = u"es", .weight = -7}},
                    .value = u"Plural"}},
         .templateId = writer.Templates().AddEndingTemplate({u"ty", u"ry"}),
         .isGuessed = true});
    // This is composite rule 0, with the right part as its head. The left part must not end in
    // "s", which is why "cities" is refused there.
    writer.AddCompositeRule({.name = u"noun-noun",
                             .left = {.excludingTemplateId = writer.Templates().AddEndingTemplate({u"s"})},
                             .right = {.values = {u"Noun", u"Singular"}},
                             .linkingLetter = u'-',
                             .value = u"Singular",
                             .changes = {u"Number"},
                             .agreement = {u"Number"}});
    writer.AddCompositeRule({.head = TCompoundHead::None, .value = u"Preposition"});
    writer.AddWordTemplate({.name = u"decade", .value = u"Noun", .prefixes = {u"19"}, .suffixes = {u"0s"}});
    writer.AddModifierProgram({.anchorLetter = u'-', .steps = {{TModifierOpcode::Delete, 0, 1}}});
    writer.AddVParadigm({.value = u"Noun", .cells = {u"Singular"}, .page = u"<p>%0%</p>"});
    writer.AddQuestion({.label = "Number?", .answers = {{"one", u"Singular"}}});
    return writer;
}

CGuessScoreWriter SomeScores()
{
    CGuessScoreWriter writer;
    writer.SetParadigmScore(0, -32768);
    writer.SetDelta(0, 1, 768);
    writer.SetEndingScore(2, -32768);
    writer.SetEndingScore(3, -20000000);
    writer.SetStemEndScore(1, 2, u"", -1);
    writer.SetStemEndScore(1, 2, u"ing", -2);
    writer.SetStemEndScore(1, 2, u"ang", -32768);
    writer.SetWholeStemScore(1, 2, u"ring", -3);
    return writer;
}

/// Carries on after an error, so that one damaged table does not hide the others.
template<class TAction>
void Attempt(TAction action)
{
    // Swallows just the two errors by which a bad model may be refused; others reach the test
    // framework and fail the test.
    try {
        action();
    } catch (const Vexo::CCheckException&) {
    } catch (const Vexo::CInternalError&) {
    }
}

void ReadParadigm(const CMorphologicalLanguageModel& model)
{
    const CGParadigmModel& paradigms = model.GetParadigmModel();
    Vexo::CArray<CStem> stems;
    CStemAttributes source;
    source.grammarValue = paradigms.GetParadigmGrammarValue(1).GetPacked();
    // The stems come first, because the inflexion sets, endings and pseudo forms below are found
    // through their ids. The values are thrown away: what counts is that the ids get used.
    paradigms.GetParadigm(1).GenerateForms(u"city", source, nullptr, stems);
    for (const CStem& stem : stems) {
        const int setId = stem.attributes.inflexionSetId;
        const CInflexion inflexion = paradigms.GetStemInflexions(setId)[0];
        // The value of the stem is merged in before marked values are replaced and gaps filled
        // with defaults. The resulting text is then parsed by the same grammar.
        CGrammarValue value = paradigms.GetParadigmGrammarValue(1);
        value.Merge(stem.attributes.grammarValue);
        value.ReplaceMarkedValues();
        value.FillDefaultValues();
        model.GetGrammarModel().GrammarValueFromText(value.GetText());
        model.HasInflexion(setId, inflexion.endingId);
        paradigms.GetInt16List(setId)[0];
        CPseudoFormsIterator forms = paradigms.GetPseudoForms(inflexion.endingId, TPseudoFormList::Ordinary);
        for (CPseudoForm form; forms.GetNext(form);) {
            Vexo::ToUtf8(paradigms.GetParadigmName(form.paradigmId));
        }
    }
}

void ReadEverything(const CMorphologicalLanguageModel& model)
{
    // Three separate attempts, so an error in the paradigm tables still lets the composite rules
    // and the templates be read.
    Attempt([&] { ReadParadigm(model); });
    Attempt([&] {
        const CCompositeRule rule = model.GetCompositeRule(0);
        rule.MatchesPartText(u"cities", TCompoundSide::Left);
        rule.GetPartOfSpeechSet();
        rule.AgreesOnCategories(rule.GetGrammarValue(), rule.GetPartValues(TCompoundSide::Right)[0]);
        model.MakeGrammarValue(rule.GetGrammarValue()).ApplyChanges(rule.GetChanges());
        Vexo::ToUtf8(model.GetCompositeRuleName(0));
    });
    Attempt([&] {
        model.CountLeadingListedLetters(model.GetWordTemplateName(0));
        CModifierProgramIterator programs = model.GetModifierPrograms();
        for (CModifierProgram program; programs.GetNext(program);) {
            program.steps[0];
        }
        Vexo::FromUtf8(model.GetPageTemplate(model.GetVParadigm(0).pageTemplateId));
        Vexo::FromUtf8(model.GetStringText(model.GetQuestion(0).answers[0].textStringId));
    });
}

/// Hands `read` every truncation of the bytes, and copies with each byte damaged. Counts the refusals.
template<class TRead>
int CountRefusals(const TBytes& bytes, TRead read)
{
    int accepted = 0;
    int total = 0;
    const auto offer = [&](const TBytes& damaged) {
        total++;
        // The count goes up only when read returns. ReadEverything catches the errors of its own
        // attempts, so with it just the errors from opening the model count as refusals.
        Attempt([&] {
            read(damaged);
            accepted++;
        });
    };
    // Four inputs for each byte: the part before it, which is empty at 0, and three copies with
    // this byte replaced. A byte that already is 0x7F or 0xFF leaves one copy as it was, so some
    // inputs are rightly accepted.
    for (size_t position = 0; position < bytes.size(); position++) {
        offer(TBytes(bytes.begin(), bytes.begin() + position));
        for (const std::byte byte : {bytes[position] ^ std::byte{1}, std::byte{0x7F}, std::byte{0xFF}}) {
            TBytes mutated = bytes;
            mutated[position] = byte;
            offer(mutated);
        }
    }
    return total - accepted;
}

} // namespace

TEST(LanguageModel, KnowsItsFunctionWordsAndInvariableWords)
{
    const CModelWriter writer = FullModel();
    const CBuiltModel model(writer);
    const std::span<const int> functionWords = model->GetFunctionWordPartsOfSpeech();
    // Articles come first although FullModel adds the preposition type before them.
    EXPECT_THAT(std::vector(functionWords.begin(), functionWords.end()),
                ElementsAre(writer.Value(u"Article").GetPartOfSpeech(),
                            writer.Value(u"Preposition").GetPartOfSpeech()));
    EXPECT_EQ(model->GetInvariableGrammarValue().GetText(), u"Invariable");
    EXPECT_NE(model->GetIdentity(), CBuiltModel(CModelWriter(Ulmar::Languages::English))->GetIdentity());
}

TEST(LanguageModel, ArticlesConjunctionsParticlesAndAdpositionsAreFunctionWords)
{
    CModelWriter writer(Ulmar::Languages::English);
    const std::u16string_view functionWordClasses[] = {u"Particle", u"Postposition", u"Conjunction",
                                                       u"Article", u"Preposition"};
    // "Particles" differs from a listed name by one letter and must not count, so names are
    // compared whole.
    for (const std::u16string_view name : {u"Noun", u"Adverb", u"Interjection", u"Particles", u"Pronoun"}) {
        writer.Grammar().AddType(name);
    }
    for (const std::u16string_view name : functionWordClasses) {
        writer.Grammar().AddType(name);
    }
    const CBuiltModel model(writer);
    std::vector<int> expected;
    for (const std::u16string_view name : functionWordClasses) {
        expected.push_back(writer.Value(name).GetPartOfSpeech());
    }
    const std::span<const int> functionWords = model->GetFunctionWordPartsOfSpeech();
    EXPECT_THAT(std::vector(functionWords.begin(), functionWords.end()),
                testing::UnorderedElementsAreArray(expected));
}

TEST(CompositeRule, ChecksOnlyTheHeadAgainstTheValueOfTheRule)
{
    using enum TCompoundSide;
    const CModelWriter writer = FullModel();
    const CBuiltModel model(writer);
    const CCompositeRule rule = model->GetCompositeRule(0);
    const int noun = writer.Value(u"Noun").GetPartOfSpeech();

    // The head has to agree with the Singular of the rule: a noun without a number passes, a
    // plural does not. The left part is not the head, so even an article passes there.
    EXPECT_TRUE(rule.MatchesPartGrammarValue(writer.Value(u"Noun"), noun, Right));
    EXPECT_FALSE(rule.MatchesPartGrammarValue(writer.Value(u"Noun Plural"), noun, Right));
    EXPECT_FALSE(rule.MatchesPartGrammarValue(writer.Value(u"Article"), noun, Right));
    EXPECT_TRUE(rule.MatchesPartGrammarValue(writer.Value(u"Article"), noun, Left));
    EXPECT_FALSE(rule.MatchesPartText(u"cities", Left));
    EXPECT_TRUE(rule.MatchesPartText(u"cities", Right));

    EXPECT_TRUE(rule.GetPartOfSpeechSet() == Vexo::CDynamicBitSet<1>({0, noun}));
    EXPECT_TRUE(model->GetCompositeRule(1).GetPartOfSpeechSet() ==
                Vexo::CDynamicBitSet<1>({writer.Value(u"Preposition").GetPartOfSpeech()}));

    // With both parts marked as head, nothing says which one the rule follows, so the record
    // counts as damage.
    CCompositeRuleRecord twoHeads;
    twoHeads.flags = 3;
    EXPECT_CHECK_ERROR(CCompositeRule(*model, twoHeads).GetPartOfSpeechSet(), ERR_LC_INVALID_MODEL_FILE);
}

TEST(PseudoForms, ComeBackInTheOrderInWhichTheyWereWritten)
{
    // Within paradigm 1 the numbers rise by 10, 1, 15, 1, 207 and 1 and then drop back to 5, so
    // reading must cope with large and negative steps and must not sort.
    const std::vector<CPseudoForm> forms{{1, 0},   {1, 10},  {1, 11}, {1, 26},      {1, 27},
                                         {1, 234}, {1, 235}, {1, 5},  {1, 6, true}, {2, 7, true}};
    CModelWriter writer(Ulmar::Languages::English);
    for (const CPseudoForm& form : forms) {
        writer.AddGuess(u"s", form);
    }
    const CBuiltModel model(writer);
    auto iterator =
        model->GetParadigmModel().GetPseudoForms(writer.GetEndingId(u"s"), TPseudoFormList::Ordinary);
    std::vector<CPseudoForm> read;
    for (CPseudoForm form; iterator.GetNext(form);) {
        read.push_back(form);
    }
    EXPECT_EQ(read, forms);
}

TEST(GuessScores, TakeTheLongestKnownEndAndKeepUndefinedUndefined)
{
    const TBytes section = SomeScores().Build(2, 4);
    const CPseudoLemmatizationModel scores(section);
    // The longest known end decides: "dog" falls back to the empty end with -1, and "bring" takes
    // "ing" with -2, because "ring" with -3 counts only as a whole stem. -32768 means undefined,
    // and an undefined part makes the result undefined, as "ang" does for "bang". A delta still
    // shifts such a score: -32768 + 768 = -32000.
    const std::tuple<int, int, std::u16string_view, int> cases[] = {
        // paradigm, ending, stem, score
        {1, 0, u"dog", -1},        {1, 0, u"sing", -2},     {1, 0, u"ring", -3},
        {1, 0, u"bring", -2},      {1, 0, u"bang", -32768}, {1, 2, u"dog", -32768},
        {1, 3, u"dog", -10240000}, {0, 0, u"dog", -32768},  {0, 1, u"dog", -32000},
    };
    for (const auto& [paradigm, ending, stem, score] : cases) {
        EXPECT_EQ(scores.GetScore(paradigm, 2, ending, stem), score) << Vexo::ToUtf8(stem) << " " << ending;
    }
}

TEST(DamagedModel, GivesAResultOrAnError)
{
    const TBytes blob = FullModel().Build();
    // The intact model is read without Attempt. Otherwise a step that failed even here would
    // silently cut the reading short, and the damaged copies would exercise less than they seem
    // to.
    EXPECT_NO_THROW(ReadParadigm(CMorphologicalLanguageModel(blob)));
    // With four inputs for each byte, more than one in eight must be refused. The others may still
    // open as a model with different content.
    EXPECT_GT(
        CountRefusals(blob, [](const TBytes& bytes) { ReadEverything(CMorphologicalLanguageModel(bytes)); }),
        std::ssize(blob) / 2);
}

TEST(DamagedGuessScores, GiveAResultOrAnError)
{
    const TBytes section = SomeScores().Build(2, 4);
    const auto read = [](const TBytes& bytes) {
        CPseudoLemmatizationModel(bytes).GetScore(1, 2, 1, u"ring");
    };
    // At least one refusal for each byte, out of four inputs. A changed score can still be a valid
    // score, so not all damage can be noticed.
    EXPECT_GE(CountRefusals(section, read), std::ssize(section));
}
