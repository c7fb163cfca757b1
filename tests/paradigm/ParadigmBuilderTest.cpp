/*
 * Talks to the paradigm builder through its pages, as a user would. Start gives the first page,
 * the links in it carry the answers that Select takes, and Select gives the next page, until an
 * empty one means that GetResult is ready. Three drivers share this cycle: CTruthfulUser answers
 * from a known lexeme, Follow clicks links by their text, and Explore tries the links of each page
 * it reaches. The two view settings outlive a test, so the fixture that changes them also sets
 * them back to true.
 */
#include "base/Identifiers.h"
#include "paradigm/Settings.h"
#include "testkit/model/ModelWriter.h"
#include "tests/paradigm/Html.h"
#include "tests/paradigm/Pages.h"

#include <set>

namespace Morphology {
namespace {

using namespace testing;
using Vexo::CUnicodeString;
using TNames = std::set<std::u16string>;

/// The part of a message before its parameter.
bool Says(std::u16string_view page, const Vexo::CMessage& message)
{
    const CUnicodeString text = message.UnicodeStr();
    // A message without a parameter is sought whole.
    return page.find(text.substr(0, text.find(u'%'))) != page.npos;
}

TNames SplitList(std::u16string_view list)
{
    // The added mark gives the first name a mark of its own: "a, b" becomes ", a, b" and yields
    // "a" and "b". An empty list yields one empty name, not an empty set.
    const TTexts names = FindBetween(Vexo::Concat({u", ", list}), u", ", u", ");
    return {names.begin(), names.end()};
}

std::multiset<std::pair<CUnicodeString, CUnicodeString>> ListForms(const ILexeme& lexeme)
{
    TFormArray forms;
    lexeme.GetAllForms(forms);
    // A multiset, so that two lexemes compare equal whatever the order of their forms, yet a form
    // that occurs twice must do so in both.
    std::multiset<std::pair<CUnicodeString, CUnicodeString>> list;
    for (const auto& form : forms) {
        list.emplace(form->GetText(), form->GetGrammarValue(0)->GetText());
    }
    return list;
}

/// Knows how one word inflects, and answers from what the pages show.
class CTruthfulUser {
public:
    /// Pages in the full view head the same tables otherwise.
    explicit CTruthfulUser(const ILexeme& word)
        : word(word), html(word.GetParadigmHtml().View().substr(word.GetParadigmHtml().Find(u"<table")))
    {}

    /// Answers until the page is empty or says that it is the end; a dialogue that goes on longer than any
    /// of the samples' fails.
    CUnicodeString Talk(IParadigmBuilder& builder) const
    {
        constexpr int MaxAnswers = 40;
        CUnicodeString page = builder.Start();
        // The duplicate page offers to begin again and so ends the talk as well; the caller tells
        // the two ends apart by whether the returned page is empty.
        for (int answers = 0; !page.IsEmpty() && !Says(page, MSG_LC_BEGIN_PARADIGM_BUILDING); answers++) {
            if (answers == MaxAnswers) {
                ADD_FAILURE() << "no end after " << MaxAnswers << " answers: " << Vexo::ToUtf8(page);
                // Not empty, so that a caller waiting for the empty page of success does not take
                // this for it.
                return u"(no end)";
            }
            EXPECT_EQ(FindHtmlFault(page), "") << Vexo::ToUtf8(page);
            page = builder.Select(Answer(page));
        }
        return page;
    }

private:
    // Only a reference, so the lexeme must live as long as the user.
    const ILexeme& word;
    // The word's own page from its first table on. It is read at construction, so the view
    // settings must be in place by then.
    const CUnicodeString html;

