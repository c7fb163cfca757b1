#pragma once

#include "vexo/UnicodeString.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Vexo {

class CFile;

/// A whole file mapped read-only; any number of threads may read it. The bytes stay as they are when the
/// file is removed or replaced by a rename, but nobody may rewrite or shorten it in place.
class CFileMapping {
public:
    CFileMapping() = default;
    explicit CFileMapping(std::u16string_view path) { Open(path); }
    explicit CFileMapping(const CFile& file) { Open(file); }
    CFileMapping(CFileMapping&& other) noexcept;
    CFileMapping& operator=(CFileMapping&& other) noexcept;
    ~CFileMapping() { Close(); }

    void Open(std::u16string_view path);
    /// Maps the very file that is open, whatever its path names by now. It may be closed afterwards.
    void Open(const CFile& file);
    void Close() noexcept;
    bool IsOpen() const { return isOpen; }

    const CUnicodeString& GetFileName() const { return name; }
    int64_t GetLength() const { return static_cast<int64_t>(bytes.size()); }
    /// The bytes keep their address when the mapping is moved.
    std::span<const std::byte> Bytes() const { return bytes; }

private:
    CUnicodeString name;
    std::span<const std::byte> bytes;
    bool isOpen = false;
};

} // namespace Vexo
