// The language processor: enumerating and exporting dictionaries.
#include "engine/LanguageProcessor.h"

namespace Morphology {

void CLanguageProcessor::EnumerateLexemes(const IGrammemeTemplate& /*filter*/,
                                          ILexemeCollector& /*collector*/, TAnalysisFlags /*flags*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::ExportAllForms(std::u16string_view /*path*/, TAllFormsMode /*mode*/,
                                        const Vexo::CArray<int>& /*categories*/,
                                        TAnalysisFlags /*flags*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::ExportUserDictionary(std::u16string_view /*path*/, TExportFormat /*format*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

Vexo::CPtr<IEnumWordForms> CLanguageProcessor::CreateUserDictionaryEnumerator() const
{
    Vexo::GenerateInternalError(u"not built yet");
}

Vexo::CPtr<IEnumWordForms> CLanguageProcessor::CreateUserLanguageEnumerator() const
{
    Vexo::GenerateInternalError(u"not built yet");
}

Vexo::CPtr<IEnumWordForms> CLanguageProcessor::CreateWordStemsEnumerator(const CUserWord& /*word*/,
                                                                         TConversionOption /*option*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
