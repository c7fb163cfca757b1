#pragma once

#include "vexo/io/BaseFile.h"

#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Vexo {

static_assert(std::endian::native == std::endian::little, "Archives hold numbers as they lie in memory");

enum class TArchiveDirection { Loading, Storing };

/// A number or an enumeration, which an archive holds as its `sizeof` bytes, lowest first.
template<class T>
concept ArchiveScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>) && !std::is_same_v<T, bool>;

/// Buffered binary reading or writing of a file, which must outlive the archive and be left alone while the
/// archive is open. Positions are those of the file. One thread uses an archive at a time.
///
/// Reading past the end raises the end-of-file `CFileException`, a malformed value `ERR_BAD_ARCHIVE`, and
/// use against the direction an internal error. The encodings are in docs/formats/archive.md.
class CArchive {
public:
    static constexpr int DefaultBufferSize = 4096;

    CArchive() = default;
    CArchive(CBaseFile& file, TArchiveDirection direction, int bufferSize = DefaultBufferSize);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    /// Writes what is pending, unless an exception is passing, but can only warn of a failure: a writer
    /// calls `Close`.
    ~CArchive();

    /// Starts at the position of the file.
    void Open(CBaseFile& file, TArchiveDirection direction, int bufferSize = DefaultBufferSize);
    /// Hands the pending bytes to the file.
    void Flush();
    /// Leaves the file open and, if it can seek, at the position of the archive.
    void Close();
    /// Closes and drops the pending bytes.
    void Abort() noexcept;

    bool IsOpen() const { return file != nullptr; }
    bool IsLoading() const { return IsOpen() && direction == TArchiveDirection::Loading; }
    bool IsStoring() const { return IsOpen() && direction == TArchiveDirection::Storing; }
    CUnicodeString UnicodeName() const;

    int64_t GetPosition() const { return bufferPosition + cursor; }
    int64_t GetLength() const;
    bool IsEndOfArchive();
    /// Returns the new position. Past the end, a storing archive grows by zeros and a loading one raises.
    int64_t Seek(int64_t offset, TSeekOrigin origin = TSeekOrigin::Begin);
    void Skip(int64_t size) { Seek(size, TSeekOrigin::Current); }

    void Read(void* data, int size);
    void Write(const void* data, int size);
    /// Moves `size` bytes from this loading archive into a storing one.
    void CopyTo(CArchive& target, int64_t size);

    /// Reads one number, bool or string.
    template<class T>
    T Read();
    /// Any integer, in one byte when it is from 0 to 254.
    int ReadSmallValue();
    void WriteSmallValue(int value);
    /// Stores `currentVersion` and returns it, or loads a version for the caller to judge.
    int SerializeVersion(int currentVersion);
    /// Loads or stores the value, as the direction says.
    template<class T>
    void Serialize(T& value);

    /// Raises `ERR_BAD_ARCHIVE` unless `count` items of `itemSize` bytes can follow. Where the length is
    /// unknown only a negative count fails, so a reader still grows its storage as the items arrive.
    void CheckCount(int64_t count, int itemSize) const;
    [[noreturn]] void ThrowBadArchive() const;

private:
    CBaseFile* file = nullptr;
    TArchiveDirection direction = TArchiveDirection::Loading;
    std::unique_ptr<uint8_t[]> buffer;
    int capacity = 0;
    int64_t bufferPosition = 0; // of the buffer's first byte in the file
    int cursor = 0;
    // The limit of the other direction stays 0, so misuse takes the slow path, which checks for it.
    int readLimit = 0;
    int writeLimit = 0;
    int exceptionsAtOpen = 0;

    bool FillBuffer();
    void ReadOverBuffer(void* data, int size);
    void WriteOverBuffer(const void* data, int size);
    void SeekLoading(int64_t target);
    void SeekStoring(int64_t target);
};

inline void CArchive::Read(void* data, int size)
{
    if (size > 0 && size <= readLimit - cursor) {
        std::memcpy(data, buffer.get() + cursor, size);
        cursor += size;
    } else {
        ReadOverBuffer(data, size);
    }
}

inline void CArchive::Write(const void* data, int size)
{
    if (size > 0 && size <= writeLimit - cursor) {
        std::memcpy(buffer.get() + cursor, data, size);
        cursor += size;
    } else {
        WriteOverBuffer(data, size);
    }
}

template<ArchiveScalar T>
CArchive& operator<<(CArchive& archive, T value)
{
    archive.Write(&value, sizeof(value));
    return archive;
}

template<ArchiveScalar T>
CArchive& operator>>(CArchive& archive, T& value)
{
    archive.Read(&value, sizeof(value));
    return archive;
}

// A template, so that a pointer is never taken for a bool.
template<std::same_as<bool> T>
CArchive& operator<<(CArchive& archive, T value)
{
    return archive << static_cast<uint8_t>(value);
}

CArchive& operator>>(CArchive& archive, bool& value);
CArchive& operator<<(CArchive& archive, std::u16string_view text);
CArchive& operator>>(CArchive& archive, CUnicodeString& text);

template<class T>
T CArchive::Read()
{
    T value{};
    *this >> value;
    return value;
}

template<class T>
void CArchive::Serialize(T& value)
{
    if (IsLoading()) {
        *this >> value;
    } else {
        *this << value;
    }
}

} // namespace Vexo
