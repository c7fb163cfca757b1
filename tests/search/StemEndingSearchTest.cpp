/*
 * Checks the search that splits a word into a stem and an ending, first against brute force over
 * random stems, then on small cases with set answers. The fixture builds a model from lists of
 * endings, and a tree of the same endings spelt backwards. Each split then runs in two steps that
 * share one ending set: the tree search fills it with endings that fit the tail of the word, and
 * the stem search pairs them with dictionary stems whose inflexion set allows them.
 */
#include "model/LanguageModel.h"
#include "search/DictionaryPrefixesFinder.h"
#include "testkit/model/ModelWriter.h"
#include "tests/search/TestWord.h"
#include "tests/support/CompiledDictionary.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using namespace Ulmar::Languages;
using enum TAnalysisFlag;
using testing::ElementsAre;
using testing::IsEmpty;

// The random test gives each stem its own stemValue, so that equal texts stay separate stems; the
// spelling test repeats a value to make two spellings one stem.
CStem MakeStem(std::u16string_view text, int inflexionSetId, uint32_t stemValue = 0)
{
    return {text, {.inflexionSetId = static_cast<uint16_t>(inflexionSetId), .stemValue = stemValue}};
}

/// A model with one inflexion set for each list of endings, after that of invariable words.
class CEndingsFixture {
public:
    CEndingsFixture(TLanguageId language, const std::vector<std::vector<std::u16string>>& sets)
        : writer(language)
    {
        for (const auto& endings : sets) {
            TestKit::CRuleSpec rule;
            for (const std::u16string& ending : endings) {
                rule.inflexions.push_back({.ending = ending});
            }
            // The name comes from the last ending, so a list of endings must not be empty.
            writer.AddParadigm({.name = endings.back(), .rules = {rule}});
        }
        blob = writer.Build();
        model.emplace(blob);
        TTreeContents reversed;
        // Reversed keys let a prefix search find suffixes: the ending "ab" is stored as "ba",
        // which starts the reversed tail "bac" of "xcab".
        for (const std::u16string& ending : writer.GetEndings()) {
            reversed[{ending.rbegin(), ending.rend()}].push_back(writer.GetEndingId(ending));
        }
        endingTree.emplace(CompileTree(reversed));
    }

    /// Each match as "stem+ending", sorted.
    std::vector<std::u16string> Split(const CStemDictionary& dictionary, std::u16string_view text,
                                      TAnalysisFlags flags = ExactVowels) const
    {
        // Leaving out the first letter keeps at least one for the stem: "cats" gives "sta". The
        // text must not be empty, or rend() - 1 would lie outside it.
        const std::u16string tail(text.rbegin(), text.rend() - 1);
        CEndingSet endings;
        endings.ResetToEmptyEnding();
        CDictionaryPrefixesFinder::FindPrefixEntries(endingTree->view,
                                                     CTestWord(writer.GetLanguage(), tail, flags), endings);
        TStemEndingMatches matches;
        CDictionaryPrefixesFinder::FindStemsForEndings(dictionary,
                                                       CTestWord(writer.GetLanguage(), text, flags), endings,
                                                       model ? &*model : nullptr, matches);
        std::vector<std::u16string> splits;
        for (const CStemEndingMatch& match : matches) {
            EXPECT_EQ(match.stem.dictionary, &dictionary);
            EXPECT_EQ(match.length, std::ssize(text));
            splits.push_back(std::u16string(match.stem.text) + u"+" + writer.GetEndings()[match.endingId]);
        }
        // The order of matches is left open, but repeats are kept, so two stems of equal text must
        // give two splits.
        std::sort(splits.begin(), splits.end());
        return splits;
    }

    void DropModel() { model.reset(); }
    void UseEmptyModel()
    {
        blob = TestKit::CModelWriter::BuildEmpty();
        model.emplace(blob);
    }

private:
    TestKit::CModelWriter writer;
    TestKit::TBytes blob;
    std::optional<CMorphologicalLanguageModel> model;
    std::optional<CCompiled<CIndexTree>> endingTree;
};

