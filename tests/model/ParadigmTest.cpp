/*
 * Checks how the rules of a paradigm turn a lemma into stems and how a stem leads back to its
 * lemmas. A test describes a small language in a CModelWriter, makes a CBuiltModel of it and
 * questions the paradigm read from there, so the writer and the reader are exercised together. The
 * helpers look at the paradigm with the highest id, so a test must add the one it means last. The
 * two tests at the end fill many inflexion sets from fixed seeds and compare the lookups with a
 * plain scan.
 */
#include "base/Identifiers.h"
#include "testkit/model/BuiltModel.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

using namespace Morphology;
using namespace TestKit;
using testing::ElementsAre;

namespace {

CModelWriter Nouns(TLanguageId language = Ulmar::Languages::English)
{
    CModelWriter writer(language);
    // Number is added before Gender although the type lists Gender first. The texts expected below
    // put the number first, as in "Noun Plural Masculine".
    writer.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
    writer.Grammar().AddCategory(u"Gender", {u"Masculine", u"Feminine"});
    writer.Grammar().AddType(u"Noun", {u"Gender", u"Number"}, TFieldPlacement::Packed);
    return writer;
}

/// The paradigm that was added last.
CGParadigm LastParadigm(const CBuiltModel& model)
{
    return model->GetParadigmModel().GetParadigm(model->GetParadigmModel().GetParadigmCount() - 1);
}

// Undoes the first rule only. The result of ReverseApply has to agree with the list, and the words
// are copied because the list ends with this function.
std::vector<Vexo::CUnicodeString> Lemmas(const CGParadigm& paradigm, std::u16string_view stem)
{
    CWordList lemmas;
    const bool hasLemmas = CGRulesList(paradigm).ReverseApply(stem, 0, lemmas);
    EXPECT_EQ(hasLemmas, !lemmas.IsEmpty());
    return {lemmas.begin(), lemmas.end()};
}

TGenerationResult Generate(const CRuleSpec& rule, std::u16string_view lemma,
                           TLanguageId language = Ulmar::Languages::English)
{
    CModelWriter writer(language);
    writer.AddParadigm({.rules = {rule}});
    CStem stem;
    // The model is a temporary that lives until the end of this statement, so the paradigm must be
    // used here and not kept. The stem is dropped; callers look at the result alone.
    return LastParadigm(CBuiltModel(writer)).GenerateForm(lemma, 0, {}, nullptr, {}, stem);
}

} // namespace

