/*
 * Checks the search for the keys of an index tree that begin a given word, with the tolerance for
 * accents, compound letters, Arabic vowels and katakana that the word's flags allow. Trees are
 * compiled in memory from small tables or random keys; Search flattens what the finder reports,
 * and SearchByBruteForce tries the same keys one at a time for comparison. CEndingTrie has to give
 * the entries that the walk of the tree gives, in the same order. Damaged trees must end in an
 * error or an empty trie. The misprint test runs the finder over a model with corrections.
 */
#include "search/DictionaryFilter.h"
#include "search/DictionaryPrefixesFinder.h"
#include "search/EndingTrie.h"
#include "search/MisprintModel.h"
#include "tests/search/TestWord.h"
#include "tests/support/CompiledDictionary.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "ulmar/LettersSets.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using namespace Ulmar::Languages;
using enum TAnalysisFlag;
using enum TVariantFlag;
using testing::ElementsAre;
using TFinder = CDictionaryPrefixesFinder;

/// The key, the letters covered, the flags and the first entry.
using TFound = std::tuple<std::u16string, int, uint32_t, uint32_t>;

// What one search gives, in a form that two searches can be compared by: continues tells that the
// word ended while some key still had letters to come.
struct CSearchResult {
    std::vector<TFound> matches;
    bool continues = false;
};

CSearchResult Search(const CIndexTree& tree, const CWordView& word)
{
    TPrefixMatches matches;
    CSearchResult result;
    result.continues = TFinder::FindAll(tree, word, matches);
    for (const CPrefixMatch& match : matches) {
        // Copies the text into a string of the result, since the matches are gone when the
        // function returns; of the entries the first stands for the list.
        result.matches.emplace_back(match.text.View(), match.length, match.flags.Bits(),
                                    match.entries.First());
    }
    return result;
}

/// Tries every key by itself.
CSearchResult SearchByBruteForce(const TTreeContents& contents, const CWordView& word)
{
    const CDictionaryFilter filter(word);
    CSearchResult result;
    for (const auto& [key, entries] : contents) {
        CMatchState state;
        // An empty key is not reported as a match, just as FindAll leaves it out.
        bool matches = !key.empty();
        for (size_t i = 0; i < key.size() && matches; i++) {
            // The word is used up and the key has another letter. The second check, after a failed
            // letter, catches a word that ends inside an expanded letter: œ against o takes the o
            // and then finds no e.
            result.continues |= state.position == word.Length();
            matches = filter.MatchLetter(key[i], state);
            result.continues |= !matches && state.position == word.Length();
        }
        if (matches) {
            result.matches.emplace_back(key, state.position, state.flags.Bits(), entries.front());
        }
    }
    return result;
}

/// The letters that a key may start with, in the order in which they are tried: the word's first letter; the
/// accent variants of its written first letter, lower-cased; the compound letters that begin with it; the
/// Arabic vowels; the hiragana of a katakana letter.
std::u16string ListFirstLetters(TLanguageId language, std::u16string_view text, TAnalysisFlags flags)
{
    const std::u16string lower = Ulmar::Unicode::ConvertToLowerCase(text, language);
    const char16_t first = lower.empty() ? 0 : lower.front();
    std::u16string letters;
    // Keeps the place of a letter that is already listed, as it is tried once, at its first turn.
    const auto add = [&letters](char16_t letter) {
        if (letters.find(letter) == letters.npos) {
            letters += letter;
        }
    };
    add(first);
    if (!text.empty() && !flags.Has(ExactAccents)) {
        const Ulmar::CLetterTable& table = Ulmar::CLetterTable::Of(language);
        // Lower-casing depends on the place in the word, as for the two Greek forms of small
        // sigma, so a word of one letter is told apart from a first letter.
        const auto position = text.size() == 1 ? Ulmar::TSymbolPosition::Only : Ulmar::TSymbolPosition::First;
        for (const char16_t variant : table.GetLettersWithOptionalAccents(text.front())) {
            if (variant != first) {
                add(table.ConvertToLowerCase(variant, position));
            }
        }
    }
    if (flags.Has(ExpandCompoundLetters)) {
        const auto special = CSpecialLetters::Get(language, Ulmar::Languages::GetAlphabet(language));
        std::ranges::for_each(special->GetCompoundLetters(first), add);
    }
    if (!flags.Has(ExactVowels)) {
        std::ranges::for_each(Ulmar::LettersSets::ArabicVowelLetters, add);
    }
    constexpr char16_t KatakanaToHiragana = 0x60;
    // ス is U+30B9, and 0x60 less gives U+3059, which is す.
    if (first >= u'\u30A1' && first <= u'\u30F4' && !flags.Has(ExactKana)) {
        add(static_cast<char16_t>(first - KatakanaToHiragana));
    }
    return letters;
}

