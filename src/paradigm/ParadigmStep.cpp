/*
 * Gathers the options of one dialogue step and renders the step as HTML. An added option takes on
 * what the step already knows, and its index becomes the target of its link. A page is put
 * together from the summary, the question and either the table or the links, so those must be
 * filled in first.
 */
#include "paradigm/ParadigmStep.h"

#include <algorithm>

namespace Morphology {

// The step's value must be set before options are added, since a later change to it does not reach
// them.
void CParadigmBuilderStep::AddOption(CParadigmOption option, bool isSelected)
{
    if (option.value.IsEmpty()) {
        option.value = value;
    } else {
        option.value.Merge(value.GetPacked());
    }
    if (isSelected) {
        Vexo::Assert(selectedOption == NoIndex);
        // Taken before the push, the size is the index of the new option: 2 when two are already
        // there.
        selectedOption = static_cast<int>(options.size());
    }
    options.push_back(std::move(option));
}

Vexo::CUnicodeString CParadigmBuilderStep::GetLink(int optionIndex) const
{
    const Vexo::CUnicodeString pattern = optionIndex == selectedOption
                                             ? u"<p><b><a href=\"#%0\">%1</a></b></p>"
                                             : u"<p><a href=\"#%0\">%1</a></p>";
    return pattern.SubstParam({Vexo::UnicodeStr(optionIndex), options[optionIndex].text});
}

Vexo::CUnicodeString CParadigmBuilderStep::GetPage() const
{
    Vexo::CUnicodeString page;
    if (kind != TParadigmStepKind::CannotBuild && kind != TParadigmStepKind::DuplicateCheck) {
        page = Vexo::Concat({u"<p>", summary, u"</p>"});
    }
    page += question;
    page += table;
    if (table.IsEmpty()) {
        for (int i = 0; i < std::ssize(options); i++) {
            page += GetLink(i);
        }
    }
    return page;
}

// Texts a, b, a make two groups, the first with two candidates.
void AddToGroup(std::vector<CCandidateGroup>& groups, std::u16string_view text,
                const Vexo::CPtr<CDictionaryLexeme>& candidate)
{
    const auto group =
        std::ranges::find_if(groups, [text](const CCandidateGroup& other) { return other.text == text; });
    if (group == groups.end()) {
        groups.push_back({text, {candidate}});
    } else {
        group->candidates.push_back(candidate);
    }
}

} // namespace Morphology
