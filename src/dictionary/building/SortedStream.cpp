/*
 * Keeps sorted stems as archived bytes and combines whole streams. One archive stands before
 * either memory or a temporary file: writing starts in memory and `Write` moves it to the disk
 * past the limit, while `Rewind` picks whichever holds the bytes and turns the archive to reading.
 * Merging and subtracting walk two inputs side by side with one stem of each at hand, so they rely
 * on both being in order.
 */
#include "dictionary/building/SortedStream.h"

namespace Morphology {

namespace {

/// The stem that a stream is at.
class CReader {
public:
    explicit CReader(CSortedStream& stream) : stream(stream) { Advance(); }

    bool HasStem() const { return hasStem; }
    const CStem& Stem() const { return stem; }
    void Advance() { hasStem = stream.ReadNext(stem); }

private:
    CSortedStream& stream;
    CStem stem;
    bool hasStem = false;
};

} // namespace

CSortedStream::~CSortedStream()
{
    // Nobody will read what is still pending.
    archive.Abort();
}

void CSortedStream::OpenForWriting()
{
    archive.Abort();
    file.Abort();
    path.reset();
    memory.Abort();
    archive.Open(memory, Vexo::TArchiveDirection::Storing);
}

void CSortedStream::Rewind()
{
    Vexo::Assert(archive.IsOpen());
    // Closed before the seek, so that bytes still pending in the archive reach the storage first.
    archive.Close();
    Vexo::CBaseFile& storage = file.IsOpen() ? static_cast<Vexo::CBaseFile&>(file) : memory;
    storage.SeekToBegin();
    archive.Open(storage, Vexo::TArchiveDirection::Loading);
}

void CSortedStream::Write(const CStem& stem)
{
    archive << stem;
    if (archive.GetPosition() > MemoryLimit && !file.IsOpen()) {
        MoveToDisk();
    }
}

void CSortedStream::MoveToDisk()
{
    // The archive must hand over its pending bytes before they are taken from memory. Writing then
    // goes on in the file right after them.
    archive.Close();
    file.Open(path.emplace().Path(), Vexo::TFileMode::ReadWrite);
    const std::vector<std::byte> bytes = memory.TakeBytes();
    file.Write(bytes.data(), static_cast<int>(bytes.size()));
    archive.Open(file, Vexo::TArchiveDirection::Storing);
}

bool CSortedStream::ReadNext(CStem& stem)
{
    Vexo::Assert(archive.IsLoading());
    if (archive.IsEndOfArchive()) {
        return false;
    }
    archive >> stem;
    return true;
}

void CSortedStream::WriteSorted(std::span<const CStem* const> stems, TDuplicates duplicates)
{
    OpenForWriting();
    const CStem* previous = nullptr;
    for (const CStem* const stem : stems) {
        const int order = previous == nullptr ? -1 : CStem::Compare(*previous, *stem);
        Vexo::Assert(order <= 0);
        if (order < 0 || duplicates == TDuplicates::Keep) {
            Write(*stem);
        }
        previous = stem;
    }
    OpenForReading();
}

void CSortedStream::Merge(CSortedStream& first, CSortedStream& second)
{
    // This empties the stream before the inputs are read, so neither input may be this stream.
    OpenForWriting();
    first.Rewind();
    second.Rewind();
    MergeRecords(first, second);
    OpenForReading();
}

void CSortedStream::CopyFrom(CSortedStream& other)
{
    Vexo::Assert(archive.IsStoring());
    for (CStem stem; other.ReadNext(stem);) {
        Write(stem);
    }
}

// The unwanted stem stays in place after a match, so repeats of it in `first` are left out too: 1,
// 2, 2, 3 less 2 writes 1 and 3.
bool CSortedStream::Subtract(CSortedStream& first, CSortedStream& second)
{
    Vexo::Assert(archive.IsStoring());
    bool isAnyLeftOut = false;
    CReader unwanted(second);
    for (CStem stem; first.ReadNext(stem);) {
        while (unwanted.HasStem() && CStem::Compare(unwanted.Stem(), stem) < 0) {
            unwanted.Advance();
        }
        if (unwanted.HasStem() && CStem::Compare(unwanted.Stem(), stem) == 0) {
            isAnyLeftOut = true;
        } else {
            Write(stem);
        }
    }
    return isAnyLeftOut;
}

// Of equal stems, the one from `first` is passed over unwritten and the one from `second` is
// written when its turn comes: A, B merged with B, C gives A, B, C.
void CSortedStream::MergeRecords(CSortedStream& first, CSortedStream& second)
{
    CReader left(first);
    CReader right(second);
    while (left.HasStem() && right.HasStem()) {
        const int order = CStem::Compare(left.Stem(), right.Stem());
        CReader& earlier = order <= 0 ? left : right;
        if (order != 0) {
            Write(earlier.Stem());
        }
        earlier.Advance();
    }
    // At most one input still has stems; if neither has, nothing is written.
    for (CReader& rest = left.HasStem() ? left : right; rest.HasStem(); rest.Advance()) {
        Write(rest.Stem());
    }
}

} // namespace Morphology
