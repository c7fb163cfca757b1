#pragma once

#include "analysis/compounds/Gld.h"
#include "analysis/compounds/composite/CompositeWord.h"
#include "dictionary/SetAutomaton.h"
#include "dictionary/StateMachineTrie.h"

#include <optional>

namespace Morphology {

/// Narrows the places where a word may be split, in a language whose file lists its forms in a trie and their
/// possible sequences in an automaton. It cuts the word into such forms from left to right, and then goes
/// back to keep the cuts from which the end was reached. One thread uses it, once.
class CStateMachineGldBuilder {
public:
    /// The word has at least two letters, and its language has the trie.
    CStateMachineGldBuilder(const CCompositeWord& word, Vexo::CStackManager& arena);

    /// The positions to split at, of which there may be none; nothing if the word cannot be cut up at all.
    std::optional<TPositionSet> Build();

private:
    /// A form of the trie, a linking letter or a letter of a template.
    struct CTerminalArc {
        int begin;
        int end;
        const TStateSet* entrySet;
        const TStateSet* exitSet;
    };

    const CCompositeWord& word;
    Vexo::CStackManager& arena;
    const CStateMachineTrie& trie;
    const CSetAutomaton& automaton;
    const TStateSet& finalSet;
    /// Null when templates are not used.
    const Vexo::CUnicodeSet* const templateLetters;
    /// A letter of a template may begin or end a word.
    const TStateSet templateStates;
    Vexo::CTextBuffer text;
    CGLD<CTerminalArc> graph;
    /// The states in which each position is reached from the start.
    const std::span<TStateSet> forward;

    bool IsTemplateLetter(int position) const;
    bool IsEnd(int position) const { return position == word.Length() || word.requestedEnds.Has(position); }
    bool MayBeginForm(const TStateSet& states) const;
    void AddArc(const CTerminalArc& arc);
    void AddLetterArc(int position);
    void AddFormArcs(int begin);
    TPositionSet WalkBack() const;
};

} // namespace Morphology