TEST(StemEndingSearch, EqualsBruteForce)
{
    // Set 0 is that of invariable words, and the model has no set 4.
    const std::vector<std::vector<std::u16string>> sets{
        {u""}, {u"", u"a", u"ab"}, {u"b", u"ab", u"cab"}, {u"c", u"a", u"bcc"}, {}};
    // The slice passes sets 1 to 3, and the fixture's numbering puts set 0 before them. Stems of
    // set 4 thus point past the model's sets and must match nothing, just as the empty list gives
    // nothing below.
    const CEndingsFixture fixture(English, {sets.begin() + 1, sets.end() - 1});
    std::mt19937 random(6);
    std::vector<CStem> stems;
    for (uint32_t i = 0; i < 400; i++) {
        stems.push_back(
            MakeStem(RandomText(random, u"abc", 1, 6), static_cast<int>(random() % sets.size()), i));
    }
    const CCompiled<CStemDictionary> dictionary(CompileStems(stems));

    for (int i = 0; i < 500; i++) {
        const std::u16string word = RandomText(random, u"abc", 1, 7);
        std::vector<std::u16string> expected;
        for (const CStem& stem : stems) {
            for (const std::u16string& ending : sets[stem.attributes.inflexionSetId]) {
                // For the word "ab", a stem "ab" of set 1 gives "ab+", and a stem "a" of set 2
                // gives "a+b".
                if (word.starts_with(stem.text.View()) && word.substr(stem.text.Length()) == ending) {
                    expected.push_back(std::u16string(stem.text) + u"+" + ending);
                }
            }
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(fixture.Split(dictionary.view, word), expected) << Vexo::ToUtf8(word);
    }
}

TEST(StemEndingSearch, WithoutAModelEveryStemTakesOnlyTheEmptyEnding)
{
    CEndingsFixture fixture(English, {{u"", u"s"}});
    const CCompiled<CStemDictionary> dictionary(
        CompileStems({MakeStem(u"cat", 1), MakeStem(u"dog", CStemAttributes::NoInflexionSet)}));
    EXPECT_THAT(fixture.Split(dictionary.view, u"dog"), IsEmpty());
    // With the model in place "dog" had no split, as its stem has no inflexion set. An empty model
    // and a null one must both lift that check, yet still refuse the "s" that set 1 allowed for
    // "cat".
    for (const auto change : {&CEndingsFixture::UseEmptyModel, &CEndingsFixture::DropModel}) {
        (fixture.*change)();
        EXPECT_THAT(fixture.Split(dictionary.view, u"dog"), ElementsAre(u"dog+"));
        EXPECT_THAT(fixture.Split(dictionary.view, u"cats"), IsEmpty());
    }
}

TEST(StemEndingSearch, StemAndEndingAgreeOnKana)
{
    const CEndingsFixture fixture(Japanese, {{u"", u"る"}});
    const CCompiled<CStemDictionary> dictionary(CompileStems({MakeStem(u"み", 1)}));
    EXPECT_THAT(fixture.Split(dictionary.view, u"ミル"), ElementsAre(u"み+る"));
    EXPECT_THAT(fixture.Split(dictionary.view, u"ミ"), ElementsAre(u"み+"));
    // Stem and ending may both be written in the other kana, but a word that changes script
    // between them is refused.
    EXPECT_THAT(fixture.Split(dictionary.view, u"ミる"), IsEmpty());
    EXPECT_THAT(fixture.Split(dictionary.view, u"みル"), IsEmpty());
}

TEST(StemEndingSearch, OfTwoSpellingsOfOneStemTheWrittenOneWins)
{
    const CEndingsFixture fixture(English, {{u"", u"s"}});
    const TAnalysisFlags flags{ExactVowels, ExpandCompoundLetters};
    const CCompiled<CStemDictionary> dictionary(
        CompileStems({MakeStem(u"coeur", 1, 1), MakeStem(u"cœur", 1, 1), MakeStem(u"cœur", 1, 2),
                      MakeStem(u"feœ", 1, 4), MakeStem(u"féoe", 1, 4)}));
    // Value 1 has both spellings, so the written "coeur" displaces "cœur"; value 2 has "cœur"
    // alone, which therefore stays.
    EXPECT_THAT(fixture.Split(dictionary.view, u"coeurs", flags), ElementsAre(u"coeur+s", u"cœur+s"));
    // Here the expanded spelling is found first, and replaced.
    EXPECT_THAT(fixture.Split(dictionary.view, u"feoe", flags), ElementsAre(u"féoe+"));
}

} // namespace
} // namespace Morphology
