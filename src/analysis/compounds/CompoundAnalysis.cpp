#include "analysis/compounds/CompoundAnalysis.h"

namespace Morphology {

void AnalyseCompounds(const CPreparedWord& /*word*/, TAnalysisFlags /*flags*/, TFormArray& /*forms*/)
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
