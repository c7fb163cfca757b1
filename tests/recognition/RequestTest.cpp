/*
 * Runs word and template requests against small languages that are compiled into a folder for the
 * test. CRequestTest adds languages to the list that the requests use, and a test then calls Check
 * for a word request or Match for a template request. Results are mostly compared as lines: the
 * index of the word in the request, the spelling, and for a joined word a + with the length of its
 * first part. So 0 cat-dog +3 is word 0, split after cat. The cache and the usual flags are state
 * that a test sets before it sends a request.
 */
#include "recognition/RecognitionRequestProcessor.h"

#include "dictionary/WordFormAttributes.h"
#include "engine/LanguageProcessor.h"
#include "engine/MorphoSession.h"
#include "language/UniversalLanguageData.h"
#include "model/LanguageModel.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/Recognition.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Morphology;
using namespace Ulmar::Languages;
using enum TRecognitionRequestFlag;
using testing::ElementsAre;
using testing::IsEmpty;
using TestKit::CCompilerOptions;
using TestKit::CLanguageFileWriter;
using TestKit::CModelWriter;

namespace {

constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";

TestKit::CLexicon Nouns(const TWords& words)
{
    TestKit::CLexicon lexicon;
    for (const auto& word : words) {
        lexicon.Add({word, word, Noun, 1});
    }
    return lexicon;
}

class CRequestTest : public testing::Test, public CRecognitionClient {
protected:
    CTestFolder folder;

    CRequestTest() { processor = Vexo::MakePtr<CRecognitionRequestProcessor>(); }

    void AddLanguage(TLanguageId language, const TWords& nouns, const CCompilerOptions& options = {})
    {
        AddLexicon(language, Nouns(nouns), options);
    }

    void AddLexicon(TLanguageId language, const TestKit::CLexicon& lexicon,
                    const CCompilerOptions& options = {})
    {
        // The file must be written before the data are opened from its path. The order of the
        // calls is the order in languages, which tests rely on when they index it.
        const auto path = TestKit::WriteLanguage(folder.Path(), language, lexicon, options);
        const auto data = Vexo::MakePtr<CLanguageData>(language, u"", path);
        languages.emplace_back(Vexo::MakePtr<CLanguageProcessor>(*data, language), u"*");
    }

