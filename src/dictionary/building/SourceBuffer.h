#pragma once

#include "dictionary/building/SortedStream.h"
#include "vexo/StackManager.h"
#include "vexo/containers/Array.h"

namespace Morphology {

/// Sorts any number of stems in bounded memory: each time the limit is reached they are written out as a
/// sorted run, and the runs are merged at the end. One thread uses it.
class CSourceBuffer {
public:
    static constexpr int DefaultRunLimit = 20 * 1024 * 1024;

    /// `runLimit` is in bytes. Equal stems that fall into different runs are merged into one even with
    /// `TDuplicates::Keep`.
    explicit CSourceBuffer(TDuplicates duplicates, int runLimit = DefaultRunLimit)
        : duplicates(duplicates), runLimit(runLimit)
    {}

    void Add(const CStem& stem);
    /// Ends the current run.
    void Flush();
    /// All that was added, open for reading. The buffer is then empty.
    Vexo::CPtr<CSortedStream> Finish();

private:
    static constexpr int ArenaBlockSize = 64 * 1024;

    TDuplicates duplicates;
    int runLimit;
    Vexo::CStackManager arena{ArenaBlockSize};
    /// The letters that are too many to lie inside their stems, and so are not in the arena.
    int64_t longTextBytes = 0;
    Vexo::CArray<const CStem*> stems;
    Vexo::CArray<Vexo::CPtr<CSortedStream>> runs;

    void MergeRunsInPairs();
};

} // namespace Morphology
