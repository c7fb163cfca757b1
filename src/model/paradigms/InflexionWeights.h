#pragma once

#include "base/CompactQuality.h"
#include "model/paradigms/ParadigmModel.h"

namespace Morphology {

/// The compact quality of one position of an inflexion set. Without stored weights, the forms of a set are
/// equally likely. Any thread may call it.
inline int GetInflexionWeight(const CGParadigmModel& paradigms, int inflexionSetId, int position)
{
    if (paradigms.HasInflexionWeights()) {
        const auto weights = paradigms.GetInt16List(inflexionSetId);
        if (!weights.IsEmpty()) {
            return weights[position];
        }
    }
    return QualityToCompact(1.0 / paradigms.GetStemInflexions(inflexionSetId).Size());
}

} // namespace Morphology
