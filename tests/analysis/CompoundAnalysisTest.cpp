/*
 * Checks how words are split into parts by composite rules, and what the joined forms then say of
 * grammar, letter case and weight. Each test builds a small language from rules and lexemes and
 * compares answers written with brackets: (fish+dog)+cat shows the order of joining, a hyphen or
 * +s+ a link, and ? an unknown side. Two paths are exercised: the analysis of a whole word, behind
 * Compounds and Forms, and the analysis by beginnings, behind FindCompoundsOfWord and Prefixes.
 * The tests change nothing that they share, so they can run in any order.
 */
#include "analysis/compounds/CompositeRuleChecker.h"
#include "analysis/compounds/CompoundFormMorphoChecker.h"
#include "forms/FormServices.h"
#include "forms/compounds/CompositePartFormWrapper.h"
#include "forms/compounds/DoubleForm.h"
#include "tests/analysis/CompoundLanguage.h"

#include <set>

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;
using TCases = std::initializer_list<std::pair<std::u16string_view, TTexts>>;

// The shared lexemes. "catfish" is both a word and cat+fish, "walk" is a verb that rules for nouns
// refuse, "deer" has one spelling for singular and plural, and "fish" has the regular plural
// "fishs", which some splits rely on.
const TLexemeList Words = {{u"cat", Cat},   {u"dog", Cat},     {u"fish", Cat},  {u"walk", Walk},
                           {u"Rome", Name}, {u"catfish", Cat}, {u"deer", Sheep}};

// The order of the answers is free but their number is not: a compound found twice must be listed
// twice, and an empty list means that the word is no compound.
void ExpectCompounds(const CCompoundLanguage& language, TCases cases, TAnalysisFlags flags = {})
{
    for (const auto& [word, expected] : cases) {
        EXPECT_THAT(language.Compounds(word, flags), testing::UnorderedElementsAreArray(expected))
            << ToUtf8(word);
    }
}

/// The compounds that the analysis of a word by its beginnings finds.
TTexts CompoundsOfBeginnings(const CCompoundLanguage& language, std::u16string_view word)
{
    TFormArray forms;
    for (const auto& form : FindCompoundsOfWord(language.Data(), {}, word, {})) {
        forms.Add(form);
    }
    return Bracket(forms);
}

std::u16string Repeat(std::u16string_view text, int count)
{
    std::u16string result;
    for (int i = 0; i < count; i++) {
        result += text;
    }
    return result;
}

TEST(CompoundAnalysis, EachBracketingIsAResultAndALinkingLetterBindsLast)
{
    CCompositeRuleSpec linked = NounPair;
    linked.linkingLetter = u's';
    // Three rules: a plain join, a hyphen and the letter s. A link binds last, so "walk-dogcat"
    // has no reading (walk-dog)+cat, while either hyphen of "walk-dog-walked" can be the outer
    // one. In "dog-" and "dog--cat" a hyphen has no part beside it, and nothing is found.
    const CCompoundLanguage language(MakeFile(MakeModel({NounPair, Hyphenated, linked}), Words));
    ExpectCompounds(language, {{u"dogcats", {"dog+cats"}},
                               {u"fishdogcat", {"(fish+dog)+cat", "fish+(dog+cat)"}},
                               {u"walk-dog-walked", {"(walk-dog)-walked", "walk-(dog-walked)"}},
                               {u"walk-dogcat", {"walk-(dog+cat)"}},
                               {u"dogscat", {"dog+s+cat"}},
                               {u"DOGSCAT", {"dog+s+cat"}},
                               {u"dogwalk", {}},
                               {u"dog-", {}},
                               {u"dog--cat", {}}});
}

TEST(CompoundAnalysis, AWordIsNoCompoundWithoutAnInnerLetterOfARuleUnlessARuleNeedsNone)
{
    CCompositeRuleSpec linked = NounPair;
    linked.linkingLetter = u's';
    // In "osdog" and "dogso" the one-letter word o puts the link in the second and the last but
    // one place. "dogcat" has neither a hyphen nor an s, so these two rules give it nothing.
    const TLexemeList words = {{u"cat", Cat}, {u"dog", Cat}, {u"o", Cat}};
    // Any letter of a rule counts, in lower case, next to the first or the last letter too.
    ExpectCompounds(CCompoundLanguage(MakeFile(MakeModel({Hyphenated, linked}), words)),
                    {{u"dogscat", {"dog+s+cat"}},
                     {u"dog-cat", {"dog-cat"}},
                     {u"DOGSCAT", {"dog+s+cat"}},
                     {u"osdog", {"o+s+dog"}},
                     {u"dogso", {"dog+s+o"}},
                     {u"dogcat", {}}});
    ExpectCompounds(CCompoundLanguage(MakeFile(MakeModel({linked, NounPair}), words)),
                    {{u"dogcat", {"dog+cat"}}, {u"ocat", {"o+cat"}}});
}

