#pragma once

#include "model/templates/TemplateFormat.h"
#include "testkit/ByteWriter.h"

#include <string>
#include <vector>

namespace TestKit {

class CModelBlobWriter;

/// Collects the templates of a model. Every `Add` answers the id under which the model will know the thing.
/// Used by one thread.
class CTemplateWriter {
public:
    using TStrings = std::vector<std::u16string>;

    /// The id of the empty group, which no word matches: the way to say "excludes nothing".
    static constexpr uint16_t NoWordTemplateId = Morphology::FirstTemplateGroupId;

    CTemplateWriter();

    /// A list id, as word templates hold them. It is never `WholeWordListId`.
    uint16_t AddList(const TStrings& strings);

    /// Words that begin with one of the prefixes and end with one of the suffixes. The empty string matches
    /// anywhere, an empty list nowhere, and `AnyTemplateLetter` any letter.
    uint16_t AddAffixTemplate(const TStrings& prefixes, const TStrings& suffixes);
    /// Words that end with one of the suffixes.
    uint16_t AddEndingTemplate(const TStrings& suffixes) { return AddAffixTemplate({u""}, suffixes); }
    /// Just these words.
    uint16_t AddWordTemplate(const TStrings& words);
    /// Words of the shape that `pattern` describes. The marker must be that of the model's language.
    uint16_t AddDiacriticTemplate(std::u16string_view pattern,
                                  std::u16string_view marker = Morphology::ArabicTemplateMarker);
    /// Words that match one of the templates, which may not be groups themselves.
    uint16_t AddGroup(const std::vector<uint16_t>& templateIds);

    void WriteTo(CModelBlobWriter& blob) const;

private:
    std::vector<Morphology::CTemplateRecord> templates;
    std::vector<TBytes> stringRecords;
    CByteWriter lists;
    CByteWriter groups;

    uint16_t AddString(std::u16string_view text);
    uint16_t AddTemplate(Morphology::CTemplateRecord record);
};

} // namespace TestKit
