#pragma once

#include "machine/IndexTreeCursors.h"
#include "machine/MachineStateContext.h"

namespace Morphology {

/// The line with which the description of a state begins and ends.
inline constexpr std::u16string_view StateDumpRule = u"\t//---------------------------------\r\n";

/// What every state inside a dictionary does alike: line breaks, separators, the follow-on state, merging and
/// ordering. It belongs to the thread that uses its context.
class CMachineStateBase : public IMachineState {
public:
    void Step(std::u16string_view alternatives, uint32_t tag, IAddMachineState& receiver) final;
    bool CanEnd() const final;
    bool TryMerge(const IMachineState& other) final;
    int Compare(const IMachineState& other) const final;
    void Dump(Vexo::CTextStream& stream) const final;

    void MarkAsWordStart() { isWordStart = true; }

protected:
    /// The cursors lie in the arena of the context.
    CMachineStateBase(CMachineStateContext& context, CIndexTreeCursors& cursors, bool mayEnd)
        : context(&context), cursors(cursors), mayEnd(mayEnd)
    {}

    CMachineStateContext& GetContext() const { return *context; }
    const CMachineImpl& GetMachine() const { return context->GetMachine(); }
    const CIndexTreeCursors& GetCursors() const { return cursors; }
    bool MayEnd() const { return mayEnd; }

    /// Adds the states to which the letters lead inside the dictionaries.
    virtual void StepChars(const CMachineLetterSet& letters, IAddMachineState& receiver) = 0;
    /// A state of the same kind at the same places, which is not the start of a word.
    virtual Vexo::CPtr<IMachineState> Clone(CIndexTreeCursors& places) const = 0;
    /// Orders two states of one dictionary by what came before that dictionary.
    virtual int CompareOrigin(const CMachineStateBase& /*other*/) const { return 0; }
    virtual std::u16string_view GetDictionaryName() const = 0;

private:
    const Vexo::CPtr<CMachineStateContext> context;
    CIndexTreeCursors& cursors;
    const bool mayEnd;
    bool isWordStart = false;

    Vexo::CPtr<IMachineState> StayInPlace() const;
    int CompareFollowOn(const CMachineStateBase& other) const;
};

} // namespace Morphology