/// The first letters are tried in turn, and the keys of each in their order.
bool IsInWalkOrder(const std::vector<TFound>& matches, std::u16string_view firstLetters)
{
    // Orders first by the turn of the key's first letter, then by the key. A first letter that is
    // not listed gets npos and so the last place.
    const auto place = [firstLetters](const TFound& found) {
        const std::u16string& key = std::get<0>(found);
        return std::pair(firstLetters.find(key.front()), key);
    };
    return std::is_sorted(matches.begin(), matches.end(), [&place](const TFound& left, const TFound& right) {
        return place(left) < place(right);
    });
}

TEST(PrefixSearch, ToleratesWhatTheFlagsAllow)
{
    struct CCase {
        TLanguageId language;
        std::u16string key;
        std::u16string_view word;
        TAnalysisFlags flags;
        // No value means that the key must not match; an empty set of flags, as in exact, means a
        // match with nothing tolerated.
        std::optional<TVariantFlags> marks;
    };
    const TVariantFlags exact;
    // The tolerance for accents runs one way: the key été matches eté, but the key ete does not
    // match été. For œuf the match covers 4 letters of the word where the key has 3. The expansion
    // needs both letters, so maß matches mass and not mast. Katakana passes when the word's kana
    // are katakana throughout; スし and すシ fail.
    const CCase cases[] = {
        {English, u"été", u"été", ExactVowels, exact},
        {English, u"été", u"eté", ExactVowels, AccentDropped},
        {English, u"été", u"éte", ExactVowels, AccentDropped},
        {English, u"été", u"ETE", ExactVowels, AccentDropped},
        {English, u"été", u"eté", {ExactVowels, ExactAccents}, {}},
        {English, u"été", u"éte", {ExactVowels, ExactAccents}, {}},
        {English, u"ete", u"été", ExactVowels, {}},
        {Greek, u"ως", u"ΩΣ", ExactVowels, exact},
        {Greek, u"ωσ", u"ΩΣ", ExactVowels, AccentDropped},
        {French, u"œuf", u"oeuf", {ExactVowels, ExpandCompoundLetters}, CompoundLetterExpanded},
        {German, u"maß", u"mass", {ExactVowels, ExpandCompoundLetters}, CompoundLetterExpanded},
        {German, u"maß", u"mass", ExactVowels, {}},
        {German, u"maß", u"mast", {ExactVowels, ExpandCompoundLetters}, {}},
        {Arabic, u"\u064E\u0643", u"\u0643", {}, VowelSkipped},
        {Arabic, u"\u064E\u0643", u"\u064E\u0643", {}, exact},
        {Arabic, u"\u0643\u064E\u062A\u064F", u"\u0643\u062A", {}, VowelSkipped},
        {Arabic, u"\u0643\u064E\u062A", u"\u0643\u062A", ExactVowels, {}},
        {Japanese, u"すし", u"スシ", ExactVowels, KatakanaAsHiragana},
        {Japanese, u"寿し", u"寿シ", ExactVowels, KatakanaAsHiragana},
        {Japanese, u"すし", u"スシ", {ExactVowels, ExactKana}, {}},
        {Japanese, u"すし", u"スし", ExactVowels, {}},
        {Japanese, u"すし", u"すシ", ExactVowels, {}},
    };
    for (const auto& [language, key, word, flags, marks] : cases) {
        std::vector<TFound> expected;
        if (marks) {
            expected.emplace_back(key, word.size(), marks->Bits(), 1);
        }
        const CCompiled<CIndexTree> tree(CompileTree({{key, {1}}}));
        EXPECT_EQ(Search(tree.view, CTestWord(language, word, flags)).matches, expected)
            << Vexo::ToUtf8(word);
    }
}

