#pragma once

#include "morphology/VariantFlags.h"
#include "search/Kana.h"
#include "search/WordView.h"
#include "text/SpecialLetters.h"
#include "ulmar/LettersSets.h"
#include "vexo/FastArray.h"

namespace Morphology {

/// How far a path of dictionary letters has got in the word, and what it had to tolerate on the way.
struct CMatchState {
    int position = 0;
    /// `AccentDropped`, `CompoundLetterExpanded`, `VowelSkipped` and `KatakanaAsHiragana`.
    TVariantFlags flags;
    /// A word that uses hiragana means its katakana as katakana.
    bool hasMetHiragana = false;
};

/// Decides, one letter at a time, whether the dictionary's spelling may stand for the word's. The word may
/// leave out accents and Arabic vowels, spell out compound letters and use katakana for hiragana, as far as
/// its flags allow. The filter borrows the word and never changes.
class CDictionaryFilter {
public:
    static constexpr int TypicalVariantCount = 32;
    using TLetterVariants = Vexo::CFastArray<char16_t, TypicalVariantCount>;

    /// One letter, and those from `first` to `last`. The accented forms of a letter lie far from it, so one
    /// range around them all would take in most of the alphabet.
    struct CLetterRange {
        char16_t letter;
        char16_t first;
        char16_t last;

        char16_t Lowest() const { return std::min(letter, first); }
        char16_t Highest() const { return std::max(letter, last); }
        bool Has(char16_t other) const { return other == letter || (other >= first && other <= last); }
    };
    static constexpr CLetterRange AnyLetter{1, 1, UINT16_MAX};

    explicit CDictionaryFilter(const CWordView& word)
        : word(word), letters(word.specialLetters->GetLetterTable())
    {
        Vexo::Assert(word.lower.size() == word.written.size());
    }

    int GetWordLength() const { return word.Length(); }

    /// The letters that a matching key may start with, each once. With `ExactVowels` the word must not be
    /// empty.
    TLetterVariants GetLetterVariants() const;

    /// Moves the state past a dictionary letter. After a failure the state tells only how far the word went:
    /// to its end, if it ends inside a compound letter.
    bool MatchLetter(char16_t letter, CMatchState& state) const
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

    /// No letter outside this range matches at a position, or moves the state. It is mostly one
    /// letter, which spares a walk from trying every edge of a node.
    CLetterRange GetMatchingRange(int position) const;

private:
    CWordView word;
    const Ulmar::CLetterTable& letters;

    bool SkipVowel(char16_t letter, CMatchState& state) const;
    bool MatchWithoutAccent(char16_t letter, CMatchState& state) const;
    bool MatchExpansion(char16_t letter, CMatchState& state) const;
    bool MatchKatakana(char16_t letter, CMatchState& state) const;
};

inline CDictionaryFilter::CLetterRange CDictionaryFilter::GetMatchingRange(int position) const
{
    if (position == word.Length()) {
        constexpr std::u16string_view Vowels = Ulmar::LettersSets::ArabicVowelLetters;
        return {Vowels.front(), Vowels.front(), Vowels.back()};
    }
    const char16_t input = word.lower[position];
    if (!word.flags.Has(TAnalysisFlag::ExactVowels) || word.flags.Has(TAnalysisFlag::ExpandCompoundLetters) ||
        IsKatakana(input)) {
        return AnyLetter;
    }
    CLetterRange range{input, UINT16_MAX, 0};
    if (word.flags.Has(TAnalysisFlag::ExactAccents)) {
        return range;
    }
    if (word.written[position] != input) {
        return AnyLetter;
    }
    for (const char16_t variant : letters.GetLettersWithOptionalAccents(input).substr(1)) {
        range = {input, std::min(range.first, variant), std::max(range.last, variant)};
    }
    return range;
}

inline bool CDictionaryFilter::SkipVowel(char16_t letter, CMatchState& state) const
{
    if (word.flags.Has(TAnalysisFlag::ExactVowels) || !Ulmar::LettersSets::IsArabicVowel(letter)) {
        return false;
    }
    state.flags |= TVariantFlag::VowelSkipped;
    return true;
}

inline bool CDictionaryFilter::MatchWithoutAccent(char16_t letter, CMatchState& state) const
{
    if (word.flags.Has(TAnalysisFlag::ExactAccents)) {
        return false;
    }
    const char16_t input = word.lower[state.position];
    // Some languages drop an accent only from a capital, and some capitals stand for two small letters.
    const char16_t plain =
        word.written[state.position] == input
            ? letters.DropAccent(letter)
            : letters.ConvertToLowerCase(letters.DropAccent(letters.ConvertToUpperCase(letter)),
                                         Ulmar::GetSymbolPosition(state.position, word.Length()));
    if (plain != input || !word.specialLetters->HasVariants(letter)) {
        return false;
    }
    state.position++;
    state.flags |= TVariantFlag::AccentDropped;
    return true;
}

inline bool CDictionaryFilter::MatchKatakana(char16_t letter, CMatchState& state) const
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

} // namespace Morphology
