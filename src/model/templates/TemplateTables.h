#pragma once

#include "model/ModelHeader.h"
#include "model/rules/WordList.h"
#include "model/templates/TemplateFormat.h"
#include "model/templates/TemplatesList.h"

#include <optional>

namespace Morphology {

using TDiacriticTemplates = Vexo::CFastArray<std::u16string_view, 8>;

/// The templates of a model, which tell without a dictionary whether a word has a shape. A template id names
/// any word, one template or a group; `InvalidTemplateId` raises the model's error.
///
/// Lists may be shared, so a small model can name a template whose matching would take hours; a template id
/// that may cost more than `MaxComparisonsPerTemplateId` comparisons of a string with a word raises the
/// model's error instead, whatever the word.
///
/// Read in place and immutable, so any number of threads may use it.
class CTemplateTables {
public:
    /// About a millisecond's work: a template would need hundreds of prefixes and of suffixes to come near
    /// it.
    static constexpr int64_t MaxComparisonsPerTemplateId = 1 << 18;

    CTemplateTables() = default;
    explicit CTemplateTables(const CModelHeader& header);

    /// The word may be empty only for `AnyWordTemplateId`.
    bool Matches(std::u16string_view word, uint16_t templateId) const
    {
        return templateId == AnyWordTemplateId || MatchesSome(word, templateId);
    }

    CGTemplatesList GetList(uint16_t listId) const;

    /// Whether `word` is, letter for letter, a suffix or a whole word of one of the templates.
    bool HasWholeString(uint16_t templateId, std::u16string_view word) const;

    /// Replaces `endings` by the last `length` letters of the suffixes and whole words of the templates, in
    /// their order. An ending may repeat, though never twice in a row.
    void GetEndings(uint16_t templateId, int length, CWordList& endings) const;

    /// The diacritic template of each of the templates; none at all when one of them carries none.
    TDiacriticTemplates GetDiacriticTemplates(uint16_t templateId) const;

private:
    CTableView<CTemplateRecord> templates;
    CRecordTable16 strings;
    CByteView lists;
    CByteView groups;
    /// Empty in a language that has no diacritic templates.
    std::u16string_view diacriticMarker;

    template<class TPredicate>
    bool AnyTemplate(uint16_t templateId, TPredicate predicate) const;
    /// At most, for any word and any one of the operations. A diacritic template counts a comparison a
    /// letter.
    int64_t CountComparisons(CTemplateRecord record) const;
    bool MatchesSome(std::u16string_view word, uint16_t templateId) const;
    bool MatchesAffixes(std::u16string_view word, CTemplateRecord record) const;
    bool MatchesWholeWord(std::u16string_view word, CTemplateRecord record) const;
    std::optional<std::u16string_view> FindDiacriticTemplate(CTemplateRecord record) const;
};

} // namespace Morphology
