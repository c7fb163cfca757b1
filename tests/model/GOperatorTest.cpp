/*
 * Runs short rule programs, most of them a single operator, on small words and compares the
 * outcome in both directions as text. Forwards a program makes one word or fails; in reverse it
 * may split and offer several candidates. Expect builds a bench for each case of a table, and
 * Caret makes a computed position visible. The last test drops the tables and drives the
 * interpreter directly with odd operands, where a result or a rule error is accepted and a
 * complaint about the model is not.
 */
#include "base/Identifiers.h"
#include "model/rules/GOperatorImplementation.h"
#include "tests/model/RuleBench.h"
#include "tests/support/Errors.h"

namespace Morphology {
namespace {

using namespace TestKit;
using enum TGOpcode;

constexpr const char* Wrong = "ERR_LC_GOPERATOR_APPLY_ERROR";
constexpr const char* WrongInReverse = "ERR_LC_GOPERATOR_REVERSE_APPLY_ERROR";

/// Reads as -1 and the empty text.
const CGOperand Unset = Reg(9);

/// What one program makes of one word in each direction.
struct CCase {
    TGInstructions program;
    std::u16string_view word;
    std::string forward;
    // Candidates joined by commas in the order they are offered. "-" stands for none, while an
    // empty text is one candidate without letters, as when CutBackwards takes 3 from "abc".
    std::string reverse;
};

void Expect(const std::vector<CCase>& cases, const CRuleBench::TAddTemplates& addTemplates = nullptr)
{
    for (size_t i = 0; i < cases.size(); i++) {
        const auto& [program, word, forward, reverse] = cases[i];
        // The program fills both the forward and the reverse slot, so one case shows where an
        // operator differs by direction.
        const CRuleBench bench({program, program}, Ulmar::Languages::Arabic, addTemplates);
        EXPECT_EQ(bench.Forward(word), forward) << "case " << i;
        EXPECT_EQ(bench.Reverse(word), reverse) << "case " << i;
    }
}

/// Shows the position that an operator computes by putting a caret there.
TGInstructions Caret(TGOpcode opcode, const CGOperand& first, const CGOperand& second = {})
{
    // Register 0 carries the position to Insert. In reverse a search splits the program, so each
    // position found becomes a candidate with its own caret.
    return {Let(0, opcode, first, second), Do(Insert, u"^", Reg(0))};
}

TEST(GOperator, SearchesFindOneOccurrenceForwardsAndAllInReverse)
{
    // The second operand is where a forward search starts, and where a match of a backward search
    // must end at the latest: "a" from 2 in "aaa" is found at 1 and 0. Forward matches may
    // overlap, so "aba" is found at 0 and 2 of "ababa". Backwards the next match must end where
    // the last one began or earlier, and before 2 there is no room for three letters.
    Expect({
        {Caret(SeekForwards, List({u"aba"})), u"ababa", "^ababa", "^ababa,ab^aba"},
        {Caret(SeekForwards, List({u"c", u"b"}), 2), u"abcb", "ab^cb", "ab^cb,abc^b"},
        {Caret(SeekForwards, List({u""})), u"ab", "^ab", "^ab,a^b"},
        {Caret(SeekForwards, List({u"x"})), u"ab", "-", "-"},
        {Caret(SeekForwards, List({u"a"}), Unset), u"ab", "-", "-"},
        {Caret(SeekBackwards, List({u"aba"})), u"ababa", "ab^aba", "ab^aba"},
        {Caret(SeekBackwards, List({u"b", u"ab"})), u"bxab", "bxa^b", "bxa^b,^bxab"},
        {Caret(SeekBackwards, List({u"a"}), 2), u"aaa", "a^aa", "a^aa,^aaa"},
        {Caret(SeekBackwards, List({u"b", u""})), u"abb", "ab^b", "ab^b,a^bb"},
        {Caret(SeekBackwards, List({u""})), u"ab", "ab^", "ab^"},
        {Caret(SeekBackwards, List({u"a"}), 3), u"aa", "-", "-"},
    });
}

TEST(GOperator, PositionsAndLettersAreTakenFromInsideTheWordOnly)
{
    // The end of the word is a position but no letter: at 3 in "abc" GetSymbol fails, while
    // GetString may still take 0 letters. An unset distance counts as -1, so 2 forwards by Unset
    // lands on 1.
    Expect({
        {Caret(AssignPositionBackwards, 1), u"abc", "ab^c", "ab^c"},
        {Caret(AssignPositionBackwards, 4), u"abc", "-", "-"},
        {Caret(MovePositionForwards, 1, 2), u"abc", "abc^", "abc^"},
        {Caret(MovePositionForwards, 2, Unset), u"abc", "a^bc", "a^bc"},
        {Caret(MovePositionForwards, 2, 2), u"abc", "-", "-"},
        {Caret(MovePositionBackwards, 3, 2), u"abc", "a^bc", "a^bc"},
        {Caret(MovePositionBackwards, 1, 2), u"abc", "-", "-"},
        {Caret(Subtract, 7, 5), u"abc", "ab^c", "ab^c"},
        {{Let(0, GetSymbol, 1), Do(Affix, Reg(0))}, u"abc", "abcb", "abcb"},
        {{Let(0, GetSymbol, 3), Do(Affix, Reg(0))}, u"abc", "-", "-"},
        {{Let(0, GetString, 0, 2), Do(Affix, Reg(0))}, u"abc", "abcab", "abcab"},
        {{Let(0, GetString, 3, 0), Do(Affix, Reg(0))}, u"abc", "abc", "abc"},
        {{Let(0, GetString, 2, 2), Do(Affix, Reg(0))}, u"abc", "-", "-"},
    });
}

TEST(GOperator, EditsAtAPosition)
{
    const CGOperand from = List({u"b", u"bc", u"d"});
    const CGOperand to = List({u"X", u"Y", u"ZZ"});
    // Forwards, Substitute takes the first source string that stands at the position; in reverse
    // it offers the alternatives and then the word as it was. The position is looked at before the
    // lists: an unset one leaves the word alone, one past the end fails, and only then do lists of
    // different lengths raise an error. InsertOneOf works in reverse only, and like Insert it
    // offers nothing there for an unset position.
    Expect({
        {{Do(Substitute, from, to, 1)}, u"abcd", "aXcd", "aXcd,aYd,abcd"},
        {{Do(Substitute, from, to, 2)}, u"abcdb", "abcdb", "abcZZb,abcdb"},
        {{Do(Substitute, from, to, 2)}, u"ab", "ab", "ab"},
        {{Do(Substitute, from, List({}), 0)}, u"ab", Wrong, WrongInReverse},
        {{Do(Substitute, from, List({}), 3)}, u"ab", "-", "-"},
        {{Do(Substitute, from, List({}), Unset)}, u"ab", "ab", "ab"},
        {{Do(Insert, u"XY", 1)}, u"ab", "aXYb", "aXYb"},
        {{Do(Insert, u"XY", 3)}, u"ab", "-", "-"},
        {{Do(Insert, u"XY", Unset)}, u"ab", "ab", "-"},
        {{Do(InsertOneOf, to, 1)}, u"ab", Wrong, "aXb,aYb,aZZb,ab"},
        {{Do(InsertOneOf, List({}), 1)}, u"ab", Wrong, WrongInReverse},
        {{Do(InsertOneOf, List({}), Unset)}, u"ab", Wrong, "-"},
        {{Do(Delete, 1, 2)}, u"abcd", "ad", "ad"},
        {{Do(Delete, 1, 2)}, u"ab", "-", "-"},
        {{Do(Delete, 1, Unset)}, u"ab", "-", "-"},
        {{Do(Delete, Unset, 1)}, u"ab", "ab", "-"},
    });
}

TEST(GOperator, EditsAtTheEndsAndOfTheWholeWord)
{
    // PrefixSuffix goes by lengths, not letters. Forwards "machen" loses as many letters as "en"
    // has, and "mach" becomes "gemacht"; in reverse it loses two in front and one behind, and
    // "che" gains "en". In TemplateStem small letters capture and capitals stand for themselves:
    // "KATAB" fits "aAbAc" with K, T and B, which "aUbIc" spells "KUTIB".
    Expect({
        {{Do(CutStringForwards, u"ab")}, u"abc", "c", "c"},
        {{Do(CutStringForwards, u"bc")}, u"abc", "-", "-"},
        {{Do(CutStringBackwards, u"bc")}, u"abc", "a", "a"},
        {{Do(CutStringBackwards, u"ab")}, u"abc", "-", "-"},
        {{Do(CutForwards, 2)}, u"abc", "c", "c"},
        {{Do(CutForwards, 4)}, u"abc", "-", "-"},
        {{Do(CutBackwards, 2)}, u"abc", "a", "a"},
        {{Do(CutBackwards, 3)}, u"abc", "-", ""},
        {{Do(Affix, u"ed")},
         u"a word too long for the buffer",
         "a word too long for the buffered",
         "a word too long for the buffered"},
        {{Do(FixedString, u"went", u"go")}, u"any", "went", "go"},
        {{Do(PrefixSuffix, u"ge", u"t", u"en")}, u"machen", "gemacht", "cheen"},
        {{Do(PrefixSuffix, u"ge", u"t", u"en")}, u"ab", "get", "-"},
        {{Do(PrefixSuffix, u"ge", u"t", u"en")}, u"a", "-", "-"},
        {{Do(TemplateStem, u"aUbIc", u"aAbAc")}, u"KATAB", "KUTIB", "-"},
        {{Do(TemplateStem, u"aUbIc", u"aAbAc")}, u"KUTIB", "-", "KATAB"},
        {{Do(TemplateStem, u"aUbIc", u"aAbAc")}, u"KATA", "-", "-"},
        {{Do(TemplateStem, u"abg", u"aba")}, u"XYZ", "-", "XYX"},
    });
}

TEST(GOperator, AppendOffersTheEndingsOfTheParadigm)
{
    const std::u16string longWord(79, u'x');
    const std::string longText(79, 'x');
    // The operand is how many letters of each ending to keep, counted from its end: 2 turns "cer"
    // into "er". Equal results are offered once, so 1 gives a single "r" from three endings.
    // Behind 79 letters one more still fits, two do not.
    Expect(
        {
            {{Do(Append, 2)}, u"st", Wrong, "star,ster,stir"},
            {{Do(Append, 0)}, u"st", Wrong, "st"},
            {{Do(Append, 4)}, u"st", Wrong, "-"},
            {{Do(Append, 1)}, longWord, Wrong, longText + "r"},
            {{Do(Append, 2)}, longWord, Wrong, "-"},
        },
        [](CTemplateWriter& templates) { return templates.AddEndingTemplate({u"ar", u"cer", u"ir"}); });
}

TEST(GOperator, CellsAreLettersWithTheirMarks)
{
    // A cell is a letter with the marks behind it, written as digits: "K47T4B" has cells at 0, 3
    // and 5. A step forward must start on a letter unless it goes 0 cells, while a step back may
    // start among the marks. In the lists of ChangePartialDiacritics a space stands for an absent
    // mark, so "K67", with neither 5 nor 4, gets the 6 added behind its marks.
    Expect({
        {Caret(StepCharCellForward, 0), u"K47T4B", "K47^T4B", "K47^T4B"},
        {Caret(StepCharCellForward, 0, 3), u"K47T4B", "K47T4B^", "K47T4B^"},
        {Caret(StepCharCellForward, 0, 4), u"K47T4B", "-", "-"},
        {Caret(StepCharCellForward, 1), u"K47T4B", "-", "-"},
        {Caret(StepCharCellForward, 1, 0), u"K47T4B", "K^47T4B", "K^47T4B"},
        {Caret(StepCharCellBackward, 6, 2), u"K47T4B", "K47^T4B", "K47^T4B"},
        {Caret(StepCharCellBackward, 2), u"K47T4B", "^K47T4B", "^K47T4B"},
        {Caret(StepCharCellBackward, 3, 2), u"47T", "-", "-"},
        {{Do(DeleteCharCell, 0)}, u"K47T4", "T4", "T4"},
        {{Do(DeleteCharCell, 1)}, u"K47T4", "-", "-"},
        {{Do(ChangeDiacritics, 0, Marked(u"56"))}, u"K47T4", "K56T4", "K5T4,K6T4"},
        {{Do(ChangeDiacritics, 0, u"")}, u"K47T4", "KT4", "-"},
        {{Do(ChangeDiacritics, 0)}, u"K4T", Wrong, "K1T,K2T,K3T,K4T,K5T,K6T,K7T,K8T,KT"},
        {{Do(ChangeDiacritics, 1)}, u"K4T", "-", "-"},
        {{Do(ChangePartialDiacritics, 0, Marked(u"5 4"), Marked(u" 6"))}, u"K47T", "K67T", "K475T,K474T"},
        {{Do(ChangePartialDiacritics, 0, Marked(u"5 4"), Marked(u" 6"))}, u"K67T", "K676T", "K57T,K47T"},
        {{Do(ChangePartialDiacritics, 0, Marked(u"4"), Marked(u"56"))}, u"K6", Wrong, "K4"},
    });
}

TEST(GOperator, DiacriticTemplatesNamedByTheStep)
{
    const auto change = [](std::u16string_view source, std::u16string_view destination) {
        return TGInstructions{Do(DiacriticTemplateSrcDst, Marked(source), Marked(destination))};
    };
    // The marks of a cell match in either order, so "T74" fits "b47", and in reverse both orders
    // are offered. A destination letter that the source did not capture, like "c" after "a b",
    // makes the rule fail. A single text needs a dash with a source before it, unless the paradigm
    // supplies the sources.
    Expect({
        {change(u"a4 b47 c", u"[Y]a5 b c"), u"K4T74B", "YK5TB", "-"},
        {change(u"a4 b47 c", u"[Y]a5 b c"), u"YK5TB", "-", "K4T47B,K4T74B"},
        {change(u"a b", u"a b c"), u"KT", "-", "-"},
        {change(u"a b", u"a b c ["), u"KT", "-", "-"},
        {change(u"a b", u"a B"), u"KT", Wrong, WrongInReverse},
        {{Do(DiacriticTemplate, Marked(u"a4 b \u2013 a5 b"))}, u"K4T", "K5T", "-"},
        {{Do(DiacriticTemplate, Marked(u"a4 b4-a5 b"))}, u"K5T", "-", "K4T"},
        {{Do(DiacriticTemplate, u"-a b")}, u"KT", Wrong, WrongInReverse},
        {{Do(DiacriticTemplate, u"a b")}, u"KT", Wrong, WrongInReverse},
    });
}

TEST(GOperator, DiacriticTemplatesOfTheParadigmAreSourcesAndCompleteLostLetters)
{
    const auto addTemplates = [](CTemplateWriter& templates) {
        return templates.AddGroup({templates.AddDiacriticTemplate(Marked(u"a4 b <UN|AN>")),
                                   templates.AddDiacriticTemplate(Marked(u"a5 b [AT]"))});
    };
    const TGInstructions toStem = {Do(DiacriticTemplate, Marked(u"a8 b"))};
    // Without a dash the text is the destination and the templates of the paradigm are the
    // sources, so "K8T" leads back to the endings of both. A letter lost on the way is taken from
    // those endings: the last letters of UN, AN and AT give N and T, each offered once, and an
    // operand of 1 takes the letter before, U or A.
    Expect(
        {
            {toStem, u"K5TAT", "K8T", "-"},
            {toStem, u"K8T", "-", "K4TUN,K4TAN,K5TAT"},
            {{Do(DiacriticTemplateSrcDst, u"a b c", u"a b")}, u"KT", "-", "KTN,KTT"},
            {{Do(DiacriticTemplate, u"a b c - a b", 1)}, u"KT", "-", "KTA,KTU"},
            {{Do(DiacriticTemplate, u"a b c - a b", Unset)}, u"KT", "-", "-"},
        },
        addTemplates);
    // An ending template in the group cannot serve as a source, and the operator raises an error
    // instead of passing over it.
    Expect({{toStem, u"K5T", Wrong, WrongInReverse}}, [](CTemplateWriter& templates) {
        return templates.AddGroup(
            {templates.AddDiacriticTemplate(Marked(u"a5 b")), templates.AddEndingTemplate({u"T"})});
    });
}

TEST(GOperator, SubstituteRefusesListsOfDifferentLengthsInAModelCheck)
{
    const CRuleBench bench({{Do(Substitute, List({u"a"}), List({u"b", u"c"}), 0)}, {}});
    const CGRuleTables& tables = bench.GetModel().GetRuleTables();
    const CGStep step = tables.GetForwardProgram(bench.GetParadigm().GetRule(0).programReference)[0];
    const CGOperatorImplementation& substitute = GOperators[static_cast<size_t>(step.opcode)];

    EXPECT_CHECK_ERROR(substitute.CheckParameters(tables, step.operands[0], step.operands[1]),
                       ERR_LC_DIFFERENT_STRING_LISTS);
    EXPECT_NO_THROW(substitute.CheckParameters(tables, step.operands[0], step.operands[0]));
    // What a register holds is known only when the rule runs, so a check of the stored model lets
    // it pass.
    EXPECT_NO_THROW(substitute.CheckParameters(tables, step.operands[0], GFirstRegisterOperand));
}

/// Each operator with every choice of a few arguments, and again with the first of them negated.
std::vector<CGRuleReference> AddOddRules(CGRuleWriter& writer)
{
    // Strings and constants share their ids, so these arguments suit an operand of any type.
    writer.Add({{}, {}, {u"", u"a", Marked(u"a4 - b*"), u"ab", 0, 1, 2, 4}});
    const CGOperand arguments[] = {0, 1, 2, 4, RawOperand(100)};

    std::vector<CGRuleReference> rules;
    for (int opcode = 0; opcode < GOpcodeCount; opcode++) {
        for (const CGOperand& first : {Reg(0), Reg(3)}) {
            // Register 3 gets 0 minus register 0, so the second choice of first runs the operator
            // on a negated argument. The result goes to register 4, which Insert reads both as
            // text and as position, so an odd result is also used.
            const TGInstructions program = {Let(3, Subtract, 0, Reg(0)),
                                            {static_cast<TGOpcode>(opcode), Reg(4), {first, Reg(1), Reg(2)}},
                                            Do(Insert, Reg(4), Reg(4))};
            const uint16_t programId = writer.Add({program, program}).programReference;
            // The number picks the arguments: 33 gives index 33 % 5 = 3 for the first, 33 / 5 % 5
            // = 1 for the second, and 33 / 25 = 1 as the third argument itself.
            for (int choice = 0; choice < 5 * 5 * 2; choice++) {
                const CGRule rule({}, {}, {arguments[choice % 5], arguments[choice / 5 % 5], choice / 25});
                rules.push_back({programId, writer.Add(rule).argumentListId});
            }
        }
    }
    return rules;
}

template<class TRun>
void ExpectResultOrRuleError(TRun run)
{
    try {
        run();
    } catch (const Vexo::CCheckException& exception) {
        // Odd operands may fail a rule, but must not be reported as a damaged model. Exceptions of
        // other types pass through and fail the test.
        EXPECT_FALSE(IsInvalidModelError(exception));
    }
}

// Worth most under the address sanitizer.
TEST(GOperator, EveryOperatorSurvivesShortWordsAndOddOperands)
{
    CGRuleWriter writer;
    // Fills the writer, so it must come before WriteTo puts the rules into the tables.
    const std::vector<CGRuleReference> rules = AddOddRules(writer);
    CModelBlobWriter tables = CModelWriter(Ulmar::Languages::Arabic).BuildTables();
    writer.WriteTo(tables);
    const CBuiltModel model(tables.Build(Ulmar::Languages::Arabic, 0));
    const CGParadigm paradigm = model->GetParadigmModel().GetParadigm(CModelWriter::InvariableParadigmId);

    for (const auto [programId, argumentListId] : rules) {
        for (const std::u16string_view shorthand : {u"", u"a", u"4", u"K4", u"4a", u"aba", u"K44"}) {
            // Made anew for each rule, because Apply works on the word in place.
            Vexo::CTextBuffer word(Marked(shorthand));
            CWordList candidates;
            const CGRuleEntry rule{programId, argumentListId};
            ExpectResultOrRuleError(
                [&] { CGRuleInterpretator::ReverseApply(rule, word, paradigm, candidates); });
            ExpectResultOrRuleError([&] { CGRuleInterpretator::Apply(rule, word, paradigm); });
        }
    }
}

} // namespace
} // namespace Morphology
