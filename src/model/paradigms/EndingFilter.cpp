#include "model/paradigms/EndingFilter.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace Morphology {

namespace {

/// Eight bits for each ending leave about one bit in eight set, so seven in eight questions about an ending
/// that a set lacks end here.
constexpr uint32_t BitsPerEnding = 8;

} // namespace

void CEndingFilter::Build(const CRecordTable32& inflexionSets, const CRecordTable32& keyLists)
{
    bits.clear();
    const std::vector<CSpan> listSpans = BuildListFilters(keyLists);
    setSpans.assign(inflexionSets.Size(), {});
    const CByteView& data = inflexionSets.GetData();
    for (int setId = 0; setId < inflexionSets.Size(); setId++) {
        // The checks that reading the set's list makes, here without raising the error.
        const int64_t offset =
            int64_t{inflexionSets.GetOffsets()[setId]} + offsetof(CInflexionSetRecord, keyListId);
        if (data.Contains(offset, SizeOf<uint16_t>)) {
            const uint16_t keyListId = data.Read<uint16_t>(offset);
            if (keyListId < listSpans.size()) {
                setSpans[setId] = listSpans[keyListId];
            }
        }
    }
}

std::vector<CEndingFilter::CSpan> CEndingFilter::BuildListFilters(const CRecordTable32& keyLists)
{
    // First where each list's bits go, so that they are allocated once; then the bits.
    std::vector<CSpan> spans(keyLists.Size());
    std::vector<CTableView<CEndingKeyRecord>> keys(keyLists.Size());
    // A list takes four bytes and four more for each key, and at most a word of bits and one more for each
    // eight keys: a sound model stays below this.
    const CByteView& data = keyLists.GetData();
    const uint64_t wordLimit =
        std::min<uint64_t>(static_cast<uint64_t>(data.Size()) / sizeof(CEndingKeyRecord), UINT32_MAX);
    uint64_t wordTotal = 0;
    for (int listId = 0; listId < keyLists.Size(); listId++) {
        // The checks of `ReadArray`, made here so that they stop the building instead of raising the error.
        const int64_t offset = keyLists.GetOffsets()[listId];
        if (!data.Contains(offset, SizeOf<uint32_t>)) {
            break;
        }
        const CByteView list = data.From(offset);
        const uint32_t count = list.Read<uint32_t>(0);
        if (count > INT32_MAX ||
            !list.Contains(SizeOf<uint32_t>, int64_t{count} * int64_t{sizeof(CEndingKeyRecord)})) {
            break;
        }
        const uint64_t wordCount =
            std::max<uint64_t>(1, (uint64_t{count} * BitsPerEnding + BitsPerWord - 1) / BitsPerWord);
        if (wordTotal + wordCount > wordLimit || wordCount > UINT32_MAX / BitsPerWord) {
            break;
        }
        spans[listId] = {static_cast<uint32_t>(wordTotal), static_cast<uint32_t>(wordCount * BitsPerWord)};
        keys[listId] = ReadArray<CEndingKeyRecord>(list);
        wordTotal += wordCount;
    }
    bits.assign(wordTotal, 0);
    for (int listId = 0; listId < keyLists.Size(); listId++) {
        const CSpan span = spans[listId];
        for (const CEndingKeyRecord key : keys[listId]) {
            const uint32_t bit = GetBit(key.endingId, span.bitCount);
            bits[span.firstWord + bit / BitsPerWord] |= uint64_t{1} << (bit % BitsPerWord);
        }
    }
    return spans;
}

} // namespace Morphology