    std::u16string Answer(const CUnicodeString& page) const
    {
        const std::vector<CLink> links = FindLinks(page);
        // Must be asked before the check for a table, since this page shows one too. The first
        // link accepts the paradigm and the second rejects it; the user accepts only if the word's
        // own tables stand in the page letter for letter.
        if (Says(page, MSG_LC_IS_PARADIGM_CORRECT)) {
            return links.at(page.Find(html) != Vexo::NotFound ? 0 : 1).answer;
        }
        if (page.Find(u"<table") != Vexo::NotFound) {
            return AnswerInTable(page);
        }
        if (Says(page, MSG_LC_SELECT_FORM_WITH_GRAMMAR_ATTRIBUTE)) {
            // With an empty parameter the question is just its fixed text, so what follows it in
            // the page, up to the next paragraph, is the list of grammemes asked for.
            const CUnicodeString question = MSG_LC_SELECT_FORM_WITH_GRAMMAR_ATTRIBUTE.SubstParam({u""});
            return ChooseSpelling(links, GetSpellings(SplitList(FindBetween(page, question, u"<p>").at(0))));
        }
        // The remaining questions are about the word itself. A link is true if it names one of the
        // word's grammemes, its lemma or "yes"; if none is, the last link serves as the answer.
        TNames truths = SplitList(word.GetGrammarValue()->GetText());
        truths.insert({word.GetLemmaText(), MSG_LC_YES.UnicodeStr()});
        const auto found =
            std::ranges::find_if(links, [&](const CLink& link) { return truths.contains(link.text); });
        return (found != links.end() ? *found : links.back()).answer;
    }

    std::u16string AnswerInTable(const CUnicodeString& page) const
    {
        // Equal headings mean the same layout, so cell i of the page and cell i of the word's own
        // table stand for the same forms. With other headings the table cannot be the word's, and
        // the last link is taken.
        if (FindBetween(page, u"<th>", u"</th>") == FindBetween(html, u"<th>", u"</th>")) {
            const TTexts shown = FindBetween(page, u"<td>", u"</td>");
            const TTexts known = FindBetween(html, u"<td>", u"</td>");
            for (size_t i = 0; i < shown.size(); ++i) {
                // The cell that holds links is the one being asked about; the others are only
                // shown.
                if (const std::vector<CLink> links = FindLinks(shown[i]); !links.empty()) {
                    return ChooseSpelling(links, SplitList(known[i]));
                }
            }
        }
        return FindLinks(page).back().answer;
    }

    TNames GetSpellings(const TNames& grammemes) const
    {
        TNames spellings;
        for (const auto& [text, value] : ListForms(word)) {
            // Needs both sides sorted, which a set is. A form valued "Noun, Plural" answers a
            // question about "Plural", as the value may say more than was asked.
            if (std::ranges::includes(SplitList(value), grammemes)) {
                spellings.insert(text);
            }
        }
        return spellings;
    }

