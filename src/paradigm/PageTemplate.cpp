/*
 * Loads page templates, puts prepared markup in place of their placeholders and writes the forms
 * of a cell as a list. The filling goes through the template once, copies the text before each
 * mark and then either inserts a field or keeps the mark as text. It records in the fields which
 * of them were placed, so a caller can tell what the page shows; fields used for a second page
 * would carry these records along.
 */
#include "paradigm/PageTemplate.h"

#include "model/LanguageModel.h"
#include "tools/XmlEntities.h"
#include "vexo/containers/HashTable.h"

namespace Morphology {

namespace {

struct CPlaceholder {
    /// Null when the text begins with no placeholder.
    CPageField* field = nullptr;
    // Includes the marks: 3 for "%3%".
    size_t length = 0;
};

/// `text` begins with the mark.
CPlaceholder ReadPlaceholder(std::u16string_view text, CPageFields& fields)
{
    if (text.starts_with(LemmaPlaceholder)) {
        return {&fields.lemma, LemmaPlaceholder.size()};
    }
    if (text.starts_with(GrammarPlaceholder)) {
        return {&fields.grammar, GrammarPlaceholder.size()};
    }
    // The search starts behind the mark. For "%12%" it stops at 3, which gives the digits "12" and
    // a length of 4.
    const size_t end = text.find_first_not_of(u"0123456789", 1);
    if (end == std::u16string_view::npos || text[end] != PlaceholderMark) {
        return {};
    }
    const Vexo::CUnicodeString digits = text.substr(1, end - 1);
    int cell = 0;
    // Writing the number back refuses other spellings of it: "%03%" reads as 3 but is no slot. The
    // bound on `cell` keeps the access below within the vector.
    if (!digits.Value(cell) || cell >= std::ssize(fields.cells) || digits != Vexo::UnicodeStr(cell)) {
        return {};
    }
    return {&fields.cells[cell], end + 1};
}

} // namespace

Vexo::CUnicodeString LoadPageTemplate(const CMorphologicalLanguageModel& model, const CVParadigm& vParadigm,
                                      TPageView view)
{
    const bool isShort =
        view == TPageView::Short && vParadigm.shortPageTemplateId != CVParadigm::NoPageTemplateId;
    return Vexo::FromUtf8(
        model.GetPageTemplate(isShort ? vParadigm.shortPageTemplateId : vParadigm.pageTemplateId));
}

Vexo::CUnicodeString FillPageTemplate(std::u16string_view pageTemplate, CPageFields& fields)
{
    Vexo::CUnicodeString page;
    std::u16string_view rest = pageTemplate;
    for (size_t mark = rest.find(PlaceholderMark); mark != std::u16string_view::npos;
         mark = rest.find(PlaceholderMark)) {
        page += rest.substr(0, mark);
        rest.remove_prefix(mark);
        const auto [field, length] = ReadPlaceholder(rest, fields);
        if (field == nullptr || (field->isPlaced && field->occurrences == CPageField::TOccurrences::First)) {
            // Just the mark is copied, so what follows is searched again. In "5%%3%" the first
            // mark stays as text and the second opens the slot of cell 3.
            page += PlaceholderMark;
            rest.remove_prefix(1);
        } else {
            page += field->markup;
            field->isPlaced = true;
            rest.remove_prefix(length);
        }
    }
    page += rest;
    return page;
}

void CheckFormCount(const CLexeme& lexeme)
{
    // The forms themselves are dropped; what counts is whether collecting them raises.
    lexeme.CollectForms(nullptr);
}

CInternalFormArray GetCellForms(const CLexeme& lexeme, CPackedGrammarValue value)
{
    const CRequiredGrammarValueFilter filter(value);
    return lexeme.CollectForms(&filter);
}

Vexo::CUnicodeString ListCellForms(const CInternalFormArray& forms, TRepeatedForms repeatedForms)
{
    if (forms.IsEmpty()) {
        return NoFormsText;
    }
    // A cell of a compound may have tens of thousands of forms.
    Vexo::CHashTable<Vexo::CUnicodeString> listed;
    Vexo::CUnicodeString plain;
    Vexo::CUnicodeString rare;
    for (const auto& form : forms) {
        const Vexo::CUnicodeString text = form->GetText();
        // Of forms spelt alike the first one stays, and it alone decides whether the text is
        // marked as rare.
        if (repeatedForms == TRepeatedForms::Drop && !listed.Add(text)) {
            continue;
        }
        if (form->GetVariantFlags(0).Has(TVariantFlag::Rare)) {
            AppendToList(rare, Vexo::Concat({RareFormMark, text}));
        } else {
            AppendToList(plain, text);
        }
    }
    // Plain "a, b" and rare "*c" give "a, b, *c". If there are no plain forms, the list starts
    // with the rare ones and no comma.
    AppendToList(plain, rare);
    return VexaTools::EscapeXml(std::move(plain));
}

void AppendToList(Vexo::CUnicodeString& list, std::u16string_view item)
{
    if (!list.IsEmpty() && !item.empty()) {
        list += u", ";
    }
    list += item;
}

} // namespace Morphology
