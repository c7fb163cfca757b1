#pragma once

#include "dictionary/StemDictionary.h"
#include "machine/MachineImpl.h"
#include "vexo/StackManager.h"

namespace Morphology {

/// What the states that descend from one initial state share. It has no lock and a plain count, so one thread
/// at a time uses them.
class CMachineStateContext final : public Vexo::CFastObject {
public:
    CMachineStateContext(const CMachineImpl& machine, IMachineState* followOn)
        : machine(&machine), followOn(followOn), userDictionary(machine.GetData().GetUserDictionary())
    {}

    const CMachineImpl& GetMachine() const { return *machine; }
    /// May be null.
    IMachineState* GetFollowOn() const { return followOn.Get(); }
    /// The version that was current when the context was made; may be null.
    const CStemDictionary* GetUserDictionary() const
    {
        return userDictionary ? &userDictionary->GetDictionary() : nullptr;
    }
    /// Whether cursors made in the other context may be used in this one.
    bool IsLike(const CMachineStateContext& other) const
    {
        return machine == other.machine && followOn == other.followOn &&
               userDictionary.Get() == other.userDictionary.Get();
    }

    /// Holds the cursor sets.
    Vexo::CStackManager& GetArena() { return arena; }
    bool IsExhausted() const { return arena.UsedBytes() > MaxArenaSize; }

private:
    static constexpr int ArenaBlockSize = 16 * 1024;
    static constexpr int MaxArenaSize = 8 * 1024 * 1024;

    const Vexo::CPtr<const CMachineImpl> machine;
    const Vexo::CPtr<IMachineState> followOn;
    const CUserDictionaryRef userDictionary;
    Vexo::CStackManager arena{ArenaBlockSize};
};

} // namespace Morphology
