/*
 * Packs encoded tables into the bytes of one model: a preamble, a header with an offset for each
 * table, then the tables. The free functions encode tables of records and strings, and the class
 * joins what it was given. The header is filled in and the identity hashed only at the end, as
 * both depend on all that was written before.
 */
#include "testkit/model/ModelBlobWriter.h"

#include "base/Identifiers.h"

namespace TestKit {

using namespace Morphology;

namespace {

constexpr int TableAlignment = 4;
/// Two zero words read as an empty table of any form.
constexpr int EmptyTableSize = 8;

template<class TOffset>
TBytes EncodeRecordTable(const std::vector<TBytes>& records)
{
    std::vector<TOffset> offsets;
    CByteWriter data;
    for (const TBytes& record : records) {
        // Taken before the record goes in, so it is where the record starts: records of 3 and 4
        // bytes start at 0 and 4. An offset too big for `TOffset` is an internal error.
        offsets.push_back(ToField<TOffset>(data.Size()));
        data.AppendBytes(record).Align(sizeof(char16_t));
    }
    CByteWriter table;
    table.AppendBytes(EncodeArray(offsets)).Align(CRecordTable<TOffset>::Alignment);
    return table.AppendBytes(EncodeArray(data.Bytes())).Bytes();
}

/// FNV-1a, carried on from each word of the identity to the next.
TModelIdentity HashContent(const TBytes& content)
{
    constexpr uint64_t FnvBasis = 14695981039346656037U;
    constexpr uint64_t FnvPrime = 1099511628211U;
    TModelIdentity identity{};
    uint64_t hash = FnvBasis;
    for (uint32_t& word : identity) {
        for (const std::byte byte : content) {
            hash = (hash ^ std::to_integer<uint64_t>(byte)) * FnvPrime;
        }
        word = static_cast<uint32_t>(hash ^ hash >> 32);
    }
    return identity;
}

} // namespace

TBytes EncodeRecordTable16(const std::vector<TBytes>& records)
{
    return EncodeRecordTable<uint16_t>(records);
}

TBytes EncodeRecordTable32(const std::vector<TBytes>& records)
{
    return EncodeRecordTable<uint32_t>(records);
}

TBytes EncodeStringTable(const std::vector<std::u16string>& strings)
{
    CByteWriter table;
    CByteWriter letters;
    // There is one offset more than strings, counted in letters with the terminators: "ab" and "c"
    // give 0, 3, 5.
    table.Append<uint32_t>(strings.size()).Append<uint32_t>(0);
    for (const std::u16string& text : strings) {
        letters.AppendTerminatedText(text);
        table.Append<uint32_t>(letters.Size() / sizeof(char16_t));
    }
    return table.AppendBytes(letters.Bytes()).Bytes();
}

TBytes CModelBlobWriter::Build(TLanguageId language, uint16_t userWordParadigmId) const
{
    CModelHeaderRecord header{CurrentModelVersion, language, userWordParadigmId};
    // Offsets count from the header, not from the preamble. Until a table is written, its offset
    // leads to the one empty table behind the header.
    header.tableOffsets.fill(sizeof(header));
    CByteWriter content(sizeof(header) + EmptyTableSize);
    for (const auto& [table, bytes] : tables) {
        header.tableOffsets[CModelHeaderRecord::IndexOf(table)] = content.Size();
        content.AppendBytes(bytes).Align(TableAlignment);
    }
    // This must come before the hash, which covers the header too.
    content.Set<CModelHeaderRecord>(0, header);

    const CModelPreambleRecord preamble{sizeof(CModelPreambleRecord), HashContent(content.Bytes())};
    return EncodeRecord(preamble, content.Bytes());
}

Morphology::CByteView MakeModelView(std::span<const std::byte> bytes)
{
    static const Morphology::CByteSource source(Morphology::ERR_LC_INVALID_MODEL_FILE);
    return {bytes, source};
}

} // namespace TestKit
