/*
 * Checks that the recognition processor finds the right words, both through Check, which takes a
 * list of words, and through Match, which takes templates with bracketed letter lists. A test
 * first fills the fixture's `languages`, and in one case `cache`, because Check and Match are
 * given just words and flags. The longest test builds random languages and compares Match with a
 * plain recursive matcher, so that the expected lines come from independent code. The others use
 * hand-picked words to pin down weights, cached counts, user words, word indices and the places of
 * junctions.
 */
#include "tests/support/Recognition.h"
#include "tests/host/Host.h"

#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/model/ModelWriter.h"
#include "ulmar/Unicode.h"
#include "userdict/WordListIterator.h"

#include <random>
#include <set>

using namespace Morphology;
using namespace Ulmar::Languages;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CRecognitionTest : public CHostTest, public CRecognitionClient {
protected:
    CRecognitionTest()
    {
        processor = Vexo::CreateObject<IRecognitionRequestProcessor>(RecognitionObjectName);
    }

    // Points the engine at a folder that holds this lexicon and replaces the list of languages.
    // The order matters: the file is written, then the folder is set, and then the language is
    // opened from it.
    void Use(TLanguageId language, const TestKit::CLexicon& lexicon,
             const TestKit::CCompilerOptions& options = {})
    {
        TestKit::WriteLanguage(folder.Path(), language, lexicon, options);
        engine->SetStandardDictionaryFolder(folder.Path());
        languages = {Open(language)};
    }
};

/// A small random language, and templates near its words.
class CRandomLanguage {
public:
    static constexpr int TemplateCount = 130;

    TestKit::CLexicon lexicon;

    /// Korean endings are given in jamo, and may begin inside the last syllable of the stem.
    CRandomLanguage(TLanguageId language, std::u16string letters, const TWords& endings)
        : language(language), letters(std::move(letters))
    {
        constexpr int StemCount = 60;
        const TWords values{u"Case=A", u"Case=B", u"Case=C", u"Case=D"};
        std::set<std::u16string> stems;
        // The set refuses duplicates, so the loop runs until there are 60 different stems. The
        // letters must allow that many: five letters and lengths of one to four give 5 + 25 + 125
        // + 625 = 780.
        while (stems.size() < StemCount) {
            std::u16string stem(1, PickLetter());
            for (size_t rest = Pick(4); rest > 0; --rest) {
                stem += PickLetter();
            }
            stems.insert(stem);
        }
        for (const std::u16string& lower : stems) {
            // About one stem in five gets a capital. Such a stem does not add its lower-case
            // spelling below, so a match that ignores the capital can show up as an extra line.
            const std::u16string stem = Pick(5) == 0 ? Capitalise(lower) : lower;
            for (size_t i = 0; i < values.size(); ++i) {
                // The first value gets the bare stem and the other three a random ending, so two
                // values may share one form.
                const auto ending = i == 0 ? u"" : endings[Pick(endings.size())];
                // Decomposing first lets an ending fill the last syllable: 가 with the final U+11AB
                // becomes 간. After 간 the same jamo finds no free place and stays alone, and the
                // form is then left out.
                const std::u16string form =
                    Ulmar::Unicode::ComposeHangul(Ulmar::Unicode::DecomposeHangul(stem) + ending);
                if (std::ranges::none_of(form, IsLoneJamo)) {
                    lexicon.Add({stem, form, u"PartOfSpeech=Noun|" + values[i]});
                    spellings.insert({form, Capitalise(form), Ulmar::Unicode::MakeUpper(form, language)});
                }
            }
        }
    }

    /// Each is a list of positions.
    std::vector<TWords> MakeTemplates()
    {
        const bool hasCarries = language != Korean;
        const TWords all(spellings.begin(), spellings.end());
        std::vector<TWords> templates(TemplateCount);
        for (TWords& positions : templates) {
            // A template follows an existing spelling letter by letter, because purely random
            // lists would seldom match a word.
            for (const char16_t letter : all[Pick(all.size())]) {
                // The right letter stands between two random ones. One time in ten it is replaced
                // as well, which gives templates that narrowly miss.
                std::u16string list{PickLetter(), Pick(10) == 0 ? PickLetter() : letter, PickLetter()};
                // A leading question mark makes the position accept whatever letter comes;
                // otherwise the first letter is dropped half of the time. At least two letters
                // remain, so `Fits` can read the first one.
                list = Pick(6) == 0 ? u'?' + list : list.substr(Pick(2));
                positions.push_back(hasCarries && Pick(6) == 0 ? list + u'~' : list);
            }
            if (hasCarries && Pick(3) == 0) {
                // The factor 0, 1 or 2, halved, puts a bare carry at the start, middle or end:
                // with three positions, at index 0, 1 or 3.
                positions.insert(positions.begin() + std::ssize(positions) * Pick(3) / 2, u"~");
            }
        }
        return templates;
    }

