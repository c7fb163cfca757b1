/*
 * Checks word templates, patterns that accept a word made of a listed prefix, a run of middle
 * letters and a listed suffix, or a word listed whole. Each test writes templates into a model,
 * builds a language from it with a small dictionary, and compares the forms an analysis returns.
 * Expected forms are written as text, a slash and the source name, so a test can tell a template's
 * form from a dictionary stem's. The tests cover the matching itself, the flags, the place of
 * templates among the other sources of forms, and the bound on matching work.
 */
#include "analysis/TemplateFormMorphoAnalyser.h"
#include "base/Identifiers.h"
#include "tests/analysis/CompoundLanguage.h"
#include "tests/support/CompiledDictionary.h"

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;
using TestKit::CWordTemplateSpec;

TTexts TextsAndSources(const TFormArray& forms)
{
    TTexts texts;
    for (const auto& form : forms) {
        texts.push_back(ToUtf8(Vexo::Concat({form->GetText(), u"/", form->GetSourceName()})));
    }
    return texts;
}

// Runs the template analyser alone, without the dictionary, to get the templates that match a
// beginning of the text rather than all of it.
TTexts AnalysePrefixes(const CAnalysedLanguage& language, std::u16string_view text)
{
    const CPreparedWord word = language.Word(text);
    TFormArray forms;
    CTemplateFormMorphoAnalyser(word, {}).AnalysePrefixes(forms);
    return TextsAndSources(forms);
}

// Tries each way to cut the word in three. Since end starts at start, prefix and suffix cannot
// overlap, and an empty middle passes because it holds no foreign letter.
bool MatchesByBruteForce(const CWordTemplateSpec& recipe, const std::u16string& word)
{
    for (size_t start = 0; start <= word.size(); start++) {
        for (size_t end = start; end <= word.size(); end++) {
            if (std::count(recipe.prefixes.begin(), recipe.prefixes.end(), word.substr(0, start)) > 0 &&
                std::count(recipe.suffixes.begin(), recipe.suffixes.end(), word.substr(end)) > 0 &&
                word.substr(start, end - start).find_first_not_of(recipe.middleLetters) == word.npos) {
                return true;
            }
        }
    }
    return false;
}

TEST(WordTemplates, EqualABruteForceMatcher)
{
    std::mt19937 random(8);
    const auto affix = [&] { return RandomText(random, u"12a", 0, 2); };
    for (int round = 0; round < 25; round++) {
        const CWordTemplateSpec recipe{.name = u"t",
                                       .value = u"Noun",
                                       .prefixes = {affix(), affix(), affix()},
                                       .middleLetters = affix(),
                                       .suffixes = {affix(), affix(), affix()}};
        CModelWriter model = MakeGrammar(Languages::English);
        model.AddWordTemplate(recipe);
        const CAnalysedLanguage english(MakeFile(model, {{u"cat", Invariable}}));
        for (int i = 0; i < 150; i++) {
            // The letters cannot spell "cat", so a form can come only from the template. Affixes
            // may repeat or be empty, and several cuts may fit one word, yet one form is expected.
            std::u16string word = RandomText(random, u"12a", 1, 6);
            ASSERT_EQ(english.Forms(word).Size(), MatchesByBruteForce(recipe, word) ? 1 : 0) << ToUtf8(word);
            const TTexts prefixes = AnalysePrefixes(english, word);
            // Shortening from the end finds the longest beginning that matches, the whole word
            // included. With prefix "1", middle letter "a" and suffix "2", "1a2a" shrinks to
            // "1a2". An empty beginning counts as no match even if all affixes are empty.
            while (!word.empty() && !MatchesByBruteForce(recipe, word)) {
                word.pop_back();
            }
            ASSERT_EQ(prefixes, word.empty() ? TTexts() : TTexts{ToUtf8(word) + "/t"});
        }
    }
}

