/*
 * Resolves template lists through the model's template tables, which do the lookups, and gathers
 * the letters of their strings into a set.
 */
#include "model/templates/TemplatesList.h"

#include "model/LanguageModel.h"
#include "model/paradigms/Paradigm.h"
#include "vexo/UnicodeSet.h"

namespace Morphology {

namespace {

bool CollectLeadingLetters(const CGTemplatesList& list, size_t count, Vexo::CUnicodeSet& letters)
{
    bool hasLetters = false;
    for (const std::u16string_view text : list) {
        // `substr` stops at the end of the string, so `npos` takes all its letters and an empty
        // string adds none.
        letters.Add(text.substr(0, count));
        // Stays false for an empty list and for one that holds only empty strings.
        hasLetters = hasLetters || !text.empty();
    }
    return hasLetters;
}

} // namespace

CGTemplatesList::CGTemplatesList(const CMorphologicalLanguageModel& model, uint16_t listId)
    : CGTemplatesList(model.GetTemplates().GetList(listId))
{}

bool CGTemplatesList::Matches(const CGParadigm& paradigm, std::u16string_view word)
{
    return paradigm.GetLanguageModel().GetTemplates().HasWholeString(paradigm.GetTemplateId(), word);
}

bool CGTemplatesList::CollectFirstLetters(Vexo::CUnicodeSet& letters) const
{
    return CollectLeadingLetters(*this, 1, letters);
}

bool CGTemplatesList::CollectLetters(Vexo::CUnicodeSet& letters) const
{
    return CollectLeadingLetters(*this, std::u16string_view::npos, letters);
}

} // namespace Morphology