    /// Lines as `CResults` gives them, without carries.
    std::set<std::string> MatchByBruteForce(const std::vector<TWords>& templates) const
    {
        std::set<std::string> lines;
        for (size_t i = 0; i < templates.size(); ++i) {
            for (const std::u16string& spelling : spellings) {
                if (Fits(spelling, templates[i])) {
                    lines.insert(std::to_string(i) + ' ' + Vexo::ToUtf8(spelling));
                }
            }
        }
        return lines;
    }

private:
    const TLanguageId language;
    const std::u16string letters;
    // The fixed seed repeats the same language and templates on each run. Both draw from one
    // sequence, so a change to the draws in the constructor changes the templates too.
    std::mt19937 random{7};
    std::set<std::u16string> spellings;

    // Gives 0 to count - 1, so count must not be zero.
    int Pick(size_t count) { return static_cast<int>(random() % count); }
    char16_t PickLetter() { return letters[Pick(letters.size())]; }
    std::u16string Capitalise(std::u16string word) const
    {
        word[0] = Ulmar::Unicode::ConvertToUpperCase(word[0], language);
        return word;
    }

    static bool IsLoneJamo(char16_t letter) { return letter >= u'\u1100' && letter <= u'\u11FF'; }
    // A position uses up one letter, or nothing if its list ends in a tilde, and both ways are
    // tried. The word fits when letters and positions run out together. With the lists "ca" and
    // "b~", the word "a" is taken by the first, the second is skipped, and the word fits.
    static bool Fits(std::u16string_view spelling, std::span<const std::u16string> positions)
    {
        if (positions.empty()) {
            return spelling.empty();
        }
        const std::u16string& list = positions.front();
        return (list.ends_with(u'~') && Fits(spelling, positions.subspan(1))) ||
               (!spelling.empty() && (list[0] == u'?' || list.find(spelling[0]) != list.npos) &&
                Fits(spelling.substr(1), positions.subspan(1)));
    }
};

TEST_F(CRecognitionTest, TemplatesGiveWhatBruteForceGives)
{
    CRandomLanguage latin(English, u"abcde", {u"a", u"ed", u"ba", u"eba", u"c"});
    CRandomLanguage korean(Korean, u"가간고나난다닭x",
                           {u"\u11AB", u"\u11AB\u1103\u1161", u"\u1103\u1161",
                            u"\u1100\u1169\u1102\u1161\u11AB", u"\u11B8\u1102\u1175\u1103\u1161", u"x"});
    for (const auto& [id, language] : {std::pair(English, &latin), std::pair(Korean, &korean)}) {
        TestKit::WriteLanguage(folder.Path(), id, language->lexicon);
    }
    engine->SetStandardDictionaryFolder(folder.Path());

    for (const auto& [id, language] : {std::pair(English, &latin), std::pair(Korean, &korean)}) {
        const std::vector<TWords> templates = language->MakeTemplates();
        TWords words;
        for (const TWords& positions : templates) {
            words.emplace_back();
            for (const std::u16string& list : positions) {
                words.back() += u'[' + list + u']';
            }
        }
        languages = {Open(id)};
        std::set<std::string> found;
        for (std::string line : Match(words).Lines()) {
            // Match shows in the spelling where a carry fell, while the brute force does not.
            // Without the marks, results that differ in nothing else become one line of the set.
            std::erase(line, '~');
            found.insert(line);
        }
        // Equal but nearly empty sets would prove little, so 130 templates must give at least 131
        // lines.
        EXPECT_GT(found.size(), templates.size());
        EXPECT_EQ(found, language->MatchByBruteForce(templates));
    }
}

TEST_F(CRecognitionTest, AWordHasTheWeightOfItsAnalyses)
{
    using enum TAnalysisFlag;
    const std::pair<TLanguageId, TWords> cases[] = {
        {English, {u"went", u"Mice", u"PARIS", u"houses", u"cat-houses"}},
        {Russian, {u"людей", u"Дома", u"стали"}},
    };
    for (const auto& [id, known] : cases) {
        languages = {Open(id)};
        TWords words = known;
        // These must give no result: an unknown word, a known one in odd case and a known one with
        // a letter too many. They come last, so a permitted index is one below known.size().
        words.insert(words.end(), {u"blorf", u"wEnt", u"людейй"});
        std::vector<double> weights(words.size());
        for (const CRecognitionResult& result : Check(words)) {
            ASSERT_LT(result.wordIndex, std::ssize(known));
            EXPECT_EQ(result.spelling, words[result.wordIndex]);
            weights[result.wordIndex] += result.weight;
        }
        for (size_t i = 0; i < known.size(); ++i) {
            TFormArray forms;
            Open(id)->Analyse(known[i], {OneFormPerStem, StopAtFirstSuccess, Reserved, NoTemplates}, forms);
            double expected = 0;
            for (const auto& form : forms) {
                for (int variant = 0; variant < form->GetVariantCount(); ++variant) {
                    expected += form->GetVariantWeight(variant);
                }
            }
            // With zero here, the next comparison would also pass for a word that neither side
            // found.
            EXPECT_GT(expected, 0) << Vexo::ToUtf8(known[i]);
            EXPECT_DOUBLE_EQ(weights[i], expected) << Vexo::ToUtf8(known[i]);
        }
    }
}

