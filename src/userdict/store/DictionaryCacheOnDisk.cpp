/*
 * Shares compiled dictionaries between processes through numbered slot files, an index with one
 * record for each slot, and byte locks in one lock file. A request looks for a slot of its key,
 * claims one if there is none, builds the file while the record's length is 0, then maps it. The
 * index lock admits one claimer at a time, a slot's build lock one builder. The use lock is shared
 * by those who use the slot and exclusive for claiming, so a slot in use keeps its key.
 */
#include "userdict/store/DictionaryCacheOnDisk.h"

#include "userdict/store/LoadedDictionaries.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/FileSystem.h"

#include <algorithm>
#include <tuple>

namespace Morphology {

namespace {

constexpr int MaxPasses = 3;
constexpr int RecordSize = sizeof(CCacheIndexRecord);

// The bytes of the lock file.
constexpr int IndexLockOffset = 0;
constexpr int FirstSlotLockOffset = 4;
constexpr int LocksPerSlot = 2;

// Slot 0 has its use lock at 4 and its build lock at 5; slot 127 has them at 258 and 259.
constexpr int UseLockOffset(int slot)
{
    return FirstSlotLockOffset + slot * LocksPerSlot;
}

constexpr int BuildLockOffset(int slot)
{
    return UseLockOffset(slot) + 1;
}

/// The slots that a dictionary takes first come first.
enum class TSlotRank { SameKey, SameDictionary, Abandoned, Unused, OtherDictionary };

} // namespace

CDictionaryCacheOnDisk::CDictionaryCacheOnDisk(std::u16string_view folder, const TDigest& pathDigest,
                                               const TDigest& key)
    : folder(folder),
      lockPath(Vexo::FileSystem::Merge(folder, u".lock")),
      pathDigest(pathDigest),
      key(key),
      index(Vexo::FileSystem::Merge(folder, u".index"), Vexo::TFileMode::ReadWriteOrCreate)
{}

Vexo::CPtr<const CMappedKyx> CDictionaryCacheOnDisk::GetDictionary(const ICacheDataProvider& provider)
{
    // A copy that fails to map is marked invalid, so the next pass passes over it and claims a
    // slot afresh. The limit ends this when copies keep failing.
    for (int pass = 0; pass < MaxPasses; pass++) {
        CSlot slot = FindSlot();
        if (slot.useLock == nullptr) {
            slot = AllocateSlot();
        }
        const int number = slot.number;
        if (slot.useLock == nullptr || (ReadRecord(number).length == 0 && !BuildSlotFile(number, provider))) {
            return nullptr;
        }
        if (auto dictionary = MapSlot(std::move(slot), provider)) {
            return dictionary;
        }
        Invalidate(number);
    }
    return nullptr;
}

CDictionaryCacheOnDisk::CSlot CDictionaryCacheOnDisk::FindSlot()
{
    // Read without the index lock: a record that changes meanwhile is caught when ShareSlot reads
    // it again.
    const std::vector<CCacheIndexRecord> records = ReadIndex();
    const auto found =
        std::find_if(records.begin(), records.end(), [this](const auto& record) { return Matches(record); });
    return found != records.end() ? ShareSlot(static_cast<int>(found - records.begin())) : CSlot();
}

CDictionaryCacheOnDisk::CSlot CDictionaryCacheOnDisk::AllocateSlot()
{
    CFileLockExt indexLock(lockPath, IndexLockOffset);
    if (!indexLock.LockWithTimeout()) {
        return {};
    }
    // Read again under the lock, since a rival may have claimed a slot for this key after FindSlot
    // looked.
    const std::vector<CCacheIndexRecord> records = ReadIndex();
    for (const int number : OrderSlots(records)) {
        const bool isClaimedByRival = number < std::ssize(records) && Matches(records[number]);
        // A slot whose lock cannot be had is in use, so the next in order is tried.
        if (CSlot slot = isClaimedByRival ? ShareSlot(number) : ClaimSlot(number); slot.useLock != nullptr) {
            return slot;
        }
    }
    return {};
}

CDictionaryCacheOnDisk::CSlot CDictionaryCacheOnDisk::ShareSlot(int number)
{
    auto useLock = std::make_unique<CFileLockExt>(lockPath, UseLockOffset(number));
    // Until the lock was taken, the slot could be given away.
    if (!useLock->TryLock(Vexo::TRangeLock::Shared) || !Matches(ReadRecord(number))) {
        return {};
    }
    return {number, std::move(useLock)};
}

CDictionaryCacheOnDisk::CSlot CDictionaryCacheOnDisk::ClaimSlot(int number)
{
    auto useLock = std::make_unique<CFileLockExt>(lockPath, UseLockOffset(number));
    if (!useLock->TryLock(Vexo::TRangeLock::Exclusive)) {
        return {};
    }
    // Length and build time stay 0, which tells BuildSlotFile that the file is still to be
    // written.
    WriteRecord(number, {.pathDigest = pathDigest, .key = key, .version = CCacheIndexRecord::CurrentVersion});
    // After a power cut, the old record must not be found beside the new file.
    index.Flush();
    // Lets other requests for the key share the slot. No rival can hold the lock exclusively here,
    // as claims are made only under the index lock.
    Vexo::Assert(useLock->TryLock(Vexo::TRangeLock::Shared));
    return {number, std::move(useLock)};
}

std::vector<int> CDictionaryCacheOnDisk::OrderSlots(const std::vector<CCacheIndexRecord>& records) const
{
    // Places sort by rank, then by the second value, then by slot number. With given-up records of
    // this key in slots 5 and 9, the values are -5 and -9, so 9 is tried first; a valid one in
    // slot 3 gets -128 and precedes both.
    const auto getPlace = [&](int number) -> std::tuple<TSlotRank, int64_t> {
        if (number >= std::ssize(records)) {
            return {TSlotRank::Unused, 0};
        }
        const CCacheIndexRecord& record = records[number];
        if (record.pathDigest == pathDigest && record.key == key) {
            // A valid record comes before any that was given up, or two rivals would build a slot each.
            return {TSlotRank::SameKey, Matches(record) ? -SlotCount : -number};
        }
        if (record.pathDigest == pathDigest) {
            return {TSlotRank::SameDictionary, 0};
        }
        // A slot that is being built right now also ranks here, but its builder's use lock keeps
        // ClaimSlot from taking it.
        if (record.buildTime == Vexo::ZeroTime || record.isInvalid != 0) {
            return {TSlotRank::Abandoned, 0};
        }
        // The oldest build is given up first.
        return {TSlotRank::OtherDictionary, record.buildTime.Ticks()};
    };
    // Each place is worked out once, not at every comparison.
    std::vector<std::tuple<TSlotRank, int64_t, int>> places;
    places.reserve(SlotCount);
    for (int number = 0; number < SlotCount; number++) {
        const auto [rank, order] = getPlace(number);
        places.emplace_back(rank, order, number);
    }
    std::ranges::sort(places);
    std::vector<int> numbers;
    numbers.reserve(SlotCount);
    for (const auto& place : places) {
        numbers.push_back(std::get<int>(place));
    }
    return numbers;
}

/// False when a rival takes too long over it.
bool CDictionaryCacheOnDisk::BuildSlotFile(int number, const ICacheDataProvider& provider)
{
    CFileLockExt buildLock(lockPath, BuildLockOffset(number));
    if (!buildLock.LockWithTimeout()) {
        return false;
    }
    CCacheIndexRecord record = ReadRecord(number);
    // Whoever waited for the lock finds the length set by the rival and builds nothing. If the
    // record was given up meanwhile, MapSlot turns it down and another pass follows.
    if (Matches(record) && record.length == 0) {
        Vexo::CFileReplacement::RemoveAbandoned(folder);
        Vexo::CFileReplacement replacement(GetSlotPath(number));
        provider.WriteData(replacement.File());
        record.length = static_cast<uint32_t>(replacement.File().GetLength());
        // The file must be in place before the record gives its length. If the process dies in
        // between, the length is still 0 and a later request builds the file again.
        replacement.Commit();
        record.buildTime = Vexo::CTime::GetTickCount();
        WriteRecord(number, record);
    }
    return true;
}

/// Null when the slot is missing, damaged or given up. Then the use lock is released.
Vexo::CPtr<const CMappedKyx> CDictionaryCacheOnDisk::MapSlot(CSlot slot, const ICacheDataProvider& provider)
{
    const CCacheIndexRecord record = ReadRecord(slot.number);
    try {
        const Vexo::CFile file(GetSlotPath(slot.number), Vexo::TFileMode::Read);
        if (!Matches(record) || file.GetLength() != record.length) {
            return nullptr;
        }
        // The lock goes along with the mapping, because a slot that nobody holds may be claimed
        // for another key and its file replaced.
        auto dictionary = Vexo::MakePtr<CFileMappingLoadedStemDictionaryImpl>(file, std::move(slot.useLock));
        return provider.Accepts(*dictionary) ? dictionary : nullptr;
    } catch (const Vexo::CFileException&) {
        return nullptr;
    } catch (const Vexo::CCheckException&) {
        // Accepts may raise this for a damaged copy, which counts as a plain no.
        return nullptr;
    }
}

void CDictionaryCacheOnDisk::Invalidate(int number)
{
    // The lock makes sure that the record is still this key's.
    if (const CSlot slot = ShareSlot(number); slot.useLock != nullptr) {
        const uint8_t isInvalid = 1;
        // Writes one byte and leaves the other fields as they are. The flag lies at byte 56 of a
        // 64-byte record, so for slot 2 the position is 2 * 64 + 56 = 184.
        index.Seek(int64_t{number} * RecordSize + int64_t{offsetof(CCacheIndexRecord, isInvalid)},
                   Vexo::TSeekOrigin::Begin);
        index.Write(&isInvalid, sizeof(isInvalid));
    }
}

bool CDictionaryCacheOnDisk::Matches(const CCacheIndexRecord& record) const
{
    // A default record has version 0, so it fits no key.
    return record.pathDigest == pathDigest && record.key == key &&
           record.version == CCacheIndexRecord::CurrentVersion && record.isInvalid == 0;
}

std::vector<CCacheIndexRecord> CDictionaryCacheOnDisk::ReadIndex()
{
    std::vector<CCacheIndexRecord> records(SlotCount);
    index.SeekToBegin();
    // A new index is short and gives fewer records. The division drops an incomplete last one: 200
    // bytes give 3 records.
    records.resize(index.Read(records.data(), SlotCount * RecordSize) / RecordSize);
    return records;
}

/// One that matches nothing when the index is too short.
CCacheIndexRecord CDictionaryCacheOnDisk::ReadRecord(int number)
{
    CCacheIndexRecord record;
    index.Seek(int64_t{number} * RecordSize, Vexo::TSeekOrigin::Begin);
    return index.Read(&record, RecordSize) == RecordSize ? record : CCacheIndexRecord();
}

// The caller holds the slot's use lock, so the record cannot pass to another key during the write.
void CDictionaryCacheOnDisk::WriteRecord(int number, const CCacheIndexRecord& record)
{
    index.Seek(int64_t{number} * RecordSize, Vexo::TSeekOrigin::Begin);
    index.Write(&record, RecordSize);
}

Vexo::CUnicodeString CDictionaryCacheOnDisk::GetSlotPath(int number) const
{
    // The name depends on the slot alone, so a new owner's build replaces the file of the previous
    // one.
    return Vexo::FileSystem::MergePath(folder, Vexo::Concat({u"morpho.cache.", Vexo::UnicodeStr(number)}),
                                       u"kyx");
}

} // namespace Morphology
