#include "search/DictionaryFilter.h"

namespace Morphology {

CDictionaryFilter::TLetterVariants CDictionaryFilter::GetLetterVariants() const
{
    const bool skipsVowels = !word.flags.Has(TAnalysisFlag::ExactVowels);
    Vexo::Assert(skipsVowels || word.Length() > 0);

    TLetterVariants variants;
    const auto add = [&variants](char16_t letter) {
        // A zero would lead to the empty key, which no word begins with.
        if (letter != 0 && !variants.Has(letter)) {
            variants.Add(letter);
        }
    };
    const auto addAll = [&add](std::u16string_view text) { std::for_each(text.begin(), text.end(), add); };

    const char16_t first = word.Length() > 0 ? word.lower.front() : 0;
    add(first);
    if (word.Length() > 0 && !word.flags.Has(TAnalysisFlag::ExactAccents)) {
        for (const char16_t letter : letters.GetLettersWithOptionalAccents(word.written.front())) {
            if (letter != first) {
                add(letters.ConvertToLowerCase(letter, Ulmar::GetSymbolPosition(0, word.Length())));
            }
        }
    }
    if (word.flags.Has(TAnalysisFlag::ExpandCompoundLetters)) {
        addAll(word.specialLetters->GetCompoundLetters(first));
    }
    if (skipsVowels) {
        addAll(Ulmar::LettersSets::ArabicVowelLetters);
    }
    if (IsKatakana(first) && !word.flags.Has(TAnalysisFlag::ExactKana)) {
        add(KatakanaToHiragana(first));
    }
    return variants;
}

bool CDictionaryFilter::MatchExpansion(char16_t letter, CMatchState& state) const
{
    for (const char16_t part : letters.ExpandCompoundLetter(letter)) {
        if (state.position == word.Length() || word.lower[state.position] != part) {
            return false;
        }
        state.position++;
    }
    state.flags |= TVariantFlag::CompoundLetterExpanded;
    return true;
}

} // namespace Morphology