TEST(CompoundAnalysis, ALongAmbiguousWordEndsWithBoundedResultsOrBeyondThePartLimitWithNone)
{
    // Each part can only be the one letter x, so the length is the count of parts: 16 are allowed
    // and 17 are not.
    const CCompoundLanguage simple(MakeFile(MakeModel({NounPair}), {{u"x", Cat}}));
    EXPECT_THAT(simple.Compounds(Repeat(u"x", 16)), testing::Not(IsEmpty()));
    EXPECT_THAT(simple.Compounds(Repeat(u"x", 17)), IsEmpty());

    CLanguageFileWriter file = MakeFile(MakeModel({{}}));
    for (const int paradigm : {Cat, Sheep, Name, Walk}) {
        file.AddLexeme(Repeat(u"x", 10), paradigm);
    }
    file.AddLexeme(Repeat(u"y", 9), Sheep);
    for (int length = 1; length <= 20; length++) {
        file.AddLexeme(Repeat(u"z", length), Sheep);
    }
    const CCompoundLanguage ambiguous(file);
    // 30 + 9 + 40 = 79 letters, the longest word that is still split, as the next test shows.
    const std::u16string word = Repeat(u"x", 30) + Repeat(u"y", 9) + Repeat(u"x", 40);
    for (const std::u16string& text : {word, Repeat(u"z", 79)}) {
        EXPECT_LT(ambiguous.Forms(text).Size(), 40000);
        EXPECT_LT(ambiguous.Prefixes(text, {40, 79})[1].Size(), 40000);
        EXPECT_LT(FindCompoundsOfWord(ambiguous.Data(), {}, text, {}).Size(), 40000);
    }
    // The bound must not starve a shorter word. These 49 letters are five parts, four of them with
    // four words each; with 14 bracketings that makes 256 * 14 = 3584 combinations, well over
    // 1000.
    EXPECT_GT(ambiguous.Forms(word.substr(0, 49)).Size(), 1000);

    // Each part is one of four words, and four parts have five bracketings.
    TLexemeArray lexemes;
    ambiguous->GetLexemes(Repeat(u"x", 40), {}, lexemes);
    EXPECT_EQ(lexemes.Size(), 4 * 4 * 4 * 4 * 5);
}

TEST(CompoundAnalysis, IsSkippedAfterASuccessAndForTooManyLettersOrSeparators)
{
    const std::u16string half = Repeat(u"x", 39);
    const CCompoundLanguage language(MakeFile(
        MakeModel({NounPair, Hyphenated}), {{u"cat", Cat}, {u"catcat", Cat}, {u"o'cat", Cat}, {half, Cat}}));
    // 39 + 1 + 39 = 79 letters are split, and the plural s makes 80, which are not. Six separators
    // are allowed and seven are not; in the last word the apostrophe of o'cat is the seventh.
    const std::pair<std::u16string, bool> cases[] = {{half + u"-" + half, true},
                                                     {half + u"-" + half + u"s", false},
                                                     {Repeat(u"cat-", 6) + u"cat", true},
                                                     {Repeat(u"cat-", 7) + u"cat", false},
                                                     {Repeat(u"cat-", 6) + u"o'cat", false}};
    for (const auto& [word, isSplit] : cases) {
        EXPECT_EQ(!language.Forms(word).IsEmpty(), isSplit) << ToUtf8(word);
    }
    EXPECT_THAT(Bracket(language.Forms(u"catcat")), ElementsAre("catcat", "cat+cat"));
    EXPECT_THAT(Bracket(language.Forms(u"catcat", StopAtFirstSuccess)), ElementsAre("catcat"));
}

TEST(CompoundAnalysis, ARuleAsksForTheCaseKindAndSpellingOfItsParts)
{
    CModelWriter model = MakeModel({{.left = {.caseClass = TCaseMode::FirstUpper}, .linkingLetter = u'-'},
                                    {.left = {.kind = TRequiredPartKind::DictionaryWord}}});
    // A rule names a template by its id, so the template is added first. The rule below links with
    // s after a word in "sh", and refuses such a word on the right.
    const uint16_t fishy = model.Templates().AddEndingTemplate({u"sh"});
    model.AddCompositeRule({.left = {.includingTemplateId = fishy},
                            .right = {.excludingTemplateId = fishy},
                            .linkingLetter = u's'});
    // "Dog-cat" fails because dog is a lower-case word, whatever capital the text gives it.
    // "dogwalkcat" has one reading, as dog+walk is no dictionary word. In "fishswalk" the s is the
    // link or the plural ending, but in "fishsfish" only the ending, since fish is refused on the
    // right of the link. "walkswalk" has neither: walk does not end in "sh" and has no form
    // "walks".
    ExpectCompounds(CCompoundLanguage(MakeFile(model, Words)), {{u"Rome-dog", {"Rome-dog"}},
                                                                {u"Dog-cat", {}},
                                                                {u"dogwalkcat", {"dog+(walk+cat)"}},
                                                                {u"fishswalk", {"fish+s+walk", "fishs+walk"}},
                                                                {u"fishsfish", {"fishs+fish"}},
                                                                {u"walkswalk", {}}});
}

