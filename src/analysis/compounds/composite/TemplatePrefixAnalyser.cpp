/*
 * Matches the word templates against the written text from one position and turns the matches into
 * arcs. Templates for whole words compare listed strings, while the others put together a prefix,
 * a run of middle letters and a suffix. Both ways yield only a length, which `AddArcs` checks
 * against the split, linking and requested positions of the word, so these must be set beforehand.
 */
#include "analysis/compounds/composite/TemplatePrefixAnalyser.h"

#include "analysis/TemplateFormMorphoAnalyser.h"

namespace Morphology {

// Members are initialised in the order of their declaration: `run` is computed from `model` and
// `text`, and `text` from `begin`, so that order in the class must stay.
CTemplatePrefixAnalyser::CTemplatePrefixAnalyser(const CCompositeWord& word, int begin,
                                                 Vexo::CStackManager& arena, TPartArcs& arcs)
    : word(word),
      model(*word.FindModel()),
      begin(begin),
      text(word.word.GetWritten().substr(begin)),
      run(text.substr(0, model.CountLeadingListedLetters(text))),
      arena(arena),
      arcs(arcs)
{}

void CTemplatePrefixAnalyser::FindArcs()
{
    if (run.empty()) {
        return;
    }
    const TWordTemplateFlags requiredFlags = CTemplateFormMorphoAnalyser::GetRequiredFlags(word.flags);
    for (int index = 0; index < model.GetWordTemplates().Size(); index++) {
        const CWordTemplate wordTemplate = model.GetWordTemplates()[index];
        if (!wordTemplate.flags.HasAll(requiredFlags)) {
            continue;
        }
        if (wordTemplate.IsWholeWord()) {
            MatchWholeWords(index);
        } else {
            MatchAffixes(index);
        }
    }
}

void CTemplatePrefixAnalyser::MatchWholeWords(int templateIndex)
{
    // A template for whole words keeps them in its suffix list.
    const CGTemplatesList words(model, model.GetWordTemplates()[templateIndex].suffixListId);
    for (const std::u16string_view listed : words) {
        if (run.starts_with(listed)) {
            AddArcs(templateIndex, static_cast<int>(listed.size()));
        }
    }
}

/// Takes the longest match alone, but for those that end where the caller asked.
void CTemplatePrefixAnalyser::MatchAffixes(int templateIndex)
{
    const CWordTemplate wordTemplate = model.GetWordTemplates()[templateIndex];
    // A set, so that several prefixes of one length are tried just once.
    TPositionSet prefixLengths;
    for (const std::u16string_view prefix : CGTemplatesList(model, wordTemplate.prefixListId)) {
        if (run.starts_with(prefix)) {
            prefixLengths.Set(static_cast<int>(prefix.size()));
        }
    }
    const CGTemplatesList middleLetters(model, wordTemplate.middleListId);
    // A damaged file may have another number of strings there.
    model.Check(middleLetters.Size() == 1);
    const CGTemplatesList suffixes(model, wordTemplate.suffixListId);

    int longest = 0;
    int longestRequested = 0;
    for (const int middleStart : prefixLengths) {
        // The first letter after the middle, or the end of `run` if the middle letters go on that
        // far. With the digits as middle letters and a start of 0, "12kg" gives 2, and "125" gives
        // 3 by way of `min`.
        const auto middleEnd =
            static_cast<int>(std::min(run.find_first_not_of(middleLetters[0], middleStart), run.size()));
        longestRequested =
            std::max(longestRequested, MatchRequestedEnds(templateIndex, middleStart, middleEnd));
        longest = FindLongestMatch(suffixes, middleStart, middleEnd, std::max(longest, longestRequested));
    }
    // A longest match that is no longer than a requested one has its arc already or is not wanted.
    if (longest > longestRequested) {
        AddArcs(templateIndex, longest);
    }
}

/// Answers the length of the longest match, or 0.
int CTemplatePrefixAnalyser::MatchRequestedEnds(int templateIndex, int middleStart, int middleEnd)
{
    int longest = 0;
    // `longest` is overwritten without a comparison, which relies on the requested ends coming in
    // rising order.
    for (const int end : word.requestedEnds) {
        const int length = end - begin;
        if (length <= middleStart || length > middleEnd) {
            continue;
        }
        for (const auto suffix :
             CGTemplatesList(model, model.GetWordTemplates()[templateIndex].suffixListId)) {
            if (text.substr(0, length).ends_with(suffix)) {
                AddArcs(templateIndex, length);
                longest = length;
                // One arc is enough for an end, whichever suffix matched.
                break;
            }
        }
    }
    return longest;
}

/// Answers at least `longest`. Of the suffixes that begin at one letter, the last in the list wins.
int CTemplatePrefixAnalyser::FindLongestMatch(const CGTemplatesList& suffixes, int middleStart, int middleEnd,
                                              int longest) const
{
    // A suffix may begin with letters that the middle also accepts, so every start down to
    // `middleStart` is tried.
    for (int start = middleEnd; start >= middleStart; start--) {
        // Fixed for the whole list, which lets a later suffix replace a longer one. From start 2,
        // with matching suffixes of two letters and then one, `longest` becomes 4 and then 3, and
        // start 1 has to reach 3.
        const int lengthToReach = longest;
        for (const std::u16string_view suffix : suffixes) {
            const int length = start + static_cast<int>(suffix.size());
            if (length >= lengthToReach && text.substr(start).starts_with(suffix)) {
                longest = length;
            }
        }
    }
    return longest;
}

void CTemplatePrefixAnalyser::AddArcs(int templateIndex, int length)
{
    const int end = begin + length;
    // A beginning of the text that was asked for is a word of its own, whether or not a part may follow it.
    const bool mayEnd = end == word.Length() || word.splitPositions.Has(end) || word.requestedEnds.Has(end);
    // The letter at `end` belongs to this arc as its link, so the next part begins one letter
    // later, and it is there that a split must be allowed.
    const bool mayLink = word.linkingPositions.Has(end) && word.splitPositions.Has(end + 1);
    const CMatch match{length, model.GetWordTemplates()[templateIndex].grammarValue};
    // The positions are tested before the match is remembered, so `matches` holds only those that
    // gave an arc.
    if (length == 0 || (!mayEnd && !mayLink) || matches.Has(match)) {
        return;
    }
    matches.Add(match);

    CCompositePartArc arc{.kind = TPartArcKind::Template,
                          .begin = begin,
                          .end = end,
                          .leadingLetter = word.GetLinkingLetter(begin - 1),
                          .candidates = CCompositeCandidateList::Make(model, {&match.value, 1}, arena),
                          .templateIndex = templateIndex};
    if (mayEnd) {
        arcs.Add(arena.New<CCompositePartArc>(arc));
    }
    // The arc without the link was copied above, so `arc` may now be changed. The old `end` is
    // passed on before it grows: for "5-star" from 0, the "5" ends at 1, and the linked arc takes
    // in the hyphen and ends at 2.
    if (mayLink) {
        arc.trailingLetter = word.GetLinkingLetter(arc.end++);
        arcs.Add(arena.New<CCompositePartArc>(arc));
    }
}

} // namespace Morphology
