// Reads the stems of a compiled user dictionary that anybody may have written, with any model or none. Any
// thread may call these functions.
#pragma once

#include "dictionary/building/SourceBuffer.h"
#include "language/LoadedStemDictionary.h"

namespace Morphology {

class CMorphologicalLanguageModel;

/// Whether the paradigm, the rule and the inflexion set of the stem are in the model and belong together.
bool IsStemOfModel(const CStemAttributes& attributes, const CMorphologicalLanguageModel& model);

/// Adds every stem of the dictionary.
void CollectStems(const ILoadedStemDictionary& dictionary, CSourceBuffer& buffer);

/// Whether readers can use every stem of the dictionary with the model.
bool FitsModel(const ILoadedStemDictionary& dictionary, const CMorphologicalLanguageModel& model);

struct CFittedStems {
    Vexo::CPtr<CSortedStream> usable;
    /// Of no use with this model, but the user's all the same.
    Vexo::CPtr<CSortedStream> foreign;
};

/// Parts the stems. The words of a dictionary that was made without a model get the stems of this one.
CFittedStems FitToModel(const ILoadedStemDictionary& dictionary, const CMorphologicalLanguageModel& model);

} // namespace Morphology