    /// A language-data file given as the user dictionary, with no data of the language besides.
    void AddUserDictionaryOnly(TLanguageId language, const TWords& nouns,
                               const CCompilerOptions& options = {})
    {
        const auto path = TestKit::WriteLanguage(folder.Path(), language, Nouns(nouns), options);
        const Vexo::CPtr<IEngine> session = Vexo::MakePtr<CMorphoSession>();
        languages.emplace_back(session->CreateLanguageProcessor(language, u"", u"", path), u"*");
    }
};

CCompilerOptions WithModel(std::function<void(CModelWriter&)> extend)
{
    CCompilerOptions options;
    options.extendModel = std::move(extend);
    return options;
}

CCompilerOptions WithFile(std::function<void(CLanguageFileWriter&)> extend)
{
    CCompilerOptions options;
    options.extendFile = std::move(extend);
    return options;
}

TEST_F(CRequestTest, WordsAreCheckedWithOneOptionalPositionAtATime)
{
    AddLanguage(English, {u"at", u"cat", u"art", u"cart", u"cot"});
    // Both optional positions may be left out, or one of them filled. The cart that fills both is
    // in the lexicon and still is not found.
    EXPECT_THAT(Check({u"[~c]a[r*]t"}).Lines(), ElementsAre("0 ~a*t", "0 ca*t", "0 ~art"));
    EXPECT_THAT(Check({u"~a[r*]t"}).Lines(), ElementsAre("0 ~a*t"));
    // Of these alternatives just the first counts: c[oa]t gives cot and not cat, and c[ia]t gives
    // nothing. A ? finds nothing in a word request, nor do an empty word and empty brackets.
    EXPECT_THAT(Check({u"c[oa]t", u"c[ia]t", u"c?t", u"", u"~", u"c[]t"}).Lines(), ElementsAre("0 cot"));
}

TEST_F(CRequestTest, OnlyWordsOfUpTo80PositionsCount)
{
    AddLanguage(English, {u"cat"});
    // 3 + 77 = 80 positions are accepted and 81 are not, though the added positions are optional
    // and could be left out.
    const TWords words{u"cat" + std::u16string(77, u'~'), u"cat" + std::u16string(78, u'~'),
                       u"cat-cat" + std::u16string(200, u'~'), u""};
    const std::string longest = "0 cat" + std::string(77, '~');
    EXPECT_THAT(Check(words).Lines(), ElementsAre(longest));
    EXPECT_THAT(Match(words).Lines(), ElementsAre(longest));
    EXPECT_THAT(Match({words[1], words[2]}), IsEmpty());
}

TEST_F(CRequestTest, SpellingsShareAWeightAndEqualResultsMerge)
{
    CCompilerOptions options;
    options.adjustLexeme = [](std::u16string_view, CStemAttributes& stem) { stem.confidence = 200; };
    AddLanguage(English, {u"hand", u"Paris"});
    AddLanguage(Dutch, {u"hand"}, options);
    // Both languages have the word, yet each spelling appears once. The merged result has the
    // confidence 200 of the Dutch word and a weight of 0.75, the mean of 0.5 and 1.
    const CResults results = Match({u"[hH]and"});
    EXPECT_THAT(results.Lines(), ElementsAre("0 Hand", "0 hand"));
    EXPECT_NEAR(results.at(0).weight, (0.5 + 1) / 2, 0.001);
    EXPECT_EQ(results.at(0).confidence, 200);

    EXPECT_THAT(Check({u"paris"}), IsEmpty());
    EXPECT_THAT(Check({u"paris"}, AcceptLowerCase).Lines(), ElementsAre("0 paris"));
}

TEST_F(CRequestTest, ACapitalisedWordAndANameOfOneSpellingAreTwoResults)
{
    AddLanguage(English, {u"bill", u"Bill"});
    const CResults results = Check({u"Bill"});
    ASSERT_THAT(results.Lines(), ElementsAre("0 Bill", "0 Bill"));
    // The lines look alike, so the flag tells them apart: one is bill with a capital, the other
    // the name. The test leaves their order open.
    EXPECT_NE(results[0].variantFlags.Has(TVariantFlag::FirstLetterUpper),
              results[1].variantFlags.Has(TVariantFlag::FirstLetterUpper));
}

TEST_F(CRequestTest, ASuccessInOneLanguageDoesNotStopTheAnalysisInTheNext)
{
    AddLanguage(English, {u"cat-dog"});
    AddLexicon(Dutch, {{u"cat", u"cat", Noun}, {u"cat", u"cats", Noun}, {u"dog", u"dog", Noun}});
    // English knows the word whole and Dutch has its parts. Both results stay, since the split at
    // 3 makes them different.
    EXPECT_THAT(Check({u"cat-dog"}).Lines(), ElementsAre("0 cat-dog", "0 cat-dog +3"));
}

TEST_F(CRequestTest, NumbersAndWordTemplatesNeedTheirFlag)
{
    AddLanguage(English, {u"cat"}, WithModel([](CModelWriter& model) {
                    model.AddWordTemplate({.name = u"alarm", .value = u"Noun", .words = {u"911"}});
                }));
    const auto kinds = [](const CResults& results) {
        std::vector<TRecognitionKind> list;
        std::ranges::transform(results, std::back_inserter(list), &CRecognitionResult::kind);
        return list;
    };
    using enum TRecognitionKind;
    EXPECT_THAT(Check({u"911"}), IsEmpty());
    // The digits match the template and also count as a number, which without MarkNumbers is
    // reported as Ordinary.
    EXPECT_THAT(kinds(Check({u"911"}, NumbersAndTemplates)), ElementsAre(Template, Ordinary));
    EXPECT_THAT(kinds(Check({u"12"}, {NumbersAndTemplates, MarkNumbers})), ElementsAre(Number));
    EXPECT_THAT(Match({u"[g9][l1]1"}), IsEmpty());
    EXPECT_THAT(Match({u"[g9][l1]1", u"[?9]11"}, NumbersAndTemplates).Lines(), ElementsAre("0 911"));
}

TEST_F(CRequestTest, ANumberMayBeWrittenAsAnyOfTheRequestsLanguagesWritesIt)
{
    // German groups digits with an apostrophe, English does not.
    AddLanguage(English, {u"cat"});
    // English alone refuses the apostrophe. German then stands second in the list, so one language
    // that writes numbers this way is enough.
    EXPECT_THAT(Check({u"1'000"}, {NumbersAndTemplates, MarkNumbers}), IsEmpty());
    AddLanguage(German, {u"katze"});
    const CResults results = Check({u"1'000"}, {NumbersAndTemplates, MarkNumbers});
    ASSERT_THAT(results, testing::SizeIs(1));
    EXPECT_EQ(results.front().kind, TRecognitionKind::Number);
}

TEST_F(CRequestTest, DictionaryLookupSkipsTheMainDictionary)
{
    AddLanguage(English, {u"cat"}, WithFile([](CLanguageFileWriter& file) {
                    file.AddLexeme(u"cot", file.GetModel().GetUserWordParadigmId(),
                                   TestKit::OrdinaryStemAttributes(), TDictionaryKind::Second);
                }));
    cache = processor->CreateCacheDictionary();
    cache->AddWord(u"cut", 1, English);
    // The cat of the main dictionary is passed over, and cot comes from the second one. The cached
    // cut appears in the template request but not in the word request, and cot-cot is not split.
    EXPECT_THAT(Check({u"cat", u"cot", u"cots", u"cut"}, DictionaryLookupOnly).Lines(), ElementsAre("1 cot"));
    EXPECT_THAT(Match({u"c?t", u"cot-cot"}, DictionaryLookupOnly).Lines(), ElementsAre("0 cot", "0 cut"));
}

TEST_F(CRequestTest, FallbacksRunUnlessEveryWordIsFoundInLowerCase)
{
    AddLanguage(English, {u"cat", u"Rome"});
    TestKit::WriteLanguage(folder.Path(), Universal, Nouns({u"cit"}));
    ResetUniversalLanguageData(std::array{folder.Path()});
    usualFlags = {};
    cache = processor->CreateCacheDictionary();
    cache->AddWord(u"cut", 1, English);
    cache->AddWord(u"cot", 1, German);

    EXPECT_THAT(Match({u"c?t"}).Lines(), ElementsAre("0 cat"));
    // Rome has a capital, so not every word is found in lower case and the fallbacks run for c?t
    // too: cit from the universal data and cut from the cache. The cached cot is German, which is
    // not a language of the request.
    EXPECT_THAT(Match({u"c?t", u"Rome"}).Lines(), ElementsAre("0 cat", "0 cit", "0 cut", "1 Rome"));
    EXPECT_THAT(Check({u"cit"}).Lines(), ElementsAre("0 cit"));
    EXPECT_THAT(Check({u"cit"}, NoUniversalDictionary), IsEmpty());

    // Once some word is found, only a possible apostrophe is a reason to look for parts.
    EXPECT_THAT(Match({u"cat", u"cat-cat"}).Lines(), ElementsAre("0 cat"));
    // The brackets allow an apostrophe, so the parts are looked for; the result is the spelling
    // with the hyphen.
    EXPECT_THAT(Match({u"cat", u"cat[-']cat"}).Lines(), ElementsAre("0 cat", "1 cat-cat +3"));
}

TEST_F(CRequestTest, ATemplateRequestStopsAt300FormsAWord)
{
    TWords nouns;
    for (char16_t i = 0; i < 400; i++) {
        // Pairs of the letters a to t, 20 × 20 = 400 different nouns, more than the limit.
        nouns.push_back({static_cast<char16_t>(u'a' + i / 20), static_cast<char16_t>(u'a' + i % 20)});
    }
    AddLanguage(English, nouns);
    // Each form in three letter cases.
    EXPECT_EQ(Match({u"??"}).size(), 3 * 300);
    // The limit grows with the number of words, the empty one included: 2 × 300 = 600 leaves room
    // for the 400 nouns.
    EXPECT_EQ(Match({u"??", u""}).size(), 3 * 400);
}

TEST_F(CRequestTest, AWordFormIndexTakesThePlaceOfTheDictionaries)
{
    AddLanguage(English, {u"cat"}, WithFile([](CLanguageFileWriter& file) {
                    file.AddFlags(TKyzFileFlag::HasWholeWordIndex);
                    // A weight of -1024 in the class 2, with a capital first letter.
                    file.AddWordForm(u"café", 0x12FC00);
                    file.AddWordForm(u"cot", CWordFormAttributes().Pack());
                }));
    // Both kinds of request skip cat, which is in the ordinary dictionary alone. They find café
    // without its accent, and as its capital is required, [cC] gives Cafe and not cafe.
    for (const CResults& results : {Check({u"cat", u"[cC]afe"}), Match({u"cat", u"[cC]afe"})}) {
        ASSERT_THAT(results.Lines(), ElementsAre("1 Cafe"));
        EXPECT_EQ(results[0].confidence, 75);
        // The stored weight of -1024 counts as one LogQualityUnit below zero.
        EXPECT_DOUBLE_EQ(results[0].weight, std::exp(-LogQualityUnit));
    }
    EXPECT_THAT(Match({u"co~t", u"c[~o]t"}).Lines(), ElementsAre("1 cot"));
    EXPECT_THAT(Check({u"c[~o]t"}).Lines(), ElementsAre("0 cot", "0 cot"));
}

TEST_F(CRequestTest, ArabicWordsMayHaveVowelMarksAndLackHamzaOrDots)
{
    AddLanguage(Arabic, {u"\u0643\u062A"}, WithFile([](CLanguageFileWriter& file) {
                    file.AddWordForm(u"\u0623\u0628\u064A", CWordFormAttributes().Pack());
                }));
    // The word written here differs in three ways from the stored form: bare alef for alef with
    // hamza, an added fatha, and a final letter without dots. The result shows what was written.
    EXPECT_THAT(Match({u"\u0627\u064E\u0628\u0649"}).Lines(), ElementsAre("0 \u0627\u064E\u0628\u0649"));
}

TEST_F(CRequestTest, ArabicVowelMarksAreLeftOutOfTheAnalysis)
{
    // kataba, with its vowels, and without.
    AddLanguage(Arabic, {u"\u0643\u062A\u0628"});
    EXPECT_THAT(Check({u"\u0643\u064E\u062A\u064E\u0628"}).Lines(),
                ElementsAre("0 \u0643\u064E\u062A\u064E\u0628"));
}

TEST_F(CRequestTest, AnExtraWordVouchesForItsSourceInTheCaseOfItsProgram)
{
    CCompilerOptions options = WithModel([](CModelWriter& model) {
        using enum TModifierOpcode;
        model.AddModifierProgram({u'!', CModifierProgram::UpperCaseType, {{Delete, 0, 1}}});
        model.AddModifierProgram({u'x', CModifierProgram::UpperCaseType, {{Delete, 0, 1}}});
        model.AddModifierProgram({u'y', static_cast<int>(TCaseMode::FirstUpper), {{Delete, 0, 1}}});
        model.AddModifierProgram({u'y', static_cast<int>(TCaseMode::Lower), {{Delete, 0, 1}}});
    });
    const TWords words{u"cat!", u"catx", u"CATX", u"caty", u"Caty"};
    AddLanguage(English, {u"cat"}, options);
    // Each program deletes one letter and leaves cat in some letter case. With the upper-case type
    // CATX passes and cat! and catx do not; of the y words just Caty does.
    EXPECT_THAT(Check(words).Lines(), ElementsAre("2 CATX", "4 Caty"));
    AddLanguage(German, {u"Hund"});
    // The English data are as before, but with German beside them in the request the same words
    // are not found.
    EXPECT_THAT(Check(words), IsEmpty());

    languages.clear();
    options.extendFile = [](CLanguageFileWriter& file) {
        // Now cat is no lexeme but a bare word form, and that is enough to vouch for the extra
        // words.
        file.AddWordForm(u"cat", CWordFormAttributes().Pack());
    };
    AddLanguage(English, {u"dog"}, options);
    EXPECT_THAT(Check(words).Lines(), ElementsAre("2 CATX", "4 Caty"));
}

TEST_F(CRequestTest, WordsOfTwoLanguagesJoinInCasesThatGoTogether)
{
    CCompilerOptions options;
    options.adjustLexeme = [](std::u16string_view, CStemAttributes& stem) { stem.confidence = 0; };
    AddLanguage(English, {u"cat", u"cat/b", u"NATO"});
    AddLanguage(Dutch, {u"huis", u"b/huis"}, options);
    const TWords words{u"Cat-huis", u"cat-Huis", u"NATO huis", u"HUIS/CAT",
                       u"-huis",    u"cat'huis", u"cat/cat"};
    // A capital may begin the whole but not the second part alone, as in cat-Huis; two words in
    // capitals go together, and so does NATO with a lower-case word. An empty part, an apostrophe
    // without its flag and two parts of the one language are refused.
    EXPECT_THAT(Check(words).Lines(), ElementsAre("0 Cat-huis +3", "2 NATO huis +4", "3 HUIS/CAT +4"));
    EXPECT_EQ(Match(words).Lines(), Check(words).Lines());
    // Dutch words have the confidence 0 here, and a third of that is 0, but the result still has
    // 1.
    EXPECT_EQ(Check(words).at(0).confidence, 1);
    EXPECT_THAT(Check({u"cat'huis"}, NumbersAndTemplates).Lines(), ElementsAre("0 cat'huis +3"));
    EXPECT_THAT(Check({u"cat/b/huis"}).Lines(), ElementsAre("0 cat/b/huis +3"));
    // The word splits as cat + b/huis and as cat/b + huis. Without AllSplits just the split at 3
    // is given.
    EXPECT_THAT(Check({u"cat/b/huis"}, AllSplits).Lines(), ElementsAre("0 cat/b/huis +3", "0 cat/b/huis +5"));
    EXPECT_THAT(Match({u"cat-huis", u"cat/huis", u"cat[/-]huis"}).Lines(),
                ElementsAre("0 cat-huis +3", "1 cat/huis +3", "2 cat-huis +3", "2 cat/huis +3"));

    cache = processor->CreateCacheDictionary();
    cache->AddWord(u"zip", 9, English);
    // A cached word can stand on both sides, even though both parts are then of one language.
    EXPECT_THAT(Match({u"zip-zip"}).Lines(), ElementsAre("0 zip-zip +3"));
}

TEST_F(CRequestTest, AUniversalPartMakesNoWordOfTwoLanguagesInTheTemplatePass)
{
    // Neither language joins words with a hyphen by itself.
    CCompilerOptions options;
    options.joinsWithHyphen = false;
    AddLanguage(English, {u"cat"}, options);
    AddLanguage(Dutch, {u"huis"}, options);
    TestKit::WriteLanguage(folder.Path(), Universal, Nouns({u"zap"}), options);
    ResetUniversalLanguageData(std::array{folder.Path()});
    usualFlags = {};
    // Two dictionary languages still join, which shows that the missing zap result comes from its
    // universal data and not from the hyphen setting.
    EXPECT_THAT(Match({u"cat-huis"}).Lines(), ElementsAre("0 cat-huis +3"));
    EXPECT_THAT(Match({u"cat-zap"}).Lines(), IsEmpty());
}

TEST_F(CRequestTest, AWordOfTwoLanguagesHasTheMeanWeightAndAThirdOfTheLesserConfidence)
{
    const auto confident = [](int confidence) {
        CCompilerOptions options;
        // Copies the value into the hook, since the hook runs after this call has returned.
        options.adjustLexeme = [=](std::u16string_view, CStemAttributes& stem) {
            stem.confidence = confidence;
        };
        return options;
    };
    AddLanguage(English, {u"cat", u"dog"}, confident(70));
    AddLanguage(Dutch, {u"huis"}, confident(200));
    AddLanguage(Italian, {u"cane"}, confident(100));
    // Sums the weights of the variants of the word's single form, to compare with the weight that
    // the request gives.
    const auto weightOf = [&](int language, std::u16string_view word) {
        TFormArray forms;
        languages[language].processor->Analyse(word, TAnalysisFlag::OneFormPerStem, forms);
        EXPECT_EQ(forms.Size(), 1) << Vexo::ToUtf8(word);
        double weight = 0;
        for (int i = 0; i < forms[0]->GetVariantCount(); i++) {
            weight += forms[0]->GetVariantWeight(i);
        }
        return weight;
    };
    const CResults catHouse = Check({u"cat-huis"});
    ASSERT_THAT(catHouse.Lines(), ElementsAre("0 cat-huis +3"));
    // Integer division: 70 / 3 = 23, from the lesser of 70 and 200.
    EXPECT_EQ(catHouse[0].confidence, 70 / 3);
    EXPECT_DOUBLE_EQ(catHouse[0].weight, (weightOf(0, u"cat") + weightOf(1, u"huis")) / 2);
    const CResults houseDog = Check({u"huis-cane"});
    ASSERT_THAT(houseDog.Lines(), ElementsAre("0 huis-cane +4"));
    // A third of 100 would be 33; the result is held at 30.
    EXPECT_EQ(houseDog[0].confidence, 30);
}

TEST_F(CRequestTest, AnAccentMarkJoinsPartsAsAnApostrophe)
{
    AddLanguage(French, {u"l", u"eau"},
                WithModel([](CModelWriter& model) { model.AddCompositeRule({.linkingLetter = u'\''}); }));
    // The combining acute accent stands where the apostrophe would and is kept in the result. A
    // slash is not the linking letter of the rule, so l/eau finds nothing.
    EXPECT_THAT(Match({u"l'eau", u"L\u0301e[ao]u", u"l/eau"}).Lines(),
                ElementsAre("0 l'eau +1", "1 L\u0301eau +1"));
}

TEST_F(CRequestTest, OnlySelectedTemplatesCountWhenAskedFor)
{
    AddLanguage(
        English, {u"cat"}, WithModel([](CModelWriter& model) {
            model.AddWordTemplate({.name = u"alarm", .value = u"Noun", .words = {u"911"}});
            model.AddWordTemplate(
                {.name = u"line", .value = u"Noun", .words = {u"112"}, .flags = TWordTemplateFlag::Ordinary});
        }));
    // Leaves out results of other kinds, as digits also come back as an ordinary number. Lines and
    // results run parallel, so the index i serves for both.
    const auto templates = [](const CResults& results) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < results.size(); ++i) {
            if (results[i].kind == TRecognitionKind::Template) {
                lines.push_back(results.Lines()[i]);
            }
        }
        return lines;
    };
    const TWords words{u"911", u"112"};
    EXPECT_THAT(templates(Check(words, NumbersAndTemplates)), ElementsAre("0 911", "1 112"));
    EXPECT_THAT(templates(Check(words, {NumbersAndTemplates, SelectedTemplatesOnly})), ElementsAre("0 911"));
    EXPECT_THAT(templates(Match(words, NumbersAndTemplates)), ElementsAre("0 911", "1 112"));
    EXPECT_THAT(templates(Match(words, {NumbersAndTemplates, SelectedTemplatesOnly})), ElementsAre("0 911"));
}

