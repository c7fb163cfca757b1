/*
 * Checks the parts that recognition matches words with: laying a spelling on a word of alternative
 * and optional positions, running the edit programs of a table, counting cached words, and
 * following Korean letters through a mask table. Lay, RunPrograms and Lookup turn results into
 * plain strings, so that a case is a row of inputs with the text expected of it.
 */
#include "recognition/CacheDictionary.h"
#include "recognition/matchers/KoreanJamoMatchState.h"
#include "recognition/patterns/Modifier.h"
#include "recognition/patterns/SpellingMatcher.h"

#include "base/Identifiers.h"
#include "tests/support/Errors.h"
#include "tests/support/Recognition.h"

#include <gmock/gmock.h>

using namespace Morphology;
using testing::ElementsAre;
using testing::IsEmpty;
using Ulmar::Languages::English;

namespace {

const Vexo::CUnicodeSet OptionalCharacters(u"\u00AD*");

// Gives the word's own characters where the spelling fits, or else the text no. For l'a on l,
// U+0301, a the accent mark comes back and not the apostrophe.
std::string Lay(std::u16string_view spelling, const std::u16string& text, bool isArabic = false)
{
    const CWrittenWord written(text);
    const CPatternWord word(written.GetPositions(), OptionalCharacters);
    return ShowSpelling(CSpellingMatcher(word, OptionalCharacters, isArabic).Match(spelling).value_or(u"no"));
}

TEST(SpellingMatcher, GivesTheSpellingAsItStandsInTheWord)
{
    // A ? alone stands for any letter, but not inside brackets, so c[o?]t refuses cat. Of three
    // positions [a~], the spelling aa leaves out the first, giving ~aa.
    const std::tuple<std::u16string, std::u16string, std::string> cases[] = {
        {u"cat", u"[lc]?t", "cat"},      {u"cat", u"c[o?]t", "no"},
        {u"cat", u"Cat", "no"},          {u"cat", u"cats", "no"},
        {u"cats", u"cat", "no"},         {u"l'a", u"l[x\u0301]a", "l\u0301a"},
        {u"table", u"tabl~e", "tabl~e"}, {u"cat", u"[x*~]ca[t~]~", "*cat~"},
        {u"aa", u"[a~][a~][a~]", "~aa"}, {u"ab", u"[a~][b~][c~]", "ab~"},
        {u"ca", u"c~at", "no"},
    };
    for (const auto& [spelling, word, expected] : cases) {
        EXPECT_EQ(Lay(spelling, word), expected) << Vexo::ToUtf8(word);
    }
}

TEST(SpellingMatcher, PassesOverArabicVowelMarksAndAcceptsLookAlikes)
{
    EXPECT_EQ(Lay(u"\u0643\u062A", u"\u0643\u064E\u062A\u064E", true), "\u0643\u064E\u062A\u064E");
    EXPECT_EQ(Lay(u"\u0643\u062A", u"\u0643\u064E\u062A", false), "no");
    EXPECT_EQ(Lay(u"\u0623\u064A", u"\u0627\u0649", true), "\u0627\u0649");
    EXPECT_EQ(Lay(u"\u0643\u064F\u062A", u"\u0643\u064E~\u062A", true), "\u0643\u064E~\u062A");
}

TEST(SpellingMatcher, DoesNotTryEveryChoiceOfOptionalPositions)
{
    std::u16string word;
    for (int i = 0; i < MaxWordLength; i++) {
        word += u"[a~]";
    }
    // The b fits no position, so the match fails, but the forty letters before it can be spread
    // over the positions in a huge number of ways. A matcher that tried each of them would seem to
    // hang.
    EXPECT_EQ(Lay(std::u16string(40, u'a') + u'b', word), "no");
}

/// Runs the programs of a table on "ab-cd".
std::vector<std::string> RunPrograms(std::span<const std::byte> table)
{
    const CByteSource source(ERR_LC_INVALID_MODEL_FILE, u"");
    CModifierProgramIterator programs({table, source});
    std::vector<std::string> texts;
    // GetNext also returns false at a broken record, so the texts are those of the programs before
    // it.
    for (CModifierProgram program; programs.GetNext(program);) {
        texts.push_back(Vexo::ToUtf8(RunModifierProgram(program, u"ab-cd").value_or(u"fails")));
    }
    return texts;
}

void Write(std::vector<std::byte>& table, const auto& record)
{
    const auto bytes = std::as_bytes(std::span(&record, 1));
    table.insert(table.end(), bytes.begin(), bytes.end());
}

TEST(ModifierProgram, EditsFromItsAnchorOrFails)
{
    using enum TModifierOpcode;
    // A program starts at its anchor in ab-cd. The second row moves from - back to b, stores it,
    // moves three on to d, compares, and inserts the stored b there: ab-cbd. Moving or deleting by
    // 0, leaving the text and an unknown opcode are failures.
    const std::tuple<char16_t, std::vector<CModifierStep>, std::string> cases[] = {
        {u'-', {{Delete, 0, 3}}, "ab"},
        {u'-', {{Move, 0, -1}, {Store}, {Move, 0, 3}, {Compare, u'd'}, {Insert}}, "ab-cbd"},
        {u'-', {{Store, u'-'}, {Compare}, {Delete, 0, 3}, {Insert, u'x'}}, "abx"},
        {u'x', {}, "fails"},
        {u'a', {{Move, 0, -1}}, "fails"},
        {u'd', {{Move, 0, 1}}, "fails"},
        {u'b', {{Move}}, "fails"},
        {u'a', {{Compare, u'b'}}, "fails"},
        {u'd', {{Delete, 0, 2}}, "fails"},
        {u'd', {{Delete, 0, -1}}, "fails"},
        {u'b', {{Delete}}, "fails"},
        {u'a', {{Insert}}, "fails"},
        {u'a', {{static_cast<TModifierOpcode>(5), u'x', 1}}, "fails"},
        {u'a', {{Insert, u'x'}}, "xab-cd"},
    };
    std::vector<std::byte> table;
    std::vector<std::string> expected;
    for (const auto& [anchor, steps, text] : cases) {
        Write(table, CModifierProgramRecord{static_cast<int16_t>(steps.size()), anchor});
        for (const CModifierStep& step : steps) {
            Write(table, step);
        }
        expected.push_back(text);
    }
    EXPECT_EQ(RunPrograms(table), expected);

    // A broken record ends the list.
    for (const int16_t stepCount : {-1, 1}) {
        // One count is negative, the other claims a step where too few bytes are left for it. The
        // record written behind must not be run, or another text would be added.
        std::vector<std::byte> broken = table;
        Write(broken, CModifierProgramRecord{stepCount, u'a'});
        Write(broken, CModifierProgramRecord{0, u'a'});
        EXPECT_EQ(RunPrograms(broken), expected);
    }
    table.resize(table.size() + 2);
    EXPECT_EQ(RunPrograms(table), expected);
}

std::vector<std::string> Lookup(const CCacheDictionary& cache, std::u16string_view spelling)
{
    TFormArray forms;
    cache.Lookup(spelling, forms);
    std::vector<std::string> found;
    for (const auto& form : forms) {
        found.push_back(Vexo::ToUtf8(form->GetText()) + ' ' + std::to_string(form->GetConfidence()));
    }
    return found;
}

TEST(CacheDictionary, KeepsTheSpellingWithFewerCapitals)
{
    // Both spellings are added in English, so the counts 2 and 3 merge into 5. PaRis and pARis
    // have two capitals each; neither replaces the other, and the higher count comes first.
    const std::tuple<std::u16string, std::u16string, std::vector<std::string>> cases[] = {
        {u"Paris", u"paris", {"paris 5"}},
        {u"paris", u"Paris", {"paris 5"}},
        {u"PARIS", u"Paris", {"Paris 5"}},
        {u"PaRis", u"pARis", {"pARis 3", "PaRis 2"}},
    };
    for (const auto& [first, second, expected] : cases) {
        CCacheDictionary cache;
        cache.AddWord(first, 2, English);
        cache.AddWord(second, 3, English);
        EXPECT_EQ(Lookup(cache, u"PARIS"), expected);
    }
}

TEST(CacheDictionary, LimitsCountsAndLengthsAndFindsEveryLanguage)
{
    CCacheDictionary cache;
    cache.AddWord(u"gift", 20, English);
    cache.AddWord(u"lift", 0, English);
    cache.AddWord(u"Gift", 1, Ulmar::Languages::German);
    // The count stops at 30, and adding the greatest int to the 20 already there must not
    // overflow. The German Gift keeps an entry of its own beside the English word.
    cache.AddWord(u"gift", std::numeric_limits<int>::max(), English);
    EXPECT_THAT(Lookup(cache, u"gift"), ElementsAre("gift 30", "Gift 1"));
    EXPECT_INTERNAL_ERROR(Lookup(cache, u"lift"));
    cache.AddWord(u"drift", 31, English);
    EXPECT_THAT(Lookup(cache, u"drift"), ElementsAre("drift 30"));

    for (const size_t length : {0, 30, 31}) {
        const std::u16string word(length, u'a');
        cache.AddWord(word, 1, English);
        EXPECT_EQ(Lookup(cache, word).size(), length == 30 ? 1 : 0);
    }
    // The limit is inclusive: 1 removes the German word with the count 1, and 30 removes even
    // words at the cap.
    cache.RemoveRareWords(1);
    EXPECT_THAT(Lookup(cache, u"gift"), ElementsAre("gift 30"));
    cache.RemoveRareWords(30);
    EXPECT_THAT(Lookup(cache, u"gift"), IsEmpty());
}

TEST(KoreanWalk, MovesOnAfterASecondConsonantInEitherDirection)
{
    const auto matches = [](const std::u16string& text, std::u16string_view jamo,
                            TReadingDirection direction) {
        const CWrittenWord written(text);
        const CPatternWord word(written.GetPositions(), OptionalCharacters);
        CPatternMaskTable masks;
        masks.Build({0, {&word, 1}}, Ulmar::Languages::Korean, direction);
        CKoreanJamoMatchState state(masks, direction);
        state.Finish(jamo, state.GetWords());
        // The word must have survived the letters and also fit the length that was read.
        return (state.GetWords() & masks.GetWordsFitting(state.GetLength())) != 0;
    };
    using enum TReadingDirection;
    // One syllable with the two final consonants ㄹ and ㅁ, then 다, so the ? has to cover both
    // finals; 살 has just the first and does not fit.
    const std::u16string twoFinals = u"\u1109\u1161\u11AF\u11B7\u1103\u1161";
    EXPECT_TRUE(matches(u"?다", twoFinals, Forwards));
    EXPECT_FALSE(matches(u"?고", twoFinals, Forwards));
    EXPECT_FALSE(matches(u"살다", twoFinals, Forwards));
    // Read backwards, a vowel comes before its initials: ㅏ, ㄷ, ㅅ make the last syllable, then ㅏ
    // and ㄱ the first.
    const std::u16string twoInitials = u"\u1161\u1103\u1109\u1161\u1100";
    EXPECT_TRUE(matches(u"가?", twoInitials, Backwards));
    EXPECT_FALSE(matches(u"고?", twoInitials, Backwards));
}

} // namespace
