/*
 * Raises an internal error whenever it is called, whatever the arguments.
 */
#include "forms/FormServices.h"

namespace Morphology {

Vexo::CPtr<ILexeme> MakeLexemeOfStem(const CLanguageData&, TAnalysisFlags, const CStem&, TVariantFlags)
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