TEST_F(CRequestTest, KoreanWordsAreFoundInTheCache)
{
    AddLanguage(Korean, {u"\uD55C\uAD6D"});
    cache = processor->CreateCacheDictionary();
    cache->AddWord(u"\uB2ED", 4, Korean);
    cache->AddWord(u"\uAC00\uB098", 2, English);
    // A template takes only the cached words of its own language.
    for (const CResults& results : {Check({u"\uB2ED"}), Match({u"[\uB2ED\uB2EC]", u"\uAC00\uB098"})}) {
        ASSERT_THAT(results.Lines(), ElementsAre("0 \uB2ED"));
        EXPECT_TRUE(results[0].isFromCache);
        EXPECT_EQ(results[0].confidence, 4);
    }
}

TEST_F(CRequestTest, AMarkedFormIsAPartOfACompoundButNotOfAWordOfTwoLanguages)
{
    TestKit::CLexicon english{{u"walk", u"walk", u"PartOfSpeech=Verb"},
                              {u"walk", u"walketh", u"PartOfSpeech=Verb|Style=Archaic"},
                              {u"dog", u"dog", Noun}};
    AddLexicon(English, english,
               WithModel([](CModelWriter& model) { model.Grammar().MarkValues({u"Archaic"}); }));
    EXPECT_THAT(Match({u"walketh"}), IsEmpty());
    // A marked value hides the form as a word by itself, while a compound inside English may use
    // it.
    EXPECT_THAT(Match({u"walketh-dog", u"walk-dog"}).Lines(),
                ElementsAre("0 walketh-dog +7", "1 walk-dog +4"));

    AddLanguage(Dutch, {u"huis"});
    const TWords mixed{u"walketh-huis", u"walk-huis"};
    EXPECT_THAT(Match(mixed).Lines(), ElementsAre("1 walk-huis +4"));
    EXPECT_THAT(Check(mixed).Lines(), ElementsAre("1 walk-huis +4"));
}

