#pragma once

#include "model/ModelHeader.h"
#include "testkit/ByteWriter.h"

#include <map>
#include <string>
#include <utility>

// The lowest level of writing a model: the forms of its tables, and the frame around them. The counterpart
// of grammar/MappedTables.h and model/ModelHeader.h.

namespace TestKit {

/// The number as a field of a narrower type. One that does not fit is an internal error.
template<class TField, class TNumber>
TField ToField(TNumber number)
{
    Vexo::Assert(std::in_range<TField>(number));
    return static_cast<TField>(number);
}

/// A count of type `TCount`, then the items.
template<class TCount, class TItems>
TBytes EncodeCounted(const TItems& items)
{
    CByteWriter writer;
    writer.Append<TCount>(ToField<TCount>(std::size(items))).AppendBytes(std::as_bytes(std::span(items)));
    return writer.Bytes();
}

/// A whole table of numbers, records, letters or bytes.
template<class TItems>
TBytes EncodeArray(const TItems& items)
{
    return EncodeCounted<uint32_t>(items);
}

/// A list or a text inside a table.
template<class TItems>
TBytes EncodeCountedList(const TItems& items)
{
    return EncodeCounted<int16_t>(items);
}

inline TBytes EncodeCountedText(std::u16string_view text)
{
    return EncodeCountedList(text);
}

/// A record followed by its items.
template<class TRecord, class TItems>
TBytes EncodeRecord(const TRecord& record, const TItems& items)
{
    CByteWriter writer;
    writer.Append<TRecord>(record).AppendBytes(std::as_bytes(std::span(items)));
    return writer.Bytes();
}

TBytes EncodeRecordTable16(const std::vector<TBytes>& records);
TBytes EncodeRecordTable32(const std::vector<TBytes>& records);
TBytes EncodeStringTable(const std::vector<std::u16string>& strings);

/// Puts encoded tables together into a model.
class CModelBlobWriter {
public:
    /// Replaces what the table held before.
    void Set(Morphology::TModelTable table, TBytes bytes) { tables[table] = std::move(bytes); }

    /// A table that was not set is written empty. The identity is a hash of the content.
    TBytes Build(TLanguageId language, uint16_t userWordParadigmId) const;

private:
    std::map<Morphology::TModelTable, TBytes> tables;
};

/// A view of a loose part of a model, whose damage raises `ERR_LC_INVALID_MODEL_FILE`.
Morphology::CByteView MakeModelView(std::span<const std::byte> bytes);

} // namespace TestKit
