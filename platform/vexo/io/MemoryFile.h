#pragma once

#include "vexo/io/BaseFile.h"

#include <span>
#include <vector>

namespace Vexo {

/// A file in memory that grows as it is written. One thread uses it at a time.
class CMemoryFile final : public CBaseFile {
public:
    CMemoryFile() = default;
    /// A file with these bytes, positioned at its start.
    explicit CMemoryFile(std::vector<std::byte> content) : bytes(std::move(content)) {}

    /// Valid until the file is next changed.
    std::span<const std::byte> Bytes() const { return bytes; }
    /// Hands the bytes over without a copy and leaves the file empty.
    std::vector<std::byte> TakeBytes();

    CUnicodeString GetFileName() const override;
    int Read(void* buffer, int size) override;
    void Write(const void* data, int size) override;
    int64_t GetPosition() const override { return position; }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetLength(int64_t length) override;
    int64_t GetLength() const override { return static_cast<int64_t>(bytes.size()); }
    void Abort() noexcept override { TakeBytes(); }
    void Flush() override {}
    /// Frees the bytes.
    void Close() override { Abort(); }

private:
    std::vector<std::byte> bytes;
    int64_t position = 0;
};

} // namespace Vexo
