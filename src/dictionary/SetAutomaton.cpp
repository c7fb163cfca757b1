/*
 * Builds the automaton and carries it to and from an archive. The archive holds the initial and
 * the final set, the number of transitions, and then an entry and an exit set for each. The bit
 * bound is not stored: loading goes through the constructor, which derives it from the sets.
 */
#include "dictionary/SetAutomaton.h"

#include "vexo/io/archive/ContainerArchive.h"

namespace Morphology {

CSetAutomaton::CSetAutomaton(TStateSet initialSet, TStateSet finalSet,
                             Vexo::CArray<CSetAutomatonState> states)
    : initialSet(std::move(initialSet)), finalSet(std::move(finalSet)), states(std::move(states))
{
    // The parameters of the same names have been moved from, so `this->` is needed to reach the
    // sets.
    bitBound = std::max(this->initialSet.UpperBound(), this->finalSet.UpperBound());
    for (const CSetAutomatonState& state : this->states) {
        bitBound = std::max({bitBound, state.entrySet.UpperBound(), state.exitSet.UpperBound()});
    }
}

void CSetAutomaton::Load(Vexo::CArchive& archive)
{
    Vexo::Assert(archive.IsLoading());
    // Reading into locals lets an error come before anything is assigned.
    TStateSet loadedInitial;
    TStateSet loadedFinal;
    archive >> loadedInitial >> loadedFinal;
    *this = CSetAutomaton(std::move(loadedInitial), std::move(loadedFinal), LoadStates(archive));
}

void CSetAutomaton::Save(Vexo::CArchive& archive) const
{
    archive << initialSet << finalSet << states.Size();
    for (const CSetAutomatonState& state : states) {
        archive << state.entrySet << state.exitSet;
    }
}

Vexo::CArray<CSetAutomatonState> CSetAutomaton::LoadStates(Vexo::CArchive& archive)
{
    // Two empty sets are two word counts.
    constexpr int MinStateSize = 2 * sizeof(int32_t);
    const int count = archive.Read<int32_t>();
    archive.CheckCount(count, MinStateSize);
    Vexo::CArray<CSetAutomatonState> loaded;
    for (int i = 0; i < count; i++) {
        CSetAutomatonState& state = loaded.Append();
        archive >> state.entrySet >> state.exitSet;
    }
    return loaded;
}

} // namespace Morphology
