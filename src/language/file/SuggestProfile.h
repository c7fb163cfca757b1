#pragma once

#include "vexo/UnicodeString.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Vexo {
class CArchive;
}

namespace Morphology {

/// The edits that the suggestion search puts a price on. The order is that of the file. "At start" means at
/// the start of the word or of a compound part that follows a linking letter.
enum class TSuggestPenalty {
    RepeatedLetter,
    MisprintCorrection,
    PhoneticPair,
    /// Letters that differ by an accent or only look alike; also the built-in replacements.
    SimilarLetter,
    KeyboardNeighbour,
    /// A vowel for a vowel, or a consonant for a consonant.
    SameClassLetter,
    OtherClassLetter,
    Umlaut,
    InsertAtStart,
    InsertCheap,
    InsertOther,
    InsertCheapAtEnd,
    InsertOtherAtEnd,
    DeleteOther,
    DeleteAtStart,
    DeleteCheap,
    DeleteCheapAtEnd,
    DeleteOtherAtEnd,
    MoveAtStart,
    SwapAdjacent,
    /// A letter moved by two places; each further place adds `MovePerStep`.
    MoveBase,
    MovePerStep,
    LinkSubstituted,
    LinkInserted,
    LinkDropped,
    WordSplit,
    /// Stored, and not used.
    Reserved26,
    CaseMismatch,
    TwoMoves,
    TwoEditsInCompound,
    TwoHardSubstitutions,
};

constexpr int SuggestPenaltyCount = static_cast<int>(TSuggestPenalty::TwoHardSubstitutions) + 1;

struct CSuggestReplacement {
    Vexo::CUnicodeString from;
    Vexo::CUnicodeString to;
    uint16_t penalty = 0;

    friend bool operator==(const CSuggestReplacement&, const CSuggestReplacement&) = default;
};

/// The tunable numbers of the suggestion search. A plain value; that of a language never changes.
class CSuggestProfile {
public:
    /// The default penalties, no replacements and no letter pairs.
    CSuggestProfile();

    int GetPenalty(TSuggestPenalty kind) const { return penalties[static_cast<int>(kind)]; }
    void SetPenalty(TSuggestPenalty kind, int penalty) { penalties[static_cast<int>(kind)] = penalty; }

    const std::vector<CSuggestReplacement>& GetReplacements() const { return replacements; }
    void AddReplacement(CSuggestReplacement replacement) { replacements.push_back(std::move(replacement)); }

    /// The price of confusing two letters, given in either order, if the profile has one of its own.
    std::optional<int> FindLetterPairPenalty(char16_t first, char16_t second) const;
    void SetLetterPairPenalty(char16_t first, char16_t second, int penalty);

    /// Loading replaces the penalties and the replacements, and adds to the letter pairs.
    void Serialize(Vexo::CArchive& archive);

    friend bool operator==(const CSuggestProfile&, const CSuggestProfile&) = default;

private:
    std::array<int32_t, SuggestPenaltyCount> penalties;
    std::vector<CSuggestReplacement> replacements;
    /// Looked up with the smaller letter first.
    std::map<std::pair<char16_t, char16_t>, int32_t> letterPairs;

    void Load(Vexo::CArchive& archive);
    void Store(Vexo::CArchive& archive) const;
};

} // namespace Morphology
