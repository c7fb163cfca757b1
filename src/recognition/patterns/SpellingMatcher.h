#pragma once

#include "recognition/patterns/PatternWord.h"

#include <optional>

namespace Morphology {

/// Recognisers often take a final yeh for an alef maksura, which lacks only its dots.
inline constexpr char16_t ArabicAlefMaksura = u'\u0649';
inline constexpr char16_t ArabicYeh = u'\u064A';

/// Lays a spelling over the positions of a word. Made on the stack for one match.
class CSpellingMatcher {
public:
    CSpellingMatcher(const CPatternWord& word, const Vexo::CUnicodeSet& optionalCharacters, bool isArabic)
        : word(word), optionalCharacters(optionalCharacters), isArabic(isArabic)
    {}

    /// A letter for each position, or nothing if the word cannot be read as the spelling. A position that the
    /// spelling leaves out gets its optional character or its vowel mark; of several that could be left out,
    /// the first are.
    std::optional<Vexo::CUnicodeString> Match(std::u16string_view spelling);

private:
    /// For each position, the numbers of letters with which it was reached before.
    using TVisits = std::array<Vexo::CBitSet<MaxWordLength + 1>, MaxWordLength>;

    const CPatternWord& word;
    const Vexo::CUnicodeSet& optionalCharacters;
    const bool isArabic;
    std::array<char16_t, MaxWordLength> matched;

    bool MatchEveryPosition(std::u16string_view spelling);
    bool MatchWithOptionalPositions(std::u16string_view spelling);
    bool MatchRest(int position, std::u16string_view rest, TVisits& visits);
    bool TakeVowelMark(int position);
    bool TakeLetter(int position, char16_t letter);
    bool TakeArabicLookAlike(int position, char16_t letter);
    bool TakeIfOffered(int position, char16_t letter);
    template<class TPredicate>
    bool TakeFirst(int position, TPredicate isWanted);
};

} // namespace Morphology
