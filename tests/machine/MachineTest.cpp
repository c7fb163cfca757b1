/*
 * Drives dictionary machines letter by letter and checks what they accept, how they weigh it and
 * which states may be merged. A test compiles a small lexicon into a language, creates a machine
 * from it and passes the initial state to Walk, which feeds one position after another and
 * collects the resulting states. CanEnd, Accepts and GetWeight then read the verdict from the
 * states that are left. Random lexicons supply the expected answers for the broad tests,
 * hand-picked words for the special ones.
 */
#include "base/CompactQuality.h"
#include "base/Identifiers.h"
#include "dictionary/WordFormAttributes.h"
#include "machine/CompactSum.h"
#include "morphology/Morphology.h"
#include "testkit/LanguageFileWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Processors.h"
#include "tests/support/RandomLexicon.h"
#include "userdict/WordListIterator.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using namespace Ulmar::Languages;
using namespace Ulmar::Symbols;
using enum TMachineOption;
using TStates = std::vector<Vexo::CPtr<IMachineState>>;
using TPositions = std::vector<std::u16string>;

// Steps have to name the tag that the machine was created with. Under another tag the initial
// state yields nothing.
constexpr uint32_t Tag = 7;
constexpr std::u16string_view Singular = u"PartOfSpeech=Noun|Number=Singular";
constexpr std::u16string_view Plural = u"PartOfSpeech=Noun|Number=Plural";

// The numbers rank the forms by weight: "cat" with 30 comes before "cats" with 10, and "cats"
// before "cities", which has no number.
const TestKit::CLexicon Nouns{{u"cat", u"cat", Singular, 30},
                              {u"cat", u"cats", Plural, 10},
                              {u"city", u"city", Singular},
                              {u"city", u"cities", Plural}};

// Gathers what a step yields. One step may add no state, when the letter leads nowhere, or
// several, as after the hyphen of "cat-".
struct CReceiver final : IAddMachineState {
    TStates states;

    void AddState(Vexo::CPtr<IMachineState> state) override { states.push_back(std::move(state)); }
};

enum class TMerging { Off, On };

// Offers each state to those kept so far and drops it once one of them has taken it in; none_of
// stops there, so a state is merged only once. TryMerge changes the kept state itself, and the
// states are shared pointers, so the caller's states change too.
TStates SortAndMerge(TStates states)
{
    std::ranges::sort(states, [](const auto& left, const auto& right) { return left->Compare(*right) < 0; });
    TStates kept;
    for (const auto& state : states) {
        if (std::ranges::none_of(kept, [&](const auto& other) { return other->TryMerge(*state); })) {
            kept.push_back(state);
        }
    }
    return kept;
}

// All live states take the same position, and only what they yield goes on to the next one. A
// position lists the letters that may stand there, so {"c", "ao", "t"} reads "cat" and "cot" in
// one walk. An empty result means that no path survived.
TStates Walk(TStates states, const TPositions& positions, TMerging merging = TMerging::Off,
             uint32_t tag = Tag)
{
    for (const std::u16string& alternatives : positions) {
        CReceiver receiver;
        for (const auto& state : states) {
            state->Step(alternatives, tag, receiver);
        }
        states = merging == TMerging::On ? SortAndMerge(receiver.states) : receiver.states;
    }
    return states;
}

// Gives a position with a single alternative per letter: "cat" becomes {"c", "a", "t"}.
TPositions Spell(std::u16string_view text)
{
    TPositions positions;
    for (const char16_t letter : text) {
        positions.emplace_back(1, letter);
    }
    return positions;
}

bool CanEnd(const TStates& states)
{
    return std::ranges::any_of(states, [](const auto& state) { return state->CanEnd(); });
}

bool Accepts(const IMachine& machine, std::u16string_view text)
{
    return CanEnd(Walk({machine.CreateInitialState()}, Spell(text)));
}

// Takes the best weight among the states left. The maximum starts from NoWeight, so that is also
// the result when the walk dies on the way.
double GetWeight(const IMachine& machine, const TPositions& positions)
{
    double weight = IMachineState::NoWeight;
    for (const auto& state : Walk({machine.CreateInitialState()}, positions)) {
        weight = std::max(weight, state->GetWeight());
    }
    return weight;
}

