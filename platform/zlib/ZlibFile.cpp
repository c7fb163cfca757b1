#include "zlib/ZlibFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#define ZLIB_CONST
#include <zlib.h>

namespace Zlib {

using Vexo::Assert;
using Vexo::TFileCause;

namespace {

constexpr int BufferSize = 4096;

} // namespace

/// The state of an open stream.
class CZlibFile::CStream {
public:
    CStream(Vexo::CBaseFile& file, TZlibMode mode, int level);
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;
    ~CStream();

    Vexo::CUnicodeString GetFileName() const { return file.GetFileName(); }
    bool IsWriting() const { return mode == TZlibMode::Write; }
    int64_t GetPosition() const { return position; }

    int Read(uint8_t* buffer, int size);
    bool IsAtEnd();
    void Write(const uint8_t* data, int size, int flushMode);

private:
    Vexo::CBaseFile& file;
    const TZlibMode mode;
    z_stream state = {};
    int64_t position = 0;
    std::array<uint8_t, BufferSize> packed{};
    std::array<uint8_t, BufferSize> unpacked{};
    int unpackedStart = 0; // the bytes from here to `unpackedEnd` are not read yet
    int unpackedEnd = 0;
    bool hasEnded = false;

    void Inflate();
};

CZlibFile::CStream::CStream(Vexo::CBaseFile& file, TZlibMode mode, int level) : file(file), mode(mode)
{
    const int result = IsWriting() ? deflateInit(&state, level) : inflateInit(&state);
    if (result == Z_MEM_ERROR) {
        Vexo::ThrowMemoryException();
    }
    Assert(result == Z_OK);
}

CZlibFile::CStream::~CStream()
{
    if (IsWriting()) {
        deflateEnd(&state);
    } else {
        inflateEnd(&state);
    }
}

int CZlibFile::CStream::Read(uint8_t* buffer, int size)
{
    Assert(!IsWriting() && size >= 0);
    int done = 0;
    while (done < size && !IsAtEnd()) {
        const int count = std::min(size - done, unpackedEnd - unpackedStart);
        std::memcpy(buffer + done, unpacked.data() + unpackedStart, count);
        unpackedStart += count;
        position += count;
        done += count;
    }
    return done;
}

bool CZlibFile::CStream::IsAtEnd()
{
    while (unpackedStart == unpackedEnd && !hasEnded) {
        Inflate();
    }
    return unpackedStart == unpackedEnd;
}

void CZlibFile::CStream::Inflate()
{
    if (state.avail_in == 0) {
        state.next_in = packed.data();
        state.avail_in = file.Read(packed.data(), BufferSize);
    }
    state.next_out = unpacked.data();
    state.avail_out = BufferSize;
    const int result = inflate(&state, Z_NO_FLUSH);
    if (result == Z_MEM_ERROR) {
        Vexo::ThrowMemoryException();
    }
    // With room for output, only a lack of input stops all progress.
    if (result == Z_BUF_ERROR) {
        Vexo::ThrowFileException(TFileCause::EndOfFile, GetFileName());
    }
    if (result != Z_OK && result != Z_STREAM_END) {
        Vexo::GenerateCheck(Vexo::ERR_BAD_ARCHIVE, GetFileName());
    }
    hasEnded = result == Z_STREAM_END;
    unpackedStart = 0;
    unpackedEnd = BufferSize - static_cast<int>(state.avail_out);
}

void CZlibFile::CStream::Write(const uint8_t* data, int size, int flushMode)
{
    Assert(IsWriting() && size >= 0);
    state.next_in = data;
    state.avail_in = size;
    do {
        state.next_out = packed.data();
        state.avail_out = BufferSize;
        Assert(deflate(&state, flushMode) != Z_STREAM_ERROR);
        file.Write(packed.data(), BufferSize - static_cast<int>(state.avail_out));
    } while (state.avail_out == 0);
    position += size;
    if (flushMode == Z_SYNC_FLUSH) {
        file.Flush();
    }
}

CZlibFile::CZlibFile() = default;
CZlibFile::~CZlibFile() = default;

void CZlibFile::SetCompressionLevel(int level)
{
    Assert(level >= 0 && level <= BestCompressionLevel);
    compressionLevel = level;
}

void CZlibFile::Open(Vexo::CBaseFile& file, TZlibMode mode)
{
    Assert(!IsOpen());
    stream = std::make_unique<CStream>(file, mode, compressionLevel);
}

Vexo::CUnicodeString CZlibFile::GetFileName() const
{
    return IsOpen() ? stream->GetFileName() : Vexo::CUnicodeString();
}

int CZlibFile::Read(void* buffer, int size)
{
    return GetStream().Read(static_cast<uint8_t*>(buffer), size);
}

void CZlibFile::Write(const void* data, int size)
{
    GetStream().Write(static_cast<const uint8_t*>(data), size, Z_NO_FLUSH);
}

int64_t CZlibFile::GetPosition() const
{
    return GetStream().GetPosition();
}

int64_t CZlibFile::Seek(int64_t offset, Vexo::TSeekOrigin origin)
{
    const int64_t target = GetSeekTarget(offset, origin);
    const bool isPossible = GetStream().IsWriting() ? target == GetPosition() : target >= GetPosition();
    if (!isPossible || origin == Vexo::TSeekOrigin::End) {
        Vexo::ThrowFileException(TFileCause::BadSeek, GetFileName());
    }
    std::array<uint8_t, BufferSize> skipped;
    while (GetPosition() < target) {
        ReadRecord(skipped.data(), static_cast<int>(std::min<int64_t>(target - GetPosition(), BufferSize)));
    }
    return target;
}

void CZlibFile::SetLength(int64_t)
{
    Vexo::GenerateInternalError(u"a compressed stream cannot be resized");
}

void CZlibFile::Abort() noexcept
{
    stream.reset();
}

void CZlibFile::Flush()
{
    if (GetStream().IsWriting()) {
        stream->Write(nullptr, 0, Z_SYNC_FLUSH);
    }
}

void CZlibFile::Close()
{
    const std::unique_ptr<CStream> closing = std::move(stream);
    if (closing != nullptr && closing->IsWriting()) {
        closing->Write(nullptr, 0, Z_FINISH);
    }
}

bool CZlibFile::IsEndOfFile()
{
    return GetStream().IsWriting() || stream->IsAtEnd();
}

CZlibFile::CStream& CZlibFile::GetStream() const
{
    Assert(IsOpen());
    return *stream;
}

} // namespace Zlib
