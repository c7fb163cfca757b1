#pragma once

#include "analysis/compounds/composite/CompositePartArc.h"
#include "analysis/compounds/composite/CompositeWord.h"
#include "search/DictionaryPrefixesFinder.h"

#include <array>

namespace Morphology {

/// Finds the words of the dictionaries that may be parts of a compound. It holds the user dictionary, so it
/// must live until the forms of its arcs are made. One thread uses it.
class CDictionaryArcFinder {
public:
    CDictionaryArcFinder(const CCompositeWord& word, Vexo::CStackManager& arena);

    /// Appends the arcs that begin at a position before the end of the word.
    void FindArcs(int begin, TPartArcs& arcs);

private:
    const CCompositeWord& word;
    Vexo::CStackManager& arena;
    const CMorphologicalLanguageModel* const model;
    const CUserDictionaryRef userDictionary;
    TAnalysisFlags searchFlags;
    /// The endings that begin at each position; null until a stem has ended there.
    std::array<const CEndingSet*, MaxWordLength + 1> endingsAt{};

    CWordView GetRest(int position) const;
    const CEndingSet& GetEndings(int position);
    void SearchDictionary(const CStemDictionary& dictionary, int begin, TPartArcs& arcs);
    bool MayEndAt(int end) const;
    bool AgreeOnKana(int begin, const CPrefixMatch& match, const CPrefixEntry& ending) const;
    bool TakesEnding(int inflexionSetId, int endingId) const;
    bool MayCover(const CStemAttributes& attributes, int begin, int end) const;
    CCompositeCandidateList MakeCandidates(const CStemAttributes& attributes, int endingId);
    void AddArcs(const CCompositeStemCandidate& stem, int endingId, TVariantFlags matchFlags, int begin,
                 int end, TPartArcs& arcs);
};

} // namespace Morphology
