/*
 * Renders the paradigm of a lexeme as HTML by filling a page template of the model. It chooses a
 * V-paradigm, collects the forms of its cells, adds headings that the template lacks and blanks
 * the table cells that would show no form. These changes have to come before the filling, as they
 * look for placeholders that the filling replaces. A lexeme without a V-paradigm gives an empty
 * text.
 */
#include "forms/FormServices.h"
#include "model/LanguageModel.h"
#include "paradigm/ParadigmPages.h"
#include "paradigm/VParadigmProcessor.h"
#include "tools/XmlEntities.h"

namespace Morphology {

namespace {

// Left open, because attributes may follow the name.
constexpr std::u16string_view CellStartTag = u"<td";
constexpr std::u16string_view CellEndTag = u"</td>";

using TFormsByCell = std::vector<CInternalFormArray>;

void AddHeadingUnlessPresent(Vexo::CUnicodeString& page, std::u16string_view placeholder)
{
    if (page.Find(placeholder) == Vexo::NotFound) {
        page = Vexo::Concat({u"<h3>", placeholder, u"</h3>", page});
    }
}

/// Whether the content of a table cell has slots, and no forms for any of them.
bool CellHasNoForms(const Vexo::CUnicodeString& content, const TFormsByCell& forms)
{
    bool hasSlot = false;
    for (int open = content.Find(PlaceholderMark); open != Vexo::NotFound;) {
        const int close = content.Find(PlaceholderMark, open + 1);
        int cell = 0;
        // What stands between two marks may be no slot. In "%P %3%" the first pair encloses "P ",
        // which is no number; the search then goes on from the second mark, which opens the slot
        // of cell 3.
        if (close != Vexo::NotFound && content.Mid(open + 1, close - open - 1).Value(cell) && cell >= 0 &&
            cell < std::ssize(forms)) {
            if (!forms[cell].IsEmpty()) {
                return false;
            }
            hasSlot = true;
        }
        open = close;
    }
    // False for a cell of plain text, such as a row title, which must stay on the page.
    return hasSlot;
}

/// What stands around missing forms, such as a pronoun or brackets, goes with them.
void BlankEmptyCells(Vexo::CUnicodeString& page, const TFormsByCell& forms)
{
    for (int tag = page.Find(CellStartTag); tag != Vexo::NotFound;) {
        const int afterName = tag + Vexo::Length(CellStartTag);
        const int end = page.Find(CellEndTag, afterName);
        if (end == Vexo::NotFound) {
            return;
        }
        // Of nested tables, only the innermost cells count.
        if (const int inner = page.Find(CellStartTag, afterName); inner != Vexo::NotFound && inner < end) {
            tag = inner;
            continue;
        }
        const int start = page.Find(u'>', afterName) + 1;
        // With no forms for cell 4, "<td>(%4%)</td>" becomes "<td>-</td>". The tags and their
        // attributes stay.
        if (start < end && CellHasNoForms(page.Mid(start, end - start), forms)) {
            page = Vexo::Concat({page.View().substr(0, start), NoFormsText, page.View().substr(end)});
        }
        // Resumes at the start of the content and not at `end`, which no longer fits the page once
        // the content has been replaced.
        tag = page.Find(CellStartTag, start);
    }
}

} // namespace

Vexo::CUnicodeString BuildParadigmHtml(const CParadigmRenderContext& context)
{
    const int id = ChooseVParadigm(context.model, context.lexeme);
    if (id == NoVParadigm) {
        return {};
    }
    CheckFormCount(context.lexeme);
    const CVParadigm vParadigm = context.model.GetVParadigm(id);
    const Vexo::CPtr<CInternalForm> lemma = context.lexeme.CreateLemmaForm();
    // Every paradigm of a sound model has a form for the lemma.
    context.model.Check(lemma != nullptr);

    // After its first place, a "%P" or "%G" stays in the page as written. The slots of cells keep
    // the default and are filled wherever they occur.
    constexpr auto First = CPageField::TOccurrences::First;
    CPageFields fields{
        .lemma = {VexaTools::EscapeXml(lemma->GetText()), First},
        .grammar = {VexaTools::EscapeXml(GetSharedGrammarValue(context.lexeme).GetDisplayText()), First}};
    // Filled in step with `fields.cells`, so that slot "%n%" means the same cell when blanking and
    // when filling.
    TFormsByCell forms;
    for (const CPackedGrammarValue cell : vParadigm.cells) {
        forms.push_back(GetCellForms(context.lexeme, cell));
        fields.cells.push_back({ListCellForms(forms.back(), TRepeatedForms::Drop)});
    }

    Vexo::CUnicodeString page = LoadPageTemplate(context.model, vParadigm, context.view);
    // Headings go to the front of the page, so the lemma is handled last in order to stand above
    // the grammar value when both are missing.
    AddHeadingUnlessPresent(page, GrammarPlaceholder);
    AddHeadingUnlessPresent(page, LemmaPlaceholder);
    BlankEmptyCells(page, forms);
    return FillPageTemplate(page, fields);
}

Vexo::CUnicodeString RenderParadigmHtml(const CLexeme& lexeme)
{
    return BuildParadigmHtml({lexeme.GetLanguageModel(), lexeme, TPageView::Short});
}

} // namespace Morphology