/// Language, letters of keys, letters of words, and flags: each of the ways in which a letter may match.
const std::tuple<TLanguageId, std::u16string_view, std::u16string_view, TAnalysisFlags> FilterCases[] = {
    {Russian, u"еёмиа", u"еёмиЕ", ExactVowels},
    {French, u"aefé", u"aefé", {ExactVowels, ExactAccents}},
    {French, u"eéfzè", u"efzéE", ExactVowels},
    {French, u"œoeé", u"eoEé", {ExactVowels, ExpandCompoundLetters}},
    {French, u"œoeé", u"eoEé", {ExactVowels, ExactAccents, ExpandCompoundLetters}},
    {Arabic, u"\u0643\u064E\u0627\u0623\u064F", u"\u0627\u0643\u064E", {}},
    {Arabic, u"\u0643\u064E\u0627\u0623\u064F", u"\u0627\u0643\u064E", ExactAccents},
    {Japanese, u"すスしシ寿", u"すしスシ寿", ExactVowels},
    {Japanese, u"すスしシ寿", u"すしスシ寿", {ExactVowels, ExactAccents}},
    {Russian, u"еёмиа", u"еёмиЕ", {ExactVowels, ExactAccents}},
    // Letters that agree in their low seven bits: a and á, é and i.
    {French, u"aáé", u"aáéi", {ExactVowels, ExactAccents}},
    {French, u"aáé", u"aáéi", ExactVowels},
};

/// Few keys give suffix lists, few letters pairs, and many of both single letters.
std::vector<TTreeContents> MakeRandomTrees(std::mt19937& random, std::u16string_view letters)
{
    std::vector<TTreeContents> trees;
    // A key drawn twice gets a second entry, so a tree may have fewer keys than were drawn. A
    // letter count beyond the length of the letters takes them all.
    for (const auto& [keyCount, letterCount] : {std::pair(20, 5), {300, 2}, {600, 3}, {600, 5}}) {
        TTreeContents& contents = trees.emplace_back();
        for (int i = 0; i < keyCount; i++) {
            contents[RandomText(random, letters.substr(0, letterCount), 0, 9)].push_back(i);
        }
    }
    return trees;
}

TEST(PrefixSearch, EqualsBruteForce)
{
    std::mt19937 random(5);
    for (const auto& [language, keyLetters, wordLetters, flags] : FilterCases) {
        for (const TTreeContents& contents : MakeRandomTrees(random, keyLetters)) {
            const CCompiled<CIndexTree> tree(CompileTree(contents));
            for (int i = 0; i < 200; i++) {
                // With ExactVowels the words have at least one letter: for an empty one the tree
                // search reports no continuation, while the brute force would, as its position 0
                // is already the end.
                const std::u16string text =
                    RandomText(random, wordLetters, flags.Has(ExactVowels) ? 1 : 0, 7);
                const CTestWord word(language, text, flags);
                CSearchResult found = Search(tree.view, word);
                // The order is checked first, because the sort that follows destroys it; the brute
                // force lists keys in the order of the table.
                ASSERT_TRUE(IsInWalkOrder(found.matches, ListFirstLetters(language, text, flags)))
                    << Vexo::ToUtf8(text);
                std::sort(found.matches.begin(), found.matches.end());
                const CSearchResult expected = SearchByBruteForce(contents, word);
                ASSERT_EQ(found.matches, expected.matches) << Vexo::ToUtf8(text);
                ASSERT_EQ(found.continues, expected.continues) << Vexo::ToUtf8(text);
            }
        }
    }
}

// The trie in memory must find what the walk of the tree finds, in the same order, whatever the word's flags.
TEST(EndingTrie, FindsTheEntriesOfTheTreeInTheirOrder)
{
    std::mt19937 random(7);
    const auto contents = [](const CEndingSet& endings) {
        return std::vector(endings.begin(), endings.end());
    };
    for (const auto& [language, keyLetters, wordLetters, flags] : FilterCases) {
        for (const TTreeContents& keys : MakeRandomTrees(random, keyLetters)) {
            const CCompiled<CIndexTree> tree(CompileTree(keys));
            const CEndingTrie trie(tree.view);
            ASSERT_FALSE(trie.IsEmpty());
            for (int i = 0; i < 200; i++) {
                const std::u16string text = RandomText(random, wordLetters, 0, 7);
                const CTestWord word(language, text, flags);
                CEndingSet expected;
                CEndingSet found;
                // An empty word that must match exactly leaves the set as it was.
                for (CEndingSet* endings : {&expected, &found}) {
                    // Both sets start with the same leftover entry, which shows whether a search
                    // clears the set or leaves it alone.
                    endings->ResetToEmptyEnding();
                    endings->Add({9, 9, {}});
                }
                TFinder::FindPrefixEntries(tree.view, word, expected);
                trie.FindPrefixEntries(word, found);
                ASSERT_EQ(contents(found), contents(expected)) << Vexo::ToUtf8(text);
            }
        }
    }
}