TEST_F(CRequestTest, AUserDictionaryAloneIsSearchedWholeAndItsPartsJoinAsWordsOfTwoLanguages)
{
    // Without compounds, two parts of the one language can only stand together as words of two languages.
    // Of such data, the parts of a word are looked for among the word templates only.
    CCompilerOptions options = WithModel([](CModelWriter& model) {
        model.AddWordTemplate({.name = u"alarm", .value = u"Noun", .words = {u"911"}});
    });
    options.joinsWithHyphen = false;
    AddUserDictionaryOnly(English, {u"cat", u"dog"}, options);
    ASSERT_TRUE(languages[0].processor->GetCapabilities().Has(TLanguageCapability::UserDictionaryOnly));
    EXPECT_THAT(Check({u"cat", u"cot"}).Lines(), ElementsAre("0 cat"));
    EXPECT_THAT(Match({u"c[ao]t", u"d?g"}).Lines(), ElementsAre("0 cat", "1 dog"));
    // The parts cat and dog are in the dictionary and still do not join; 911 is a template word
    // and does.
    EXPECT_THAT(Match({u"cat-dog", u"911-911"}, NumbersAndTemplates).Lines(), ElementsAre("1 911-911 +3"));

    AddLanguage(Dutch, {u"huis"});
    // Nor does a word request split a word where such data takes part.
    EXPECT_THAT(Check({u"cat-huis"}), IsEmpty());
    EXPECT_THAT(Match({u"cat-huis", u"911-huis"}, NumbersAndTemplates).Lines(), ElementsAre("1 911-huis +3"));
}

