#pragma once

#include "analysis/compounds/composite/CompositePartArc.h"
#include "analysis/compounds/composite/CompositeWord.h"
#include "model/templates/TemplatesList.h"

namespace Morphology {

/// Finds the parts of a compound that word templates match, such as the "5" of "5-star", at one position of
/// the word as it is written. One thread uses it, once.
class CTemplatePrefixAnalyser {
public:
    /// The language has a model. The arcs are appended to `arcs`.
    CTemplatePrefixAnalyser(const CCompositeWord& word, int begin, Vexo::CStackManager& arena,
                            TPartArcs& arcs);

    /// Of the matches with one length and one grammar value, it keeps the first.
    void FindArcs();

private:
    static constexpr int TypicalMatchCount = 8;

    struct CMatch {
        int length;
        CPackedGrammarValue value;

        bool operator==(const CMatch&) const = default;
    };

    const CCompositeWord& word;
    const CMorphologicalLanguageModel& model;
    const int begin;
    /// The word from `begin` on.
    const std::u16string_view text;
    /// As much of it as consists of the letters of templates.
    const std::u16string_view run;
    Vexo::CStackManager& arena;
    TPartArcs& arcs;
    Vexo::CFastArray<CMatch, TypicalMatchCount> matches;

    void MatchWholeWords(int templateIndex);
    void MatchAffixes(int templateIndex);
    int MatchRequestedEnds(int templateIndex, int middleStart, int middleEnd);
    int FindLongestMatch(const CGTemplatesList& suffixes, int middleStart, int middleEnd, int longest) const;
    void AddArcs(int templateIndex, int length);
};

} // namespace Morphology
