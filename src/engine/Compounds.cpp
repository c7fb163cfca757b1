// The language processor: compound words.
#include "engine/LanguageProcessor.h"

namespace Morphology {

void CLanguageProcessor::SplitCompound(std::u16string_view /*word*/, TAnalysisFlags /*flags*/,
                                       Vexo::CArray<CFormPart>& /*parts*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::BuildCompoundForms(const IForm& /*left*/, const IForm& /*right*/,
                                            TFormArray& /*forms*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::BuildCompoundFormsFromPart(const CFormPart& /*part*/, TFormArray& /*forms*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

bool CLanguageProcessor::CheckCompoundParts(std::u16string_view /*leftText*/, const IForm* /*left*/,
                                            std::u16string_view /*rightText*/, const IForm* /*right*/,
                                            char16_t /*linkingLetter*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::AnalysePrefixes(std::u16string_view /*text*/, TAnalysisFlags /*flags*/,
                                         const Vexo::CArray<int>& /*lengths*/, TFormArray& /*forms*/,
                                         Vexo::CArray<int>& /*counts*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
