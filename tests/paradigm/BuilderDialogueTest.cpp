// The dialogue of the paradigm builder on a small language whose guesses offer every kind of step: a letter
// case, parts of speech, dictionary forms, a question of gender, forms in a list or a table, paradigms that
// only the user tells apart, words that are stored already, and words that fit nothing.
#include "base/Identifiers.h"
#include "dictionary/Stem.h"
#include "paradigm/Settings.h"
#include "testkit/model/ModelWriter.h"
#include "tests/paradigm/Html.h"
#include "tests/paradigm/Pages.h"

#include <map>
#include <set>

namespace Morphology {
namespace {

using namespace testing;
using namespace TestKit;
using Vexo::CUnicodeString;

/// More than any dialogue of these fixtures takes.
constexpr int MaxAnswers = 30;
constexpr int MaxPagesExplored = 5000;

struct CLanguageOptions {
    /// Without it, no word may be added as one that never changes.
    bool hasUserWordParadigm = true;
    /// Else the last guess of every word is that it never changes.
    bool guessesInvariableFirst = false;
};

/// Nouns in -s (masculine, with a twin that no form tells apart, and feminine), in -en, and without a plural;
/// verbs in -ize; words that never change; "glim" in the main dictionary and "grum" in the second. The
/// templates of the nouns' table name the plural twice, the full one as a table and the short one as a list.
CTestLanguage MakeLanguage(const CLanguageOptions& options = {})
{
    CModelWriter model(Ulmar::Languages::English);
    model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
    model.Grammar().AddCategory(u"Gender", {u"Masculine", u"Feminine"});
    model.Grammar().AddCategory(u"Tense", {u"Present", u"Past"});
    model.Grammar().AddType(u"Noun", {u"Number", u"Gender"});
    model.Grammar().AddType(u"Verb", {u"Tense"});
    const auto addInvariableGuess = [&model] {
        model.AddParadigm({.name = u"never",
                           .value = u"Invariable",
                           .rules = {{.inflexions = {{.flags = TInflexionFlag::Primary}}}},
                           .isGuessed = true});
    };
    if (options.guessesInvariableFirst) {
        addInvariableGuess();
    }
    const auto addNoun = [&model](std::u16string_view name, std::u16string_view value,
                                  std::vector<CInflexionSpec> inflexions, int32_t attribute) {
        for (CInflexionSpec& inflexion : inflexions) {
            inflexion.flags = TInflexionFlag::Primary;
        }
        return model.AddParadigm({.name = std::u16string(name),
                                  .value = std::u16string(value),
                                  .rules = {{.inflexions = std::move(inflexions)}},
                                  .attribute = attribute,
                                  .isGuessed = true});
    };
    const int sNoun = addNoun(u"s", u"Noun Masculine", {{u"", u"Singular"}, {u"s", u"Plural"}}, 5);
    addNoun(u"s twin", u"Noun Masculine", {{u"", u"Singular"}, {u"s", u"Plural"}}, 4);
    // Guessed after those in -s, but placed before them by its higher attribute.
    addNoun(u"en", u"Noun Masculine", {{u"", u"Singular"}, {u"en", u"Plural"}}, 6);
    addNoun(u"singular", u"Noun Masculine", {{u"", u"Singular"}}, 2);
    addNoun(u"s feminine", u"Noun Feminine", {{u"", u"Singular"}, {u"s", u"Plural"}}, 1);
    model.AddParadigm({.name = u"ize",
                       .value = u"Verb",
                       .rules = {{.rule = GRules::CutEnding(u"ize"),
                                  .inflexions = {{u"ize", u"Present", TInflexionFlag::Primary},
                                                 {u"ized", u"Past", TInflexionFlag::Primary}}}},
                       .isGuessed = true});
    if (!options.guessesInvariableFirst) {
        addInvariableGuess();
    }
    if (!options.hasUserWordParadigm) {
        model.SetUserWordParadigm(CStemAttributes::NoParadigm);
    }
    model.AddQuestion({.label = "Gender",
                       .value = u"Noun",
                       .answers = {{"masculine", u"Masculine"}, {"feminine", u"Feminine"}}});
    model.AddVParadigm({.value = u"Noun",
                        .cells = {u"Noun Singular", u"Noun Plural"},
                        .page = u"<div><h3>%P</h3><h3>%G</h3><table><tr><th>Singular</th><th>Plural</th></tr>"
                                u"<tr><td>%0%</td><td>%1%</td></tr></table><div>Also plural: %1%</div></div>",
                        .shortPage = u"<div>Singular: %0%</div><div>Plural: %1%</div><div>Again: %1%</div>"});
    model.AddVParadigm({.value = u"Verb",
                        .cells = {u"Verb Present", u"Verb Past"},
                        .page = u"<table><tr><td>%0%</td><td>%1%</td></tr></table>"});

    CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(model.Build());
    file.AddLexeme(u"glim", sNoun);
    file.AddLexeme(u"grum", sNoun, OrdinaryStemAttributes(), CLanguageFileWriter::TKind::Second);
    return CTestLanguage(file);
}

/// Switches the two settings of the pages for one test.
class CPageSettings {
public:
    CPageSettings(bool isTableView, bool isShortView)
    {
        AddWordViewInTable().Set(isTableView);
        AddWordShortView().Set(isShortView);
    }
    CPageSettings(const CPageSettings&) = delete;
    CPageSettings& operator=(const CPageSettings&) = delete;
    ~CPageSettings()
    {
        AddWordViewInTable().Set(true);
        AddWordShortView().Set(true);
    }
};

const std::pair<bool, bool> AllSettings[] = {{true, true}, {true, false}, {false, true}, {false, false}};

std::string Describe(std::pair<bool, bool> settings)
{
    return std::string(settings.first ? "table" : "list") +
           (settings.second ? ", short view" : ", full view");
}

std::u16string Text(const Vexo::CMessage& message)
{
    return std::u16string(message.UnicodeStr().View());
}

Vexo::CPtr<IGrammarValue> MakePartOfSpeech(const CTestLanguage& language, std::u16string_view name)
{
    int category = 0;
    int value = 0;
    language->FindGrammeme(name, category, value);
    return language->CreateGrammarValueOfType(value, 0);
}

/// The lexeme, as "lemma (paradigm)".
std::u16string Name(const ILexeme& lexeme)
{
    return Vexo::Concat({lexeme.GetLemmaText(), u" (", lexeme.GetParadigmName(), u")"});
}

/// What every path of a dialogue led to.
struct CEnds {
    std::set<std::u16string> results;
    /// The questions of the pages that end without a result, such as that the word is stored already.
    std::set<std::u16string> refusals;
    int pages = 0;
};

/// Follows every link, but those that start again, and checks each page: it is readable HTML, and it either
/// offers a link or ends the dialogue with a result. A page that starts again must say why.
void Explore(IParadigmBuilder& builder, const CUnicodeString& page, int depth, CEnds& ends)
{
    ASSERT_LT(depth, MaxAnswers) << "a dialogue that does not end: " << Vexo::ToUtf8(page);
    ASSERT_LT(++ends.pages, MaxPagesExplored) << "too many pages";
    ASSERT_EQ(FindHtmlFault(page), "") << Vexo::ToUtf8(page);
    const std::vector<CLink> links = FindLinks(page);
    if (page.IsEmpty()) {
        ASSERT_TRUE(builder.IsFinished());
        ends.results.insert(Name(*builder.GetResult()));
        return;
    }
    ASSERT_FALSE(links.empty()) << "a page that offers nothing: " << Vexo::ToUtf8(page);
    std::set<std::u16string> followed;
    for (const CLink& link : links) {
        // A slot that stands twice in a template shows its links twice.
        if (!followed.insert(link.answer).second) {
            continue;
        }
        if (link.text == Text(MSG_LC_BEGIN_PARADIGM_BUILDING)) {
            // The path ends on a page that gives no result, and says why.
            const std::u16string question(page.View().substr(0, page.Find(u"<p>")));
            ASSERT_FALSE(question.empty()) << Vexo::ToUtf8(page);
            ends.refusals.insert(question);
            continue;
        }
        const CUnicodeString next = builder.Select(link.answer);
        ASSERT_NO_FATAL_FAILURE(Explore(builder, next, depth + 1, ends));
        ASSERT_EQ(builder.GoBack(), page);
    }
}

CEnds ExploreWord(const CTestLanguage& language, std::u16string_view word,
                  const IGrammarValue* value = nullptr, bool isLemma = false)
{
    const auto builder = language->CreateParadigmBuilder(word, value, isLemma);
    CEnds ends;
    Explore(*builder, builder->Start(), 0, ends);
    return ends;
}

/// Takes the links with these texts in turn, and gives the page that the last one opens.
CUnicodeString Answer(IParadigmBuilder& builder, const TTexts& linkTexts)
{
    CUnicodeString page = builder.Start();
    for (const std::u16string& text : linkTexts) {
        const std::vector<CLink> links = FindLinks(page);
        const auto link = std::ranges::find(links, text, &CLink::text);
        if (link == links.end()) {
            ADD_FAILURE() << "no link " << Vexo::ToUtf8(text) << " on " << Vexo::ToUtf8(page);
            return u"(no such link)";
        }
        page = builder.Select(link->answer);
    }
    return page;
}

TEST(BuilderDialogue, EveryPathOfEveryStepEndsInAResultOrSaysWhyNot)
{
    const CTestLanguage language = MakeLanguage();
    for (const auto& settings : AllSettings) {
        SCOPED_TRACE(Describe(settings));
        const CPageSettings set(settings.first, settings.second);
        const CEnds blorf = ExploreWord(language, u"Blorf");
        // Every noun paradigm is reached, whichever way the forms are asked for.
        EXPECT_THAT(blorf.results,
                    IsSupersetOf({u"blorf (s)", u"blorf (s twin)", u"blorf (en)", u"blorf (singular)",
                                  u"blorf (s feminine)", u"Blorf (s)", u"Blorf (en)", u"blorf (Invariable)",
                                  u"Blorf (Invariable)"}));
        EXPECT_EQ(blorf.refusals, std::set<std::u16string>{Text(MSG_LC_CANT_BUILD_PARADIGM)});

        const CEnds stored = ExploreWord(language, u"grum");
        EXPECT_THAT(stored.refusals, Contains(Text(MSG_LC_DUPLICATED_PARADIGM)));
        EXPECT_THAT(stored.results, Not(Contains(u"grum (s)")));
        EXPECT_THAT(ExploreWord(language, u"BLORFS").results,
                    IsSupersetOf({u"blorf (s)", u"Blorfs (singular)"}));
        EXPECT_THAT(ExploreWord(language, u"blorfize").results,
                    IsSupersetOf({u"blorfize (ize)", u"blorfize (s)"}));
    }
}

TEST(BuilderDialogue, AGuessThatTheWordNeverChangesLeavesNoDeadEnd)
{
    for (const bool hasUserWordParadigm : {true, false}) {
        const CTestLanguage language =
            MakeLanguage({.hasUserWordParadigm = hasUserWordParadigm, .guessesInvariableFirst = true});
        const auto isInvariable = [](const std::u16string& result) {
            return result.ends_with(u"(Invariable)");
        };
        for (const std::u16string_view word : {u"blorf", u"Blorf", u"blorfs"}) {
            SCOPED_TRACE(Vexo::ToUtf8(word));
            const CEnds ends = ExploreWord(language, word);
            EXPECT_THAT(ends.results, Contains(u"blorf (s)"));
            EXPECT_EQ(std::ranges::any_of(ends.results, isInvariable), hasUserWordParadigm);
        }
        const CEnds verb = ExploreWord(language, u"blorfized", MakePartOfSpeech(language, u"Verb").Get());
        EXPECT_THAT(verb.results, Contains(u"blorfize (ize)"));
        EXPECT_THAT(verb.results, Each(AnyOf(u"blorfize (ize)", u"blorfized (Invariable)")));
    }
}

CUnicodeString Summary(const CUnicodeString& page)
{
    return FindBetween(page, u"<p>", u"</p>").at(0);
}

TEST(BuilderDialogue, TheLetterCaseChosenSpellsEveryGuessAndMarksTheWordAmongTheLemmas)
{
    const CTestLanguage language = MakeLanguage();
    const auto builder = language->CreateParadigmBuilderForWord(u"BLORFS");
    CUnicodeString page = builder->Start();
    EXPECT_EQ(FindBetween(page, u"<b>", u"</b>"), TTexts{u"<a href=\"#2\">BLORFS</a>"});
    struct CCase {
        std::u16string spelling;
        TTexts lemmas;
        TTexts forms;
    };
    // An ending stays in lower case after a stem in capitals.
    const CCase cases[] = {
        {u"blorfs", {u"blorf", u"blorfs"}, {u"blorf", u"blorfs"}},
        {u"Blorfs", {u"Blorf", u"Blorfs"}, {u"Blorf", u"Blorfs"}},
        {u"BLORFS", {u"BLORF", u"BLORFS"}, {u"BLORF", u"BLORFs"}},
    };
    for (const auto& [spelling, lemmas, forms] : cases) {
        page = Answer(*builder, {spelling, Text(MSG_LC_NOUN)});
        EXPECT_EQ(Summary(page), u"Word: " + spelling + u"<BR>Part of speech: Noun<BR>");
        TTexts shown;
        for (const CLink& link : FindLinks(page)) {
            shown.push_back(link.text);
        }
        EXPECT_THAT(shown, UnorderedElementsAreArray(lemmas));
        const TTexts bold = FindBetween(page, u"<b>", u"</b>");
        ASSERT_EQ(bold.size(), 1U) << Vexo::ToUtf8(page);
        EXPECT_EQ(FindLinks(bold[0]).at(0).text, spelling);

        ASSERT_EQ(Answer(*builder, {spelling, Text(MSG_LC_NOUN), lemmas[0], u"masculine", Text(MSG_LC_YES)}),
                  u"");
        TFormArray resultForms;
        builder->GetResult()->GetAllForms(resultForms);
        TTexts texts;
        for (const auto& form : resultForms) {
            texts.emplace_back(form->GetText().View());
        }
        EXPECT_THAT(texts, UnorderedElementsAreArray(forms));
    }
}

TEST(BuilderDialogue, NoOnTheParadigmCheckShowsTheNextCandidateAndThenGivesUp)
{
    const CTestLanguage language = MakeLanguage();
    const TTexts toCheck = {Text(MSG_LC_NOUN), Text(MSG_LC_YES), u"masculine", u"blorfs"};
    const std::pair<TTexts, std::u16string> cases[] = {
        {{Text(MSG_LC_YES)}, u"blorf (s)"},
        {{Text(MSG_LC_NO), Text(MSG_LC_YES)}, u"blorf (s twin)"},
        {{Text(MSG_LC_NO), Text(MSG_LC_NO), Text(MSG_LC_ADD_AS_INFLEXIBLE)}, u"blorf (Invariable)"},
    };
    for (const bool isTableView : {true, false}) {
        const CPageSettings set(isTableView, true);
        for (const auto& [answers, result] : cases) {
            const auto builder = language->CreateParadigmBuilderForWord(u"blorf");
            TTexts path = toCheck;
            path.insert(path.end(), answers.begin(), answers.end());
            ASSERT_EQ(Answer(*builder, path), u"") << Vexo::ToUtf8(result);
            EXPECT_EQ(Name(*builder->GetResult()), result);
        }
    }
}

TEST(BuilderDialogue, TheLemmaFlagAndARequiredValueKeepOnlyTheGuessesThatFitThem)
{
    const CTestLanguage language = MakeLanguage();
    EXPECT_THAT(ExploreWord(language, u"blorfs").results, Contains(u"blorf (s)"));
    const auto getLemmas = [](const CEnds& ends) {
        std::set<std::u16string> lemmas;
        for (const std::u16string& result : ends.results) {
            lemmas.insert(result.substr(0, result.find(u" (")));
        }
        return lemmas;
    };
    EXPECT_THAT(getLemmas(ExploreWord(language, u"blorfs", nullptr, /*isLemma=*/true)),
                ElementsAre(u"blorfs"));
    // The case of the letters counts too.
    EXPECT_THAT(getLemmas(ExploreWord(language, u"Blorfs", nullptr, /*isLemma=*/true)),
                ElementsAre(u"Blorfs"));
    const auto feminine = MakePartOfSpeech(language, u"Noun");
    int category = 0;
    int index = 0;
    language->FindGrammeme(u"Feminine", category, index);
    feminine->SetValue(category, index);
    EXPECT_THAT(ExploreWord(language, u"blorfs", feminine.Get()).results,
                UnorderedElementsAre(u"blorf (s feminine)", u"blorfs (s feminine)", u"blorfs (Invariable)"));
    // Neither the part of speech nor the gender is asked: each has one answer.
    const auto builder = language->CreateParadigmBuilder(u"blorf", feminine.Get(), false);
    EXPECT_THAT(Vexo::ToUtf8(Answer(*builder, {Text(MSG_LC_YES)})),
                StartsWith("<p>Word: blorf<BR>Dictionary form: blorf<BR></p><h3>blorf</h3>"));
    const auto noun = MakePartOfSpeech(language, u"Noun");
    EXPECT_THAT(ExploreWord(language, u"blorfs", noun.Get(), /*isLemma=*/true).results,
                UnorderedElementsAre(u"blorfs (s)", u"blorfs (s twin)", u"blorfs (en)", u"blorfs (singular)",
                                     u"blorfs (s feminine)", u"blorfs (Invariable)"));
}

TEST(BuilderDialogue, AWordThatEitherDictionaryHasEndsOnAPageThatSaysSo)
{
    const CTestLanguage language = MakeLanguage();
    const TTexts path = {Text(MSG_LC_NOUN), Text(MSG_LC_YES), u"masculine"};
    for (const auto& [word, isStored] : {std::pair(u"glim", true), {u"grum", true}, {u"blorf", false}}) {
        const auto builder = language->CreateParadigmBuilderForWord(word);
        TTexts toPlural = path;
        toPlural.push_back(Vexo::Concat({word, u"s"}));
        toPlural.push_back(Text(MSG_LC_YES));
        const CUnicodeString page = Answer(*builder, toPlural);
        EXPECT_EQ(page.View().starts_with(Text(MSG_LC_DUPLICATED_PARADIGM)), isStored) << Vexo::ToUtf8(page);
        EXPECT_EQ(builder->IsFinished(), !isStored);
    }
}

TEST(BuilderDialogue, TheListOffersEachSpellingOnceLatestFirstThenThatThereIsNone)
{
    const CTestLanguage language = MakeLanguage();
    const CPageSettings set(/*isTableView=*/false, /*isShortView=*/true);
    const auto builder = language->CreateParadigmBuilderForWord(u"blorf");
    // The candidates in -en come first, so their plural last.
    const CUnicodeString page = Answer(*builder, {Text(MSG_LC_NOUN), Text(MSG_LC_YES), u"masculine"});
    EXPECT_EQ(
        page,
        u"<p>Word: blorf<BR>Part of speech: Noun<BR>Dictionary form: blorf<BR>Gender - masculine<BR></p>"
        u"Choose the correct form: Plural"
        u"<p><a href=\"#0\">blorfs</a></p><p><a href=\"#1\">blorfen</a></p>"
        u"<p><a href=\"#2\">There is no such form</a></p>");
    EXPECT_TRUE(Summary(builder->Select(u"2"))
                    .View()
                    .ends_with(u"Gender - masculine<BR>Plural: There is no such form<BR>"));
    EXPECT_EQ(Name(*builder->GetResult()), u"blorf (singular)");
}

TEST(BuilderDialogue, ATableLinksTheSpellingsOnlyOfCellsThatDifferWhereverTheyStand)
{
    const CTestLanguage language = MakeLanguage();
    const TTexts path = {Text(MSG_LC_NOUN), Text(MSG_LC_YES), u"masculine"};
    const std::u16string links = u"<p><a href=\"#1\">blorfen</a></p><p><a href=\"#2\">blorfs</a></p>"
                                 u"<p><a href=\"#3\">There is no such form</a></p>";
    const std::pair<bool, std::u16string> cases[] = {
        {true,
         u"<div>Singular: blorf</div><div>Plural: " + links + u"</div><div>Again: " + links + u"</div>"},
        {false,
         u"<div><h3></h3><h3></h3><table><tr><th>Singular</th><th>Plural</th></tr><tr><td>blorf</td><td>" +
             links + u"</td></tr></table><div>Also plural: " + links + u"</div></div>"},
    };
    for (const auto& [isShortView, table] : cases) {
        const CPageSettings set(/*isTableView=*/true, isShortView);
        const auto builder = language->CreateParadigmBuilderForWord(u"blorf");
        const CUnicodeString page = Answer(*builder, path);
        EXPECT_EQ(page, u"<p>Word: blorf<BR>Part of speech: Noun<BR>Dictionary form: blorf<BR>Gender - "
                        u"masculine<BR></p>" +
                            table);
        // A link of the table adds nothing to the summary.
        EXPECT_EQ(Summary(builder->Select(u"1")), Summary(page));
    }
}

} // namespace
} // namespace Morphology
