#pragma once

#include "vexo/UnicodeString.h"

#include <cstdint>

namespace Vexo {

enum class TSeekOrigin { Begin, Current, End };

/// A stream of bytes with a position: a file on disk, a block of memory or a filter over another file.
/// Failures raise `CFileException`. One thread uses a file at a time.
class CBaseFile {
public:
    CBaseFile() = default;
    CBaseFile(const CBaseFile&) = delete;
    CBaseFile& operator=(const CBaseFile&) = delete;
    virtual ~CBaseFile() = default;

    /// The name that errors give for this file.
    virtual CUnicodeString GetFileName() const = 0;

    /// Returns the number of bytes read, which is less than `size` only at the end of the file.
    virtual int Read(void* buffer, int size) = 0;
    /// Writes all the bytes or raises.
    virtual void Write(const void* data, int size) = 0;

    virtual int64_t GetPosition() const = 0;
    /// Returns the new position. It may lie past the end; a write there fills the gap with zeros.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual void SetLength(int64_t length) = 0;
    virtual int64_t GetLength() const = 0;

    /// Closes the file without finishing pending work and without raising.
    virtual void Abort() noexcept = 0;
    /// Passes what was written on to the medium beneath.
    virtual void Flush() = 0;
    virtual void Close() = 0;

    virtual bool IsEndOfFile() { return GetPosition() >= GetLength(); }
    /// False for a stream that only moves forward and whose length is not known before its end.
    virtual bool HasSeek() const { return true; }

    /// Reads exactly `size` bytes or raises the end-of-file error.
    void ReadRecord(void* buffer, int size);
    void SeekToBegin() { Seek(0, TSeekOrigin::Begin); }
    /// Writes everything from the position to the end into `target`.
    void CopyTo(CBaseFile& target);

protected:
    /// The position that a seek asks for; one before the start raises the bad-seek error.
    int64_t GetSeekTarget(int64_t offset, TSeekOrigin origin) const;
};

} // namespace Vexo
