// The language processor: the paradigm builder.
#include "engine/LanguageProcessor.h"

namespace Morphology {

Vexo::CPtr<IParadigmBuilder> CLanguageProcessor::CreateParadigmBuilder(std::u16string_view /*word*/,
                                                                       const IGrammarValue* /*value*/,
                                                                       bool /*isLemma*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

Vexo::CPtr<IParadigmBuilder>
CLanguageProcessor::CreateParadigmBuilderForWord(std::u16string_view /*word*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