TEST(CompoundAnalysis, APartInCapitalsLendsTheCompoundTheCaseOfWhatFollows)
{
    CModelWriter model = MakeModel({NounPair,
                                    {.left = {.caseClass = TCaseMode::FirstUpper}, .linkingLetter = u'-'},
                                    {.left = {.caseClass = TCaseMode::AllUpper}, .linkingLetter = u'x'}});
    const CCompoundLanguage language(
        MakeFile(model, {{u"NATO", Cat}, {u"UNO", Cat}, {u"Rome", Cat}, {u"dog", Cat}, {u"cat", Cat}}));
    // The hyphen asks for a left part with a first capital, and x for one all in capitals.
    // NATO+dog and NATO+Rome count as the former and NATO+UNO as the latter, so NATO+dog is
    // refused x and NATO+UNO the hyphen. A letter link is shown as +s+ even when it is x.
    ExpectCompounds(language, {{u"NATOdog-cat", {"(NATO+dog)-cat"}},
                               {u"NATORome-cat", {"(NATO+Rome)-cat"}},
                               {u"NATOUNOxcat", {"(NATO+UNO)+s+cat"}},
                               {u"NATOUNO-cat", {}},
                               {u"NATOdogxcat", {}}});
}

TEST(CompoundAnalysis, BothAnalysersHeedTheKindOfPartThatARuleAsksFor)
{
    using enum TRequiredPartKind;
    using TWords = std::vector<std::pair<std::u16string_view, TTexts>>;
    const std::pair<CCompositeRuleSpec, TWords> cases[] = {
        {{.left = {.kind = Compound}, .linkingLetter = u'-'},
         {{u"dogcat-fish", {"(dog+cat)-fish"}}, {u"dog-fish", {}}}},
        {{.right = {.kind = DictionaryWord}, .linkingLetter = u'-'},
         {{u"fish-dogcat", {}}, {u"fish-dog", {"fish-dog"}}}},
        {{.right = {.kind = Compound}, .linkingLetter = u'-'},
         {{u"fish-dogcat", {"fish-(dog+cat)"}}, {u"fish-dog", {}}}},
    };
    for (const auto& [rule, words] : cases) {
        // A language for each case, so that no other hyphen rule can join what this one refuses.
        // NounPair is there to make the inner compound dog+cat.
        const CCompoundLanguage language(MakeFile(MakeModel({NounPair, rule}), Words));
        for (const auto& [word, expected] : words) {
            TFormArray forms;
            for (const auto& form : FindCompoundsOfWord(language.Data(), {}, word, {})) {
                forms.Add(form);
            }
            EXPECT_THAT(language.Compounds(word), testing::UnorderedElementsAreArray(expected))
                << ToUtf8(word);
            EXPECT_THAT(Bracket(forms), testing::UnorderedElementsAreArray(expected)) << ToUtf8(word);
        }
    }
}

TEST(CompoundAnalysis, ALaterJoinSeesTheValueThatTheRuleGave)
{
    // The first rule makes a singular noun of two verbs, and the second takes a singular noun on
    // the left and makes the result plural, though no ending shows it.
    const CCompoundLanguage language(MakeFile(MakeModel({{.left = {.values = {u"Verb"}},
                                                          .right = {.values = {u"Verb"}},
                                                          .head = TCompoundHead::None,
                                                          .value = u"Noun Singular"},
                                                         {.left = {.values = {u"Noun Singular"}},
                                                          .right = {.values = {u"Noun"}},
                                                          .changes = {u"Plural"}}}),
                                              Words));
    EXPECT_THAT(language.Analyse(u"walkwalkdog"), ElementsAre("walkwalkdog: walkwalkdog Noun Plural"));
    // dog+dog has become plural, so it can stand on the right, where any noun will do, but not on
    // the left. (dog+dog)+dog is therefore missing.
    EXPECT_THAT(language.Compounds(u"dogdogdog"), ElementsAre("dog+(dog+dog)"));
}

TEST(CompoundAnalysis, AnInnerJoinOffersTheChangedValuesToTheNext)
{
    // The first rule makes a plural of its parts, which only the second takes on its left.
    const CCompoundLanguage language(
        MakeFile(MakeModel({{.right = {.values = {u"Noun Singular"}}, .changes = {u"Plural"}},
                            {.left = {.values = {u"Noun Plural"}}, .joinsInsideWord = false}}),
                 Words));
    // Both rules can make the outer join, the first having no demand on its left, so the same
    // bracketing comes twice. dog+(dog+cat) is missing: its inner plural is refused on the right
    // by the first rule, and dog is no plural for the second.
    EXPECT_THAT(language.Compounds(u"dogdogcat"), ElementsAre("(dog+dog)+cat", "(dog+dog)+cat"));
    EXPECT_THAT(language.Compounds(u"dogcatdog"), UnorderedElementsAre("(dog+cat)+dog", "(dog+cat)+dog"));
}

TEST(CompoundAnalysis, AJoinedPartHasTheLetterCaseOfItsParts)
{
    // The hyphen takes a lower-case left part, x only one with a capital part inside. dog+Rome
    // passes for both, and dog+cat for the hyphen alone.
    CModelWriter model =
        MakeModel({NounPair,
                   {.left = {.caseClass = TCaseMode::Lower}, .linkingLetter = u'-'},
                   {.left = {.caseClass = TCaseMode::LowerWithParts}, .linkingLetter = u'x'}});
    const CCompoundLanguage language(MakeFile(model, Words));
    // A lower-case word before a capital one is lower case with a capital part, which counts as lower case.
    ExpectCompounds(language, {{u"dogRome-cat", {"(dog+Rome)-cat"}},
                               {u"dogRomexcat", {"(dog+Rome)+s+cat"}},
                               {u"dogcat-cat", {"(dog+cat)-cat"}},
                               {u"dogcatxcat", {}}});
}

