#pragma once

#include "morphology/VariantFlags.h"
#include "search/Kana.h"
#include "search/WordView.h"
#include "text/SpecialLetters.h"
#include "ulmar/LettersSets.h"
#include "vexo/containers/FastArray.h"

#include <algorithm>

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
        /// The first of the range after a letter that it lacks; `UINT16_MAX` when there is none.
        char16_t GetNextAfter(char16_t other) const
        {
            return std::min<char16_t>(letter > other ? letter : UINT16_MAX,
                                      first > other ? first : UINT16_MAX);
        }
        bool Has(char16_t other) const { return other == letter || (other >= first && other <= last); }
    };
    static constexpr CLetterRange AnyLetter{1, 1, UINT16_MAX};

    explicit CDictionaryFilter(const CWordView& word)
        : word(word),
          letters(word.specialLetters->GetLetterTable()),
          isInCapitals(IsInCapitals(word, letters))
    {
        Vexo::Assert(word.lower.size() == word.written.size());
    }

    explicit CDictionaryFilter(const CWordView&&) = delete;

    int GetWordLength() const { return word.Length(); }

    /// The letters that a matching key may start with, each once. With `ExactVowels` the word must not be
    /// empty.
    TLetterVariants GetLetterVariants() const;

    /// Moves the state past a dictionary letter. After a failure the state tells only how far the word went:
    /// to its end, if it ends inside a compound letter.
    bool MatchLetter(char16_t letter, CMatchState& state) const
    {
        if (state.position < word.Length() && letter == word.lower[state.position] && !IsHiragana(letter)) {
            state.position++;
            return true;
        }
        return GetMatchingRange(state.position).Has(letter) && MatchTolerantly(letter, state);
    }

    /// No letter outside this range matches at a position, or moves the state. It is mostly one
    /// letter, which spares a walk from trying every edge of a node.
    CLetterRange GetMatchingRange(int position) const
    {
        if (position == word.Length()) {
            return word.flags.Has(TAnalysisFlag::ExactVowels) ? NoLetter : ArabicVowels;
        }
        const char16_t input = word.lower[position];
        if (MatchesUnrelatedLetters(input)) {
            return AnyLetter;
        }
        const CLetterSpan accented = word.flags.Has(TAnalysisFlag::ExactAccents)
                                         ? CLetterSpan()
                                         : word.specialLetters->GetAccentedLetters(input);
        return {input, accented.first, accented.last};
    }

private:
    static constexpr CLetterRange NoLetter{0, UINT16_MAX, 0};
    static constexpr CLetterRange ArabicVowels{Ulmar::LettersSets::ArabicVowelLetters.front(),
                                               Ulmar::LettersSets::ArabicVowelLetters.front(),
                                               Ulmar::LettersSets::ArabicVowelLetters.back()};

    const CWordView& word;
    const Ulmar::CLetterTable& letters;
    /// Greek drops the tonos from the capitals of a word written in capitals only; an initial capital keeps
    /// it.
    const bool isInCapitals;

    /// No letter of the word is written small.
    static bool IsInCapitals(const CWordView& word, const Ulmar::CLetterTable& letters)
    {
        return std::ranges::all_of(
            word.written, [&](char16_t letter) { return letters.ConvertToUpperCase(letter) == letter; });
    }

    bool MatchesUnrelatedLetters(char16_t input) const
    {
        return !word.flags.Has(TAnalysisFlag::ExactVowels) ||
               word.flags.Has(TAnalysisFlag::ExpandCompoundLetters) || IsKatakana(input);
    }

    bool MatchTolerantly(char16_t letter, CMatchState& state) const;
    bool SkipVowel(char16_t letter, CMatchState& state) const;
    bool MatchWithoutAccent(char16_t letter, CMatchState& state) const;
    bool MatchExpansion(char16_t letter, CMatchState& state) const;
    bool MatchKatakana(char16_t letter, CMatchState& state) const;
};

} // namespace Morphology