TEST(Paradigm, MakesAStemPerRuleWithTheAttributesOfItsSource)
{
    CModelWriter writer = Nouns();
    const int id =
        writer.AddParadigm({.value = u"Noun",
                            .rules = {{.rule = GRules::Alternate({{u"a", u"e"}}),
                                       .inflexions = {{}},
                                       .value = u"Plural",
                                       .caseMode = TCaseMode::AllUpper},
                                      {.inflexions = {{}}, .lemmaPosition = 0, .value = u"Singular"}}});
    const CBuiltModel model(writer);
    const CGParadigm paradigm = LastParadigm(model);
    // Forms are counted through all the rules: the one form of the first rule is 0, so the lemma,
    // at position 0 of the second rule, is 1.
    EXPECT_EQ(paradigm.GetLemmaFormIndex(), 1);

    CStemAttributes source;
    source.confidence = 70;
    source.needsLinkingLetter = true;
    source.stemValue = 5;
    source.frequency = -9;
    source.caseMode = TCaseMode::FirstUpper;
    source.grammarValue = writer.Value(u"Noun Masculine Singular");
    Vexo::CArray<CStem> stems;
    ASSERT_TRUE(paradigm.GenerateForms(u"Marten", source, nullptr, stems));
    ASSERT_EQ(stems.Size(), 2);

    // Starting from a copy of the source shows what is carried over: confidence, linking letter,
    // stem value and frequency stay. In the grammar value the rule's Plural replaces Singular
    // while Masculine remains.
    CStemAttributes plural = source;
    plural.paradigmId = id;
    plural.inflexionSetId = paradigm.GetRule(0).inflexionSetId;
    plural.caseMode = TCaseMode::AllUpper;
    plural.subIndex = 2; // after "mertan" and "merten"
    plural.grammarValue = writer.Value(u"Noun Masculine Plural");
    EXPECT_EQ(stems[0].text, u"merten");
    EXPECT_EQ(stems[0].attributes, plural);
    EXPECT_EQ(stems[1].text, u"marten");
    EXPECT_EQ(stems[1].attributes.ruleIndex, 1);
    // The second rule sets no case mode, so the mode of the source is kept.
    EXPECT_EQ(stems[1].attributes.caseMode, TCaseMode::FirstUpper);

    // The iterator is made from the stem of the second rule, yet it goes through the rules from
    // the first.
    CGParadigmFormIterator rules(model->GetParadigmModel(), stems[1]);
    std::vector<Vexo::CUnicodeString> values;
    while (rules.MoveToNextRule()) {
        values.push_back(rules.GetPartialValue().GetText());
    }
    EXPECT_THAT(values, ElementsAre(u"Noun Plural Masculine", u"Noun Singular Masculine"));

    // A lexeme regenerates its stems from one of them.
    ASSERT_TRUE(paradigm.GenerateForms(stems[1].text, stems[1].attributes, nullptr, stems));
    EXPECT_EQ(stems[0].attributes, plural);
}

TEST(Paradigm, ALexemeSaysOnlyWhatItsParadigmAndLemmaFormDoNot)
{
    CModelWriter writer = Nouns();
    writer.AddParadigm({.value = u"Noun", .rules = {{.inflexions = {{}}, .value = u"Singular"}}});
    const CBuiltModel model(writer);
    // Noun is known from the paradigm and Singular from the lemma form, so nothing is left of
    // "Noun Singular". Once something is left, such as Feminine, the part of speech stays with it.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"", u""}, {u"Noun Singular", u""}, {u"Noun Feminine Singular", u"Noun Feminine"}};
    for (const auto& [stem, lexeme] : cases) {
        EXPECT_EQ(LastParadigm(model).GetLemmaGrammarValue(writer.Value(stem)), writer.Value(lexeme))
            << Vexo::ToUtf8(stem);
    }
}

TEST(Paradigm, StopsAtTheFirstRuleThatFails)
{
    CModelWriter writer = Nouns();
    writer.AddParadigm({.rules = {{.inflexions = {{}}}, {.rule = GRules::CutEnding(u"y")}, {}}});
    const CBuiltModel model(writer);
    Vexo::CArray<CStem> stems;
    EXPECT_FALSE(LastParadigm(model).GenerateForms(u"dog", {}, nullptr, stems));
    // The rule that fails has already taken its place in the array, where it leaves default
    // attributes. The third rule is not reached.
    ASSERT_EQ(stems.Size(), 2);
    EXPECT_EQ(stems[0].text, u"dog");
    EXPECT_EQ(stems[1].attributes, CStemAttributes());
}