TEST(CompoundAnalysis, AStemKeepsToTheSidesAndLinksThatItAllows)
{
    CLanguageFileWriter file = MakeFile(MakeModel({NounPair, Hyphenated}), {{u"dog", Cat}});
    // pre may not end a compound, ism may not begin one, and ex joins only through a linking
    // letter.
    file.AddLexeme(u"pre", Name, {.canBeRightPart = false});
    file.AddLexeme(u"ism", Name, {.canBeLeftPart = false});
    file.AddLexeme(u"ex", Name, {.needsLinkingLetter = true});
    const CStem userWord{u"cow", {.inflexionSetId = 0, .paradigmId = Invariable}};
    const CCompoundLanguage language(file, {&userWord, 1});
    for (const auto& [word, isCompound] : {std::pair{u"predog", true},
                                           {u"dogpre", false},
                                           {u"dogism", true},
                                           {u"ismdog", false},
                                           {u"ex-dog", true},
                                           {u"dog-ex", true},
                                           {u"exdog", false},
                                           {u"dogex", false},
                                           {u"cow-dog", true}}) {
        // The bool stands for 1 or 0, so each compound must be found just once.
        EXPECT_EQ(language.Forms(word).Size(), isCompound) << ToUtf8(word);
        EXPECT_EQ(FindCompoundsOfWord(language.Data(), {}, word, {}).Size(), isCompound) << ToUtf8(word);
    }
    // Inside a word too, a part stands only on the sides that its stem allows.
    for (const auto& [word, compound] :
         {std::pair{u"dogpredog", "dog+(pre+dog)"}, {u"dogismdog", "(dog+ism)+dog"}}) {
        EXPECT_THAT(language.Compounds(word), ElementsAre(compound)) << ToUtf8(word);
        EXPECT_THAT(CompoundsOfBeginnings(language, word), ElementsAre(compound)) << ToUtf8(word);
    }
    // A beginning that joins only through a letter begins no compound without one.
    EXPECT_THAT(Bracket(language.Prefixes(u"exdog", {2, 5})[1]), IsEmpty());
    EXPECT_THAT(Bracket(language.Prefixes(u"ex-dog", {2, 6})[1]), ElementsAre("ex-dog"));
}

TEST(CompoundAnalysis, AMarkedFormEndsAWordOnlyWhenAskedFor)
{
    const CCompoundLanguage language(MakeFile(MakeModel({Hyphenated}), Words));
    // walketh is archaic, a marked value. On the left of a compound the mark is ignored; in the
    // last part it counts, and the flag is needed.
    ExpectCompounds(language, {{u"walketh-dog", {"walketh-dog"}}, {u"dog-walketh", {}}});
    ExpectCompounds(language, {{u"dog-walketh", {"dog-walketh"}}}, AllowMarkedValues);
    // The first two parts are a result too, and there the mark counts.
    const auto prefixes = language.Prefixes(u"dog-walketh-cat", {11, 15});
    // The group for 11 letters, dog-walketh, is held back because it ends in the marked form; the
    // group for all 15 may still build on it.
    EXPECT_THAT(Bracket(prefixes[0]), IsEmpty());
    EXPECT_THAT(Bracket(prefixes[1]), UnorderedElementsAre("(dog-walketh)-cat", "dog-(walketh-cat)"));
}

TEST(CompoundAnalysis, TemplatesMakePartsButNeverBoth)
{
    CModelWriter model = MakeModel({Hyphenated});
    // A number is a prefix, some middle letters and a suffix: "100" is 1 and 00, and "20th" is 2,
    // 0 and th. A 0 cannot begin one.
    const TestKit::CWordTemplateSpec number{
        .value = u"Noun", .prefixes = {u"1", u"2"}, .middleLetters = u"012", .suffixes = {u"", u"th"}};
    model.AddWordTemplate(number);
    // The same template twice must not double the answers, since ExpectCompounds counts them.
    model.AddWordTemplate(number);
    // With empty flags, the template gives its word only to a request with AllowMarkedValues.
    model.AddWordTemplate({.value = u"Verb", .words = {u"xx", u""}, .flags = {}});
    CLanguageFileWriter file = MakeFile(model, Words);
    // The file is extended in the second round, so the check after the loop has the automaton too.
    // Templates must give the same answers with and without it.
    for (const bool hasAutomaton : {false, true}) {
        if (hasAutomaton) {
            file.SetSetAutomaton({{0}, {1}, {{{0}, {1}}}});
            file.AddTrieWord(u"dog", 0);
        }
        const CCompoundLanguage language(file);
        ExpectCompounds(language, {{u"100-dog", {"100-dog"}},
                                   {u"dog-20th", {"dog-20th"}},
                                   {u"0-dog", {}},
                                   {u"1-2", {}},
                                   {u"xx-dog", {}}});
        ExpectCompounds(language, {{u"xx-dog", {"xx-dog"}}}, AllowMarkedValues);
        ExpectCompounds(language, {{u"100-dog", {}}}, NoTemplates);
    }
    EXPECT_THAT(Bracket(CCompoundLanguage(file).Prefixes(u"dog-120", {6, 7})[0]), ElementsAre("dog-12"));
}

