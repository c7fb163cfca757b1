/*
 * Collects the strings, lists, templates and groups that words are matched against, then writes
 * them as four tables. Lists refer to strings, templates to lists, and groups to templates, each
 * by a 16-bit id. A string and a list share one range of ids, a template and a group another, and
 * the asserts keep the lower kind from growing into the upper.
 */
#include "testkit/model/TemplateWriter.h"

#include "testkit/model/ModelBlobWriter.h"

#include <algorithm>

namespace TestKit {

using namespace Morphology;

namespace {

/// Appends a counted list to the pool, and answers `firstId` plus its offset.
uint16_t AppendList(CByteWriter& pool, const std::vector<uint16_t>& ids, uint16_t firstId)
{
    // The offset is in bytes, so ids are not consecutive: the empty first group takes 2 bytes, and
    // the next one gets `FirstTemplateGroupId` + 2.
    const auto id = ToField<uint16_t>(firstId + pool.Size());
    pool.AppendBytes(EncodeCountedList(ids));
    return id;
}

} // namespace

CTemplateWriter::CTemplateWriter()
{
    // The first place of each table has an id that means something else, so each starts with an empty entry.
    const uint16_t emptyListId = AppendList(lists, {}, CountedTemplatesListBit);
    AddTemplate({WholeWordListId, emptyListId});
    AddGroup({});
}

uint16_t CTemplateWriter::AddList(const TStrings& strings)
{
    std::vector<uint16_t> ids;
    for (const std::u16string& text : strings) {
        ids.push_back(AddString(text));
    }
    // A single string needs no list: its own id, below `CountedTemplatesListBit`, stands for it.
    return ids.size() == 1 ? ids.front() : AppendList(lists, ids, CountedTemplatesListBit);
}

uint16_t CTemplateWriter::AddAffixTemplate(const TStrings& prefixes, const TStrings& suffixes)
{
    return AddTemplate({AddList(prefixes), AddList(suffixes)});
}

uint16_t CTemplateWriter::AddWordTemplate(const TStrings& words)
{
    return AddTemplate({WholeWordListId, AddList(words)});
}

uint16_t CTemplateWriter::AddDiacriticTemplate(std::u16string_view pattern, std::u16string_view marker)
{
    return AddWordTemplate({Vexo::Concat({marker, pattern})});
}

uint16_t CTemplateWriter::AddGroup(const std::vector<uint16_t>& templateIds)
{
    for (const uint16_t id : templateIds) {
        // This shuts out groups too, as their ids start at `FirstTemplateGroupId`, which the
        // number of templates never exceeds.
        Vexo::Assert(id != AnyWordTemplateId && id < templates.size());
    }
    return AppendList(groups, templateIds, FirstTemplateGroupId);
}

void CTemplateWriter::WriteTo(CModelBlobWriter& blob) const
{
    blob.Set(TModelTable::Templates, EncodeArray(templates));
    blob.Set(TModelTable::TemplateStrings, EncodeRecordTable16(stringRecords));
    blob.Set(TModelTable::TemplateLists, EncodeArray(lists.Bytes()));
    blob.Set(TModelTable::TemplateGroups, EncodeArray(groups.Bytes()));
}

uint16_t CTemplateWriter::AddString(std::u16string_view text)
{
    const TBytes record = EncodeCountedText(text);
    // Equal strings share one record, found by comparing the encoded bytes.
    const auto id = std::find(stringRecords.begin(), stringRecords.end(), record) - stringRecords.begin();
    if (id == std::ssize(stringRecords)) {
        stringRecords.push_back(record);
    }
    Vexo::Assert(id < CountedTemplatesListBit);
    return static_cast<uint16_t>(id);
}

uint16_t CTemplateWriter::AddTemplate(CTemplateRecord record)
{
    Vexo::Assert(templates.size() < FirstTemplateGroupId);
    templates.push_back(record);
    return static_cast<uint16_t>(templates.size() - 1);
}

} // namespace TestKit
