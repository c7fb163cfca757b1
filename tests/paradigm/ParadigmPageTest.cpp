/*
 * Checks how a lexeme fills the page templates of its model, as HTML and as XML, and which
 * template is picked when several could serve. Most tests get their word from MakeNoun, which
 * writes a one-word model with the given pages, so the expected text can be worked out from the
 * rules there. The last two read real pages of the Russian sample, and compare them with the word
 * and with the forms that the lexeme itself gives.
 */
#include "testkit/model/ModelWriter.h"
#include "tests/paradigm/Pages.h"
#include "tools/XmlParser.h"

namespace Morphology {
namespace {

using namespace testing;
using namespace TestKit;
using Vexo::CUnicodeString;

/// The noun `lemma` has a plural in "s" twice, a rare one in "en", and no dual.
Vexo::CPtr<ILexeme> MakeNoun(const std::vector<CVParadigmSpec>& pages, std::u16string_view lemma = u"ox")
{
    CModelWriter model(Ulmar::Languages::English);
    model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural", u"Dual"});
    model.Grammar().AddCategory(u"Gender", {u"Masculine"});
    model.Grammar().AddCategory(u"Animacy", {u"Animate"});
    model.Grammar().AddType(u"Noun", {u"Number", u"Gender", u"Animacy"});
    const uint16_t endsInX = model.Templates().AddEndingTemplate({u"x"});
    // For "ox" the rules give "oxs", the rare "oxen" and a second "oxs", which has the "s" in its
    // stem and an empty inflexion. Only the first rule has a key, 7, which the choice of a page
    // depends on.
    const int paradigmId = model.AddParadigm(
        {.name = u"ox",
         .value = u"Noun Masculine Animate",
         .rules = {{.inflexions = {{u"", u"Singular"}, {u"s", u"Plural"}}, .inflexionKey = 7},
                   {.inflexions = {{u"en", u"Plural"}}, .isRare = true},
                   {.rule = GRules::ReplaceEnding(u"", u"s"), .inflexions = {{u"", u"Plural"}}}}});
    for (CVParadigmSpec page : pages) {
        // The same three cells serve all the pages: %0% is the singular, %1% the plural and %2%
        // the dual, which has no forms.
        page.cells = {u"Noun Singular", u"Noun Plural", u"Noun Dual"};
        // The id of the ending template is known only here, so a caller passes any id other than
        // AnyWordTemplateId to ask for the condition "ends in x".
        page.lemmaTemplateId = page.lemmaTemplateId != AnyWordTemplateId ? endsInX : AnyWordTemplateId;
        model.AddVParadigm(page);
    }
    CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(model.Build());
    file.AddLexeme(lemma, paradigmId);
    return GetLexeme(CTestLanguage(file), lemma);
}

TEST(ParadigmPages, HtmlFillsItsTemplate)
{
    // A page that lacks %P or %G gets the word or the grammar as a heading in front, and only the
    // first %P is filled. In HTML the repeated "oxs" is shown once and the rare form is starred.
    // Cell 3 does not exist, so %3% stays as it is. A table cell whose only form is missing
    // shrinks to a dash, its other text included, while one that also has a real form keeps its
    // text.
    const std::pair<std::u16string, CUnicodeString> cases[] = {
        {u"%0%", u"<h3>ox</h3><h3>Noun, Masculine, Animate</h3>ox"},
        {u"%G|%P|%P", u"Noun, Masculine, Animate|ox|%P"},
        {u"%P %1% %1% %3% 5%", u"<h3>Noun, Masculine, Animate</h3>ox oxs, *oxen oxs, *oxen %3% 5%"},
        {u"%P<td a>two %2%</td><td>%0% (%2%)</td><td>%</td>",
         u"<h3>Noun, Masculine, Animate</h3>ox<td a>-</td><td>ox (-)</td><td>%</td>"},
    };
    for (const auto& [page, html] : cases) {
        // The result comes from the short page; the word "full" must not turn up.
        EXPECT_EQ(MakeNoun({{.page = u"full", .shortPage = page}})->GetParadigmHtml(), html);
    }
    EXPECT_EQ(MakeNoun({})->GetParadigmHtml(), u"");
}

TEST(ParadigmPages, XmlKeepsRepeatedFormsDropsEmptyGroupsAndEscapesTheWord)
{
    // The first group asks only for the dual and so has nothing to show. The second asks for the
    // dual too, but has the plural beside it.
    const std::u16string page =
        u"<w><l>%P</l><paradigm><group n='1'><column><form>%2%</form></column></group>"
        u"<group n='2'><column><form>%2%</form><form>%1%</form></column></group></paradigm></w>";
    // The word holds markup letters and something that looks like a placeholder. Neither may be
    // acted on when the page is filled.
    const auto lexeme = MakeNoun({{.page = page, .shortPage = u"%P%0%"}}, u"a<&%1%");
    VexaTools::CXMLParser parser;
    parser.Parse(lexeme->GetParadigmXml());
    const VexaTools::CXMLNode& root = *parser.GetRoot().GetFirstChild();
    EXPECT_EQ(CUnicodeString(root.GetFirstChild(u"l")->GetText()), u"a<&%1%");
    const VexaTools::CXMLNode& paradigm = *root.GetFirstChild(u"paradigm");
    // Only the second group is left.
    ASSERT_EQ(paradigm.GetChildCount(), 1);
    const VexaTools::CXMLNode& dual = *paradigm.GetFirstChild()->GetFirstChild()->GetFirstChild();
    // A missing form in a group that stays is a dash.
    EXPECT_EQ(CUnicodeString(dual.GetText()), u"-");
    // Unlike HTML, XML keeps both equal plurals, and the rare one comes last though its rule is
    // the second of three.
    EXPECT_EQ(CUnicodeString(dual.GetNextSibling()->GetText()), u"a<&%1%s, a<&%1%s, *a<&%1%en");

    EXPECT_TRUE(lexeme->GetParadigmHtml().ends_with(u"a&lt;&amp;%1%a&lt;&amp;%1%"));
    EXPECT_THAT(Vexo::ToUtf8(MakeNoun({{.page = u"<w>%P</w>"}})->GetParadigmXml()), HasSubstr("<w>ox</w>"));
}

TEST(ParadigmPages, TheMostSpecificPageIsChosen)
{
    // Its value matters only in that it differs from AnyWordTemplateId; MakeNoun puts the real id
    // in its place.
    constexpr uint16_t WithCondition = 1;
    // Of three equal pages the middle one is expected. A condition on the lemma or the key 7 of
    // the noun beats a page without either, and key 8 does not fit. "Noun Masculine" beats the
    // wider "Noun", but where neither of two values includes the other, no page is chosen, nor is
    // one for another part of speech.
    const std::pair<std::vector<CVParadigmSpec>, std::u16string_view> cases[] = {
        {{{.page = u"a"}, {.page = u"b"}, {.page = u"c"}}, u"b"},
        {{{.page = u"a"}, {.page = u"b", .lemmaTemplateId = WithCondition}}, u"b"},
        {{{.page = u"a"},
          {.page = u"b", .inflexionKey = 7},
          {.page = u"c"},
          {.page = u"d", .inflexionKey = 8}},
         u"b"},
        {{{.value = u"Noun Masculine", .page = u"a"}, {.value = u"Noun", .page = u"b"}}, u"a"},
        {{{.value = u"Noun Masculine", .page = u"a"}, {.value = u"Noun Animate", .page = u"b"}}, u""},
        {{{.value = u"Invariable", .page = u"a"}}, u""},
    };
    for (const auto& [pages, chosen] : cases) {
        const CUnicodeString html = MakeNoun(pages)->GetParadigmHtml();
        // Headings come before the page's own letter, so only the last letter is compared; the max
        // keeps the index at 0 when there is no page and the text is empty.
        EXPECT_EQ(html.Mid(std::max(html.Length() - 1, 0)), chosen) << &pages - &cases[0].first;
    }
    // "cow" does not end in "x", so the page with the condition is out and the plain one is used.
    EXPECT_TRUE(MakeNoun(cases[1].first, u"cow")->GetParadigmHtml().ends_with(u'a'));
}

TEST(ParadigmPages, TheFullPageOfASampleIsAlsoItsXmlDocument)
{
    const auto lexeme = GetLexeme(OpenSample(u"Russian"), u"книга");
    VexaTools::CXMLParser parser;
    parser.Parse(lexeme->GetParadigmXml());
    // The nodes are reached through the parser, which therefore stays in scope to the end of the
    // test.
    const VexaTools::CXMLNode* const paradigm = parser.GetRoot().GetFirstChild()->GetFirstChild(u"paradigm");
    ASSERT_NE(paradigm, nullptr);
    const VexaTools::CXMLNode* const form =
        paradigm->GetFirstChild(u"group")->GetFirstChild(u"column")->GetFirstChild(u"form");
    ASSERT_NE(form, nullptr);
    // The first form of the first column is the word itself.
    EXPECT_EQ(CUnicodeString(form->GetText()), u"книга");
}

TEST(ParadigmPages, EachCellOfASampleHoldsTheFormsOfItsHeadings)
{
    const CTestLanguage russian = OpenSample(u"Russian");
    for (const std::u16string_view word : {u"книга", u"человек"}) {
        const auto lexeme = GetLexeme(russian, word);
        const TTexts rows = FindBetween(lexeme->GetParadigmHtml(), u"<tr>", u"</tr>");
        // One row of column headings and six rows of forms.
        ASSERT_EQ(rows.size(), 7U);
        const TTexts columns = FindBetween(rows[0], u"<th>", u"</th>");
        for (const std::u16string& row : std::span(rows).subspan(1)) {
            const TTexts cells = FindBetween(row, u"<td>", u"</td>");
            ASSERT_EQ(cells.size(), 2U);
            // The first heading of the top row stands over the row headings, so cell i belongs to
            // columns[i + 1].
            for (size_t i = 0; i < cells.size(); ++i) {
                const auto value = lexeme->GetGrammarValue();
                for (const std::u16string& heading :
                     {FindBetween(row, u"<th>", u"</th>")[0], columns[i + 1]}) {
                    // A heading is the name of a grammeme, so looking it up gives the category to
                    // set. The row heading and the column heading together narrow the value down
                    // to one cell.
                    int category = 0;
                    int index = 0;
                    russian->FindGrammeme(heading, category, index);
                    value->SetValue(category, index);
                }
                TFormArray forms;
                lexeme->GetFormsWithRequiredValue(value.Get(), forms);
                // Exactly one form per cell, so that the cell's text can be compared with it
                // directly.
                ASSERT_EQ(forms.Size(), 1);
                EXPECT_EQ(forms[0]->GetText(), cells[i]);
            }
        }
    }
}

} // namespace
} // namespace Morphology