TEST(WordTemplates, FlagsSelectThemAndEachValueGivesOneForm)
{
    using enum TWordTemplateFlag;
    CModelWriter model = MakeModel();
    model.AddWordTemplate({.name = u"list", .value = u"Noun", .words = {u"1st", u"No"}, .flags = Ordinary});
    model.AddWordTemplate(
        {.name = u"shape", .value = u"Noun", .prefixes = {u""}, .middleLetters = u"12", .suffixes = {u"st"}});
    model.AddWordTemplate({.name = u"marked", .value = u"Verb", .words = {u"1st"}, .flags = Selected});
    const CAnalysedLanguage english(MakeFile(model, {{u"st", Cat}}));
    // Both "list" and "shape" match "1st" with the value Noun, and only the first gives a form.
    // "shape" shows up once SelectedTemplatesOnly leaves "list" out. Listed words match by exact
    // case even without StrictCase, so "no" finds nothing.
    const std::tuple<std::u16string_view, TAnalysisFlags, TTexts> cases[] = {
        {u"1st", {}, {"1st/list"}},
        {u"1st", SelectedTemplatesOnly, {"1st/shape"}},
        {u"1st", AllowMarkedValues, {"1st/list", "1st/marked"}},
        {u"1st", NoTemplates, {}},
        {u"3st", {}, {}},
        {u"No", StrictCase, {"No/list"}},
        {u"no", {}, {}},
        {u"st", {}, {"st/cat", "st/shape"}},
        {u"st", StopAtFirstSuccess, {"st/cat"}},
    };
    for (const auto& [word, flags, expected] : cases) {
        EXPECT_EQ(TextsAndSources(english.Forms(word, flags)), expected) << ToUtf8(word);
    }
    // A search for beginnings keeps both templates although their values are equal.
    EXPECT_THAT(AnalysePrefixes(english, u"1stx"), ElementsAre("1st/list", "1st/shape"));
}

TEST(WordTemplates, ATemplateFormEndsAnAnalysisThatStopsAtTheFirstSuccess)
{
    CModelWriter model = MakeModel({NounPair});
    model.AddWordTemplate({.name = u"shape", .value = u"Noun", .prefixes = {u""}, .middleLetters = u"act"});
    const CCompoundLanguage english(MakeFile(model, {{u"cat", Cat}}));
    EXPECT_THAT(Bracket(english.Forms(u"catcat")),
                testing::AllOf(testing::Contains("catcat"), testing::Contains("cat+cat")));
    // Templates come after whole dictionary stems but before compounds: the template's form ends
    // the search, so "cat+cat" is not reached.
    EXPECT_THAT(Bracket(english.Forms(u"catcat", StopAtFirstSuccess)), ElementsAre("catcat"));
}

TEST(WordTemplates, TooManyPrefixesTimesSuffixesAreDamage)
{
    // 511 prefixes of 512 suffixes cost 262,143 comparisons, just within bounds; 512 cost 262,656.
    for (const int prefixCount : {511, 512}) {
        const auto numbers = [](int count) {
            std::vector<std::u16string> texts;
            for (int number = 0; number < count; number++) {
                const std::string digits = std::to_string(number);
                texts.emplace_back(digits.begin(), digits.end());
            }
            return texts;
        };
        CModelWriter model = MakeGrammar(Languages::English);
        model.AddWordTemplate({.name = u"t",
                               .value = u"Noun",
                               .prefixes = numbers(prefixCount),
                               .middleLetters = u"a",
                               .suffixes = numbers(512)});
        const CAnalysedLanguage english(MakeFile(model, {{u"cat", Invariable}}));
        if (prefixCount == 511) {
            // Only "7" + "aa" + "12" fits, since digits are not middle letters.
            EXPECT_EQ(english.Forms(u"7aa12").Size(), 1);
        } else {
            // The model is written and loaded without complaint; the error comes when a word is
            // analysed.
            EXPECT_CHECK_ERROR(english.Forms(u"7aa12"), ERR_LC_INVALID_MODEL_FILE);
        }
    }
}

} // namespace
} // namespace Morphology::AnalysisTest