TEST(CompoundAnalysis, TheAutomatonDecidesWhereAWordIsSplit)
{
    // "dog" only begins a word, and "cat" only ends one.
    CLanguageFileWriter file = MakeFile(MakeModel({NounPair, Hyphenated}), Words);
    file.SetSetAutomaton({{0}, {2}, {{{0}, {1}}, {{0, 1}, {2}}}});
    file.AddTrieWord(u"dog", 0);
    file.AddTrieWord(u"cat", 1);
    // The automaton has entries for 0 and 1 only, so no path leads through fish: "dogfish" is
    // refused though both parts are lexemes.
    file.AddTrieWord(u"fish", 7);
    // "do" leads to no end, so "gcat" follows nothing.
    file.AddTrieWord(u"do", 0);
    file.AddLexeme(u"do", Cat);
    file.AddLexeme(u"gcat", Cat);
    const CCompoundLanguage language(file);
    // A hyphen divides the word into stretches, and the automaton must accept each by itself: it
    // accepts cat and dogcat, while the dog of "dog-cat" may not end a stretch.
    ExpectCompounds(language, {{u"dogcat", {"dog+cat"}},
                               {u"cat-dogcat", {"cat-(dog+cat)"}},
                               {u"dog-cat", {}},
                               {u"catdog", {}},
                               {u"dogdog", {}},
                               {u"dogfish", {}}});
    EXPECT_THAT(Bracket(language.Prefixes(u"dogcatzz", {6, 8})[0]), ElementsAre("dog+cat"));
    EXPECT_THAT(Bracket(language.Prefixes(u"dogzz", {3, 5})[0]), IsEmpty());
}

TEST(CompoundAnalysis, AJapaneseWordInKatakanaIsSplitWhereItsHiraganaWouldBe)
{
    CModelWriter model = MakeNounModel(Languages::Japanese, u"たち");
    model.AddCompositeRule(NounPair);
    // ネ and コイヌ are words as well, so ネ+コイヌ would be a second split; the automaton is given
    // neither ね nor こいぬ, which rules it out.
    CLanguageFileWriter file =
        MakeFile(model, {{u"ネコ", Cat}, {u"イヌ", Cat}, {u"ネ", Cat}, {u"コイヌ", Cat}});
    // Any unit may follow any, and the automaton knows the words in hiragana only.
    file.SetSetAutomaton({{0}, {1}, {{{0, 1}, {0, 1}}}});
    file.AddTrieWord(u"ねこ", 0);
    file.AddTrieWord(u"いぬ", 0);
    ExpectCompounds(CCompoundLanguage(file), {{u"ネコイヌ", {"ネコ+イヌ"}}});
}

TEST(CompoundAnalysis, SpelledOutLettersNeitherShiftNorDoubleTheParts)
{
    CModelWriter model = MakeNounModel(Languages::German, u"e");
    model.AddCompositeRule(NounPair);
    model.AddCompositeRule(Hyphenated);
    const CCompoundLanguage german(
        MakeFile(model, {{u"fuß", Cat}, {u"ball", Cat}, {u"fussball", Cat}, {u"maß", Cat}, {u"mass", Cat}}));
    // With ss for ß the text is a letter longer than its parts, "fuss" for fuß, and the split must
    // follow the text. "massball" fits maß and mass alike, and only the one spelled as written is
    // kept.
    ExpectCompounds(german, {{u"fussball", {"fuß+ball"}}, {u"massball", {"mass+ball"}}},
                    ExpandCompoundLetters);

    // Two words spelled alike are two results, though the word has a letter to expand.
    CLanguageFileWriter twoBalls = MakeFile(model, {{u"fuß", Cat}});
    for (const uint32_t stemValue : {1, 2}) {
        CStemAttributes attributes = TestKit::OrdinaryStemAttributes();
        attributes.stemValue = stemValue;
        twoBalls.AddLexeme(u"ball", Cat, attributes);
    }
    ExpectCompounds(CCompoundLanguage(twoBalls), {{u"fussball", {"fuß+ball", "fuß+ball"}}},
                    ExpandCompoundLetters);

    // The lengths count letters as written: 3 is "fus" and no word, 4 is "fuss" for fuß, and 9 is
    // the whole text with the plural e.
    const auto prefixes = german.Prefixes(u"fussballe", {3, 4, 9}, ExpandCompoundLetters);
    EXPECT_THAT(Bracket(prefixes[0]), IsEmpty());
    EXPECT_THAT(Bracket(prefixes[1]), ElementsAre("fuß"));
    EXPECT_THAT(Bracket(prefixes[2]), ElementsAre("fussballe", "fuß+balle"));

    Vexo::CArray<CFormPart> parts;
    german.Forms(u"fussball")[0]->GetCompoundParts(ExpandCompoundLetters, parts);
    EXPECT_THAT(Bracket(parts), ElementsAre("fuß+ball"));
    german->SplitCompound(u"fuss-ball", ExpandCompoundLetters, parts);
    EXPECT_THAT(Bracket(parts), testing::Contains("fuß-ball"));
}

