#pragma once

#include "suggest/EditPrices.h"
#include "suggest/search/SuggestQueue.h"

namespace Morphology {

/// Queues the successors of search states: every way to match or edit the next letter, and to start a new
/// part. It belongs to one request.
class CStateExpander {
public:
    CStateExpander(const CSuggestWord& word, const CLanguageData& data, const CLinkingLetterMap& links,
                   TSuggestFlags flags, Vexo::CStackManager& arena, CSuggestQueue& queue);

    void Expand(const CSuggestingState& state);
    void ForbidSplits() { allowsSplits = false; }

private:
    const CSuggestWord& word;
    const CLinkingLetterMap& links;
    CEditPrices prices;
    Vexo::CStackManager& arena;
    CSuggestQueue& queue;
    const bool isRestricted;
    const bool allowsCompounds;
    bool allowsSplits;
    /// For each position, the letters besides its own that can be followed there without an edit.
    Vexo::CArray<TLetterMask> alternativeLetters;
    /// For each position, its letter as written if it doubles the one before, else 0.
    Vexo::CArray<char16_t> doubledLetters;
    /// For each position, whether a part may follow there without an edit.
    Vexo::CArray<bool> linksWithoutEdit;

    void ExpandFully(const CSuggestingState& state);
    void ExpandBySimilarLetters(const CSuggestingState& state);

    void Substitute(const CSuggestingState& state, CAutomatonNode& child);
    void Insert(const CSuggestingState& state, CAutomatonNode& child);
    void Delete(const CSuggestingState& state);
    /// Whether the letter at the position doubles the one before, which the suggestion has just spelled.
    bool RepeatsLetter(char16_t lastLetter, int position) const
    {
        return doubledLetters[position] != 0 && lastLetter == doubledLetters[position];
    }
    /// The letter of which an insertion would make a third in a row, as the suggestion has just spelled the
    /// word's doubled letter; else 0, which no letter of a dictionary is.
    char16_t GetTripledLetter(const CSuggestingState& state) const;

    void ReplaceBuiltIn(const CSuggestingState& state);
    void StartProfileReplacements(const CSuggestingState& state);
    void ContinueProfileReplacement(const CSuggestingState& state);

    void StartNewParts(const CSuggestingState& state);
    bool CanStartPart(const CAutomatonNode& wordEnd, int position) const;
    void LinkPart(const CSuggestingState& start, char16_t linkingLetter);
    void SplitWord(const CSuggestingState& start);
    void PushNewPart(CSuggestingState next, CSuggestEdit edit, TSuggestPenalty penalty, int advance);

    void PushEdited(const CSuggestingState& state, CAutomatonNode& node, int advance,
                    const CSuggestEdit& edit);
    void PushJoined(CSuggestingState next, int slot, TEditKind kind, int position);
    void Push(CSuggestingState next, int price);

    TLetterMask GetUnmatchedLetters(const CSuggestEdit& first, const CSuggestEdit& second,
                                    int position) const;
    bool IsDeadEnd(const CSuggestingState& state, const CSuggestEdit& second, CAutomatonNode* node,
                   int position) const;
    bool LinksWithoutEdit(int position) const { return linksWithoutEdit[position]; }
};

} // namespace Morphology
