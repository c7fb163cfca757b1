// The search over plain word lists of several languages, against a model of its rules.
#include "tests/suggest/SearchOracle.h"
#include "tests/suggest/Suggestions.h"

#include <random>

namespace Morphology {
namespace {

using namespace Ulmar::Languages;
using enum TSuggestFlag;
using SuggestOracle::CResult;

struct CAlphabet {
    TLanguageId language;
    /// The letters of the words.
    std::u16string_view letters;
    /// What a writer may put in their place: look-alikes of another script, dashes, letters spelled out.
    std::vector<std::u16string> slips;
    /// Words of every list, and slips of them that some rule prices on its own.
    std::vector<std::u16string> words;
    std::vector<std::u16string> inputs;
};

const CAlphabet Alphabets[] = {
    {English,
     u"abcehknorst",
     {u"ph", u"f", u"-", u"а", u"о", u"ä", u"é", u"ss", u"sss", u"e", u"h"},
     {u"phone", u"graf", u"e-mail", u"back", u"postman", u"sing", u"that", u"ache", u"Rome"},
     {u"fone", u"graph", u"email", u"bak", u"posman", u"sin", u"theat", u"ahe", u"rome", u"ROME", u"emaaaail",
      u"thhhat", u"рhone", u"sings", u"singe"}},
    {Russian,
     u"аеёийнотчьсцыя",
     {u"a", u"e", u"o", u"c", u"ца", u"тся", u"ь", u"е", u"ыи", u"-", u"нн"},
     {u"мыться", u"моется", u"кто-нибудь", u"белый", u"ёлка", u"вьюга", u"мать", u"нечто"},
     {u"мыца", u"моеца", u"мыцца", u"ктонибудь", u"кто-нить", u"белыи", u"елка", u"вьтюга", u"мaть", u"матьь",
      u"мать", u"нечтто", u"нечтo"}},
    // Few letters and short words, so that many states cost the same.
    {English, u"abcdeo", {u"e"}, {}, {}},
    {German,
     u"aäoöuüehnstß",
     {u"ue", u"ae", u"oe", u"ss", u"a", u"u", u"o", u"-", u"é", u"tt"},
     {u"haustür", u"straße", u"bär", u"öl", u"füße", u"Tür"},
     {u"haustuer", u"strasse", u"baer", u"oel", u"fuesse", u"hausütr", u"bar", u"tuer", u"Tuer", u"ol"}},
};

/// A letter that has no capital of its own, such as ß, is left as it is.
std::u16string Capitalise(std::u16string text, TLanguageId language)
{
    const std::u16string capital(Ulmar::Unicode::MakeUpper(text.substr(0, 1), language));
    return capital.size() == 1 ? capital + text.substr(1) : text;
}

/// Of two to six letters.
std::u16string MakeText(const CAlphabet& alphabet, std::mt19937& random)
{
    std::u16string text(2 + random() % 5, 0);
    std::ranges::generate(text, [&] { return alphabet.letters[random() % alphabet.letters.size()]; });
    return text;
}

std::vector<std::u16string> MakeWords(const CAlphabet& alphabet, std::mt19937& random)
{
    std::set<std::u16string> words;
    while (words.size() < 30) {
        std::u16string word = MakeText(alphabet, random);
        // A few names, whose capital the input may lack.
        words.insert(random() % 8 == 0 ? Capitalise(word, alphabet.language) : word);
    }
    words.insert(alphabet.words.begin(), alphabet.words.end());
    return {words.begin(), words.end()};
}

/// A word of the list with up to three slips of the hand.
std::u16string Miswrite(const std::u16string& word, const CAlphabet& alphabet, std::mt19937& random)
{
    std::u16string text(Ulmar::Unicode::MakeLower(word, alphabet.language));
    for (int slips = random() % 4; slips > 0; slips--) {
        const size_t at = random() % (text.size() + 1);
        const std::u16string letter(1, alphabet.letters[random() % alphabet.letters.size()]);
        const std::u16string& slip = alphabet.slips[random() % alphabet.slips.size()];
        switch (random() % 6) {
        case 0:
            text.insert(at, letter);
            break;
        case 1:
            text.insert(at, slip);
            break;
        case 2:
            text.erase(at, 1);
            break;
        case 3:
            text.replace(at, 1, slip);
            break;
        case 4:
            text.replace(at, 1, letter);
            break;
        default:
            if (at + 1 < text.size()) {
                std::swap(text[at], text[at + 1]);
            } else if (at < text.size()) {
                text.insert(at, 2, text[at]);
            }
        }
    }
    // Whether a single capital is a capitalised word or one in capitals is not for these tests to say.
    if (text.size() < 2) {
        return text;
    }
    switch (random() % 10) {
    case 0:
        return Capitalise(text, alphabet.language);
    case 1:
        return std::u16string(Ulmar::Unicode::MakeUpper(text, alphabet.language));
    default:
        return text;
    }
}

std::string Describe(const std::vector<CResult>& results)
{
    std::string text;
    for (const auto& [word, price] : results) {
        text += Vexo::ToUtf8(word) + "=" + std::to_string(price) + " ";
    }
    return text;
}

std::string Describe(const std::vector<std::u16string>& words)
{
    std::string text;
    for (const std::u16string& word : words) {
        text += Vexo::ToUtf8(word) + " ";
    }
    return text;
}

TEST(SuggestWords, AgreeWithAModelOfTheSearchOnPlainWordLists)
{
    constexpr int ListsPerLanguage = 3;
    constexpr size_t WordsPerList = 150;
    constexpr int MaxCounts[] = {1, 2, 3, 5, NoLimit};
    std::mt19937 random(19);
    int compared = 0;
    int open = 0;
    for (const CAlphabet& alphabet : Alphabets) {
        for (int list = 0; list < ListsPerLanguage; list++) {
            const std::vector<std::u16string> words = MakeWords(alphabet, random);
            const CTestLanguage language(MakeWordList(words, alphabet.language));
            SuggestOracle::CSearch oracle(alphabet.language, words);
            // Half are slips of a word of the list, half texts like no word in particular.
            for (size_t i = 0; i < WordsPerList + alphabet.inputs.size(); i++) {
                std::u16string input =
                    i < alphabet.inputs.size() ? alphabet.inputs[i] : MakeText(alphabet, random);
                if (i >= alphabet.inputs.size() && i % 2 == 0) {
                    input = Miswrite(words[random() % words.size()], alphabet, random);
                }
                TSuggestFlags flags;
                flags.Set(ExcludeInputWord, random() % 3 == 0);
                flags.Set(SimilarLettersOnly, random() % 8 == 0);
                flags.Set(NoWordSplits, random() % 2 == 0);
                const int maxCount = MaxCounts[random() % std::size(MaxCounts)];
                const auto expected = oracle.Suggest(input, flags, maxCount);
                if (!expected) {
                    open++;
                    continue;
                }
                std::vector<CResult> actual;
                for (const auto& [text, price] : Suggest(language, input, flags, maxCount)) {
                    actual.push_back({Vexo::FromUtf8(text), price});
                }
                compared++;
                ASSERT_TRUE(SuggestOracle::CSearch::Agree(*expected, actual))
                    << Vexo::ToUtf8(input) << " flags " << flags.Bits() << " max " << maxCount
                    << "\nexpected " << Describe(*expected) << "\nactual   " << Describe(actual) << "\nwords "
                    << Describe(words);
            }
        }
    }
    // The rules must settle nearly every case, or the comparison says little.
    EXPECT_GT(compared, 10 * open);
}

// Of the states that cost the same, the one that has read fewer letters goes first. Here a state of "bca"
// that has read two letters costs as much (130) as the finished "eb"; going first, it ends as a swap of "a"
// and "b" over three letters (35) with a cheap deletion (10), and fills the collector before "eb" is reached.
// The random lists above seldom come to such a case.
TEST(SuggestWords, AgreeWithTheModelWhereEqualCostsGoByPosition)
{
    const std::vector<std::u16string> words = {
        u"bbcc",  u"bbd", u"bca",  u"bcedo", u"bo",    u"ca",   u"ccbee", u"cdd",  u"ceao",
        u"ceceb", u"co",  u"dbcc", u"dddc",  u"ddooc", u"de",   u"eaa",   u"eaao", u"eaoo",
        u"eb",    u"ec",  u"eeae", u"eo",    u"oaoc",  u"oboc", u"ocab"};
    const auto expected = SuggestOracle::CSearch(English, words).Suggest(u"aecb", {}, 2);
    ASSERT_TRUE(expected);
    EXPECT_EQ(Describe(*expected), "bca=45 ceao=90 ");
    std::vector<CResult> actual;
    for (const auto& [text, price] : Suggest(CTestLanguage(MakeWordList(words)), u"aecb", {}, 2)) {
        actual.push_back({Vexo::FromUtf8(text), price});
    }
    EXPECT_EQ(Describe(actual), Describe(*expected));
}

} // namespace
} // namespace Morphology
