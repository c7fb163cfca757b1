#pragma once

#include "dictionary/StemDictionary.h"

namespace Morphology {

/// Calls `action(stem)` for every stem, in the order of the dictionary. The stem is valid during the call.
template<class TAction>
void ForEachStem(const CStemDictionary& dictionary, TAction action)
{
    struct CProcessor final : IStemProcessor {
        TAction& action;

        explicit CProcessor(TAction& action) : action(action) {}
        bool ProcessStem(const CStem& stem) override
        {
            action(stem);
            return true;
        }
    } processor(action);
    EnumerateDictionaryStems(dictionary, processor);
}

} // namespace Morphology
