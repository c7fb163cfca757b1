#pragma once

#include "grammar/MappedTables.h"

namespace Vexo {
class CUnicodeSet;
}

namespace Morphology {

class CGParadigm;
class CMorphologicalLanguageModel;

/// A list of template strings: the prefixes, suffixes, whole words or letters of a template. An immutable
/// view of its model, which any number of threads may use.
class CGTemplatesList {
public:
    class CIterator;

    /// `InvalidTemplatesListId` is an internal error. `WholeWordListId` is read as any other id, so test a
    /// prefix list for it first.
    CGTemplatesList(const CMorphologicalLanguageModel& model, uint16_t listId);

    /// Whether `word` is, letter for letter, a suffix or a whole word of one of the paradigm's templates.
    static bool Matches(const CGParadigm& paradigm, std::u16string_view word);

    int Size() const { return singleId == NoSingleId ? ids.Size() : 1; }

    /// An index out of range is an internal error.
    std::u16string_view operator[](int index) const
    {
        Vexo::Assert(index >= 0 && index < Size());
        return ReadCountedText((*strings)[singleId == NoSingleId ? ids[index] : singleId]);
    }

    CIterator begin() const;
    CIterator end() const;

    /// These add the first letter, or every letter, of each string, and tell whether any string had one.
    bool CollectFirstLetters(Vexo::CUnicodeSet& letters) const;
    bool CollectLetters(Vexo::CUnicodeSet& letters) const;

private:
    friend class CTemplateTables;

    static constexpr int NoSingleId = -1;

    const CRecordTable16* strings;
    CTableView<uint16_t> ids;
    int singleId = NoSingleId;

    CGTemplatesList(const CRecordTable16& strings, CTableView<uint16_t> ids) : strings(&strings), ids(ids) {}
    CGTemplatesList(const CRecordTable16& strings, uint16_t stringId) : strings(&strings), singleId(stringId)
    {}
};

class CGTemplatesList::CIterator {
public:
    CIterator(const CGTemplatesList& list, int index) : list(&list), index(index) {}

    std::u16string_view operator*() const { return (*list)[index]; }
    CIterator& operator++()
    {
        index++;
        return *this;
    }
    bool operator==(const CIterator&) const = default;

private:
    const CGTemplatesList* list;
    int index;
};

inline CGTemplatesList::CIterator CGTemplatesList::begin() const
{
    return {*this, 0};
}

inline CGTemplatesList::CIterator CGTemplatesList::end() const
{
    return {*this, Size()};
}

} // namespace Morphology
