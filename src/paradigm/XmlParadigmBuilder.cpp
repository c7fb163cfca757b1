/*
 * Fills a page template with the forms of a lexeme and drops the groups that turn out to have
 * none. The V-paradigm chosen for the lexeme supplies both the template and the cells, whose forms
 * are listed in the order of the cells. The filled text is then parsed, pruned as a tree and
 * written out again.
 */
#include "forms/FormServices.h"
#include "model/LanguageModel.h"
#include "paradigm/ParadigmPages.h"
#include "paradigm/VParadigmProcessor.h"
#include "tools/XmlEntities.h"
#include "tools/XmlParser.h"

namespace Morphology {

namespace {

using VexaTools::CXMLNode;

// The list is complete before the caller acts on it, so a child can be removed without breaking
// the walk along its siblings.
std::vector<CXMLNode*> CollectChildElements(const CXMLNode& element, std::u16string_view name)
{
    std::vector<CXMLNode*> children;
    for (CXMLNode* child = element.GetFirstChild(name); child != nullptr;
         child = child->GetNextSibling(name)) {
        children.push_back(child);
    }
    return children;
}

// A single form with a text other than NoFormsText keeps the group; a group without columns or
// forms counts as empty.
bool IsGroupEmpty(const CXMLNode& group)
{
    for (const CXMLNode* column : CollectChildElements(group, u"column")) {
        for (const CXMLNode* form : CollectChildElements(*column, u"form")) {
            if (form->GetText() != NoFormsText) {
                return false;
            }
        }
    }
    return true;
}

/// The page templates of `model` made `text`.
Vexo::CUnicodeString CleanXmlParadigm(const CMorphologicalLanguageModel& model, std::u16string_view text)
{
    VexaTools::CXMLParser parser;
    parser.Parse(text);
    model.Check(parser.GetRoot().GetChildCount() == 1);
    // A document without a paradigm element loses no groups.
    if (CXMLNode* const paradigm = parser.GetRoot().GetFirstChild()->GetFirstChild(u"paradigm")) {
        for (CXMLNode* group : CollectChildElements(*paradigm, u"group")) {
            if (IsGroupEmpty(*group)) {
                paradigm->RemoveChild(*group);
            }
        }
    }
    return parser.GetDocumentText();
}

} // namespace

Vexo::CUnicodeString BuildParadigmXml(const CParadigmRenderContext& context)
{
    const int id = ChooseVParadigm(context.model, context.lexeme);
    if (id == NoVParadigm) {
        return {};
    }
    CheckFormCount(context.lexeme);
    const CVParadigm vParadigm = context.model.GetVParadigm(id);
    // Escaped before filling because the result is parsed as XML, where a bare ampersand in a
    // lemma would be an error.
    CPageFields fields{
        .lemma = {VexaTools::EscapeXml(context.lexeme.GetLemmaText())},
        .grammar = {VexaTools::EscapeXml(GetSharedGrammarValue(context.lexeme).GetDisplayText())}};
    for (const CPackedGrammarValue cell : vParadigm.cells) {
        fields.cells.push_back({ListCellForms(GetCellForms(context.lexeme, cell), TRepeatedForms::Keep)});
    }
    return CleanXmlParadigm(
        context.model, FillPageTemplate(LoadPageTemplate(context.model, vParadigm, TPageView::Full), fields));
}

Vexo::CUnicodeString RenderParadigmXml(const CLexeme& lexeme)
{
    return BuildParadigmXml({lexeme.GetLanguageModel(), lexeme});
}

} // namespace Morphology
