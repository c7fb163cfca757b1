#pragma once

#include "dictionary/Stem.h"
#include "vexo/Object.h"
#include "vexo/io/File.h"
#include "vexo/io/MemoryFile.h"
#include "vexo/io/TempFile.h"
#include "vexo/io/archive/Archive.h"

#include <optional>
#include <span>

namespace Morphology {

enum class TDuplicates { Keep, Drop };

/// Stems in the order of `CStem::Compare`: in memory while they are few, then in a temporary file that goes
/// with this object. It is written once and then read from the start as often as needed. One thread uses it
/// at a time. Reading a stream that is not open for reading, or writing one that is not open for writing, is
/// an internal error.
class CSortedStream final : public Vexo::IObject {
public:
    /// A stream of more bytes than this moves to the disk.
    static constexpr int MemoryLimit = 1024 * 1024;

    CSortedStream() = default;
    ~CSortedStream() override;

    /// Empties the stream.
    void OpenForWriting();
    /// Ends the writing. The next stem read is the first.
    void OpenForReading() { Rewind(); }
    void Rewind();
    /// False at the end.
    bool ReadNext(CStem& stem);
    /// Whether a stream that is open for reading has no stems at all.
    bool IsEmpty() const { return archive.GetLength() == 0; }

    // These two replace the contents and leave the stream open for reading.

    /// Stems out of order are an internal error. Of equal ones, `Drop` keeps the first.
    void WriteSorted(std::span<const CStem* const> stems, TDuplicates duplicates);
    /// All of both streams, but for the stems of the first that the second has too.
    void Merge(CSortedStream& first, CSortedStream& second);

    // These two append what is left to read in their inputs.

    void CopyFrom(CSortedStream& other);
    /// The stems of the first stream that the second lacks. Returns whether any was left out.
    bool Subtract(CSortedStream& first, CSortedStream& second);

private:
    Vexo::CMemoryFile memory;
    std::optional<Vexo::CTemporaryFileName> path;
    Vexo::CFile file;
    Vexo::CArchive archive;

    void Write(const CStem& stem);
    void MoveToDisk();
    void MergeRecords(CSortedStream& first, CSortedStream& second);
};

} // namespace Morphology
