// Every way to get at two-part compounds, against trying each split and each rule of every short word.
#include "forms/FormServices.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "tests/analysis/CompoundLanguage.h"

#include <numeric>
#include <set>

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;
using TReadings = std::multiset<std::string>;

/// The letter "s" is a word, an ending, a linking letter and a letter of stems.
const TLexemeList Lexemes = {{u"a", Cat},   {u"a", Walk}, {u"ab", Sheep}, {u"as", Cat},  {u"b", Cat},
                             {u"ba", Walk}, {u"s", Cat},  {u"sab", Cat},  {u"bs", Sheep}};

const CCompositeRuleSpec Rules[] = {
    {.left = {.values = {u"Noun Singular"}}, .right = {.values = {u"Noun"}}},
    {.left = {.values = {u"Noun", u"Verb"}}, .right = {.values = {u"Noun"}}, .linkingLetter = u's'},
    {.left = {.values = {u"Noun"}},
     .right = {.values = {u"Noun"}},
     .linkingLetter = u'-',
     .agreement = {u"Number"}},
    {.left = {.values = {u"Verb"}},
     .right = {.values = {u"Noun Plural", u"Verb"}},
     .head = TCompoundHead::Left},
};

CLanguageFileWriter MakeTwoPartFile()
{
    CModelWriter model = MakeModel();
    for (CCompositeRuleSpec rule : Rules) {
        rule.joinsInsideWord = false;
        model.AddCompositeRule(rule);
    }
    return MakeFile(model, Lexemes);
}

std::vector<std::u16string> ListWords(size_t maxLength)
{
    std::vector<std::u16string> words{u"a", u"b", u"s"};
    for (size_t i = 0; words[i].size() < maxLength; i++) {
        for (const char16_t letter : {u'a', u'b', u's', u'-'}) {
            words.push_back(words[i] + letter);
        }
    }
    return words;
}

std::string Grammar(const IForm& form)
{
    return ToUtf8(Names(*form.GetGrammarValue(0)));
}

std::string Reading(const IForm& left, const IForm& right, int ruleIndex, const std::string& value)
{
    return ToUtf8(left.GetText()) + " " + Grammar(left) + " /" + std::to_string(ruleIndex) + " " +
           ToUtf8(right.GetText()) + " " + Grammar(right) + " = " + value;
}

TReadings Readings(const TFormArray& forms)
{
    TReadings readings;
    for (const auto& form : forms) {
        if (CFormPart part; form->GetFormPart(part)) {
            const int ruleIndex = std::u16string_view(form->GetCompositeRuleText()).back() - u'0';
            readings.insert(Reading(*part.left, *part.right, ruleIndex, Grammar(*form)));
        } else {
            readings.insert(ToUtf8(form->GetText()) + " " + Grammar(*form));
        }
    }
    return readings;
}

bool Fits(const IForm& form, const TestKit::CCompoundPartSpec& side)
{
    return std::ranges::any_of(side.values,
                               [&](auto& value) { return Grammar(form).starts_with(ToUtf8(value)); });
}

/// Calls `visit(left, right, linkingLetter)` for all pairs of simple forms that spell the word.
void ForEachPair(const CCompoundLanguage& language, std::u16string_view word, auto visit)
{
    for (size_t split = 1; split < word.size(); split++) {
        for (const char16_t link : {u'\0', word[split]}) {
            for (const auto& left : language.Forms(word.substr(0, split), NoCompounds)) {
                for (const auto& right : language.Forms(word.substr(split + (link != 0)), NoCompounds)) {
                    visit(left, right, link);
                }
            }
        }
    }
}

TReadings JoinByHand(const CCompoundLanguage& language, std::u16string_view word)
{
    TReadings readings;
    ForEachPair(language, word, [&](const auto& left, const auto& right, char16_t link) {
        for (int i = 0; i < std::ssize(Rules); i++) {
            const CCompositeRuleSpec& rule = Rules[i];
            if (rule.linkingLetter == link && Fits(*left, rule.left) && Fits(*right, rule.right) &&
                (rule.agreement.empty() || Grammar(*left) == Grammar(*right))) {
                readings.insert(
                    Reading(*left, *right, i, Grammar(rule.head == TCompoundHead::Left ? *left : *right)));
            }
        }
    });
    return readings;
}

