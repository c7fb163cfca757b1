/*
 * Checks how whole rules run, as opposed to single operators: programs, chains, conditions,
 * registers and branches. The bench puts a rule into a small model and applies it forwards, from a
 * lemma to a stem, or in reverse, from a stem to the lemmas it may come from; failures come back
 * as "-" and errors by name. Programs that are malformed, or would grow beyond reason, must end in
 * an error rather than run on. The final test pins the opcode numbers that models store.
 */
#include "base/Identifiers.h"
#include "tests/model/RuleBench.h"
#include "tests/support/Errors.h"
#include "ulmar/Unicode.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using namespace TestKit;
using enum TGOpcode;

const std::string Damaged = "ERR_LC_INVALID_MODEL_FILE";

CGRule Both(const TGInstructions& program, const std::vector<CGOperand>& arguments = {})
{
    return {program, program, arguments};
}

std::u16string Jamo(std::u16string_view text)
{
    return Ulmar::Unicode::DecomposeHangul(text);
}

TEST(GRuleInterpretator, CommonRulesMakeTheStemAndLeadBackToTheLemma)
{
    // A chain may consist of a single program, or of none, in which case the word stays as it is
    // in both directions.
    CGRule chainOfOne = GRules::CutEnding(u"e");
    chainOfOne.isChain = true;
    CGRule emptyChain;
    emptyChain.programs.clear();
    const CGRule umlaut = GRules::Alternate({{u"a", u"e"}, {u"oo", u"ee"}});

    // Each tuple is rule, lemma, stem and the candidates for that stem. In reverse each "e" of
    // "feet" starts a branch: the second gives "feat", the first "faet" and, with its neighbour,
    // "foot". Both branches also keep the unchanged word, which is why "feet" comes twice. A chain
    // is undone from its last program to its first: "gesung" loses "ge", splits into "sing" and
    // "sung", and each gains "en".
    const std::tuple<CGRule, std::u16string_view, std::u16string_view, std::string> cases[] = {
        {GRules::Identity(), u"walk", u"walk", "walk"},
        {emptyChain, u"walk", u"walk", "walk"},
        {chainOfOne, u"bake", u"bak", "bake"},
        {GRules::ReplaceEnding(u"y", u"i"), u"try", u"tri", "try"},
        {GRules::DoubleLastLetter(), u"stop", u"stopp", "stop"},
        {GRules::ReplaceWord(u"go", u"went"), u"go", u"went", "go"},
        {umlaut, u"foot", u"feet", "feat,feet,faet,foot,feet"},
        {umlaut, u"postman", u"postmen", "postman,postmen"},
        {GRules::CutEnding(u"en").Then(GRules::Alternate({{u"i", u"u"}})).Then(GRules::AddPrefix(u"ge")),
         u"singen", u"gesung", "singen,sungen"},
        // The chain drops the one candidate that its first program cannot have made.
        {GRules::ReplaceEnding(u"o", u"a").Then(umlaut), u"solo", u"sole", "solo"},
        // kataba and yaktub, of the root k-t-b.
        {GRules::ChangePattern(Marked(u"a4 b4 c4"), Marked(u"[\u064A4] a8 b5 c")), u"\u06434\u062A4\u06284",
         u"\u064A4\u06438\u062A5\u0628", "\u06434\u062A4\u06284"},
    };
    for (const auto& [rule, lemma, stem, candidates] : cases) {
        const CRuleBench bench(rule);
        EXPECT_EQ(bench.Forward(lemma), Vexo::ToUtf8(stem));
        EXPECT_EQ(bench.Reverse(stem), candidates);
    }
}

TEST(GRuleInterpretator, AChainFailsWithAnyOfItsPrograms)
{
    // The three calls fail for different reasons: "walk" has no "e" to cut, nothing would be left
    // of "e", and "walked" lacks the "ing" that the last program adds.
    const CRuleBench bench(GRules::CutEnding(u"e").Then(GRules::ReplaceEnding(u"", u"ing")));
    EXPECT_EQ(bench.Forward(u"walk"), "-");
    EXPECT_EQ(bench.Forward(u"e"), "-");
    EXPECT_EQ(bench.Reverse(u"walked"), "-");
}