TEST(Paradigm, TellsARuleThatDoesNotApplyFromOneThatCannotBeUndone)
{
    using enum TGenerationResult;
    using enum TGOpcode;
    // NoStem means that the way forward failed. NotReversible means that a stem was made but does
    // not lead back to "city": cutting "y" gives "cit", which with "ies" is another word, and
    // doubling the last letter gives "cityy", which is longer than the lemma.
    const CGRule cutY = GRules::CutEnding(u"y");
    const std::tuple<const char*, CRuleSpec, TGenerationResult> cases[] = {
        {"fits", {.rule = cutY, .inflexions = {{u"y"}}}, Made},
        {"other ending", {.rule = GRules::CutEnding(u"e"), .inflexions = {{u"e"}}}, NoStem},
        {"faulty program", {.rule = {{Do(EndIf)}, {}}, .inflexions = {{}}}, NoStem},
        {"faulty way back", {.rule = {{}, {Do(EndIf)}}, .inflexions = {{}}}, NotReversible},
        {"leads elsewhere",
         {.rule = GRules::ReplaceWord(u"go", u"went"), .lemmaPosition = NoLemma},
         NotReversible},
        {"wrong lemma ending", {.rule = cutY, .inflexions = {{u"ies"}}}, NotReversible},
        {"stem longer than lemma", {.rule = GRules::DoubleLastLetter(), .inflexions = {{}}}, NotReversible},
        {"no lemma form", {.inflexions = {{.specialEndingId = FirstSpecialEndingId}}}, NotReversible},
    };
    for (const auto& [name, rule, result] : cases) {
        EXPECT_EQ(Generate(rule, u"city"), result) << name;
    }
}