TEST(CompoundOracle, AnalysisAndJoiningOfGivenFormsFindAllThatBruteForceDoes)
{
    const CCompoundLanguage language(MakeTwoPartFile());
    size_t total = 0;
    for (const std::u16string& word : ListWords(6)) {
        const TReadings expected = JoinByHand(language, word);
        total += expected.size();
        ASSERT_EQ(Readings(language.Forms(word, NoDictionaryForms)), expected) << ToUtf8(word);

        TReadings joined;
        ForEachPair(language, word, [&](const auto& left, const auto& right, char16_t link) {
            TFormArray forms;
            if (link == 0) {
                language->BuildCompoundForms(*left, *right, forms);
            } else {
                language->BuildCompoundFormsFromPart({.left = left, .right = right, .linkingLetter = link},
                                                     forms);
            }
            EXPECT_EQ(language->CheckCompoundParts({}, left.Get(), {}, right.Get(), link), !forms.IsEmpty());
            joined.merge(Readings(forms));
        });
        ASSERT_EQ(joined, expected) << ToUtf8(word);

        // With the flag, the search may stop after the linking letters, but must find something.
        const auto takeApart = [&](TAnalysisFlags flags) {
            TFormArray forms;
            for (const auto& form : FindCompoundsOfWord(language.Data(), flags, word, {})) {
                forms.Add(form);
            }
            return Readings(forms);
        };
        ASSERT_EQ(takeApart({}), expected) << ToUtf8(word);
        const TReadings first = takeApart(StopAtFirstSuccess);
        ASSERT_TRUE(std::ranges::includes(expected, first) && first.empty() == expected.empty())
            << ToUtf8(word);
    }
    EXPECT_GT(total, 300U);
}

TEST(CompoundOracle, PrefixAnalysisIsTheAnalysisOfEachBeginning)
{
    const CCompoundLanguage language(MakeTwoPartFile());
    for (const std::u16string& word : ListWords(6)) {
        Vexo::CArray<int> lengths;
        lengths.SetSize(static_cast<int>(word.size()));
        std::iota(lengths.begin(), lengths.end(), 1);
        const std::vector<TFormArray> groups = language.Prefixes(word, lengths);
        for (const int length : lengths) {
            ASSERT_EQ(Readings(groups[length - 1]), Readings(language.Forms(word.substr(0, length))))
                << ToUtf8(word) << " " << length;
        }
    }
}

TEST(CompoundOracle, AnAutomatonOfAllFormsChangesNoResult)
{
    TestKit::CLexicon lexicon;
    for (const std::u16string lemma : {u"a", u"ab", u"as", u"bb", u"sab"}) {
        lexicon.Add({lemma, lemma, u"PartOfSpeech=Noun|Number=Singular"});
        lexicon.Add({lemma, lemma + u"s", u"PartOfSpeech=Noun|Number=Plural"});
    }
    const CTestFolder folders[2];
    const auto open = [&](bool hasAutomaton) {
        TestKit::CCompilerOptions options;
        options.joinsNouns = true;
        options.nounLinkingLetters = u"s";
        options.listsCompoundParts = hasAutomaton;
        const auto path =
            TestKit::WriteLanguage(folders[hasAutomaton].Path(), Languages::English, lexicon, options);
        return Vexo::MakePtr<CLanguageData>(Languages::English, u"", path);
    };
    const auto plain = open(false);
    const auto narrowed = open(true);
    ASSERT_TRUE(narrowed->HasPart(TLanguageDataPart::StateMachineTrie));
    int total = 0;
    for (const std::u16string& word : ListWords(7)) {
        TFormArray expected;
        TFormArray forms;
        CLanguageMorphoAnalyser::AnalyseText(*plain, word, {}, expected);
        CLanguageMorphoAnalyser::AnalyseText(*narrowed, word, {}, forms);
        ASSERT_THAT(Bracket(forms), testing::UnorderedElementsAreArray(Bracket(expected))) << ToUtf8(word);
        total += forms.Size();
    }
    EXPECT_GT(total, 1000);
}

} // namespace
} // namespace Morphology::AnalysisTest