TEST(GRuleInterpretator, KoreanOperandsAreSplitIntoJamoForTheirPlaceInTheWord)
{
    // The same letter becomes a different jamo by its place: ㅂ before 다 closes a syllable, as a
    // prefix it opens one, and ㄴ inserted behind the two jamo of 가 closes it to make 간. Positions
    // and lengths count jamo, so substr(1) removes just the opening consonant of 바다.
    const std::tuple<CGRule, std::u16string, std::u16string, std::u16string> cases[] = {
        {GRules::ReplaceEnding(u"ㅂ다", u"우"), Jamo(u"덥다"), Jamo(u"더우"), Jamo(u"덥다")},
        {GRules::AddPrefix(u"ㅂ"), Jamo(u"바다").substr(1), Jamo(u"바다"), Jamo(u"바다").substr(1)},
        {{{Do(Insert, u"ㄴ", 2)}, {Do(CutBackwards, 1)}}, Jamo(u"가"), Jamo(u"간"), Jamo(u"가")},
        {GRules::Alternate({{u"오", u"와"}, {u"하", u"해"}}), Jamo(u"말하"), Jamo(u"말해"),
         Jamo(u"말하,말해")},
    };
    for (const auto& [rule, lemma, stem, candidates] : cases) {
        const CRuleBench bench(rule, Ulmar::Languages::Korean);
        EXPECT_EQ(bench.Forward(lemma), Vexo::ToUtf8(stem));
        EXPECT_EQ(bench.Reverse(stem), Vexo::ToUtf8(candidates));
    }
    // No syllable ends in this consonant.
    EXPECT_EQ(CRuleBench(Both({Do(Affix, u"ㅃ")}), Ulmar::Languages::Korean).Forward(u"a"),
              "ERR_LC_BAD_LETTER_IN_KOREAN");
}

TEST(GRuleInterpretator, ConditionsNestInBothDirections)
{
    // On "ab" the outer condition holds, the inner one fails, and Q and R are added. On "bb" the
    // outer Else runs, and its condition compares register 0 with the single text in register 1,
    // which adds S before T. "ee" passes the inner condition only through the register inside the
    // list. A skipped part can contain a whole condition, so Else and EndIf have to be matched by
    // depth.
    const CRuleBench bench(Both({
        Let(0, GetSymbol, 0),
        Let(1, GetSymbol, 1),
        Do(IfIsOneOf, Reg(0), List({u"a", u"e"})),
        Do(IfIsOneOf, Reg(1), List({u"x", Reg(0)})),
        Do(Affix, u"P"),
        Do(Else),
        Do(Affix, u"Q"),
        Do(EndIf),
        Do(Affix, u"R"),
        Do(Else),
        Do(IfIsOneOf, Reg(0), Reg(1)),
        Do(Affix, u"S"),
        Do(EndIf),
        Do(Affix, u"T"),
        Do(EndIf),
    }));
    const std::pair<std::u16string_view, std::string> cases[] = {
        {u"ax", "axPR"}, {u"ee", "eePR"}, {u"ab", "abQR"}, {u"bb", "bbST"}, {u"bx", "bxT"},
    };
    for (const auto& [word, result] : cases) {
        EXPECT_EQ(bench.Forward(word), result);
        EXPECT_EQ(bench.Reverse(word), result);
    }
}

TEST(GRuleInterpretator, ReverseBranchesKeepTheirOrderAndTheirOwnState)
{
    // Two variants, each split at every "a". A branch overwrites register 1 after reading it, and fails when
    // its "a" is the last letter.
    const CRuleBench bench({{},
                            {
                                Do(InsertOneOf, List({u"ac"}), 0),
                                Let(0, SeekForwards, List({u"a"})),
                                Do(Affix, Reg(1)),
                                Let(2, MovePositionForwards, Reg(0), 1),
                                Let(1, GetString, Reg(2), 2),
                                Do(IfIsOneOf, Reg(1), List({u"ba"})),
                                Do(Insert, u"+", Reg(0)),
                                Do(Else),
                                Do(Insert, u"^", Reg(0)),
                                Do(EndIf),
                            },
                            {u"", u"!"}});
    // InsertOneOf offers "acaba" and then the unchanged "aba". In "acaba!" the "a" at 0 is
    // followed by "ca" and gets a caret, the one at 2 by "ba" and gets a plus, and behind the one
    // at 4 only "!" is left, so GetString fails. In "aba!" likewise only the first "a" survives.
    // Each branch adds "!" because it still sees register 1 as it was before the split.
    EXPECT_EQ(bench.Reverse(u"aba"), "^acaba!,ac+aba!,+aba!");
}

