/*
 * Groups a model's composite rules by linking letter. A letter's position in the string is also
 * the index of its rules in the array, so both must grow together.
 */
#include "suggest/compounds/LinkingLetterMap.h"

#include <algorithm>

namespace Morphology {

CLinkingLetterMap::CLinkingLetterMap(const CMorphologicalLanguageModel* model)
{
    for (int index = 0; model != nullptr && index < model->GetCompositeRuleCount(); index++) {
        const CCompositeRule rule = model->GetCompositeRule(index);
        // The letter 0 is stored and found like any other, since the string doesn't end at it.
        if (!Has(rule.GetLinkingLetter())) {
            letters += rule.GetLinkingLetter();
            rules.Append();
        }
        rules[static_cast<int>(letters.find(rule.GetLinkingLetter()))].Add(rule);
    }
}

std::span<const CCompositeRule> CLinkingLetterMap::GetRules(char16_t letter) const
{
    const size_t index = letters.find(letter);
    return index != letters.npos ? rules[static_cast<int>(index)].Span() : std::span<const CCompositeRule>();
}

bool CLinkingLetterMap::LowersRightPart(char16_t letter) const
{
    // The check for the letter comes first because all_of is true for an empty list, and a letter
    // without rules must lower nothing.
    return Has(letter) && std::ranges::all_of(GetRules(letter), [](const CCompositeRule& rule) {
               const auto compoundCase = static_cast<TCaseMode>(rule.GetCompoundCaseClass());
               return compoundCase == TCaseMode::Lower || compoundCase == TCaseMode::FirstUpper;
           });
}

} // namespace Morphology
