/*
 * Keeps stems in a file that one archive first writes and then reads back. `WriteSorted` and
 * `Merge` open the stream for writing themselves, while `CopyFrom` and `Subtract` append to one
 * that is already open so. `Merge` rewinds its sources; the other two read theirs from where they
 * stand. Merging and subtracting hold one stem of each source at a time and need both in the order
 * of `CStem::Compare`.
 */
#include "dictionary/SortedStream.h"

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
    file.Open(path.Path(), Vexo::TFileMode::ReadWrite);
    // Records of an earlier use would otherwise follow a shorter new content.
    if (file.GetLength() != 0) {
        file.SetLength(0);
    }
    archive.Open(file, Vexo::TArchiveDirection::Storing);
}

void CSortedStream::Rewind()
{
    Vexo::Assert(archive.IsOpen());
    archive.Close();
    file.SeekToBegin();
    archive.Open(file, Vexo::TArchiveDirection::Loading);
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
        // The first stem counts as greater than its missing predecessor. Stems A, A, B give -1, 0,
        // -1, so without `Keep` A and B are written once each.
        const int order = previous == nullptr ? -1 : CStem::Compare(*previous, *stem);
        Vexo::Assert(order <= 0);
        if (order < 0 || duplicates == TDuplicates::Keep) {
            archive << *stem;
        }
        previous = stem;
    }
    OpenForReading();
}

void CSortedStream::Merge(CSortedStream& first, CSortedStream& second)
{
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
        archive << stem;
    }
}

bool CSortedStream::Subtract(CSortedStream& first, CSortedStream& second)
{
    Vexo::Assert(archive.IsStoring());
    bool isAnyLeftOut = false;
    CReader unwanted(second);
    for (CStem stem; first.ReadNext(stem);) {
        // The unwanted stem stays current after a match, so further equal stems of `first` are
        // left out too.
        while (unwanted.HasStem() && CStem::Compare(unwanted.Stem(), stem) < 0) {
            unwanted.Advance();
        }
        if (unwanted.HasStem() && CStem::Compare(unwanted.Stem(), stem) == 0) {
            isAnyLeftOut = true;
        } else {
            archive << stem;
        }
    }
    return isAnyLeftOut;
}

void CSortedStream::MergeRecords(CSortedStream& first, CSortedStream& second)
{
    CReader left(first);
    CReader right(second);
    while (left.HasStem() && right.HasStem()) {
        const int order = CStem::Compare(left.Stem(), right.Stem());
        CReader& earlier = order <= 0 ? left : right;
        // Of two equal stems the left one is passed over, and the right one is written on a later
        // turn or by the last loop.
        if (order != 0) {
            archive << earlier.Stem();
        }
        earlier.Advance();
    }
    for (CReader& rest = left.HasStem() ? left : right; rest.HasStem(); rest.Advance()) {
        archive << rest.Stem();
    }
}

} // namespace Morphology
