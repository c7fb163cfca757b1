/*
 * Makes a number a finished form with a single variant and an empty grammar value.
 */
#include "forms/NumberForm.h"

namespace Morphology {

CNumberForm::CNumberForm(std::u16string_view written, TLetterCaseClass letterCase, TLanguageId ownLanguage)
    : CInternalForm(nullptr, TFormType::Number, ownLanguage)
{
    SetText(written);
    GetFormCaseToSet().InitFromWord(written);
    GetFormCaseToSet().SetMode(CFormCase::ModeOfLetterClass(letterCase));
    // Comes last: the variant's flags are derived from the pattern set above, and this call closes
    // the list.
    SetOnlyVariant({}, GetAlphabetFlags(written, ownLanguage).With(TVariantFlag::Number));
}

Vexo::CPtr<ILexeme> CNumberForm::GetLexeme() const
{
    Vexo::GenerateInternalError(u"a number has no lexeme");
}

} // namespace Morphology