TEST(EndingTrie, IsEmptyForADamagedOrAHugeTree)
{
    // The same units as in the test of a cycle of skipped vowels below. The trie stays empty for
    // them, whereas the walk of the tree raises an error.
    EXPECT_TRUE(CEndingTrie(CCompiled<CIndexTree>(Units({16, 0, 24, 0, 1, 0x643, 0, 0, 5, 0x64E, 0, 0})).view)
                    .IsEmpty());
    EXPECT_TRUE(CEndingTrie(CCompiled<CIndexTree>(CompileTree({{u"", {1}}})).view).IsEmpty());
    // Root letters out of order, or twice: the walk of the tree would miss keys that the trie found. Twice,
    // the keys still come in order: "ab", then "ac".
    const TestKit::TBytes sound = CompileTree({{u"ab", {1}}, {u"bc", {2}}});
    constexpr size_t RootLetters = IndexTreeFormat::RootStart + sizeof(uint16_t);
    // The test overwrites bytes at fixed places, so it first makes sure that the two root letters
    // are there, two bytes apart.
    ASSERT_EQ(sound[RootLetters], std::byte{'a'});
    ASSERT_EQ(sound[RootLetters + 2], std::byte{'b'});
    EXPECT_FALSE(CEndingTrie(CCompiled<CIndexTree>(sound).view).IsEmpty());
    for (const auto& [first, second] : {std::pair('b', 'a'), {'a', 'a'}}) {
        TestKit::TBytes damaged = sound;
        damaged[RootLetters] = std::byte(first);
        damaged[RootLetters + 2] = std::byte(second);
        EXPECT_TRUE(CEndingTrie(CCompiled<CIndexTree>(damaged).view).IsEmpty()) << first << second;
    }
    // MaxEntryCount entries under one key are still taken; one more is too many.
    std::vector<uint32_t> entries(CEndingTrie::MaxEntryCount);
    EXPECT_FALSE(CEndingTrie(CCompiled<CIndexTree>(CompileTree({{u"a", entries}})).view).IsEmpty());
    entries.push_back(1);
    EXPECT_TRUE(CEndingTrie(CCompiled<CIndexTree>(CompileTree({{u"a", entries}})).view).IsEmpty());

    std::mt19937 random(3);
    TTreeContents keys;
    // Counts keys and not draws, as a repeated text adds none. The size limit lies somewhere
    // between the two trees, of 4000 and 5000 keys of ten letters.
    while (keys.size() < 4000) {
        keys[RandomText(random, u"abcdefghijklmnopqrst", 10, 10)].push_back(1);
    }
    EXPECT_FALSE(CEndingTrie(CCompiled<CIndexTree>(CompileTree(keys)).view).IsEmpty());
    while (keys.size() < 5000) {
        keys[RandomText(random, u"abcdefghijklmnopqrst", 10, 10)].push_back(1);
    }
    EXPECT_TRUE(CEndingTrie(CCompiled<CIndexTree>(CompileTree(keys)).view).IsEmpty());
}

TEST(PrefixSearch, ContinuesExactlyWhenTheWordEndsBeforeAKey)
{
    // The word co ends inside the œ of cœur, of which it has the o, so the key goes on. For an
    // empty word no continuation is reported here.
    const std::tuple<std::u16string, std::u16string_view, bool> cases[] = {
        {u"cat", u"ca", true},  {u"cat", u"cat", false}, {u"cat", u"co", false}, {u"c", u"c", false},
        {u"cœur", u"co", true}, {u"œ", u"o", true},      {u"cat", u"", false},
    };
    for (const auto& [key, text, continues] : cases) {
        const CCompiled<CIndexTree> tree(CompileTree({{key, {1}}}));
        const CTestWord word(French, text, {ExactVowels, ExpandCompoundLetters});
        EXPECT_EQ(Search(tree.view, word).continues, continues) << Vexo::ToUtf8(text);
    }
}