TestKit::CCompilerOptions WithWordForms(bool listsWordForms)
{
    TestKit::CCompilerOptions options;
    options.listsWordForms = listsWordForms;
    return options;
}

TEST(Machine, AcceptsExactlyTheFormsAlsoAcrossALineBreak)
{
    const CRandomLexicon random(120);
    for (const bool hasWordForms : {false, true}) {
        const CTestLanguage language(English, random.lexicon, WithWordForms(hasWordForms));
        const auto machine = language->CreateMachine(Tag, CheckParadigms);
        EXPECT_EQ(machine->IsWordFormDictionary(), hasWordForms);
        std::vector<std::u16string> texts = CRandomLexicon::AllTexts(5);
        // Adding the forms makes sure that each of them is tried, whether or not the generated
        // texts contain it.
        texts.insert(texts.end(), random.forms.begin(), random.forms.end());
        for (std::u16string text : texts) {
            const bool isForm = random.forms.contains(text);
            ASSERT_EQ(Accepts(*machine, text), isForm) << Vexo::ToUtf8(text);
            // The break goes behind the middle, rounded up: "cat" becomes "ca", Carry, NewLine,
            // "t". In a text of one letter it comes after that letter.
            text.insert((text.size() + 1) / 2, {Carry, NewLine});
            ASSERT_EQ(Accepts(*machine, text), isForm) << Vexo::ToUtf8(text);
        }
    }
}

TEST(Machine, MergingStatesChangesNoVerdictOnAlternatives)
{
    const CRandomLexicon random(40);
    const CTestLanguage language(English, random.lexicon);
    const auto machine = language->CreateMachine(Tag, CheckParadigms);
    const std::vector<std::u16string> choices = CRandomLexicon::AllTexts(2);
    // A fixed seed gives the same rounds in each run, so the round number in a failure message is
    // enough to find the case again.
    std::mt19937 dice(2);
    int mergedCount = 0;
    for (int round = 0; round < 2000; ++round) {
        TPositions positions(1 + dice() % 6);
        std::ranges::generate(positions, [&] { return choices[dice() % choices.size()]; });
        // The expected verdict, found without the machine: some form has exactly as many letters
        // as there are positions, and each letter is among the alternatives of its position.
        const bool spellsForm = std::ranges::any_of(random.forms, [&](const std::u16string& form) {
            return std::ranges::equal(form, positions,
                                      [](char16_t letter, const std::u16string& alternatives) {
                                          return alternatives.find(letter) != alternatives.npos;
                                      });
        });
        // Stepping each first alternative on its own gives states that can be merged.
        const auto start = [&] {
            const auto initial = machine->CreateInitialState();
            TStates states;
            for (const std::u16string& letter : Spell(positions.front())) {
                std::ranges::copy(Walk({initial}, {letter}), std::back_inserter(states));
            }
            return states;
        };
        const TPositions rest(positions.begin() + 1, positions.end());
        // Merging changes states in place, so both walks need a start of their own. With a shared
        // one, the plain walk could run on merged states.
        const TStates plain = Walk(start(), rest);
        const TStates merged = Walk(SortAndMerge(start()), rest, TMerging::On);
        ASSERT_EQ(CanEnd(plain), spellsForm) << round;
        ASSERT_EQ(CanEnd(merged), spellsForm) << round;
        // Counts the rounds in which merging really left fewer states. Without the check after the
        // loop, the test would also pass if TryMerge refused everything.
        mergedCount += merged.size() < plain.size() ? 1 : 0;
    }
    EXPECT_GT(mergedCount, 0);
}

TEST(Machine, AlternativesThatNoWordHasChangeNoVerdict)
{
    constexpr std::u16string_view UnusedLetters = u"efghijklmnopqrstuvwxyz";
    const CRandomLexicon random(120);
    const CTestLanguage language(English, random.lexicon);
    const auto machine = language->CreateMachine(Tag, CheckParadigms);
    for (const std::u16string& text : CRandomLexicon::AllTexts(4)) {
        TPositions positions = Spell(text);
        for (std::u16string& alternatives : positions) {
            // Each position now offers its own letter and 22 others. The walk has to drop the
            // extra ones without losing the path of the text.
            alternatives += UnusedLetters;
        }
        ASSERT_EQ(CanEnd(Walk({machine->CreateInitialState()}, positions)), random.forms.contains(text))
            << Vexo::ToUtf8(text);
    }
}