TEST(GRuleInterpretator, AnArgumentSetsTheTextAndTheNumberThatItsIdNames)
{
    // The model has the strings "x" and "y" and the constant 1.
    const std::vector<CGOperand> arguments = {u"x", u"y", 1, RawOperand(100)};
    // Register 0 holds the id of "x", which is also the id of the constant 1, so it reads as the
    // text "x" and as the position 1.
    EXPECT_EQ(CRuleBench(Both({Do(Insert, Reg(0), Reg(0))}, arguments)).Forward(u"ab"), "axb");
    // No constant has the id of "y", so the position is unset and Insert leaves the word alone.
    EXPECT_EQ(CRuleBench(Both({Do(Insert, Reg(1), Reg(1))}, arguments)).Forward(u"ab"), "ab");
    // Id 100 names neither a string nor a constant: Affix adds an empty text, and Delete at an
    // unset position changes nothing forwards.
    EXPECT_EQ(CRuleBench(Both({Do(Affix, Reg(3)), Do(Delete, Reg(3), 1)}, arguments)).Forward(u"ab"), "ab");
}

TEST(GRuleInterpretator, FaultyProgramsRaiseTheirErrors)
{
    const CGInstruction ifTrue = Do(IfIsOneOf, u"a", List({u"a"}));
    const CGInstruction edit = Do(Affix, u"x");
    const std::string unexpected = "ERR_LC_IF_UNEXPECTED";
    const std::string unclosed = "ERR_LC_IF_WITHOUT_ENDIF";
    const std::string lastInReverse = "ERR_LC_LAST_REVERSE_GOPERATOR_RETURN_VALUE";
    // A search for the empty text finds two places in "ab", so in reverse the branches would
    // double 200 times. Forwards only the first place is taken and the program ends normally.
    TGInstructions endlessSplits(200, Let(0, SeekForwards, List({u""})));
    endlessSplits.push_back(edit);

    // Each tuple is rule, forward result and reverse result. The last instruction has to edit the
    // word. In reverse this is checked before it runs, so GetSymbol at 5 raises the error, whereas
    // forwards it fails first and gives "-". A failure earlier in the program comes before that
    // check in both directions, as CutForwards by 5 shows.
    const std::tuple<CGRule, std::string, std::string> cases[] = {
        {Both({Let(0, GetSymbol, 0)}), "ERR_LC_LAST_GOPERATOR_RETURN_VALUE", lastInReverse},
        {Both({Let(0, GetSymbol, 5)}), "-", lastInReverse},
        {Both({Do(CutForwards, 5), Let(0, GetSymbol, 0)}), "-", "-"},
        {Both({ifTrue}), unclosed, "ERR_LC_UNEXPECTED_LAST_GOPERATOR"},
        {Both({ifTrue, edit}), unclosed, unclosed},
        {Both({ifTrue, ifTrue, Do(EndIf)}), unclosed, unclosed},
        {Both({Do(Else), edit}), unexpected, unexpected},
        {Both({Do(EndIf)}), unexpected, unexpected},
        {Both({ifTrue, Do(Else), Do(Else), Do(EndIf)}), unexpected, unexpected},
        {Both({Do(Missing)}), "ERR_LC_GOPERATOR_APPLY_ERROR", Damaged},
        {Both({Do(static_cast<TGOpcode>(GOpcodeCount))}), Damaged, Damaged},
        {Both({Do(Affix, Reg(GRegisterCount))}), Damaged, Damaged},
        {Both({Do(Affix, RawOperand(100))}), Damaged, Damaged},
        {Both({Do(CutForwards, RawOperand(100))}), Damaged, Damaged},
        {Both({Do(CutForwards)}), Damaged, Damaged},
        {Both({Let(0, SeekForwards, RawOperand(100)), edit}), Damaged, Damaged},
        {Both({Do(GetSymbol, 0), edit}), Damaged, Damaged},
        {Both({edit}, std::vector<CGOperand>(GRegisterCount + 1, 0)), Damaged, Damaged},
        {Both(endlessSplits), "abx", Damaged},
    };
    int index = 0;
    for (const auto& [rule, forward, reverse] : cases) {
        const CRuleBench bench(rule);
        EXPECT_EQ(bench.Forward(u"ab"), forward) << "case " << index;
        EXPECT_EQ(bench.Reverse(u"ab"), reverse) << "case " << index;
        index++;
    }
}

