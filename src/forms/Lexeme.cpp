/*
 * Answers questions about a lexeme by building on a few virtual methods: the lemma, the paradigm
 * id, the forms' values and EnumerateForms. Each query for forms turns its argument into a filter
 * and passes it to FillForms, which walks the paradigm once with a collector that writes to the
 * caller's array. Paradigm names and attributes come from the language model.
 */
#include "forms/Lexeme.h"

#include "forms/FormServices.h"
#include "grammar/GrammarValueImpl.h"
#include "grammar/GrammemeSet.h"
#include "model/LanguageModel.h"

namespace Morphology {

namespace {

// The value must be one of this library's own objects, since Unwrap reaches the implementation
// behind the interface. Null fails the assertion.
CPackedGrammarValue UnwrapValue(const IGrammarValue* value)
{
    Vexo::Assert(value != nullptr);
    return CGrammarValueImpl::Unwrap(*value).GetPacked();
}

} // namespace

Vexo::CUnicodeString CLexeme::GetLemmaText(TCaseType caseType) const
{
    // The lemma form is created anew at each call. A lexeme without a lemma gives an empty text.
    const auto lemma = CreateLemmaForm();
    return lemma ? lemma->GetText(caseType) : Vexo::CUnicodeString();
}

// Reduces the values of all forms to their intersection. It starts from the first value, so the
// loop begins at 1, and a single form gives its own value. When there are no values, the model
// makes one from an empty set.
Vexo::CPtr<IGrammarValue> CLexeme::GetGrammarValue() const
{
    const CGrammarValueArray values = GetFormGrammarValues(nullptr);
    CGrammarValue common = values.IsEmpty() ? GetLanguageModel().MakeGrammarValue({}) : values.First();
    for (int i = 1; i < values.Size(); i++) {
        common.Intersect(values[i].GetPacked());
    }
    return Vexo::MakePtr<CGrammarValueImpl>(common);
}

Vexo::CUnicodeString CLexeme::GetParadigmName() const
{
    const int id = GetParadigmId();
    // Tested before the model is fetched, so a lexeme without a paradigm gets its answer even
    // where GetLanguageModel would raise an error.
    if (id == CStemAttributes::NoParadigm) {
        return {};
    }
    return GetLanguageModel().GetParadigmModel().GetParadigmName(id);
}

uint32_t CLexeme::GetParadigmAttribute() const
{
    const int id = GetParadigmId();
    if (id == CStemAttributes::NoParadigm) {
        return 0;
    }
    return static_cast<uint32_t>(GetLanguageModel().GetParadigmModel().GetParadigm(id).GetAttribute());
}

CInternalFormArray CLexeme::CollectForms(const IGrammarValueFilter* filter) const
{
    CInternalFormArray forms;
    CInternalFormListCollector collector(forms);
    EnumerateForms(collector, filter);
    return forms;
}

void CLexeme::FillForms(const IGrammarValueFilter* filter, Vexo::CArray<Vexo::CPtr<IForm>>& forms) const
{
    // Emptied first, so a filter that accepts nothing leaves an empty array and not the results of
    // an earlier query.
    forms.DeleteAll();
    CFormListCollector collector(forms);
    EnumerateForms(collector, filter);
}

void CLexeme::GetAllForms(Vexo::CArray<Vexo::CPtr<IForm>>& forms) const
{
    FillForms(nullptr, forms);
}

void CLexeme::GetFormsByGrammarValue(const IGrammarValue* value, Vexo::CArray<Vexo::CPtr<IForm>>& forms) const
{
    // The filter lives on the stack, which is enough because the enumeration ends before this
    // method returns.
    const CCompositeGrammarValueFilter filter({.compatibleValue = UnwrapValue(value)});
    FillForms(&filter, forms);
}

void CLexeme::GetFormsWithRequiredValue(const IGrammarValue* value,
                                        Vexo::CArray<Vexo::CPtr<IForm>>& forms) const
{
    const CRequiredGrammarValueFilter filter(UnwrapValue(value));
    FillForms(&filter, forms);
}

void CLexeme::GetFormsByGrammemeSet(const IGrammemeSet* grammemes,
                                    Vexo::CArray<Vexo::CPtr<IForm>>& forms) const
{
    Vexo::Assert(grammemes != nullptr);
    const CGrammemeSetFilter filter(CGrammemeSetImpl::Unwrap(*grammemes));
    FillForms(&filter, forms);
}

Vexo::CUnicodeString CLexeme::GetParadigmHtml() const
{
    return RenderParadigmHtml(*this);
}

Vexo::CUnicodeString CLexeme::GetParadigmXml() const
{
    return RenderParadigmXml(*this);
}

double CLexeme::GetLogQuality() const
{
    return QualityToLogQuality(GetQuality());
}

} // namespace Morphology
