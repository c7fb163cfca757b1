#pragma once

#include "suggest/Price.h"
#include "suggest/SuggestWord.h"
#include "suggest/search/SuggestingState.h"

namespace Morphology {

/// What each edit of one word costs. It remembers the prices of letters, so one thread uses it.
class CEditPrices {
public:
    CEditPrices(const CSuggestWord& word, const CLanguageData& data, TSuggestFlags flags);

    int GetPenalty(TSuggestPenalty kind) const { return profile.GetPenalty(kind); }
    int GetPrice(const CSuggestEdit& edit);

    /// Whether two letters differ only by an accent or an umlaut, or look alike.
    bool AreAlike(char16_t first, char16_t second) const;

private:
    /// The prices of replacing one letter of the word. Letters that are alike in their low bits share a cell.
    struct CCell {
        char16_t letter = 0;
        int price = 0;
    };
    static constexpr int RowSize = 32;
    using TRow = std::array<CCell, RowSize>;
    /// The Cyrillic letter that a letter looks like, or the letter itself. Letters that are alike in their
    /// low bits share a cell, as in a row.
    struct CLookAlike {
        char16_t letter = 0;
        char16_t lookAlike = 0;
        bool isKnown = false;
    };

    const CSuggestWord& word;
    const CSuggestProfile& profile;
    const Ulmar::CLetterTable& letters;
    const Ulmar::CLetterTable& neutralLetters;
    const Vexo::CUnicodeSet& vowels;
    const bool usesProfile;
    Vexo::CArray<TRow> rows;
    /// The few letters of one request are asked for again and again.
    mutable std::array<CLookAlike, RowSize> lookAlikes{};

    TSuggestPenalty ClassifyInsertion(const CSuggestEdit& edit) const;
    TSuggestPenalty ClassifyDeletion(const CSuggestEdit& edit) const;
    int GetDistancePrice(int distance) const;
    int GetSubstitutionPrice(const CSuggestEdit& edit);
    int CalculateLetterPrice(char16_t first, char16_t second) const;
    TSuggestPenalty ClassifyLetters(char16_t first, char16_t second) const;
    bool AreSimilar(char16_t first, char16_t second) const;
    char16_t GetCyrillicLookAlike(char16_t letter) const;
};

} // namespace Morphology