    /// The last link is the one for no such form.
    static std::u16string ChooseSpelling(const std::vector<CLink>& links, const TNames& spellings)
    {
        // Compares whole sets, so a link with two spellings fits in either order, but one that
        // offers only some of the word's spellings does not fit.
        const auto found =
            std::ranges::find(links, spellings, [](const CLink& link) { return SplitList(link.text); });
        return (found != links.end() ? *found : links.back()).answer;
    }
};

/// For each paradigm that is guessed, a word that is in no dictionary.
TLexemeArray InventWords(const CTestLanguage& language, std::u16string_view prefix)
{
    struct CCollector final : ILexemeCollector {
        std::map<CUnicodeString, CUnicodeString> lemmasByParadigm;

        bool AddLexeme(const Vexo::CPtr<ILexeme>& lexeme) override
        {
            // The map keeps the first lemma met for a paradigm and ignores later ones, so one word
            // stands for each paradigm.
            lemmasByParadigm.emplace(lexeme->GetParadigmName(), lexeme->GetLemmaText(TCaseType::Lower));
            return true;
        }
    } collector;
    language->EnumerateLexemes(*language->CreateGrammemeTemplate(), collector);

    TLexemeArray words;
    for (const auto& [paradigm, lemma] : collector.lemmasByParadigm) {
        TLexemeArray guesses;
        language->PseudoLemmatize(Vexo::Concat({prefix, lemma}), TAnalysisFlag::StrictCase, guesses);
        for (const auto& guess : guesses) {
            // Guessing may offer other paradigms or lemmas for the made-up word; only a guess that
            // restores both is of use. A paradigm without such a guess drops out, so the caller
            // checks how many words are left.
            if (guess->GetParadigmName() == paradigm &&
                guess->GetLemmaText() == Vexo::Concat({prefix, lemma})) {
                words.Add(guess);
            }
        }
    }
    return words;
}

Vexo::CPtr<IParadigmBuilder> Follow(const CTestLanguage& language, std::u16string_view word,
                                    const TTexts& linkTexts, CUnicodeString& page)
{
    const auto builder = language->CreateParadigmBuilderForWord(word);
    page = builder->Start();
    for (const std::u16string& text : linkTexts) {
        const std::vector<CLink> links = FindLinks(page);
        // A text that no link has gives an index past the end, and at() throws instead of
        // following a wrong link. Without any texts the page is simply the first one.
        page = builder->Select(links.at(std::ranges::find(links, text, &CLink::text) - links.begin()).answer);
    }
    return builder;
}

/// Whether forms are chosen in a table, and whether tables are short.
class CEitherViewTest : public TestWithParam<std::tuple<bool, bool>> {
protected:
    CEitherViewTest()
    {
        // Runs before the test body, so that the builders and the pages of known words are made
        // under the same settings.
        AddWordViewInTable().Set(std::get<0>(GetParam()));
        AddWordShortView().Set(std::get<1>(GetParam()));
    }
    // The destructor runs even when a fatal assertion has cut the test short, so later tests do
    // not inherit the settings.
    ~CEitherViewTest() override
    {
        AddWordViewInTable().Set(true);
        AddWordShortView().Set(true);
    }
};

TEST_P(CEitherViewTest, TruthfulAnswersLeadToTheWordWhoseFormsAreThenKnown)
{
    for (const auto& [name, prefix] :
         {std::pair(u"English", u"zy"), {u"German", u"zy"}, {u"Russian", u"зю"}}) {
        const CTestLanguage language = OpenSample(name);
        const TLexemeArray words = InventWords(language, prefix);
        // Keeps the loops below from passing on an empty or nearly empty list.
        ASSERT_GT(words.Size(), 15);
        TLexemeArray results;
        for (const auto& word : words) {
            const auto builder = language->CreateParadigmBuilderForWord(word->GetLemmaText());
            // Fatal, because there is a result to fetch only after the empty page.
            ASSERT_EQ(CTruthfulUser(*word).Talk(*builder), u"") << Vexo::ToUtf8(word->GetLemmaText());
            EXPECT_EQ(ListForms(*results.Add(builder->GetResult())), ListForms(*word));
        }
        // Added only after the last dialogue, so that the words are all built against the same
        // dictionary.
        language->AddLexemes(results);
        for (const auto& word : words) {
            for (const auto& [text, value] : ListForms(*word)) {
                EXPECT_EQ(language->CheckWord(text).status, TWordStatus::Known) << Vexo::ToUtf8(text);
            }
        }
    }
}

/// Follows every link but that which starts again.
void Explore(IParadigmBuilder& builder, const CUnicodeString& page, int depth,
             std::set<CUnicodeString>& explored)
{
    // Bounds the recursion. A page is marked as explored only after its links are, so a ring of
    // pages is not cut short by the set but runs into this limit and fails.
    ASSERT_LT(depth, 40) << Vexo::ToUtf8(page);
    ASSERT_TRUE(page.IsEmpty() ? builder.IsFinished() : !FindLinks(page).empty()) << Vexo::ToUtf8(page);
    ASSERT_EQ(FindHtmlFault(page), "") << Vexo::ToUtf8(page);
    // The builder is left on this page, as it is after the loop below. The caller counts on that
    // when it goes back one step.
    if (explored.contains(page)) {
        return;
    }
    for (const CLink& link : FindLinks(page)) {
        if (!Says(link.text, MSG_LC_BEGIN_PARADIGM_BUILDING)) {
            const CUnicodeString next = builder.Select(link.answer);
            // A new answer must drop whatever lay ahead. Going back and forward again then has to
            // give the same two pages, before the walk goes deeper.
            ASSERT_FALSE(builder.CanGoForward());
            ASSERT_EQ(builder.GoBack(), page);
            ASSERT_EQ(builder.GoForward(), next);
            // A fatal assertion leaves only the function it stands in, so this passes a failure up
            // through the recursion.
            ASSERT_NO_FATAL_FAILURE(Explore(builder, next, depth + 1, explored));
            // The deeper call ends on "next"; this returns to the page whose links are being
            // tried.
            builder.GoBack();
        }
    }
    explored.insert(page);
}

TEST_P(CEitherViewTest, EveryPathEndsAndCanBeRetraced)
{
    for (const auto& [name, word] :
         {std::pair(u"English", u"Blorfs"), {u"German", u"BLORFEN"}, {u"Russian", u"глока"}}) {
        // The language is a temporary and is gone after this statement, so the builder must work
        // without the test holding on to it.
        const auto builder = OpenSample(name)->CreateParadigmBuilderForWord(word);
        std::set<CUnicodeString> explored;
        Explore(*builder, builder->Start(), 0, explored);
        EXPECT_GT(explored.size(), 10U);
    }
}

// Both settings on and off make four runs of each test of the fixture.
INSTANTIATE_TEST_SUITE_P(ParadigmBuilder, CEitherViewTest, Combine(Bool(), Bool()));

TEST(ParadigmBuilder, AWordOfTheDictionaryEndsOnTheDuplicatePage)
{
    const CTestLanguage english = OpenSample(u"English");
    for (const std::u16string_view word : {u"cities", u"Paris"}) {
        const auto builder = english->CreateParadigmBuilderForWord(word);
        // The temporary pointer from GetLexeme lives until the end of the statement, and thus
        // through the whole talk.
        const CUnicodeString page = CTruthfulUser(*GetLexeme(english, word)).Talk(*builder);
        EXPECT_TRUE(Says(page, MSG_LC_DUPLICATED_PARADIGM)) << Vexo::ToUtf8(page);
        // The dialogue stops here, yet there is no new paradigm. The link answered by "0" starts
        // afresh: the history is empty and the page is the first one again.
        EXPECT_FALSE(builder->IsFinished());
        const CUnicodeString again = builder->Select(u"0");
        EXPECT_FALSE(builder->CanGoBack());
        EXPECT_EQ(again, builder->Start());
    }
}

TEST(ParadigmBuilder, AnInvariableWordTakesTheChosenCaseAndIsKnownOnceAdded)
{
    const CTestLanguage english = OpenSample(u"English");
    CUnicodeString page;
    Follow(english, u"BLORF", {}, page);
    // The spelling as typed is the only one in bold, and is the link that answers "2".
    EXPECT_EQ(FindBetween(page, u"<b>", u"</b>"), TTexts{u"<a href=\"#2\">BLORF</a>"});

    // Two answers are enough: the spelling with one capital, then that the word does not inflect.
    const auto builder = Follow(english, u"BLORF", {u"Blorf", MSG_LC_INFLEXIBLE.UnicodeStr()}, page);
    EXPECT_EQ(page, u"");
    EXPECT_EQ(builder->GetResult()->GetLemmaText(), u"Blorf");
    english->AddLexemes({builder->GetResult()});
    // Strict case shows that the chosen spelling was stored, not the typed one.
    EXPECT_EQ(english->CheckWord(u"Blorf", TAnalysisFlag::StrictCase).status, TWordStatus::Known);

    Follow(english, u"a<&%0", {}, page);
    // The markup letters are escaped, while "%0" stays as typed and is not taken for a parameter
    // of the message.
    EXPECT_THAT(Vexo::ToUtf8(page), HasSubstr("Word: a&lt;&amp;%0<BR>"));
    // One word has 81 letters, the other begins with a combining mark; both get the page that says
    // no paradigm can be built.
    for (const std::u16string& unstorable :
         {u"B" + std::u16string(80, u'a'), std::u16string(u"\u064Eblorf")}) {
        Follow(english, unstorable, {}, page);
        EXPECT_TRUE(Says(page, MSG_LC_CANT_BUILD_PARADIGM)) << Vexo::ToUtf8(page);
    }
}

TEST(ParadigmBuilder, WhatTheHostKnowsSavesQuestions)
{
    const CTestLanguage english = OpenSample(u"English");
    const auto noun = GetLexeme(english, u"cat")->GetGrammarValue();
    // With the part of speech and the lemma given, the first page already asks about the plural.
    // Verb forms such as "blorfed" are not offered, as the value is that of a noun.
    const CUnicodeString page =
        english->CreateParadigmBuilder(u"blorf", noun.Get(), /*isLemma=*/true)->Start();
    EXPECT_TRUE(Says(page, MSG_LC_ADDED_WORD));
    EXPECT_THAT(Vexo::ToUtf8(page),
                AllOf(HasSubstr("Plural"), HasSubstr("blorfs"), Not(HasSubstr("blorfed"))));
}

TEST(ParadigmBuilder, ATableWithoutTheCellsThatDifferStillOffersEveryCandidate)
{
    TestKit::CModelWriter model(Ulmar::Languages::English);
    model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
    model.Grammar().AddType(u"Noun", {u"Number"});
    constexpr int32_t PageKey = 7;
    // The first two paradigms share the key of the page added below; the third has another key, so
    // that page is not its own.
    for (const auto& [plural, key] : {std::pair(u"s", PageKey), {u"en", PageKey}, {u"i", PageKey + 1}}) {
        model.AddParadigm(
            {.name = plural,
             .value = u"Noun",
             .rules = {{.inflexions = {{u"", u"Singular"}, {plural, u"Plural"}}, .inflexionKey = key}},
             .isGuessed = true});
    }
    // The short page shows only cell 0, the singular, which is "blorf" in all three paradigms. The
    // plurals that tell them apart are in cell 1, which only the full page has.
    model.AddVParadigm({.value = u"Noun",
                        .cells = {u"Noun Singular", u"Noun Plural"},
                        .page = u"%0% %1%",
                        .shortPage = u"%0%",
                        .inflexionKey = PageKey});
    TestKit::CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(model.Build());
    const CTestLanguage language(file);

    const CUnicodeString yes = MSG_LC_YES.UnicodeStr();
    const CUnicodeString noSuchForm = MSG_LC_NO_SUCH_FORM.UnicodeStr();
    for (const auto& [link, paradigm] : {std::pair<std::u16string, CUnicodeString>(u"blorfs", u"s"),
                                         {u"blorfen", u"en"},
                                         {noSuchForm, u"i"}}) {
        CUnicodeString page;
        // The middle answer decides: "blorfs" and "blorfen" lead to their paradigms, and denying
        // both leaves the one in "i".
        const auto builder = Follow(language, u"blorf", {yes, link, yes}, page);
        EXPECT_EQ(builder->GetResult()->GetParadigmName(), paradigm);
    }
}

TEST(ParadigmBuilder, ACallOutOfTurnIsAnErrorThatChangesNothing)
{
    const CTestLanguage english = OpenSample(u"English");
    const auto builder = english->CreateParadigmBuilderForWord(u"blorf");
    // Until Start has been called there is no page to answer and no state to ask for.
    EXPECT_INTERNAL_ERROR(builder->Select(u"0"));
    EXPECT_INTERNAL_ERROR(builder->IsFinished());
    const CUnicodeString first = builder->Start();
    // Below the range, above it, and not a number.
    for (const std::u16string_view answer : {u"-1", u"99", u"x"}) {
        EXPECT_INTERNAL_ERROR(builder->Select(answer));
    }
    EXPECT_INTERNAL_ERROR(builder->GetResult());
    EXPECT_INTERNAL_ERROR(builder->GoBack());
    // After the failed calls the first page still takes an answer and can be returned to
    // unchanged.
    builder->Select(u"0");
    EXPECT_EQ(builder->GoBack(), first);
    EXPECT_INTERNAL_ERROR(english->CreateParadigmBuilderForWord(u""));
}

} // namespace
} // namespace Morphology
