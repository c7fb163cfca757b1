/*
 * Represents a word accepted through a word template, both as a form and as the lexeme behind it.
 * The two hold the same text and template index, and each makes the other from them: `GetLexeme`
 * hands them to a new lexeme, and the lexeme's lemma is a new form. The grammar value is looked up
 * in the model by the index, so the form has a single variant and the lexeme a paradigm of one
 * form.
 */
#include "forms/TemplateForm.h"

#include "model/LanguageModel.h"

namespace Morphology {

namespace {

CGrammarValue GetTemplateValue(const CLanguageData& data, int templateIndex)
{
    const CMorphologicalLanguageModel& model = GetRequiredModel(data);
    // The index must lie from 0 to one below the number of templates, and this is checked before
    // the list is read.
    Vexo::Assert(templateIndex >= 0 && templateIndex < model.GetWordTemplates().Size());
    return model.MakeGrammarValue(model.GetWordTemplates()[templateIndex].grammarValue);
}

} // namespace

CTemplateForm::CTemplateForm(const CLanguageData& data, std::u16string_view written, int templateIndex)
    : CInternalForm(&data, TFormType::Template), templateIndex(templateIndex)
{
    SetText(written);
    GetFormCaseToSet().InitFromWord(written, TLowerLetters::Kept);
    SetOnlyVariant(GetTemplateValue(data, templateIndex),
                   GetAlphabetFlags(written, GetLanguage()).With(TVariantFlag::Template));
}

Vexo::CPtr<ILexeme> CTemplateForm::GetLexeme() const
{
    Vexo::CTextBuffer spelling;
    // The assertion's argument does real work: it fills `spelling`, from which the lexeme is made.
    Vexo::Assert(GetTextInCaseType(TCaseType::Normal, spelling));
    return Vexo::MakePtr<CTemplateLexeme>(*GetLanguageData(), spelling, templateIndex);
}

Vexo::CUnicodeString CTemplateForm::GetSourceName() const
{
    return GetRequiredModel(*GetLanguageData()).GetWordTemplateName(templateIndex);
}

CTemplateLexeme::CTemplateLexeme(const CLanguageData& data, std::u16string_view written, int templateIndex)
    : CLexeme(data),
      text(written),
      templateIndex(templateIndex),
      templateValue(GetTemplateValue(data, templateIndex))
{}

CGrammarValueArray CTemplateLexeme::GetFormGrammarValues(const IGrammarValueFilter* filter) const
{
    CGrammarValueArray values;
    if (Passes(filter, templateValue)) {
        values.Add(templateValue);
    }
    return values;
}

Vexo::CPtr<CInternalForm> CTemplateLexeme::CreateLemmaForm() const
{
    return Vexo::MakePtr<CTemplateForm>(GetLanguageData(), text, templateIndex);
}

Vexo::CPtr<CInternalForm> CTemplateLexeme::BuildForm(const CGrammarValue& value) const
{
    // Only the exact template value has a form; another value gives null, even if it differs in
    // one category.
    return value == templateValue ? CreateLemmaForm() : nullptr;
}

void CTemplateLexeme::EnumerateForms(IInternalFormCollector& collector,
                                     const IGrammarValueFilter* filter) const
{
    if (Passes(filter, templateValue)) {
        collector.AddForm(CreateLemmaForm());
    }
}

uint32_t CTemplateLexeme::HashKey() const
{
    return Vexo::HashText(text);
}

bool CTemplateLexeme::IsEqual(const ILexeme* other) const
{
    const auto* const lexeme = dynamic_cast<const CTemplateLexeme*>(other);
    // The index is not compared, so templates 2 and 5 with the same grammar value make equal
    // lexemes of the same text. `HashKey` uses the text alone, which keeps the keys of equal
    // lexemes equal.
    return lexeme != nullptr && lexeme->templateValue == templateValue && lexeme->text == text;
}

} // namespace Morphology