TEST(Machine, AMergedStateOutlivesTheStartOfTheOther)
{
    const CTestLanguage language(English,
                                 {{u"lantern", u"lantern", Singular}, {u"morning", u"morning", Singular}});
    const auto machine = language->CreateMachine(Tag, CheckParadigms);
    const TStates kept = Walk({machine->CreateInitialState()}, Spell(u"lan"));
    // The state merged in is a temporary and is gone after this line, together with the initial
    // state it came from. What was taken over must therefore stay alive through the kept state,
    // which afterwards can finish both "lantern" and "morning".
    ASSERT_TRUE(kept.at(0)->TryMerge(*Walk({machine->CreateInitialState()}, Spell(u"mor")).at(0)));
    EXPECT_TRUE(CanEnd(Walk(kept, Spell(u"tern"))));
    EXPECT_TRUE(CanEnd(Walk(kept, Spell(u"ning"))));
}

TEST(Machine, OptionsSeparatorsAndSymbols)
{
    const CTestLanguage language(English, Nouns);
    // "caties" joins the stem of "cat" to an ending of "city", so only CheckParadigms refuses it.
    // A separator needs a whole word before it, hence the refusal of "ca cat" and "-cat". A line
    // may break with or without a hyphen, but Carry without NewLine is no break.
    const std::tuple<std::u16string, TMachineOptions, bool> cases[] = {
        {u"CiTies", CheckParadigms, true},
        {u"cit", CheckParadigms, false},
        {u"caties", CheckParadigms, false},
        {u"caties", {}, true},
        {u"cats city/cat-cat", CheckParadigms, true},
        {u"ca cat", CheckParadigms, false},
        {u"-cat", CheckParadigms, false},
        {{u'c', u'a', u'-', NewLine, u't'}, CheckParadigms, true},
        {{u'c', u'a', NewLine, u't'}, CheckParadigms, true},
        {{u'c', u'a', Carry, u't'}, CheckParadigms, false},
        {{u'c', Unknown, u't'}, CheckParadigms, false},
        {{u'c', Unknown, u't'}, {CheckParadigms, UnknownLetters}, true},
    };
    for (const auto& [text, options, isAccepted] : cases) {
        EXPECT_EQ(Accepts(*language->CreateMachine(Tag, options), text), isAccepted) << Vexo::ToUtf8(text);
    }
    EXPECT_CHECK_ERROR(language->CreateMachine(Tag, RequireUserLanguage), ERR_LC_CANT_CREATE_MACHINE);
}

TEST(Machine, AnApostropheSeparatesWordsWhereTheLanguageSpellsWithIt)
{
    TestKit::CLexicon withApostrophe = Nouns;
    withApostrophe.Add({u"o'clock", u"o'clock", Singular});
    // Having "o'clock" in the lexicon makes the apostrophe usable in two ways: inside that word,
    // and between two words that are spelt without it.
    const CTestLanguage spelt(English, withApostrophe);
    const CTestLanguage unspelt(English, Nouns);
    EXPECT_TRUE(Accepts(*spelt->CreateMachine(Tag, CheckParadigms), u"cat'city"));
    EXPECT_TRUE(Accepts(*spelt->CreateMachine(Tag, CheckParadigms), u"o'clock"));
    EXPECT_FALSE(Accepts(*unspelt->CreateMachine(Tag, CheckParadigms), u"cat'city"));
}