TEST(PrefixSearch, AWordThatBeginsWithAZeroFindsNoKeyNotEvenTheEmptyOne)
{
    const CCompiled<CIndexTree> tree(CompileTree({{u"", {1}}, {u"a", {2}}}));
    const CEndingTrie trie(tree.view);
    ASSERT_FALSE(trie.IsEmpty());
    // Built from a list of characters, because a plain literal would be read just up to the zero.
    const std::u16string text{u'\0', u'a'};
    for (const TAnalysisFlags flags :
         {TAnalysisFlags{ExactVowels, ExactAccents}, TAnalysisFlags{ExactVowels}}) {
        const CTestWord word(English, text, flags);
        EXPECT_THAT(Search(tree.view, word).matches, ElementsAre());
        // Nothing but the empty ending that every search of endings starts from.
        CEndingSet fromTree;
        CEndingSet fromTrie;
        TFinder::FindPrefixEntries(tree.view, word, fromTree);
        trie.FindPrefixEntries(word, fromTrie);
        EXPECT_EQ(fromTree.Size(), 1);
        EXPECT_EQ(std::vector(fromTrie.begin(), fromTrie.end()),
                  std::vector(fromTree.begin(), fromTree.end()));
    }
}

TEST(PrefixSearch, ShorterKeysComeFirstAndOnlyAWholeWordIsLongest)
{
    const std::u16string longKey = u"cat" + std::u16string(100, u'e');
    const CCompiled<CIndexTree> tree(
        CompileTree({{u"c", {1}}, {u"ca", {2}}, {u"cat", {3}}, {longKey, {4}}, {u"cà", {5}}, {u"す", {6}}}));
    // Keys that begin the word come by growing length; with ExactAccents cà is not among them.
    EXPECT_THAT(Search(tree.view, CTestWord(English, u"cats", {ExactVowels, ExactAccents})).matches,
                ElementsAre(TFound(u"c", 1, 0, 1), TFound(u"ca", 2, 0, 2), TFound(u"cat", 3, 0, 3)));

    // The entry 0 stands for no match. For ca the accented key with the entry 5 is returned, not
    // ca itself with 2; for cats nothing is, as no key covers the whole word.
    const std::pair<std::u16string_view, uint32_t> cases[] = {{u"cat", 3},  {longKey, 4}, {u"ca", 5},
                                                              {u"cats", 0}, {u"ス", 0},   {u"", 0}};
    for (const auto& [word, entry] : cases) {
        const auto match = TFinder::FindLongest(tree.view, CTestWord(English, word, ExactVowels));
        EXPECT_EQ(match ? match->entries.First() : 0, entry) << Vexo::ToUtf8(word);
    }
}

TEST(PrefixSearch, EndingsIncludeTheEmptyOneAndOnRequestACutOne)
{
    const CCompiled<CIndexTree> tree(CompileTree({{u"e", {0x10001}}, {u"erions", {2}}, {u"é", {3}}}));
    const CPrefixEntry empty{0, 0, {}};
    // The fields are the length covered, the entry and the flags. The tree is given 0x10001 for e
    // and the search gives 1, so the low 16 bits of the entry are what counts.
    const CPrefixEntry plain{1, 1, {}};
    const CPrefixEntry accented{1, 3, AccentDropped};
    const CTestWord word(English, u"eri", ExactVowels);
    CEndingSet endings;
    const auto contents = [&endings] { return std::vector(endings.begin(), endings.end()); };

    TFinder::FindPrefixEntries(tree.view, CTestWord(English, u"", ExactVowels), endings);
    EXPECT_TRUE(endings.IsEmpty());
    // With TCutKeys::Accept a key that the word ends within counts as well: erions is cut to the 3
    // letters of eri. The next call starts the set afresh, so that entry is gone.
    TFinder::FindPrefixEntries(tree.view, word, endings, TCutKeys::Accept);
    EXPECT_THAT(contents(), ElementsAre(empty, plain, accented, CPrefixEntry{3, 2, {}}));
    TFinder::FindPrefixEntries(tree.view, word, endings);
    EXPECT_THAT(contents(), ElementsAre(empty, plain, accented));
}

TEST(PrefixSearch, ACycleOfSkippedVowelsIsDamage)
{
    const CCompiled<CIndexTree> tree(Units({16, 0, 24, 0, 1, 0x643, 0, 0, 5, 0x64E, 0, 0}));
    // Without ExactVowels a vowel of the key may take no letter of the word, so a chain of vowels
    // that leads back to itself would be followed without end.
    EXPECT_CHECK_ERROR(Search(tree.view, CTestWord(Arabic, u"\u0643", {})), ERR_LC_INVALID_DICTIONARY_FILE);
}

