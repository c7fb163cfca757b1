#pragma once

#include "vexo/io/BaseFile.h"

#include <optional>
#include <string_view>

namespace Vexo {

enum class TFileMode {
    Read,              ///< Read an existing file.
    ReadOrCreate,      ///< Read; a missing file is created empty.
    ReadWrite,         ///< Read and write an existing file.
    ReadWriteOrCreate, ///< Read and write; a missing file is created, an existing one kept.
    Create,            ///< Read and write; a missing file is created, an existing one emptied.
    CreateNew,         ///< Read and write a file that must not exist yet.
    CreatePrivate      ///< As `CreateNew`, and only the owner has access.
};

/// Who else may have the file open. It binds every opener that does not ask for `Any`, in this process or
/// another; a conflict raises the sharing error at once.
enum class TFileSharing { Any, Readers, None };

enum class TRangeLock { Shared, Exclusive };

/// What all the paths of one file have in common.
struct CFileIdentity {
    uint64_t device = 0;
    uint64_t node = 0;

    friend bool operator==(const CFileIdentity&, const CFileIdentity&) = default;
};

struct CFileStatus {
    int64_t length = 0;
    bool isDirectory = false;
    CFileIdentity identity;
};

/// An unbuffered file on disk. One thread uses it at a time. The destructor closes silently, so a writer
/// calls `Close` to learn of a late error.
class CFile final : public CBaseFile {
public:
    CFile() = default;
    CFile(std::u16string_view path, TFileMode mode, TFileSharing sharing = TFileSharing::Any);
    ~CFile() override;

    /// Opening a folder raises the access error.
    void Open(std::u16string_view path, TFileMode mode, TFileSharing sharing = TFileSharing::Any);
    bool IsOpen() const { return handle >= 0; }
    /// The descriptor of the open file.
    int Handle() const;

    /// Nothing when the path is missing or cannot be queried.
    static std::optional<CFileStatus> GetStatus(std::u16string_view path);
    /// Nothing only when the path is missing; any other failure raises.
    static std::optional<CFileStatus> FindStatus(std::u16string_view path);
    CFileStatus GetStatus() const;

    /// Locks bytes without waiting; false when another open file, in any process, holds them in a
    /// conflicting way. A range that this file holds already changes its kind in one step.
    bool TryLockRange(TRangeLock kind, int64_t offset, int64_t length);
    void UnlockRange(int64_t offset, int64_t length);

    CUnicodeString GetFileName() const override { return name; }
    int Read(void* buffer, int size) override;
    void Write(const void* data, int size) override;
    int64_t GetPosition() const override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetLength(int64_t length) override;
    int64_t GetLength() const override { return GetStatus().length; }
    void Abort() noexcept override;
    /// Waits until the disk has the data. Other processes see a write without it.
    void Flush() override;
    /// Releases every lock of this file. Closing a closed file does nothing.
    void Close() override;

private:
    CUnicodeString name;
    int handle = -1;

    void Prepare(TFileMode mode, TFileSharing sharing);
};

} // namespace Vexo
