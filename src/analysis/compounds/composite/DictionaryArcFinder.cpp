/*
 * Finds the dictionary arcs that begin at one position: a stem from any of the dictionaries
 * followed by an ending. `SearchDictionary` takes the stems that match the rest of the word,
 * combines each with the endings that match after it, and drops pairs that end at a forbidden
 * place or do not belong together. `AddArcs` then makes one arc, or two where a linking letter
 * follows. The endings found at a position are kept in `endingsAt` and serve all stems that stop
 * there, whichever dictionary they come from.
 */
#include "analysis/compounds/composite/DictionaryArcFinder.h"

#include "search/Kana.h"

namespace Morphology {

namespace {

// Replaces `Explicit` by a class with parts, chosen by position 0 of the mask: a mask with 0 and 4
// gives `FirstUpperWithParts`, one with 4 alone gives `LowerWithParts`.
TCaseMode GetCaseClass(const CStemAttributes& attributes)
{
    if (attributes.caseMode != TCaseMode::Explicit) {
        return attributes.caseMode;
    }
    return attributes.caseMask.Has(0) ? TCaseMode::FirstUpperWithParts : TCaseMode::LowerWithParts;
}

} // namespace

CDictionaryArcFinder::CDictionaryArcFinder(const CCompositeWord& word, Vexo::CStackManager& arena)
    : word(word),
      arena(arena),
      model(word.FindModel()),
      userDictionary(word.GetLanguageData().GetUserDictionary()),
      searchFlags(word.flags)
{
    const TLanguageId language = word.word.GetLanguage();
    // Only Arabic and Farsi are searched without this flag being forced. `GetEndings` relies on it
    // too, when it skips the search at the end of the word.
    if (language != Ulmar::Languages::Arabic && language != Ulmar::Languages::Farsi) {
        searchFlags |= TAnalysisFlag::ExactVowels;
    }
}

void CDictionaryArcFinder::FindArcs(int begin, TPartArcs& arcs)
{
    for (const auto part : {TLanguageDataPart::MainDictionary, TLanguageDataPart::SecondDictionary}) {
        if (const CStemDictionary* const dictionary = word.GetLanguageData().GetStemDictionary(part)) {
            SearchDictionary(*dictionary, begin, arcs);
        }
    }
    if (userDictionary) {
        SearchDictionary(userDictionary->GetDictionary(), begin, arcs);
    }
}

CWordView CDictionaryArcFinder::GetRest(int position) const
{
    CWordView rest = word.word.View();
    // Both texts are cut by the same amount to keep their positions parallel. The position may
    // equal the word's length, which leaves an empty rest, but must not exceed it.
    rest.lower.remove_prefix(position);
    rest.written.remove_prefix(position);
    rest.flags = searchFlags;
    return rest;
}

const CEndingSet& CDictionaryArcFinder::GetEndings(int position)
{
    if (endingsAt[position] != nullptr) {
        return *endingsAt[position];
    }
    CEndingSet* const endings = arena.New<CEndingSet>();
    const bool hasInflexion = model != nullptr && model->GetParadigmModel().GetInflexionSetCount() > 1;
    // With a single inflexion set or none, no endings are looked up, and a stem stands only by
    // itself. At the end of the word no letters are left for an ending, so the search is skipped
    // there if vowels must match exactly.
    if (!hasInflexion || position == 0 ||
        (position == word.Length() && searchFlags.Has(TAnalysisFlag::ExactVowels))) {
        endings->ResetToEmptyEnding();
    } else if (const CIndexTree* const tree =
                   word.GetLanguageData().GetIndexTree(TLanguageDataPart::Endings)) {
        CDictionaryPrefixesFinder::FindPrefixEntries(*tree, GetRest(position), *endings);
    }
    // Stored whichever branch ran, even if there is no tree of endings, so the work is done once
    // per position.
    endingsAt[position] = endings;
    return *endings;
}

void CDictionaryArcFinder::SearchDictionary(const CStemDictionary& dictionary, int begin, TPartArcs& arcs)
{
    TPrefixMatches matches;
    CDictionaryPrefixesFinder::FindAll(dictionary.GetTree(), GetRest(begin), matches);
    for (const CPrefixMatch& match : matches) {
        const CEndingSet& endings = GetEndings(begin + match.length);
        for (const uint32_t entry : match.entries) {
            // Most stems take none of the endings, and are never decoded.
            const CCompositeStemCandidate* stem = nullptr;
            for (const CPrefixEntry& ending : endings) {
                // With `begin` 3, a stem match of 4 letters and an ending of 2, the arc ends at 9.
                const int end = begin + match.length + ending.length;
                // A stem and an ending that are both empty would make an arc without letters. The
                // tests that need only positions come before those that look at the text or the
                // inflexions.
                if (end == begin || !MayEndAt(end) || !AgreeOnKana(begin, match, ending) ||
                    !TakesEnding(dictionary.GetInflexionSetId(entry), ending.endingId)) {
                    continue;
                }
                // Made at the first ending that passes, then shared by the arcs of this entry and
                // match. The text is copied because `matches` goes away with this call, while the
                // arcs live on.
                if (stem == nullptr) {
                    stem = arena.New<CCompositeStemCandidate>(arena.CopyText(match.text),
                                                              dictionary.GetAttributes(entry), &dictionary);
                }
                if (MayCover(stem->attributes, begin, end)) {
                    AddArcs(*stem, ending.endingId, match.flags | ending.flags, begin, end, arcs);
                }
            }
        }
    }
}

bool CDictionaryArcFinder::MayEndAt(int end) const
{
    return end == word.Length() || word.splitPositions.Has(end) || word.requestedEnds.Has(end);
}

/// A word that is partly written in hiragana means its katakana as katakana.
bool CDictionaryArcFinder::AgreeOnKana(int begin, const CPrefixMatch& match, const CPrefixEntry& ending) const
{
    // Either the stem or the ending may have been matched with katakana read as hiragana, so the
    // text of both is searched: a katakana stem matched that way is refused if its ending is
    // written in hiragana.
    if (!(match.flags | ending.flags).Has(TVariantFlag::KatakanaAsHiragana)) {
        return true;
    }
    return std::ranges::none_of(word.word.GetLowerCase().substr(begin, match.length + ending.length),
                                IsHiragana);
}

bool CDictionaryArcFinder::TakesEnding(int inflexionSetId, int endingId) const
{
    // Without a model any ending is accepted, but `GetEndings` then offers only the empty one. The
    // range check must come first, as it guards the lookup of the set.
    return model == nullptr || (inflexionSetId < model->GetParadigmModel().GetInflexionSetCount() &&
                                model->HasInflexion(inflexionSetId, endingId));
}

bool CDictionaryArcFinder::MayCover(const CStemAttributes& attributes, int begin, int end) const
{
    const bool isAtStart = begin == 0;
    const bool isAtEnd = end == word.Length();
    // At the start of the word a stem must be able to be a left part, at the end a right part, and
    // for the whole word both. In between, either one is enough.
    if ((!attributes.canBeLeftPart && (isAtStart || !attributes.canBeRightPart)) ||
        (!attributes.canBeRightPart && isAtEnd)) {
        return false;
    }
    // Such a stem needs a linking letter or the edge of the word on both sides; a requested end
    // also serves as an edge on the right.
    return !attributes.needsLinkingLetter ||
           ((isAtStart || word.linkingPositions.Has(begin - 1)) &&
            (isAtEnd || word.linkingPositions.Has(end) || word.requestedEnds.Has(end)));
}

CCompositeCandidateList CDictionaryArcFinder::MakeCandidates(const CStemAttributes& attributes, int endingId)
{
    if (model == nullptr) {
        return {};
    }
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    CGrammarValue stemValue = paradigms.GetParadigmGrammarValue(attributes);
    stemValue.Merge(attributes.grammarValue);

    CCompositeCandidateList::TBuffer values;
    const CStemInflexions inflexions = paradigms.GetStemInflexions(attributes.inflexionSetId);
    for (int position = 0; position < inflexions.Size(); position++) {
        if (const CInflexion inflexion = inflexions[position]; inflexion.endingId == endingId) {
            // Each inflexion starts from a fresh copy, so that nothing merged for one reaches the
            // next. Defaults are filled in last, when stem and inflexion have both had their say.
            // If three inflexions share the ending, the arc gets three values.
            CGrammarValue value = stemValue;
            value.Merge(inflexion.grammarValue);
            value.FillDefaultValues();
            values.Add(value.GetPacked());
        }
    }
    return CCompositeCandidateList::Make(*model, values, arena);
}

void CDictionaryArcFinder::AddArcs(const CCompositeStemCandidate& stem, int endingId,
                                   TVariantFlags matchFlags, int begin, int end, TPartArcs& arcs)
{
    // The reference is to the arc in the arena, not to a slot of `arcs`, so it stays valid when
    // the list grows below.
    CCompositePartArc& arc = *arcs.Add(
        arena.New<CCompositePartArc>(CCompositePartArc{.begin = begin,
                                                       .end = end,
                                                       .leadingLetter = word.GetLinkingLetter(begin - 1),
                                                       .caseClass = GetCaseClass(stem.attributes),
                                                       .stem = &stem,
                                                       .endingId = endingId,
                                                       .matchFlags = matchFlags}));
    // The whole word joins nothing, and only shows in how few parts it can be covered.
    if (word.isPrefixMode || end - begin < word.Length()) {
        arc.candidates = MakeCandidates(stem.attributes, endingId);
    }
    // A word before a linking letter is a part both without it and with it.
    if (word.linkingPositions.Has(end) && word.splitPositions.Has(end + 1)) {
        // Copied after the candidates are set, so both arcs share the same values in the arena.
        CCompositePartArc* const linked = arcs.Add(arena.New<CCompositePartArc>(arc));
        // The letter is read at the old end, and then the end moves past it: with `end` 5, the
        // letter at 5 is taken and `end` becomes 6. `GetTextLength` subtracts it again, so the
        // text of the part stays the same.
        linked->trailingLetter = word.GetLinkingLetter(linked->end++);
    }
}

} // namespace Morphology
