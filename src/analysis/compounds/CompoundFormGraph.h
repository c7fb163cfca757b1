#pragma once

#include "analysis/Results.h"
#include "analysis/compounds/ArcPairing.h"
#include "analysis/compounds/CompoundArc.h"

namespace Morphology {

/// Whether a stretch of the word is also a part as a mere text.
enum class TUnknownText { Skip, Keep };
/// After a tentative merge more parts may be added, and merged again.
enum class TMergeKind { Tentative, Final };

/// The forms that were found in a word, each where it stands, and their joining into compounds. One thread
/// uses it.
class CCompoundFormGraph {
public:
    /// The word has at most `MaxWordLength` letters, and its language has a model. Both arguments outlive it.
    CCompoundFormGraph(const CPreparedWord& word, std::span<const CGrammarValue> requiredValues);

    bool HasRules() const { return !rules.IsEmpty(); }
    const TPositionSet& GetLinkingPositions() const { return linkingPositions; }
    /// Whether it is the start of the word, or a part ends there.
    bool IsReached(int position) const { return reached.Has(position); }

    /// Adds the forms that spell the stretch, which ends at a linking letter or with the word.
    void AddSegment(int begin, int end, TUnknownText unknownText);
    /// Adds the forms that can be reached from the start, but for the stretches that have arcs already.
    void AddAllParts();
    /// Only before the first merge.
    void Prune();
    /// The compounds that cover the word.
    CInternalFormArray Merge(TMergeKind kind);

private:
    struct CArc : CCompoundArc {
        /// For each rule and side, once asked for: the form with just the variants that fit, or null.
        std::span<std::optional<Vexo::CPtr<CInternalForm>>> parts{};
    };

    const CPreparedWord& word;
    const std::span<const CGrammarValue> requiredValues;
    CApplicableRules rules;
    const TPositionSet linkingPositions;
    Vexo::CStackManager arena;
    CGLD<CArc> graph;
    CArcPairing<CArc> pairing;

    TPositionSet reached{0};
    /// Where a part ends that has taken in a linking letter.
    TPositionSet reachedByLetter;
    /// The simple parts and the compounds made so far.
    int arcCount = 0;
    /// Joined arcs that enter the graph before the next pass.
    Vexo::CArray<CArc*> pendingArcs;
    CInternalFormArray compounds;

    char16_t GetLinkingLetter(int position) const;
    CPreparedWord GetPartOfWord(int begin, int end) const;
    bool MayBePart(const CInternalForm& form, int begin, int end) const;
    void AddPartsAt(int begin);
    void AddArc(CInternalForm& form, int begin, int textEnd, char16_t trailingLetter,
                const TPositionSet& coveredEnds = {});

    bool HasEnough() const;
    void JoinArcs(CArc& left, CArc& right, bool isLastPass);
    bool CanJoinUnderRule(const CCompositeRule& rule, const CArc& left, const CArc& right) const;
    bool GivesRequiredValue(const CCompositeRule& rule) const;
    CInternalForm* GetPart(CArc& arc, int rulePosition, TCompoundSide side);
    Vexo::CPtr<CInternalForm> Join(int rulePosition, CArc& left, CArc& right);
};

} // namespace Morphology
