#pragma once

#include "morphology/VariantFlags.h"
#include "vexo/containers/FastArray.h"

namespace Morphology {

/// A key of an ending tree that the word begins with.
struct CPrefixEntry {
    /// The letters of the word that it covers.
    int length = 0;
    uint16_t endingId = 0;
    /// What the match had to tolerate.
    TVariantFlags flags;

    bool operator==(const CPrefixEntry&) const = default;
};

/// The endings that fit one word: the shorter first, and those of one length in the order in which they were
/// found. One thread uses it.
class CEndingSet {
public:
    int Size() const { return entries.Size(); }
    bool IsEmpty() const { return entries.IsEmpty(); }
    const CPrefixEntry* begin() const { return entries.begin(); }
    const CPrefixEntry* end() const { return entries.end(); }

    void DeleteAll() { entries.DeleteAll(); }
    /// Leaves the empty ending alone in the set.
    void ResetToEmptyEnding()
    {
        entries.DeleteAll();
        entries.Append();
    }
    void Add(const CPrefixEntry& entry)
    {
        entries.Add(entry);
        for (int index = entries.Size() - 1; index > 0 && entries[index - 1].length > entry.length; index--) {
            std::swap(entries[index - 1], entries[index]);
        }
    }

private:
    static constexpr int TypicalCount = 16;

    Vexo::CFastArray<CPrefixEntry, TypicalCount> entries;
};

} // namespace Morphology
