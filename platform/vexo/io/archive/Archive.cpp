/*
 * Puts one buffer between typed reads or writes and a file. The inline `Read` and `Write` copy
 * within the buffer, and the slow paths here take over when it runs dry or full. The archive's
 * position is `bufferPosition + cursor`. When storing, the bytes before `cursor` still wait to be
 * written; when loading, those from `cursor` to `readLimit` were read ahead, so the file itself
 * stands further on. Code that refills, flushes or seeks must keep that sum true.
 */
#include "vexo/io/archive/Archive.h"

#include "vexo/Errors.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <string>
#include <utility>

namespace Vexo {

namespace {

/// The byte that announces a small value of four bytes.
constexpr uint8_t LongValueMark = 0xFF;
constexpr int ChunkSize = 4096;

} // namespace

CArchive::CArchive(CBaseFile& newFile, TArchiveDirection newDirection, int bufferSize)
{
    Open(newFile, newDirection, bufferSize);
}

CArchive::~CArchive()
{
    // Comparing counts, rather than testing for any exception, lets an archive that was opened
    // while another exception was already passing still write its bytes: the count is then 1 both
    // times.
    if (IsStoring() && std::uncaught_exceptions() == exceptionsAtOpen) {
        try {
            Close();
        } catch (const CException& error) {
            Warning(error);
        }
    }
}

void CArchive::Open(CBaseFile& newFile, TArchiveDirection newDirection, int bufferSize)
{
    Assert(!IsOpen() && bufferSize > 0);
    // The calls that can throw come before `file` is set, so a failed `Open` leaves the archive
    // closed.
    bufferPosition = newFile.GetPosition();
    buffer = std::make_unique_for_overwrite<uint8_t[]>(bufferSize);
    capacity = bufferSize;
    file = &newFile;
    direction = newDirection;
    // `IsStoring` looks at `file` and `direction`, so both must be set by now.
    writeLimit = IsStoring() ? capacity : 0;
    exceptionsAtOpen = std::uncaught_exceptions();
}

void CArchive::Flush()
{
    Assert(IsOpen());
    if (!IsStoring() || cursor == 0) {
        return;
    }
    try {
        file->Write(buffer.get(), cursor);
    } catch (...) {
        // Nobody knows how much was written, so no later write could land in its right place.
        Abort();
        throw;
    }
    // The start of the buffer moves on by what was written while `cursor` returns to 0, so
    // `GetPosition` gives the same answer before and after.
    bufferPosition += std::exchange(cursor, 0);
}

void CArchive::Close()
{
    if (IsStoring()) {
        Flush();
    }
    // A loading archive has usually read further than its user. With 4096 bytes read from position
    // 0 and 10 of them used, the file goes back to 10. Both values are taken before `Abort` clears
    // the fields they depend on.
    CBaseFile* const overread = cursor < readLimit ? file : nullptr;
    const int64_t position = GetPosition();
    Abort();
    if (overread != nullptr && overread->HasSeek()) {
        overread->Seek(position, TSeekOrigin::Begin);
    }
}

void CArchive::Abort() noexcept
{
    file = nullptr;
    buffer.reset();
    cursor = 0;
    readLimit = 0;
    writeLimit = 0;
}

CUnicodeString CArchive::UnicodeName() const
{
    return IsOpen() ? file->GetFileName() : CUnicodeString();
}

int64_t CArchive::GetLength() const
{
    Assert(IsOpen());
    // Pending bytes may lie inside the file or reach past its end. With 100 bytes in the file and
    // 20 pending from position 90, the length is 110; pending from position 10, it stays 100.
    return IsStoring() && cursor > 0 ? std::max(file->GetLength(), GetPosition()) : file->GetLength();
}

bool CArchive::IsEndOfArchive()
{
    if (IsLoading()) {
        // When loading, this question may refill the buffer. `ReadOverBuffer` and `CopyTo` rely on
        // that: after a false answer at least one byte is ready at `cursor`.
        return cursor == readLimit && !FillBuffer();
    }
    return GetPosition() >= GetLength();
}

int64_t CArchive::Seek(int64_t offset, TSeekOrigin origin)
{
    Assert(IsOpen());
    int64_t target = 0;
    if (origin != TSeekOrigin::Begin) {
        target = origin == TSeekOrigin::Current ? GetPosition() : GetLength();
    }
    // The checked addition catches a sum beyond 64 bits, which could otherwise wrap round to a
    // position that looks valid.
    if (__builtin_add_overflow(target, offset, &target) || target < 0) {
        ThrowFileException(TFileCause::BadSeek, UnicodeName());
    }
    if (IsLoading()) {
        SeekLoading(target);
    } else if (target != GetPosition()) {
        SeekStoring(target);
    }
    return GetPosition();
}

void CArchive::SeekLoading(int64_t target)
{
    // A target among the buffered bytes only moves `cursor`. The end counts too: with 4096 bytes
    // buffered from position 4096, a seek to 8192 leaves the buffer used up, and the next read
    // refills it.
    if (target >= bufferPosition && target <= bufferPosition + readLimit) {
        cursor = static_cast<int>(target - bufferPosition);
        return;
    }
    if (file->HasSeek() && target > file->GetLength()) {
        ThrowFileException(TFileCause::EndOfFile, UnicodeName());
    }
    // The file moves first, so if that throws, the buffer and `bufferPosition` still belong
    // together.
    bufferPosition = file->Seek(target, TSeekOrigin::Begin);
    cursor = 0;
    readLimit = 0;
}

void CArchive::SeekStoring(int64_t target)
{
    Flush();
    // The file is taken no further than its end, and zeros fill the rest. With 100 bytes in the
    // file and a target of 5000, it goes to 100 and then writes 4096 and 804 zeros.
    const int64_t reachable = std::min(target, file->GetLength());
    if (reachable != bufferPosition) {
        bufferPosition = file->Seek(reachable, TSeekOrigin::Begin);
    }
    static constexpr std::array<uint8_t, ChunkSize> zeros{};
    while (GetPosition() < target) {
        Write(zeros.data(), static_cast<int>(std::min<int64_t>(target - GetPosition(), ChunkSize)));
    }
}

bool CArchive::FillBuffer()
{
    // The caller has used up the buffer, so its start moves past the old bytes. `readLimit` is
    // already 0 when the file is read, so an exception there leaves an empty buffer at the right
    // position.
    bufferPosition += std::exchange(readLimit, 0);
    cursor = 0;
    readLimit = file->Read(buffer.get(), capacity);
    return readLimit > 0;
}

// Also receives sizes of zero or less and calls against the direction, which the inline test in
// `Read` turns away. When the file ends early, the part already copied stays in `data`.
void CArchive::ReadOverBuffer(void* data, int size)
{
    Assert(IsLoading() && size >= 0);
    for (int done = 0; done < size;) {
        if (IsEndOfArchive()) {
            ThrowFileException(TFileCause::EndOfFile, UnicodeName());
        }
        const int count = std::min(size - done, readLimit - cursor);
        std::memcpy(static_cast<uint8_t*>(data) + done, buffer.get() + cursor, count);
        cursor += count;
        done += count;
    }
}

void CArchive::WriteOverBuffer(const void* data, int size)
{
    Assert(IsStoring() && size >= 0);
    for (int done = 0; done < size;) {
        if (cursor == writeLimit) {
            Flush();
        }
        // The buffer is filled to the brim before it is flushed. With a capacity of 4096 and
        // `cursor` at 4000, 200 bytes go in as 96, a flush, and 104.
        const int count = std::min(size - done, writeLimit - cursor);
        std::memcpy(buffer.get() + cursor, static_cast<const uint8_t*>(data) + done, count);
        cursor += count;
        done += count;
    }
}

void CArchive::CopyTo(CArchive& target, int64_t size)
{
    Assert(IsLoading() && target.IsStoring() && size >= 0);
    while (size > 0) {
        if (IsEndOfArchive()) {
            ThrowFileException(TFileCause::EndOfFile, UnicodeName());
        }
        const int count = static_cast<int>(std::min<int64_t>(size, readLimit - cursor));
        // The bytes go straight from this buffer to the target. `cursor` moves only afterwards, so
        // a failed write leaves the piece unread here.
        target.Write(buffer.get() + cursor, count);
        cursor += count;
        size -= count;
    }
}

int CArchive::ReadSmallValue()
{
    const auto first = Read<uint8_t>();
    return first == LongValueMark ? Read<int32_t>() : first;
}

void CArchive::WriteSmallValue(int value)
{
    // 254 takes one byte, while 255 would look like the mark and so takes five, as do negative
    // values.
    if (value >= 0 && value < LongValueMark) {
        *this << static_cast<uint8_t>(value);
    } else {
        *this << LongValueMark << static_cast<int32_t>(value);
    }
}

int CArchive::SerializeVersion(int currentVersion)
{
    if (!IsLoading()) {
        WriteSmallValue(currentVersion);
        return currentVersion;
    }
    const int version = ReadSmallValue();
    if (version < 0) {
        ThrowBadArchive();
    }
    return version;
}

void CArchive::CheckCount(int64_t count, int itemSize) const
{
    Assert(IsLoading() && itemSize > 0);
    if (count < 0) {
        ThrowBadArchive();
    }
    // What is in the buffer needs no question to the file.
    const bool isBuffered = count <= (readLimit - cursor) / itemSize;
    // Dividing the bytes left, instead of multiplying `count`, cannot overflow. With 10 bytes left
    // and items of 4, two fit and a count of 3 is refused.
    if (!isBuffered && file->HasSeek() && count > (GetLength() - GetPosition()) / itemSize) {
        ThrowBadArchive();
    }
}

void CArchive::ThrowBadArchive() const
{
    GenerateCheck(ERR_BAD_ARCHIVE, UnicodeName());
}

CArchive& operator>>(CArchive& archive, bool& value)
{
    const auto byte = archive.Read<uint8_t>();
    if (byte > 1) {
        archive.ThrowBadArchive();
    }
    value = byte == 1;
    return archive;
}

CArchive& operator<<(CArchive& archive, std::u16string_view text)
{
    // The stored length counts UTF-16 units, and this keeps their size in bytes within an `int`.
    Assert(text.size() <= INT_MAX / sizeof(char16_t));
    archive.WriteSmallValue(static_cast<int>(text.size()));
    archive.Write(text.data(), static_cast<int>(text.size() * sizeof(char16_t)));
    return archive;
}

CArchive& operator>>(CArchive& archive, CUnicodeString& text)
{
    int remaining = archive.ReadSmallValue();
    archive.CheckCount(remaining, sizeof(char16_t));
    // The length may be a lie, so the text grows only as its letters arrive.
    CUnicodeString result;
    std::array<char16_t, ChunkSize> chunk;
    while (remaining > 0) {
        const int count = std::min(remaining, ChunkSize);
        archive.Read(chunk.data(), count * static_cast<int>(sizeof(char16_t)));
        result += std::u16string_view(chunk.data(), count);
        remaining -= count;
    }
    // Assigned only when all has been read, so a failed load leaves the old text in place.
    text = std::move(result);
    return archive;
}

} // namespace Vexo