template<class TItems>
TItems Repeated(const TItems& items, int count)
{
    TItems result;
    for (int i = 0; i < count; i++) {
        result.insert(result.end(), items.begin(), items.end());
    }
    return result;
}

TEST(GRuleInterpretator, RulesThatWouldExhaustMemoryOrTimeCountAsDamage)
{
    // Reverse fills the source from the letters of the word. A star there is a lost vowel with
    // eight possible values, so "a*7 b* a*" below has 8 * 8 * 8 choices, doubled because the first
    // vowel may stand before or after the 7: 1024 candidates.
    const auto respelt = [](std::u16string_view source) {
        return Both({Do(DiacriticTemplateSrcDst, Marked(source), u"a b")});
    };
    // Appends the whole word to itself 40 times, so two letters would grow to 2 * 2^40 without a
    // single branch. That is why it must be stopped forwards as well.
    const CGRule doubling = Both(Repeated<TGInstructions>(
        {Let(0, AssignPositionBackwards, 0), Let(1, GetString, 0, Reg(0)), Do(Affix, Reg(1))}, 40));
    // Offers the word with and without the "x". Repeated 40 times, as a chain or within one
    // program, this would make 2^40 variants.
    const CGRule twoVariants = Both({Do(InsertOneOf, List({u"x"}), 0)});
    CGRule chain = twoVariants;
    chain.programs = Repeated(twoVariants.programs, 40);

    const CGRule rules[] = {
        doubling,
        chain,
        Both(Repeated(twoVariants.programs[0].reverse, 40)),
        Both(Repeated<TGInstructions>({Let(0, SeekForwards, List({u""})), Do(Affix, u"")}, 40)),
        respelt(u"a" + std::u16string(20000, u'4')),
        respelt(Repeated<std::u16string>(u"a*", 40)),
        respelt(u"a******"),
        respelt(Repeated<std::u16string>(u"<x|y>", 40)),
    };
    int index = 0;
    for (const CGRule& rule : rules) {
        EXPECT_EQ(CRuleBench(rule).Reverse(u"pq"), Damaged) << "case " << index++;
    }
    EXPECT_EQ(CRuleBench(doubling).Forward(u"pq"), Damaged);
    // Three lost vowels are well within what a language may ask.
    EXPECT_EQ(std::ranges::count(CRuleBench(respelt(u"a*7 b* a*")).Reverse(u"pq"), ',') + 1, 2 * 8 * 8 * 8);
    // A heavy rule of a language that writes its vowels as marks: a vowel lost from each of four cells, every
    // Arabic vowel or none coming back in each, and then a score of edits of each variant of a long word.
    constexpr int EditsAfterTheCells = 20;
    TGInstructions fourCells = {Let(0, AssignPositionBackwards, 0)};
    for (int cell = 0; cell < 4; cell++) {
        // Walks from the last cell towards the first: the marks that ChangeDiacritics adds stand
        // behind register 0, so the cells still to come keep their positions.
        fourCells.push_back(Let(0, StepCharCellBackward, Reg(0)));
        fourCells.push_back(Do(ChangeDiacritics, Reg(0)));
    }
    for (int edit = 0; edit < EditsAfterTheCells; edit++) {
        fourCells.push_back(Do(Affix, u""));
    }
    const std::u16string longWord(80, u'p');
    // Four cells with eight vowels or none make 6561 candidates, and 20 edits of each are 131220
    // steps, which the limit on work has to allow.
    EXPECT_EQ(std::ranges::count(CRuleBench(Both(fourCells)).Reverse(longWord), ',') + 1, 9 * 9 * 9 * 9);
}