TEST(Machine, APathEndsOnceItsStatesHaveTakenTheirShareOfMemory)
{
    const CTestLanguage language(English, Nouns);
    const auto machine = language->CreateMachine(Tag, CheckParadigms);
    // Words without end, each one a new start and new cursors in the memory of the path.
    const TPositions words = Spell(u"cat cat ");
    TStates states{machine->CreateInitialState()};
    // Only a bound that keeps the test from running forever if the memory limit never takes
    // effect.
    constexpr int MaxStepCount = 1'000'000;
    int stepCount = 0;
    for (; !states.empty() && stepCount < MaxStepCount; stepCount++) {
        CReceiver receiver;
        // Following the front state alone is enough, because the check below makes sure that a
        // step yields no second one.
        states.front()->Step(words[stepCount % words.size()], Tag, receiver);
        states = receiver.states;
        ASSERT_LE(states.size(), 1U);
    }
    // Reaching the limit raises no error; the step just yields no state. More than 10'000 steps
    // must come first, so that texts of usual length are not cut off.
    EXPECT_TRUE(states.empty());
    EXPECT_GT(stepCount, 10'000);
}

TEST(Machine, AFollowOnStateTakesOverWhereAWordMayEndUnderItsOwnTag)
{
    const CTestLanguage language(English, Nouns);
    const auto followOn = language->CreateMachine(Tag + 1, CheckParadigms)->CreateInitialState();
    const auto initial = language->CreateMachine(Tag, CheckParadigms)->CreateInitialState(followOn.Get());
    // The follow-on state cannot be entered before a word has ended, so its tag finds nothing at
    // the start.
    EXPECT_TRUE(Walk({initial}, Spell(u"c"), TMerging::Off, Tag + 1).empty());

    // "cat" is complete here, but the end now belongs to the follow-on state, which has read
    // nothing yet. Only "city", read under the second tag, completes the path.
    const TStates afterCat = Walk({initial}, Spell(u"cat"));
    EXPECT_FALSE(CanEnd(afterCat));
    // A word that the follow-on state cannot end has no weight.
    ASSERT_FALSE(afterCat.empty());
    for (const auto& state : afterCat) {
        EXPECT_EQ(state->GetWeight(), IMachineState::NoWeight);
    }
    EXPECT_GT(GetWeight(*language->CreateMachine(Tag, CheckParadigms), Spell(u"cat")),
              IMachineState::NoWeight);
    EXPECT_TRUE(CanEnd(Walk(afterCat, Spell(u"city"), TMerging::Off, Tag + 1)));
}

TEST(Machine, StatesOfEveryKindHaveOneOrderAndMergeOnlyWithTheirOwn)
{
    const CTestLanguage english(English, Nouns);
    const CTestLanguage korean(Korean, {{u"닭", u"닭", Singular}});
    const CTestLanguage german(German, Nouns);
    const TStates afterHyphen = Walk({english->CreateMachine(Tag)->CreateInitialState()}, Spell(u"cat-"));
    ASSERT_EQ(afterHyphen.size(), 2U);
    // The expected order from lowest to highest. The loops compare all pairs in both directions,
    // so the order has to be antisymmetric, and equal only for a state and itself.
    const TStates ascending{korean->CreateMachine(Tag)->CreateInitialState(), afterHyphen[1], afterHyphen[0]};
    const auto inGerman = german->CreateMachine(Tag)->CreateInitialState();
    // Comparing with 0 turns the sign of the result into an ordering, which must agree with the
    // order of the language values whichever side is asked.
    EXPECT_EQ(afterHyphen[0]->Compare(*inGerman) <=> 0, English <=> German);
    EXPECT_EQ(inGerman->Compare(*afterHyphen[0]) <=> 0, German <=> English);
    for (size_t i = 0; i < ascending.size(); ++i) {
        for (size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i]->Compare(*ascending[j]) <=> 0, i <=> j) << i << j;
            // A state is merged with itself and then used in later comparisons, so this merge must
            // not move it in the order.
            EXPECT_EQ(ascending[i]->TryMerge(*ascending[j]), i == j) << i << j;
        }
    }
}

TEST(Machine, WordFormsHaveTheirStoredWeightsAndSeveralTheirSum)
{
    TestKit::CCompilerOptions options;
    options.extendFile = [](TestKit::CLanguageFileWriter& file) {
        file.AddWordForm(u"cat", CWordFormAttributes{.frequency = -2048}.Pack());
        file.AddWordForm(u"cot", CWordFormAttributes{.frequency = -2048}.Pack());
    };
    // The language is a temporary, so the machine has to keep alive what it needs from it.
    const auto machine = CTestLanguage(English, Nouns, options)->CreateMachine(Tag);
    EXPECT_EQ(GetWeight(*machine, Spell(u"cat")), -2.0);
    // Both words weigh -2048, and adding two equal weights raises them by 1092, which gives -956.
    // The result has to match this sum, not the better of the two.
    EXPECT_EQ(GetWeight(*machine, {u"c", u"ao", u"t"}), CompactToLogQuality(-2048 + 1092));
    EXPECT_EQ(GetWeight(*machine, Spell(u"ca")), IMachineState::NoWeight);
}

