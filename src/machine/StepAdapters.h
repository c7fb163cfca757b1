// States that wrap another and change how it is stepped. Each belongs to the thread that uses what it wraps.
// Korean adapters are ordered before the states of dictionaries, and carry adapters after them.
#pragma once

#include "morphology/Machine.h"
#include "vexo/containers/Array.h"

namespace Morphology {

using TMachineStateArray = Vexo::CArray<Vexo::CPtr<IMachineState>>;

/// Appends the states to an array.
class CAddMachineStateImpl final : public IAddMachineState {
public:
    explicit CAddMachineStateImpl(TMachineStateArray& states) : states(states) {}

    void AddState(Vexo::CPtr<IMachineState> state) override { states.Add(std::move(state)); }

private:
    TMachineStateArray& states;
};

/// Stands after a hyphen that may carry the word over, and goes on only if the line breaks there.
class CCarryStepAdapter final : public IMachineState {
public:
    explicit CCarryStepAdapter(Vexo::CPtr<IMachineState> wrapped) : wrapped(std::move(wrapped)) {}

    void Step(std::u16string_view alternatives, uint32_t tag, IAddMachineState& receiver) override;
    bool CanEnd() const override { return wrapped->CanEnd(); }
    double GetWeight() const override { return wrapped->GetWeight(); }
    const void* GetDictionaryId() const override;
    bool TryMerge(const IMachineState& other) override;
    int Compare(const IMachineState& other) const override;
    void Dump(Vexo::CTextStream& stream) const override;

private:
    const Vexo::CPtr<IMachineState> wrapped;
};

/// Takes syllables, and feeds their jamo to a state of a dictionary.
class CKoreanStepAdapter final : public IMachineState {
public:
    explicit CKoreanStepAdapter(Vexo::CPtr<IMachineState> wrapped) : wrapped(std::move(wrapped)) {}

    void Step(std::u16string_view alternatives, uint32_t tag, IAddMachineState& receiver) override;
    bool CanEnd() const override { return wrapped->CanEnd(); }
    double GetWeight() const override { return wrapped->GetWeight(); }
    const void* GetDictionaryId() const override { return wrapped->GetDictionaryId(); }
    bool TryMerge(const IMachineState& other) override;
    int Compare(const IMachineState& other) const override;
    void Dump(Vexo::CTextStream& stream) const override { wrapped->Dump(stream); }

private:
    const Vexo::CPtr<IMachineState> wrapped;

    TMachineStateArray FollowSyllable(char16_t syllable, uint32_t tag) const;
};

} // namespace Morphology
