#include "search/DictionaryFilter.h"

namespace Morphology {

CDictionaryFilter::TLetterVariants CDictionaryFilter::GetLetterVariants() const
{
    const bool skipsVowels = !word.flags.Has(TAnalysisFlag::ExactVowels);
    Vexo::Assert(skipsVowels || word.Length() > 0);

    TLetterVariants variants;
    const CLetterRange range = GetMatchingRange(0);
    if (range.first > range.last) {
        // Only the word's first letter can match, and every variant would have to be that letter.
        if (range.letter != 0) {
            variants.Add(range.letter);
        }
        return variants;
    }
    const auto add = [&variants, range](char16_t letter) {
        // A zero would lead to the empty key, which no word begins with.
        if (range.Has(letter) && letter != 0 && !variants.Has(letter)) {
            variants.Add(letter);
        }
    };
    const auto addAll = [&add](std::u16string_view text) { std::for_each(text.begin(), text.end(), add); };

    const char16_t first = word.Length() > 0 ? word.lower.front() : 0;
    add(first);
    if (word.Length() > 0 && !word.flags.Has(TAnalysisFlag::ExactAccents)) {
        for (const char16_t letter : letters.GetLettersWithOptionalAccents(word.written.front())) {
            if (word.written.front() == first) {
                add(letter);
            } else if (letter != first) {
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

bool CDictionaryFilter::MatchTolerantly(char16_t letter, CMatchState& state) const
{
    if (state.position == word.Length()) {
        return SkipVowel(letter, state);
    }
    const char16_t input = word.lower[state.position];
    if (IsHiragana(input)) {
        if (state.flags.Has(TVariantFlag::KatakanaAsHiragana)) {
            return false;
        }
        state.hasMetHiragana = true;
    }
    if (letter == input) {
        state.position++;
        return true;
    }
    return SkipVowel(letter, state) || MatchWithoutAccent(letter, state) ||
           (word.flags.Has(TAnalysisFlag::ExpandCompoundLetters) && MatchExpansion(letter, state)) ||
           MatchKatakana(letter, state);
}

bool CDictionaryFilter::SkipVowel(char16_t letter, CMatchState& state) const
{
    if (word.flags.Has(TAnalysisFlag::ExactVowels) || !Ulmar::LettersSets::IsArabicVowel(letter)) {
        return false;
    }
    state.flags |= TVariantFlag::VowelSkipped;
    return true;
}

bool CDictionaryFilter::MatchWithoutAccent(char16_t letter, CMatchState& state) const
{
    if (word.flags.Has(TAnalysisFlag::ExactAccents)) {
        return false;
    }
    const char16_t input = word.lower[state.position];
    // Some languages drop an accent only from the capitals of a word in capitals, and some capitals stand for
    // two small letters.
    const bool isCapital = word.written[state.position] != input && isInCapitals;
    const char16_t plain =
        isCapital ? letters.ConvertToLowerCase(letters.DropAccent(letters.ConvertToUpperCase(letter)),
                                               Ulmar::GetSymbolPosition(state.position, word.Length()))
                  : letters.DropAccent(letter);
    // A Greek letter with two accents keeps one of them as a capital.
    const bool isMatch =
        plain == input || (isCapital && letters.MakeUpper(letter) == word.written.substr(state.position, 1));
    if (!isMatch || !word.specialLetters->HasVariants(letter)) {
        return false;
    }
    state.position++;
    state.flags |= TVariantFlag::AccentDropped;
    return true;
}

bool CDictionaryFilter::MatchKatakana(char16_t letter, CMatchState& state) const
{
    if (!IsHiragana(letter) || word.flags.Has(TAnalysisFlag::ExactKana) || state.hasMetHiragana ||
        state.position == word.Length()) {
        return false;
    }
    const char16_t input = word.lower[state.position];
    if (!IsKatakana(input) || KatakanaToHiragana(input) != letter) {
        return false;
    }
    state.position++;
    state.flags |= TVariantFlag::KatakanaAsHiragana;
    return true;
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
