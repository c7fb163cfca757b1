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

    const CSuggestWord& word;
    const CSuggestProfile& profile;
    const Ulmar::CLetterTable& letters;
    const Ulmar::CLetterTable& neutralLetters;
    const Vexo::CUnicodeSet& vowels;
    const bool usesProfile;
    Vexo::CArray<TRow> rows;

    TSuggestPenalty ClassifyInsertion(const CSuggestEdit& edit) const;
    TSuggestPenalty ClassifyDeletion(const CSuggestEdit& edit) const;
    int GetDistancePrice(int distance) const;
    int GetSubstitutionPrice(const CSuggestEdit& edit);
    int CalculateLetterPrice(char16_t first, char16_t second) const;
    TSuggestPenalty ClassifyLetters(char16_t first, char16_t second) const;
    bool AreSimilar(char16_t first, char16_t second) const;
};

} // namespace Morphology