TEST_F(CRecognitionTest, CachedWordsComeBackWithTheirCountsUntilPurged)
{
    languages = {Open(English)};
    cache = processor->CreateCacheDictionary();
    cache->AddWord(u"Blorf", 3, English);
    cache->AddWord(u"BLORF", 4, English);
    const TWords words{u"blorf", u"Bl[oa]rf"};
    for (const CResults& results : {Check(words), Match(words)}) {
        // The lower-case "blorf" at index 0 must not match the cached word, so the one line
        // carries index 1. The counts of both spellings add up, 3 + 4 = 7, under the spelling
        // added first.
        ASSERT_THAT(results.Lines(), ElementsAre("1 Blorf"));
        EXPECT_EQ(results[0].confidence, 7);
        EXPECT_TRUE(results[0].isFromCache);
    }
    // The limit is inclusive: a word with the count 7 is removed too.
    cache->RemoveRareWords(7);
    EXPECT_THAT(Check(words), IsEmpty());
    EXPECT_THAT(Match(words), IsEmpty());
}

TEST_F(CRecognitionTest, UserWordsAreFound)
{
    languages = {Open(English)};
    const auto added = Vexo::MakePtr<CWordListIterator>(std::vector<CUserWord>{{u"blorf"}});
    Open(English)->AddWords(*added, TConversionOption::AsWritten, nullptr);
    for (const TFlags flags : {TFlags(), TFlags(TRecognitionRequestFlag::DictionaryLookupOnly)}) {
        EXPECT_THAT(Check({u"Blorf"}, flags).Lines(), ElementsAre("0 Blorf"));
        // The carry stays in the reported spelling, after the letter chosen for its position.
        EXPECT_THAT(Match({u"bl[ao]~rf"}, flags).Lines(), ElementsAre("0 blo~rf"));
    }
}

TEST_F(CRecognitionTest, AModifiedWordIsReportedUnderItsOwnIndex)
{
    TestKit::CCompilerOptions options;
    options.extendModel = [](TestKit::CModelWriter& model) {
        // Deleting three letters from the hyphen on turns "Cat-ka" into "Cat", which the lexicon
        // knows through "cat".
        model.AddModifierProgram({.anchorLetter = u'-', .steps = {{TModifierOpcode::Delete, 0, 3}}});
    };
    Use(English, {{u"cat", u"cat", u"PartOfSpeech=Noun"}}, options);
    // The 63 unknown words put the modified one at index 63. The result must keep that index and
    // the spelling as given, not the shortened one.
    TWords words(63, u"dog");
    words.emplace_back(u"Cat-ka");
    EXPECT_THAT(Check(words).Lines(), ElementsAre("63 Cat-ka"));
}

TEST_F(CRecognitionTest, WordsInTwoPartsGiveTheirJunctions)
{
    languages = {Open(English)};
    // The number after the plus sign is the place of the junction: "cat" has three letters, so the
    // hyphen is at index 3. A word with one unknown part gives nothing.
    EXPECT_THAT(Match({u"[cl]at-ho[nu]ses", u"cat-blorf"}).Lines(), ElementsAre("0 cat-houses +3"));
    EXPECT_THAT(Check({u"cat-людей"}), IsEmpty());

    // Russian joins English here instead of replacing it, so the two parts can come from different
    // languages. With English alone the same kind of word was refused just above.
    languages.emplace_back(Open(Russian));
    for (const CResults& results : {Check({u"Cat-людей"}), Match({u"C[ao]t-л[юо]дей"})}) {
        ASSERT_THAT(results.Lines(), ElementsAre("0 Cat-людей +3"));
        EXPECT_TRUE(results[0].junctions[0].hasLinkingLetter);
        EXPECT_EQ(results[0].confidence, 30);
    }

    Use(Korean, {{u"한국", u"한국", u"PartOfSpeech=Noun"}});
    EXPECT_THAT(Match({u"한[국극]-?국"}).Lines(), ElementsAre("0 한국-한국 +2"));
}

} // namespace