// The strings of a suffix list ascend, so only the first may be empty, and none shares more letters than the
// one before it has. Below the root letter "a", a list holds "b", a second string and "c", whose four units
// each case gives. The search for "ac" passes the second string by on its way to "c".
TEST(PrefixSearch, AStringThatCannotFollowTheOneBeforeInASuffixListIsDamage)
{
    using TLastUnits = std::array<uint16_t, 4>;
    const auto treeEndingWith = [](const TLastUnits& last) {
        return CCompiled<CIndexTree>(
            Units({16,     0, 44,     0, 1,      u'a',   0,    0x8000,  3,       0,       1,
                   0x4000, 2, 0x4000, 3, 0x4000, 0x0001, u'b', last[0], last[1], last[2], last[3]}));
    };
    const CTestWord word(English, u"ac", ExactVowels);
    const TLastUnits bb = {0x0101, u'b', 0x0001, u'c'};
    // The sound tree comes first: it shows that the search reaches c and its entry 3, so the
    // errors below are due to the changed second string.
    EXPECT_THAT(Search(treeEndingWith(bb).view, word).matches, ElementsAre(TFound{u"ac", 2, 0, 3}));

    const TLastUnits empty = {0x0100, 0x0001, u'c', 0xFFFF};
    const TLastUnits sharesTwoOfOne = {0x0201, u'x', 0x0001, u'c'};
    for (const TLastUnits& damaged : {empty, sharesTwoOfOne}) {
        EXPECT_CHECK_ERROR(Search(treeEndingWith(damaged).view, word), ERR_LC_INVALID_DICTIONARY_FILE)
            << damaged[0];
    }
}

TEST(MisprintSearch, ReportsEachCorrectionOfEachMatchingKey)
{
    struct CRecorder final : IMisprintLeafCallback {
        std::vector<CMisprintLeaf> leaves;

        void OnLeaf(std::u16string_view, const CMisprintLeaf& leaf, int) override { leaves.push_back(leaf); }
    };
    // Of the three keys just teh begins tehx: ten differs in its last letter, and tehrans is
    // longer than the word. Its two entries give two leaves.
    const TestKit::TBytes tree = CompileTree({{u"teh", {0, 13}}, {u"ten", {0}}, {u"tehrans", {0}}});
    TestKit::CByteWriter bytes;
    // Two 32-bit offsets lead: the tree follows these 8 bytes directly, and the corrections stand
    // behind it at 8 + tree.size().
    bytes.Append<uint32_t>(8).Append<uint32_t>(8 + tree.size()).AppendBytes(tree);
    bytes.AppendBytes(Units({36, 0, 0xFF03, 0xDC00, 0, 8, 0, 9, 0, 5, 0, 0, 0, 1, 0, 0x0102, 0x0800, 2}));
    bytes.AppendTerminatedText(u"the");
    const CTestWord word(English, u"tehx", ExactVowels);

    CRecorder recorder;
    TFinder::FindForMisprints(CMisprintModel(DictionaryBytes(bytes.Bytes())), word, recorder);
    // The tuple holds references to the leaf and may not outlive it; inside EXPECT_EQ the braced
    // leaf lives until the comparison is done.
    const auto fieldsOf = [](const CMisprintLeaf& leaf) {
        return std::tie(leaf.lastKeptLetter, leaf.tailStart, leaf.isWholeWord, leaf.isForward,
                        leaf.replacement, leaf.grammarValue, leaf.caseMode, leaf.caseMask);
    };
    ASSERT_EQ(recorder.leaves.size(), 2);
    EXPECT_EQ(fieldsOf(recorder.leaves[0]),
              fieldsOf({-1, 3, true, true, u"the", {8, 9}, TCaseMode::Explicit, {{5, 0, 1}}}));
    EXPECT_EQ(fieldsOf(recorder.leaves[1]),
              fieldsOf({1, 2, false, false, u"e", {}, TCaseMode::FirstUpper, {}}));

    // Takes the whole path from raw bytes to leaves for the bytes it is given. The recorder goes
    // on collecting, but its leaves are no longer looked at.
    const auto search = [&](const CByteView& view) {
        TFinder::FindForMisprints(CMisprintModel(view), word, recorder);
    };
    EXPECT_GT(CountRefusedDamage(bytes.Bytes(), search), 0);
}

} // namespace
} // namespace Morphology