TEST(Machine, StemWeightsAreSumsThatStartAtZero)
{
    // Adding the lowest quality changes nothing, and with a gap of 10241 the smaller weight no
    // longer counts. Two equal weights gain 1092.
    EXPECT_EQ(AddCompactQualities(0, 0), 1092);
    EXPECT_EQ(AddCompactQualities(MinCompactQuality, -32000), -32000);
    EXPECT_EQ(AddCompactQualities(-10241, 0), 0);

    const auto machine = CTestLanguage(English, Nouns)->CreateMachine(Tag, CheckParadigms);
    EXPECT_GT(GetWeight(*machine, Spell(u"cat")), GetWeight(*machine, Spell(u"cats")));
    EXPECT_GT(GetWeight(*machine, Spell(u"cats")), GetWeight(*machine, Spell(u"cities")));
    // Stem weights lie above zero even for a form without a number, unlike the stored word form
    // weights, which may be negative.
    EXPECT_GT(GetWeight(*machine, Spell(u"cities")), 0);
    EXPECT_EQ(GetWeight(*machine, Spell(u"cit")), IMachineState::NoWeight);
}

TEST(Machine, KoreanStepsBySyllableAndArabicWithoutHamzaOrWithVowels)
{
    const auto korean = CTestLanguage(Korean, {{u"학교", u"학교", Singular}, {u"학교", u"학교들", Plural}})
                            ->CreateMachine(Tag, CheckParadigms);
    EXPECT_TRUE(Accepts(*korean, u"학교들"));
    // One alternative is a whole syllable, and 학 is among them. In the next check, ㅎ and ㄱ of 혹
    // with ㅏ of 간 would make 학 if the jamo of different alternatives were mixed.
    EXPECT_TRUE(CanEnd(Walk({korean->CreateInitialState()}, {u"한학", u"교"})));
    // Together the two syllables have the jamo of the first one of the word.
    EXPECT_FALSE(CanEnd(Walk({korean->CreateInitialState()}, {u"혹간", u"교"})));

    const auto arabic =
        CTestLanguage(Arabic, {{u"أب", u"أب", Singular}}, WithWordForms(true))->CreateMachine(Tag);
    // The text has a bare alef where the word has one with hamza, and a vowel sign that the word
    // lacks. Waw in place of the alef is a different letter and is refused.
    EXPECT_TRUE(Accepts(*arabic, u"ا\u064Eب"));
    EXPECT_FALSE(Accepts(*arabic, u"وب"));
}

TEST(Machine, StatesKeepTheUserDictionaryThatTheyStartedIn)
{
    // Held in an optional so that the language can be destroyed in the middle of the test while
    // states are still in use.
    std::optional<CTestLanguage> language(std::in_place, English, Nouns);
    auto machine = (*language)->CreateMachine(Tag, CheckParadigms);
    CWordListIterator blorf({CUserWord{u"blorf"}});
    (*language)->AddWords(blorf, TConversionOption::AsWritten);
    const TStates before = Walk({machine->CreateInitialState()}, Spell(u"bl"));

    (*language)->ClearUserDictionary();
    CWordListIterator blip({CUserWord{u"blip"}});
    (*language)->AddWords(blip, TConversionOption::AsWritten);
    const TStates after = Walk({machine->CreateInitialState()}, Spell(u"bl"));
    // Both states have read "bl", but in different user dictionaries. Merging them would let one
    // state finish words of the other's dictionary.
    EXPECT_FALSE(after.at(0)->TryMerge(*before.at(0)));

    // Only the states are left now. "blorf" must still end from the older one, though its
    // dictionary was cleared and both language and machine are gone.
    language.reset();
    machine = nullptr;
    EXPECT_TRUE(CanEnd(Walk(before, Spell(u"orf"))));
    EXPECT_FALSE(CanEnd(Walk(after, Spell(u"orf"))));
}

} // namespace
} // namespace Morphology
