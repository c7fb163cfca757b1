#pragma once

#include "vexo/containers/Array.h"
#include "vexo/containers/DynamicBitSet.h"

namespace Vexo {
class CArchive;
}

namespace Morphology {

/// A set of the automaton's states.
using TStateSet = Vexo::CDynamicBitSet<1>;

/// A transition, which the words of `CStateMachineTrie` name by its index.
struct CSetAutomatonState {
    /// The states in which it may be taken.
    TStateSet entrySet;
    /// The states that it leads to.
    TStateSet exitSet;
};

/// The nondeterministic automaton that says which words may follow each other in a compound. Threads may
/// share it once it is loaded.
class CSetAutomaton {
public:
    CSetAutomaton() = default;
    CSetAutomaton(TStateSet initialSet, TStateSet finalSet, Vexo::CArray<CSetAutomatonState> states);

    const TStateSet& GetInitialSet() const { return initialSet; }
    const TStateSet& GetFinalSet() const { return finalSet; }
    const Vexo::CArray<CSetAutomatonState>& GetStates() const { return states; }
    /// One more than the highest state in any set.
    int GetBitBound() const { return bitBound; }

    /// A count that cannot be right raises `Vexo::ERR_BAD_ARCHIVE`. A failure leaves the automaton as it was.
    void Load(Vexo::CArchive& archive);
    void Save(Vexo::CArchive& archive) const;

private:
    TStateSet initialSet;
    TStateSet finalSet;
    Vexo::CArray<CSetAutomatonState> states;
    int bitBound = 0;

    static Vexo::CArray<CSetAutomatonState> LoadStates(Vexo::CArchive& archive);
};

} // namespace Morphology