TEST_F(CRequestTest, WordsAndPartsBeyondTheFirst64AreMatchedInBlocksOfTheirOwn)
{
    AddLanguage(English, {u"cat", u"dog"});
    TWords words(70, u"xq");
    words[0] = u"c?t";
    words[64] = u"cat";
    words[69] = u"d[oa]g";
    EXPECT_THAT(Match(words).Lines(), ElementsAre("0 cat", "64 cat", "69 dog"));
    EXPECT_THAT(Check(words).Lines(), ElementsAre("64 cat", "69 dog"));

    // One left part and 70 right ones.
    TWords joined;
    std::vector<std::string> expected;
    for (int i = 0; i < 70; i++) {
        // A different second letter makes each of the 70 right parts a pattern of its own, though
        // each can match dog alone.
        joined.push_back(u"cat-d[o" + std::u16string(1, static_cast<char16_t>(u'\u4E00' + i)) + u"]g");
        expected.push_back(std::to_string(i) + " cat-dog +3");
    }
    EXPECT_EQ(Match(joined).Lines(), expected);
}

TEST_F(CRequestTest, InvalidLanguagesAreIgnoredAndBadArgumentsRefused)
{
    AddLanguage(English, {u"cat"});
    const auto& data = Vexo::CheckedCast<CLanguageProcessor>(languages[0].processor.Get())->GetLanguageData();
    // Has the data of English but an unknown identifier. Beside a valid language it is ignored;
    // after the erase it is the sole one, and nothing is found.
    languages.emplace_back(Vexo::MakePtr<CLanguageProcessor>(data, TLanguageId{0x7777}));
    EXPECT_THAT(Match({u"cat-cat"}).Lines(), ElementsAre("0 cat-cat +3"));
    languages.erase(languages.begin());
    EXPECT_THAT(Match({u"cat-cat"}), IsEmpty());
    EXPECT_THAT(Check({u"cat"}), IsEmpty());
    EXPECT_THAT(Match({}), IsEmpty());

    const CRecognitionRequest request;
    CResults results;
    EXPECT_INTERNAL_ERROR(processor->ProcessWordRequest(&request, nullptr));
    EXPECT_INTERNAL_ERROR(processor->ProcessTemplateRequest(nullptr, &results));
    // A null processor is refused with an error, unlike the invalid language, which is ignored.
    languages[0].processor = nullptr;
    EXPECT_INTERNAL_ERROR(Check({u"cat"}));
}

} // namespace