TEST(CompoundAnalysis, TheLexemeOfACompoundHasTheAgreeingPairs)
{
    // Number must agree, so singular goes with singular and plural with plural. deer is both, and
    // before dogs only its plural fits; the lexeme lists two forms, and no mix such as a plural
    // deer with a singular dog.
    const CCompoundLanguage language(
        MakeFile(MakeModel({{.linkingLetter = u'-', .agreement = {u"Number"}}}), Words));
    const TFormArray found = language.Forms(u"deer-dogs", OneFormPerStem);
    ASSERT_EQ(found.Size(), 1);
    TFormArray forms;
    found[0]->GetLexeme()->GetAllForms(forms);
    EXPECT_THAT(Describe(forms),
                ElementsAre("deer-dog: deer-dog Noun Singular", "deer-dogs: deer-dog Noun Plural"));
    EXPECT_DOUBLE_EQ(found[0]->GetVariantWeight(0), forms[1]->GetVariantWeight(0));
}

TEST(PrefixAnalysis, CountsOnlyLengthsWithinTheTextAndHeedsItsFlags)
{
    const CCompoundLanguage language(MakeFile(MakeModel({NounPair}), Words));
    const auto count = [&](std::u16string_view text, const Vexo::CArray<int>& lengths,
                           TAnalysisFlags flags = {}) {
        std::vector<int> counts;
        for (const TFormArray& group : language.Prefixes(text, lengths, flags)) {
            counts.push_back(group.Size());
        }
        return counts;
    };
    // Lengths outside the text give empty groups, and so does the second 3. At 3 there is cat; at
    // 7 there are the word catfish and cat+fish.
    EXPECT_THAT(count(u"catfish", {-1, 0, 3, 3, 7, 8, 200}), ElementsAre(0, 0, 1, 0, 2, 0, 0));
    EXPECT_THAT(count(u"catfish", {3, 7}, NoCompounds), ElementsAre(1, 1));
    EXPECT_THAT(count(u"catfish", {3, 7}, NoDictionaryForms), ElementsAre(0, 1));
    EXPECT_THAT(count(u"romecat", {4, 7}, StrictCase), ElementsAre(0, 0));
    EXPECT_TRUE(language.Prefixes(u"romecat", {4})[0][0]->GetVariantFlags(0).Has(TVariantFlag::CaseMismatch));
    EXPECT_THAT(count(u"", {1}), ElementsAre(0));
    EXPECT_INTERNAL_ERROR(count(u"catfish", {5, 3}));

    // The second way to bracket the first three parts only repeats the first.
    EXPECT_THAT(count(u"dogdogdogdog", {9, 12}), ElementsAre(2, 5));
    // Three parts have 2 bracketings, four have 5 and six have 42. Pruning leaves both at the
    // requested length of 9, but of the 42 for six parts fewer arrive.
    EXPECT_EQ(count(u"dogdogdogdog", {9, 12}, PruneDuplicateCompounds)[0], 2);
    EXPECT_LT(count(u"dogdogdogdogdogdog", {18}, PruneDuplicateCompounds)[0],
              count(u"dogdogdogdogdogdog", {18})[0]);
}

TEST(PrefixAnalysis, ARightPartJoinedByALetterBarsOnlyThatJoin)
{
    // Of the parts after "as", "b" takes the linking letter "s" and "bs" is a plural.
    const CCompoundLanguage language(
        MakeFile(MakeModel({{}, {.linkingLetter = u's'}}),
                 {{u"as", Cat}, {u"b", Cat}, {u"c", Cat}, {u"d", Cat}, {u"bsc", Cat}}));
    const TTexts prefixes = Bracket(language.Prefixes(u"asbscd", {6}, OneFormPerStem)[0]);
    EXPECT_THAT(prefixes, testing::IsSupersetOf({"as+(bsc+d)", "as+(bs+(c+d))", "as+((bs+c)+d)"}));
    EXPECT_THAT(prefixes, testing::Not(testing::Contains("as+(b+s+(c+d))")));
    // The analysis of the whole word does find this split, so the two ways of analysis differ
    // here.
    EXPECT_THAT(language.Compounds(u"asbscd", OneFormPerStem), testing::Contains("as+(b+s+(c+d))"));
}

TEST(PrefixAnalysis, FindsTemplateWordsWhetherOrNotAPartMayFollow)
{
    for (const bool hasRules : {false, true}) {
        // Without composite rules no part can follow a template word, and with NoCompounds none
        // may; the beginnings must be found all the same. "120" is the prefix 1 and the letters 2
        // and 0.
        CModelWriter model = hasRules ? MakeModel({Hyphenated}) : MakeModel({});
        model.AddWordTemplate({.value = u"Noun", .prefixes = {u"1"}, .middleLetters = u"012"});
        model.AddWordTemplate({.value = u"Verb", .words = {u"xx"}});
        const CCompoundLanguage language(MakeFile(model, Words));
        for (const TAnalysisFlags flags : {TAnalysisFlags{}, TAnalysisFlags{NoCompounds}}) {
            EXPECT_THAT(Bracket(language.Prefixes(u"120dog", {3, 6}, flags)[0]), ElementsAre("120"))
                << hasRules;
            EXPECT_THAT(Bracket(language.Prefixes(u"xxdog", {2, 5}, flags)[0]), ElementsAre("xx"))
                << hasRules;
        }
    }
}

