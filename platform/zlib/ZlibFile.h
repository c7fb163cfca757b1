#pragma once

#include "vexo/Errors.h"
#include "vexo/io/BaseFile.h"

#include <memory>

namespace Zlib {

enum class TZlibMode { Read, Write };

/// A zlib stream (RFC 1950) inside another file, from the position that file has at `Open`. It only moves
/// forward, and positions count the bytes before compression. One thread uses it at a time.
///
/// A stream that is cut short raises the end-of-file `Vexo::CFileException` and a damaged one
/// `Vexo::ERR_BAD_ARCHIVE`; the end is never reported before the checksum has been verified.
class CZlibFile final : public Vexo::CBaseFile {
public:
    static constexpr int DefaultCompressionLevel = 6;
    static constexpr int BestCompressionLevel = 9;

    CZlibFile();
    /// Aborts: a writer must call `Close` to end the stream.
    ~CZlibFile() override;

    /// From 0 to 9, for the streams opened after this call.
    void SetCompressionLevel(int level);
    /// Reads nothing yet. The file must outlive the stream, and is never closed by it.
    void Open(Vexo::CBaseFile& file, TZlibMode mode);
    bool IsOpen() const { return stream != nullptr; }

    Vexo::CUnicodeString GetFileName() const override;
    int Read(void* buffer, int size) override;
    void Write(const void* data, int size) override;
    int64_t GetPosition() const override;
    /// Only a reader can move, and only forward; anything else raises the bad-seek error.
    int64_t Seek(int64_t offset, Vexo::TSeekOrigin origin) override;
    /// An internal error.
    void SetLength(int64_t length) override;
    /// The length so far.
    int64_t GetLength() const override { return GetPosition(); }
    void Abort() noexcept override;
    void Flush() override;
    void Close() override;
    bool IsEndOfFile() override;
    bool HasSeek() const override { return false; }

private:
    class CStream;

    std::unique_ptr<CStream> stream;
    int compressionLevel = DefaultCompressionLevel;

    CStream& GetStream() const;
};

} // namespace Zlib
