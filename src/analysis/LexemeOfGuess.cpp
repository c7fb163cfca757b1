/*
 * Raises an internal error whenever it is called, whatever the arguments.
 */
#include "forms/FormServices.h"

namespace Morphology {

Vexo::CPtr<ILexeme> MakeLexemeOfGuess(const CLanguageData&, TAnalysisFlags, const CStem&, int)
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