TEST(PrefixAnalysis, KoreanIsCountedInJamoAndMayOutgrowTheLimit)
{
    // The ending is given as three jamo, in decomposed letters. Lengths are counted in jamo as
    // well: 산 is 3 and 산길 is 6. The text below has 80 syllables, or 240 jamo, far over the limit,
    // and its beginnings are still found.
    CModelWriter model = MakeNounModel(Languages::Korean, u"\u1103\u1173\u11AF");
    model.AddCompositeRule(NounPair);
    const std::u16string longWord = Repeat(u"산", 40);
    const CCompoundLanguage korean(MakeFile(model, {{u"산", Cat}, {u"길", Cat}, {u"산길", Cat}}));
    const auto prefixes = korean.Prefixes(u"산길" + Repeat(u"산", 78), {3, 6, 80});
    EXPECT_THAT(Bracket(prefixes[0]), ElementsAre("산"));
    EXPECT_THAT(Bracket(prefixes[1]), ElementsAre("산길", "산+길"));

    Vexo::CArray<CFormPart> parts;
    korean.Forms(u"산길")[0]->GetCompoundParts({}, parts);
    EXPECT_THAT(Bracket(parts), ElementsAre("산+길"));
    EXPECT_TRUE(FindCompoundsOfWord(korean.Data(), {}, longWord, {}).IsEmpty());
}

TEST(CompoundParts, AWordIsSplitInTwoAtALinkingLetterAndOneSideMayBeUnknown)
{
    const CCompoundLanguage language(MakeFile(MakeModel({NounPair, Hyphenated}), Words));
    // Both sides are known, or either one is left open. qq is no word, so "dog-qq-cat" has an open
    // side at each hyphen, and "qq-qq" has no known side and is refused. "dogcat" is a compound
    // but has no letter to split at.
    EXPECT_THAT(language.Split(u"dog-cat"), UnorderedElementsAre("dog-cat", "dog-?", "?-cat"));
    EXPECT_THAT(language.Split(u"dog-qq-cat"), UnorderedElementsAre("dog-?", "?-cat"));
    EXPECT_THAT(language.Split(u"qq-qq"), IsEmpty());
    EXPECT_THAT(language.Split(u"dogcat"), IsEmpty());
    EXPECT_THAT(language.Split(u"dog-" + Repeat(u"q", 77)), IsEmpty());

    TFormArray forms = language.Forms(u"dog");
    language->BuildCompoundFormsFromPart({.left = forms[0], .right = nullptr, .linkingLetter = u'-'}, forms);
    EXPECT_TRUE(forms.IsEmpty());
}

TEST(CompoundParts, ASplitIsShownOnceHoweverManyRulesFindItWithTheSameHead)
{
    const CCompoundLanguage language(
        MakeFile(MakeModel({Hyphenated,
                            {.linkingLetter = u'-', .agreement = {u"Number"}},
                            {.linkingLetter = u'-', .head = TCompoundHead::Left}}),
                 Words));
    Vexo::CArray<CFormPart> parts;
    language->SplitCompound(u"dog-cat", {}, parts);
    // Two of the rules have their head on the right and one on the left. Each of the three splits
    // therefore comes once for each head, not once for each rule.
    EXPECT_THAT(Bracket(parts),
                UnorderedElementsAre("dog-cat", "dog-?", "?-cat", "dog-cat", "dog-?", "?-cat"));
    std::set<TCompoundHead> heads;
    for (const CFormPart& part : parts) {
        heads.insert(part.head);
    }
    EXPECT_THAT(heads, ElementsAre(TCompoundHead::Left, TCompoundHead::Right));
}

TEST(CompoundParts, ADictionaryWordShowsThePartsThatCanGiveItsGrammar)
{
    const CCompoundLanguage language(
        MakeFile(MakeModel({NounPair}), {{u"cat", Cat}, {u"catcatcat", Cat}, {u"catcatcat", Walk}}));
    for (const auto& form : language.Forms(u"catcatcat", NoCompounds)) {
        Vexo::CArray<CFormPart> parts;
        form->GetCompoundParts({}, parts);
        // The same spelling is a noun by one paradigm and a verb by the other. NounPair makes
        // nouns, so the verb gets no parts.
        const bool isNoun = Describe({form})[0].ends_with("Singular");
        EXPECT_EQ(Bracket(parts), (isNoun ? TTexts{"cat+(cat+cat)", "(cat+cat)+cat"} : TTexts{}));
    }
}

