/*
 * Copies stems into an arena, sorts pointers to them and writes them out as a run whenever the
 * limit is near, then merges the runs until one is left.
 */
#include "dictionary/building/SourceBuffer.h"

#include "vexo/containers/Sort.h"

namespace Morphology {

void CSourceBuffer::Add(const CStem& stem)
{
    // Checked before the stem is added, without its own long text, so a run may pass the limit by
    // that much.
    if (arena.UsedBytes() + longTextBytes + int64_t{sizeof(CStem)} > runLimit) {
        Flush();
    }
    const CStem* const copy = stems.Add(arena.New<CStem>(stem));
    if (copy->text.BufferSize() > Vexo::CTextBuffer::InlineSize) {
        longTextBytes += copy->text.BufferSize() * int64_t{sizeof(char16_t)};
    }
}

void CSourceBuffer::Flush()
{
    if (stems.IsEmpty()) {
        return;
    }
    Vexo::QuickSort(stems,
                    [](const CStem* left, const CStem* right) { return CStem::Compare(*left, *right); });
    auto run = Vexo::MakePtr<CSortedStream>();
    run->WriteSorted(stems, duplicates);
    runs.Add(std::move(run));
    stems.DeleteAll();
    arena.Reset();
    longTextBytes = 0;
}

Vexo::CPtr<CSortedStream> CSourceBuffer::Finish()
{
    Flush();
    if (runs.IsEmpty()) {
        auto empty = Vexo::MakePtr<CSortedStream>();
        empty->WriteSorted({}, duplicates);
        return empty;
    }
    while (runs.Size() > 1) {
        MergeRunsInPairs();
    }
    Vexo::CPtr<CSortedStream> result = std::move(runs.First());
    runs.DeleteAll();
    return result;
}

void CSourceBuffer::MergeRunsInPairs()
{
    // Going from the end, a deletion does not shift the pairs still to come. An odd run at the
    // front waits for the next round: five runs become three, then two, then one.
    for (int i = runs.Size() - 1; i > 0; i -= 2) {
        auto merged = Vexo::MakePtr<CSortedStream>();
        merged->Merge(*runs[i - 1], *runs[i]);
        runs[i - 1] = std::move(merged);
        runs.DeleteAt(i);
    }
}

} // namespace Morphology