TEST(Paradigm, RaisesForDamageAndForAStemThatBeginsWithAVowelMark)
{
    // Operand 999 names no affix. Unlike the faulty programs above, which merely give a result,
    // this raises, whether it stands in the way forward or in the way back.
    const TGInstructions damaged{Do(TGOpcode::Affix, RawOperand(999))};
    EXPECT_CHECK_ERROR(Generate({.rule = {damaged, {}}, .inflexions = {{}}}, u"a"),
                       ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(Generate({.rule = {{}, damaged}, .inflexions = {{}}}, u"a"),
                       ERR_LC_INVALID_MODEL_FILE);
    // U+064E is a vowel mark, and it stands before the first consonant, U+0628.
    EXPECT_CHECK_ERROR(Generate({.inflexions = {{}}}, u"\u064E\u0628", Ulmar::Languages::Arabic),
                       ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS);
}

TEST(Paradigm, LemmasAreDistinctAndMatchTheTemplate)
{
    CModelWriter writer = Nouns();
    // With two steps the same lemma can be reached in more than one way, yet it must be listed
    // once. Of the variants of "ete" with "a" or "e", "ate" ends in neither "ta" nor "ete", so the
    // template keeps it out.
    const CGRule twice = GRules::Alternate({{u"a", u"e"}}).Then(GRules::Alternate({{u"a", u"e"}}));
    writer.AddParadigm({.rules = {{.rule = twice, .lemmaPosition = NoLemma}},
                        .templateId = writer.Templates().AddEndingTemplate({u"ta", u"ete"})});
    const CBuiltModel model(writer);
    EXPECT_THAT(Lemmas(LastParadigm(model), u"ete"), ElementsAre(u"ata", u"eta", u"ete"));
    EXPECT_THAT(Lemmas(LastParadigm(model), u"men"), ElementsAre());
}

TEST(Paradigm, KoreanLemmasStayInJamoButMustMakeWholeSyllables)
{
    CModelWriter writer(Ulmar::Languages::Korean);
    writer.AddParadigm({.rules = {{.rule = GRules::CutEnding(u"다"), .lemmaPosition = NoLemma}}});
    const CBuiltModel model(writer);
    EXPECT_THAT(Lemmas(LastParadigm(model), u"\u1100\u1161"), ElementsAre(u"\u1100\u1161\u1103\u1161"));
    // Two vowels in a row make no whole syllable, so the lemma is dropped although the rule can be
    // undone.
    EXPECT_THAT(Lemmas(LastParadigm(model), u"\u1100\u1161\u1161"), ElementsAre());

    Vexo::CArray<CStem> stems;
    // The lemma is given in whole syllables here and is taken apart before the rule cuts its
    // ending.
    ASSERT_TRUE(LastParadigm(model).GenerateForms(u"가다", {}, nullptr, stems));
    EXPECT_EQ(stems[0].text, u"\u1100\u1161");
}

TEST(Paradigm, AnInflexionSetTakesTheEndingsOfItsInflexionsAndNoOthers)
{
    // Sets of one to a hundred endings out of four hundred, so that some are told apart in one word of bits
    // and others in many.
    std::mt19937 random(7);
    std::vector<std::u16string> pool;
    for (int number = 0; number < 400; number++) {
        pool.push_back(u"e" + Vexo::FromUtf8(std::to_string(number)));
    }
    CModelWriter writer = Nouns();
    for (int paradigm = 0; paradigm < 40; paradigm++) {
        std::ranges::shuffle(pool, random);
        CRuleSpec rule{.value = u"Singular"};
        // The count runs down from at most 100 to 1 and also serves as the index, so a set takes
        // different endings from the freshly shuffled pool.
        for (int count = 1 + static_cast<int>(random() % 100); count > 0; count--) {
            rule.inflexions.push_back({.ending = pool[count]});
        }
        writer.AddParadigm(
            {.name = u"p" + Vexo::FromUtf8(std::to_string(paradigm)), .value = u"Noun", .rules = {rule}});
    }
    const CBuiltModel model(writer);
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    ASSERT_GE(paradigms.GetInflexionSetCount(), 40);

    int asked = 0;
    for (int setId = 0; setId < paradigms.GetInflexionSetCount(); setId++) {
        const CStemInflexions inflexions = paradigms.GetStemInflexions(setId);
        std::set<int> endings;
        for (int position = 0; position < inflexions.Size(); position++) {
            endings.insert(inflexions.GetEndingId(position));
        }
        // The last id asked for is one past the last ending. It must get the answer no, not an
        // error.
        for (int endingId = 0; endingId <= paradigms.GetEndingCount(); endingId++, asked++) {
            ASSERT_EQ(model->HasInflexion(setId, endingId), endings.contains(endingId))
                << setId << ' ' << endingId;
        }
    }
    // Guards against loops that hardly ran: forty sets with 400 endings, and one id more for each,
    // make 16,040 questions.
    EXPECT_GT(asked, 40 * 400);
}

TEST(Paradigm, FindingAnEndingInAnInflexionSetGivesEachOfItsPositionsInOrder)
{
    // Few endings in sets of up to thirty positions, so that most endings stand at several positions.
    std::mt19937 random(11);
    const std::u16string_view pool[] = {u"", u"a", u"ov", u"ami", u"e"};
    CModelWriter writer = Nouns();
    for (int paradigm = 0; paradigm < 20; paradigm++) {
        CRuleSpec rule{.value = u"Singular"};
        for (int count = 1 + static_cast<int>(random() % 30); count > 0; count--) {
            // Endings are drawn with repetition, so any set with more than five positions has to
            // repeat one. The empty ending is searched for like the others.
            rule.inflexions.push_back({.ending = std::u16string(pool[random() % std::size(pool)])});
        }
        writer.AddParadigm(
            {.name = u"p" + Vexo::FromUtf8(std::to_string(paradigm)), .value = u"Noun", .rules = {rule}});
    }
    const CBuiltModel model(writer);
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    ASSERT_GE(paradigms.GetInflexionSetCount(), 20);

    for (int setId = 0; setId < paradigms.GetInflexionSetCount(); setId++) {
        const CStemInflexions inflexions = paradigms.GetStemInflexions(setId);
        for (int endingId = 0; endingId <= paradigms.GetEndingCount(); endingId++) {
            std::vector<int> expected;
            for (int position = 0; position < inflexions.Size(); position++) {
                if (inflexions[position].endingId == endingId) {
                    expected.push_back(position);
                }
            }
            std::vector<int> found;
            // FindEnding returns the first position at or after the one given, or the size if
            // there is none. After a match in the last position the search starts at the size
            // itself and must return it again, or the loop would not end properly.
            for (int position = inflexions.FindEnding(endingId, 0); position < inflexions.Size();
                 position = inflexions.FindEnding(endingId, position + 1)) {
                found.push_back(position);
            }
            ASSERT_EQ(found, expected) << setId << ' ' << endingId;
        }
    }
}
