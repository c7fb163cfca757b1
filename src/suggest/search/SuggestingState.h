#pragma once

#include "suggest/compounds/FormListNode.h"
#include "suggest/search/DictionaryAutomaton.h"
#include "ulmar/Symbols.h"

#include <array>

namespace Morphology {

struct CReplacement;

enum class TEditKind : uint8_t {
    None,
    Insertion,
    Deletion,
    /// An insertion and a deletion of one letter.
    Move,
    /// Two substitutions that undo each other.
    Swap,
    Substitution,
    ProfileReplacement,
};

/// One difference between the word and a suggestion.
struct CSuggestEdit {
    TEditKind kind = TEditKind::None;
    /// It concerns the first letter of the word, or of a part that follows a linking letter.
    bool isAtStart = false;
    /// In the word; for a move or a swap, the distance.
    int16_t position = 0;
    /// The letter of the dictionary; for a deletion, that of the word.
    char16_t letter = 0;
    int price = 0;

    bool Is(TEditKind wantedKind, char16_t wantedLetter) const
    {
        return kind == wantedKind && letter == wantedLetter;
    }
    bool IsSplit() const
    {
        return letter == Ulmar::Symbols::Space &&
               (kind == TEditKind::Insertion || kind == TEditKind::Substitution);
    }
};

/// One way to have read the start of the word as the start of a suggestion. Copying one is copying its bytes.
struct CSuggestingState {
    /// All parts of a suggestion come from one dictionary.
    CDictionaryAutomaton* automaton = nullptr;
    /// Spells the current part so far.
    CAutomatonNode* node = nullptr;
    /// The finished parts before the current one; null in the first.
    CFormListNode* previousPart = nullptr;
    /// The last profile replacement, of whose text `replacementRest` letters are still to be followed.
    const CReplacement* replacement = nullptr;
    /// Filled in order.
    std::array<CSuggestEdit, 2> edits;
    int cost = 0;
    int replacementRest = 0;
    /// How many letters of the word are read.
    int16_t position = 0;
    int16_t partCount = 1;
    /// What stands before the current part: a linking letter, a space or 0.
    char16_t linkingLetter = 0;

    bool HasFreeSlot() const { return edits[1].kind == TEditKind::None; }
    CSuggestEdit& GetFreeSlot() { return edits[0].kind == TEditKind::None ? edits[0] : edits[1]; }
    bool HasSplitEdit() const { return edits[0].IsSplit() || edits[1].IsSplit(); }
    /// Whether there is an edit of this kind at the position or right before it.
    bool HasRecent(TEditKind kind) const
    {
        return (edits[0].kind == kind && edits[0].position >= position - 1) ||
               (edits[1].kind == kind && edits[1].position >= position - 1);
    }

    bool IsAtStart() const { return node->GetDepth() == 0 && (partCount == 1 || linkingLetter != 0); }
    /// The last letter of the suggestion so far, or 0.
    char16_t GetLastLetter() const
    {
        if (node->GetDepth() > 0 || previousPart == nullptr) {
            return node->GetLetter();
        }
        return linkingLetter != 0 ? linkingLetter : previousPart->GetEnd().GetLetter();
    }
};

static_assert(std::is_trivially_copyable_v<CSuggestingState>);

} // namespace Morphology
