/*
 * Raises an internal error on every call, whatever the arguments, and returns no compounds.
 */
#include "forms/FormServices.h"

namespace Morphology {

CInternalFormArray FindCompoundsOfWord(const CLanguageData&, TAnalysisFlags, std::u16string_view,
                                       std::span<const CGrammarValue>)
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