TEST(GRuleInterpretator, AnErrorNamesTheWordAndTheOperator)
{
    const CRuleBench bench(Both({Do(Affix, u"s"), Do(InsertOneOf, List({}), 0)}));
    Vexo::CTextBuffer word = u"cat";
    // The message shows the word as it stood when the error arose: "cats", after Affix has run,
    // and not the "cat" that was passed in.
    EXPECT_THAT(
        [&] { CGRuleInterpretator::Apply(bench.GetParadigm().GetRule(0), word, bench.GetParadigm()); },
        testing::ThrowsMessage<Vexo::CCheckException>(testing::ContainsRegex("cats.*InsertOneOf")));
}

TEST(GRuleInterpretator, AReservedOperandAndABrokenChainAreDamage)
{
    const CRuleBench reserved(Both({}, {RawOperand(GInvalidId)}));
    Vexo::CTextBuffer letter = u"a";
    EXPECT_CHECK_ERROR(
        CGRuleInterpretator::Apply(reserved.GetParadigm().GetRule(0), letter, reserved.GetParadigm()),
        ERR_LC_INVALID_MODEL_FILE);

    const CRuleBench bench(GRules::Identity().Then(GRules::Identity()));
    const CGRuleEntry chain = bench.GetParadigm().GetRule(0);
    // The argument list of a chain holds the ids of its programs' own lists; the first belongs to
    // an Identity, which has no arguments.
    const uint16_t emptyListId = bench.GetModel().GetRuleTables().GetIdList(chain.argumentListId)[0];
    // In turn: a reserved program id with a valid list, a valid program id with a reserved list,
    // and a chain whose list is too short for its two programs.
    for (const CGRuleEntry& rule : {CGRuleEntry{GInvalidId, emptyListId}, CGRuleEntry{0, GInvalidId},
                                    CGRuleEntry{chain.programReference, emptyListId}}) {
        Vexo::CTextBuffer word = u"a";
        CWordList candidates;
        EXPECT_CHECK_ERROR(CGRuleInterpretator::Apply(rule, word, bench.GetParadigm()),
                           ERR_LC_INVALID_MODEL_FILE);
        EXPECT_CHECK_ERROR(CGRuleInterpretator::ReverseApply(rule, word, bench.GetParadigm(), candidates),
                           ERR_LC_INVALID_MODEL_FILE);
    }
}

// The assembler and the interpreter share the enumeration, so nothing else would notice a reordering.
TEST(GRuleInterpretator, OpcodesKeepTheirStoredNumbers)
{
    // The place in this array is the number that models store. An operator put in between would
    // shift the numbers behind it, and existing models would then run other operators.
    const TGOpcode stored[] = {SeekForwards,
                               SeekBackwards,
                               Substitute,
                               Insert,
                               CutStringForwards,
                               CutStringBackwards,
                               CutForwards,
                               CutBackwards,
                               Affix,
                               Append,
                               AssignPositionBackwards,
                               MovePositionForwards,
                               MovePositionBackwards,
                               GetSymbol,
                               InsertOneOf,
                               Delete,
                               Subtract,
                               GetString,
                               StepCharCellForward,
                               StepCharCellBackward,
                               ChangeDiacritics,
                               ChangePartialDiacritics,
                               DeleteCharCell,
                               DiacriticTemplate,
                               DiacriticTemplateSrcDst,
                               IfIsOneOf,
                               Else,
                               EndIf,
                               FixedString,
                               PrefixSuffix,
                               TemplateStem};
    for (int number = 0; number < std::ssize(stored); number++) {
        EXPECT_EQ(static_cast<int>(stored[number]), number);
    }
}

} // namespace
} // namespace Morphology
