#pragma once

#include "userdict/store/CacheDataProviders.h"
#include "userdict/store/FileLockExt.h"
#include "vexo/runtime/Time.h"

#include <memory>
#include <vector>

namespace Morphology {

/// The record of one slot, as it lies in the index of the cache folder.
struct CCacheIndexRecord {
    static constexpr uint32_t CurrentVersion = 1;

    TDigest pathDigest{};
    TDigest key{};
    Vexo::CTime buildTime = Vexo::ZeroTime;
    uint32_t version = 0;
    /// Of the slot's file; 0 until that is built.
    uint32_t length = 0;
    uint32_t isInvalid = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(CCacheIndexRecord) == 64);

/// One request to the cache folder, on one thread: docs/formats/user-dictionary.md tells how the requests of
/// all threads and processes agree. A folder that cannot be used raises the file error.
class CDictionaryCacheOnDisk {
public:
    static constexpr int SlotCount = 128;

    CDictionaryCacheOnDisk(std::u16string_view folder, const TDigest& pathDigest, const TDigest& key);

    /// Maps the slot of the key, building it first if nobody has. Null when no slot can be had.
    Vexo::CPtr<const CMappedKyx> GetDictionary(const ICacheDataProvider& provider);

private:
    /// A slot that is claimed for the key and cannot be given away while the lock lives; without one, none.
    struct CSlot {
        int number = 0;
        std::unique_ptr<CFileLockExt> useLock;
    };

    const Vexo::CUnicodeString folder;
    const Vexo::CUnicodeString lockPath;
    const TDigest pathDigest;
    const TDigest key;
    Vexo::CFile index;

    CSlot FindSlot();
    CSlot AllocateSlot();
    CSlot ShareSlot(int number);
    CSlot ClaimSlot(int number);
    std::vector<int> OrderSlots(const std::vector<CCacheIndexRecord>& records) const;
    bool BuildSlotFile(int number, const ICacheDataProvider& provider);
    Vexo::CPtr<const CMappedKyx> MapSlot(CSlot slot, const ICacheDataProvider& provider);
    void Invalidate(int number);

    bool Matches(const CCacheIndexRecord& record) const;
    std::vector<CCacheIndexRecord> ReadIndex();
    CCacheIndexRecord ReadRecord(int number);
    void WriteRecord(int number, const CCacheIndexRecord& record);
    Vexo::CUnicodeString GetSlotPath(int number) const;
};

} // namespace Morphology