TEST(CompoundParts, GivenPartsMayBeTextsButNotCompoundsThatMustStandAlone)
{
    CCompositeRuleSpec wholeWord = NounPair;
    wholeWord.joinsInsideWord = false;
    const CCompoundLanguage language(MakeFile(MakeModel({wholeWord, Hyphenated}), Words));
    const auto form = [&](std::u16string_view word) { return language.Forms(word)[0]; };
    const auto dog = form(u"dog");
    // A side is given as a text or as a form. The text qq is unknown, and the form decides:
    // NounPair takes dog but not walk. At least one side must be a form, and no side may be empty;
    // the last two of these calls break this and raise internal errors.
    EXPECT_TRUE(language->CheckCompoundParts(u"qq", nullptr, {}, dog.Get(), 0));
    EXPECT_FALSE(language->CheckCompoundParts(u"qq", nullptr, {}, form(u"walk").Get(), 0));
    EXPECT_FALSE(language->CheckCompoundParts(Repeat(u"q", 81), nullptr, {}, dog.Get(), 0));
    EXPECT_INTERNAL_ERROR(language->CheckCompoundParts(u"", nullptr, {}, dog.Get(), 0));
    EXPECT_INTERNAL_ERROR(language->CheckCompoundParts(u"a", nullptr, u"b", nullptr, 0));

    // Only the forms of a request are held to where their own rule may stand; given forms are joined.
    const auto dogcat = form(u"dogcat");
    TFormArray joined;
    language->BuildCompoundForms(*dog, *dogcat, joined);
    EXPECT_THAT(Bracket(joined), ElementsAre("dog+(dog+cat)"));
    EXPECT_TRUE(language->CheckCompoundParts({}, dog.Get(), {}, dogcat.Get(), 0));

    CInternalForm* const part = &CInternalForm::Of(dog.Get());
    const auto either = Vexo::MakePtr<CDoubleForm>(part, part, u'/');
    either->SetVariantFromPart();
    const CCompoundLanguage other(MakeFile(MakeModel({Hyphenated}), Words));
    // Of these right parts, dogcat comes from a rule that may not join inside a word, `either` is
    // a double form, and fish belongs to another language. None of the three is joined; dog-cat
    // and cat are.
    const TFormArray rightForms{form(u"dog-cat"), form(u"dogcat"), either, other.Forms(u"fish")[0],
                                form(u"cat")};
    const auto join = [&](std::u16string_view letters) {
        TFormArray compounds;
        CCompoundFormMorphoChecker(language.Data()).CheckParts({&dog, 1}, rightForms, letters, compounds);
        return Bracket(compounds);
    };
    EXPECT_THAT(join(u"/-"), ElementsAre("dog-(dog-cat)", "dog-cat"));
    EXPECT_THAT(join(u"/"), IsEmpty());
    EXPECT_THAT(join({&AnyLinkingLetterOrNone, 1}), ElementsAre("dog-(dog-cat)", "dog+cat", "dog-cat"));
}

TEST(CompoundParts, AWrappedPartAnswersForTheVariantsItKeeps)
{
    CLanguageFileWriter file = MakeFile(MakeModel({NounPair}));
    CStemAttributes attributes = TestKit::OrdinaryStemAttributes();
    attributes.frequency = 0;
    file.AddLexeme(u"deer", Sheep, attributes);
    const CCompoundLanguage language(file);
    // The singular and the plural of "deer" are spelled alike, and weigh differently.
    const TFormArray forms = language.Forms(u"deer", OneFormPerStem);
    ASSERT_EQ(forms.Size(), 1);
    CInternalForm& deer = CInternalForm::Of(forms[0].Get());
    ASSERT_EQ(deer.GetVariantCount(), 2);
    ASSERT_NE(deer.GetVariantWeight(0), deer.GetVariantWeight(1));
    ASSERT_NE(deer.GetQuality(0), deer.GetQuality(1));
    // Keeps variant 1 alone and numbers it anew: variant 0 of the wrapper is variant 1 of deer.
    // Text and confidence belong to the whole form and stay as they are.
    const auto plural = Vexo::MakePtr<CCompositePartFormWrapper>(&deer, CVariantSet{1});
    EXPECT_EQ(plural->GetVariantCount(), 1);
    EXPECT_EQ(plural->GetVariant(0).value, deer.GetVariant(1).value);
    EXPECT_EQ(plural->GetVariantWeight(0), deer.GetVariantWeight(1));
    EXPECT_EQ(plural->GetQuality(0), deer.GetQuality(1));
    EXPECT_EQ(plural->GetLogQuality(0), deer.GetLogQuality(1));
    EXPECT_EQ(plural->GetText(), deer.GetText());
    EXPECT_EQ(plural->GetConfidence(), deer.GetConfidence());
}

TEST(CompositeRuleChecker, KeepsTheValuesOfAFormOnlyForRulesWithAgreement)
{
    // Rule 0 has no agreement, rule 1 agrees in number, and rule 2 wants a verb on the left, which
    // deer is not.
    const CModelWriter model =
        MakeModel({NounPair, {.agreement = {u"Number"}}, {.left = {.values = {u"Verb"}}}});
    const CCompoundLanguage language(MakeFile(model, Words));
    const TFormArray forms = language.Forms(u"deer", OneFormPerStem);
    const CInternalForm& deer = CInternalForm::Of(forms[0].Get());
    const CCompositeRuleChecker checker(language.Data());
    const int noun = deer.GetPartOfSpeech();
    EXPECT_TRUE(checker.FormMatchesRuleSide(deer, 0, TCompoundSide::Right, noun));
    EXPECT_FALSE(checker.FormMatchesRuleSide(deer, 0, TCompoundSide::Right, noun + 1));

    CCompositeRuleValueSet found;
    for (int i = 0; i < 2; i++) {
        checker.CollectRuleValues(found, {0, 1, 2}, deer, TCompoundSide::Left, noun);
    }
    EXPECT_THAT(found.GetFreeRules(), ElementsAre(0));
    EXPECT_THAT(found.GetRestrictedRules(), ElementsAre(1));
    // One value for the singular and one for the plural, not four after two passes.
    EXPECT_EQ(found.FindRule(1).size(), 2U);
    // A free rule keeps no values and accepts even a verb; a restricted rule accepts only what was
    // collected.
    EXPECT_TRUE(found.Contains(0, model.Value(u"Verb")));
    EXPECT_FALSE(found.Contains(1, model.Value(u"Verb")));
}

} // namespace
} // namespace Morphology::AnalysisTest
