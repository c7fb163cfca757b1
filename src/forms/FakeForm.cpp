/*
 * Builds a form straight from a text, setting its spelling and case first and then its only
 * variant.
 */
#include "forms/FakeForm.h"

#include "model/LanguageModel.h"
#include "ulmar/Unicode.h"

namespace Morphology {

CFakeForm::CFakeForm(const CLanguageData& data, std::u16string_view written)
    : CInternalForm(&data, TFormType::Fake)
{
    if (GetLanguage() == Ulmar::Languages::Korean) {
        // Korean is spelled in jamo inside the form, while the alphabet flags below are taken from
        // the text as given.
        SetSpelling(Ulmar::Unicode::DecomposeHangul(written));
    } else {
        SetSpelling(written);
    }
    // Without a model the variant gets an empty grammar value.
    const CMorphologicalLanguageModel* const model = FindLanguageModel();
    SetOnlyVariant(model != nullptr ? model->MakeGrammarValue({}) : CGrammarValue(),
                   GetAlphabetFlags(written, GetLanguage()));
}

void CFakeForm::SetSpelling(std::u16string_view spelling)
{
    SetText(spelling);
    GetFormCaseToSet().InitFromWord(spelling);
}

Vexo::CPtr<ILexeme> CFakeForm::GetLexeme() const
{
    Vexo::GenerateInternalError(u"a word kept as written has no lexeme");
}

} // namespace Morphology
