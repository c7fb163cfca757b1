/*
 * Narrows the composite rules of a model to those that a word's letters allow, using the positions
 * where a linking letter stands inside the word.
 */
#include "analysis/compounds/ApplicableRules.h"

#include <algorithm>

namespace Morphology {

void CApplicableRules::CollectForWord(std::u16string_view word, const TPositionSet& linkingPositions)
{
    // Rules that don't join inside a word are held back and appended last, which keeps the model's
    // order within both groups.
    TIndexes wholeWordRules;
    for (int index = 0; index < model.GetCompositeRuleCount(); index++) {
        const CCompositeRule rule = model.GetCompositeRule(index);
        const char16_t letter = rule.GetLinkingLetter();
        const auto hasLetter = [&](int position) { return word[position] == letter; };
        if (letter == 0 || std::any_of(linkingPositions.begin(), linkingPositions.end(), hasLetter)) {
            (rule.JoinsInsideWord() ? indexes : wholeWordRules).Add(index);
        }
    }
    indexes.AddAll(wholeWordRules);
}

TPositionSet FindLinkingLetterPositions(const CMorphologicalLanguageModel& model, std::u16string_view word)
{
    TPositionSet positions;
    // The size is made signed before subtracting, so an empty word gives -1 and no loop runs. With
    // 3 letters only position 1 is tested.
    const auto lastLetter = static_cast<int>(word.size()) - 1;
    for (const char16_t linkingLetter : model.GetLinkingLetters()) {
        for (int i = 1; i < lastLetter; i++) {
            if (word[i] == linkingLetter) {
                positions.Set(i);
            }
        }
    }
    return positions;
}

} // namespace Morphology
