/*
 * Cuts a word into forms of the trie from left to right, keeping in `forward` the automaton states
 * in which each position is reached. Each arc put into the graph adds its exit set to the states
 * of its end, so positions must be handled in rising order. `WalkBack` then follows the same arcs
 * from the right and keeps the positions from which an end can be reached.
 */
#include "analysis/compounds/composite/StateMachineGldBuilder.h"

#include "search/Kana.h"

namespace Morphology {

CStateMachineGldBuilder::CStateMachineGldBuilder(const CCompositeWord& word, Vexo::CStackManager& arena)
    : word(word),
      arena(arena),
      trie(*word.GetLanguageData().GetFile().GetStateMachineTrie()),
      automaton(word.GetLanguageData().GetFile().GetSetAutomaton()),
      finalSet(automaton.GetFinalSet()),
      templateLetters(word.flags.Has(TAnalysisFlag::NoTemplates)
                          ? nullptr
                          : &word.GetLanguageData().GetTemplateLetters()),
      templateStates(automaton.GetInitialSet() | finalSet),
      text(word.word.GetLowerCase()),
      graph(arena, word.Length()),
      forward(arena.NewArray<TStateSet>(word.Length() + 1))
{
    // Only the copy in `text` is folded, so that a word in katakana is looked up by the same
    // letters as one in hiragana; カ becomes か.
    if (word.word.GetLanguage() == Ulmar::Languages::Japanese) {
        for (char16_t& letter : text) {
            letter = IsKatakana(letter) ? KatakanaToHiragana(letter) : letter;
        }
    }
}

std::optional<TPositionSet> CStateMachineGldBuilder::Build()
{
    if (word.flags.Has(TAnalysisFlag::AllowMarkedValues)) {
        forward[0].SetRange(0, automaton.GetBitBound());
    } else {
        forward[0] = automaton.GetInitialSet();
    }
    bool hasReachedEnd = false;
    bool hasInnerArc = false;
    for (int position = 0; position < word.Length(); position++) {
        if (forward[position].IsEmpty()) {
            continue;
        }
        // A requested end inside the word counts as success too, even if the whole word cannot be
        // cut up.
        hasReachedEnd |= word.requestedEnds.Has(position) && forward[position].Intersects(finalSet);
        AddLetterArc(position);
        if (MayBeginForm(forward[position])) {
            AddFormArcs(position);
        }
        // Without an arc that begins inside the word no cut can be used, so `Build` skips the walk
        // back and answers an empty set. That still differs from `nullopt`, which means that no
        // end was reached.
        hasInnerArc |= position > 0 && !graph.GetOutArcs(position).empty();
    }
    if (!hasReachedEnd && !forward.back().Intersects(finalSet)) {
        return std::nullopt;
    }
    return hasInnerArc ? WalkBack() : TPositionSet();
}

bool CStateMachineGldBuilder::IsTemplateLetter(int position) const
{
    return templateLetters != nullptr && templateLetters->Has(text[position]);
}

/// No form follows a final state. Only a small set is worth the test.
bool CStateMachineGldBuilder::MayBeginForm(const TStateSet& states) const
{
    constexpr int SmallSetBound = 32;
    return states.UpperBound() > SmallSetBound || !finalSet.HasAll(states);
}

void CStateMachineGldBuilder::AddArc(const CTerminalArc& arc)
{
    graph.AddArc(arena.New<CTerminalArc>(arc));
    forward[arc.end] |= *arc.exitSet;
}

void CStateMachineGldBuilder::AddLetterArc(int position)
{
    // A template letter keeps the template states, so a row of them is passed one arc at a time. A
    // linking letter leads from a final state back to the initial set: what follows it begins like
    // a new word.
    if (IsTemplateLetter(position) && forward[position].Intersects(templateStates)) {
        AddArc({position, position + 1, &templateStates, &templateStates});
    } else if (word.linkingPositions.Has(position) && forward[position].Intersects(finalSet)) {
        AddArc({position, position + 1, &finalSet, &automaton.GetInitialSet()});
    }
}

void CStateMachineGldBuilder::AddFormArcs(int begin)
{
    int node = CStateMachineTrie::Root;
    for (int end = begin + 1; end <= word.Length(); end++) {
        node = trie.FindChild(node, text[end - 1]);
        if (node == CStateMachineTrie::NoNode) {
            return;
        }
        for (const uint16_t index : trie.GetStates(node)) {
            if (!automaton.GetStates().IsValidIndex(index)) {
                continue;
            }
            const CSetAutomatonState& transition = automaton.GetStates()[index];
            // Nothing but an end, a linking letter or a template letter can follow a final state,
            // so an arc with only such exits is dropped elsewhere. `IsEnd` must be asked before
            // `IsTemplateLetter`, which would read `text` past its last letter at the end of the
            // word.
            const bool leadsOn = IsEnd(end) || word.linkingPositions.Has(end) || IsTemplateLetter(end) ||
                                 !finalSet.HasAll(transition.exitSet);
            if (leadsOn && forward[begin].Intersects(transition.entrySet)) {
                AddArc({begin, end, &transition.entrySet, &transition.exitSet});
            }
        }
    }
}

TPositionSet CStateMachineGldBuilder::WalkBack() const
{
    // The states from which each position leads to an end.
    const std::span<TStateSet> backward = arena.NewArray<TStateSet>(word.Length() + 1);
    TPositionSet splitPositions;
    for (int position = word.Length(); position > 0; position--) {
        TStateSet& states = backward[position];
        states &= forward[position];
        // Set before the end states are added below, so a position counts only if an arc leads on
        // from it. With arcs 0-3 and 3-5 in a word of five letters, 5 is not set, but 3 is if its
        // states fit on both sides.
        splitPositions.Set(position, !states.IsEmpty());
        if (IsEnd(position)) {
            const bool mayEndAnyhow = word.flags.Has(TAnalysisFlag::AllowMarkedValues);
            states |= mayEndAnyhow ? forward[position] : forward[position] & finalSet;
        }
        // Every arc out of a position ends further right, so its entry set has been added before
        // the position has its turn.
        for (const CTerminalArc* const arc : graph.GetInArcs(position)) {
            if (states.Intersects(*arc->exitSet)) {
                backward[arc->begin] |= *arc->entrySet;
            }
        }
    }
    return splitPositions;
}

} // namespace Morphology
