/*
 * Wraps dictionary states so that a word can be followed over a line break, or syllable by
 * syllable where the dictionary takes jamo. A carry adapter hands on its bare wrapped state and
 * drops out, while a Korean adapter wraps each state it reaches again, so that the next syllable
 * is split too. Merging and comparing unwrap both sides.
 */
#include "machine/StepAdapters.h"

#include "machine/MachineStateBase.h"
#include "ulmar/Unicode.h"

namespace Morphology {

void CCarryStepAdapter::Step(std::u16string_view alternatives, uint32_t /*tag*/, IAddMachineState& receiver)
{
    // Any other input adds no state, so this path through the word ends here.
    if (CMachineImpl::IsLineBreak(alternatives)) {
        receiver.AddState(wrapped);
    }
}

const void* CCarryStepAdapter::GetDictionaryId() const
{
    static constexpr std::string_view Identity = "Carry";
    // The address is the identity, so it must come from one static object and stay the same
    // between calls.
    return Identity.data();
}

bool CCarryStepAdapter::TryMerge(const IMachineState& other)
{
    const auto* const adapter = dynamic_cast<const CCarryStepAdapter*>(&other);
    return adapter != nullptr && wrapped->TryMerge(*adapter->wrapped);
}

int CCarryStepAdapter::Compare(const IMachineState& other) const
{
    const auto* const adapter = dynamic_cast<const CCarryStepAdapter*>(&other);
    // Mirrors the -1 of the Korean adapter, so that the two kinds order the same way from either
    // side.
    return adapter != nullptr ? wrapped->Compare(*adapter->wrapped) : 1;
}

void CCarryStepAdapter::Dump(Vexo::CTextStream& stream) const
{
    stream << StateDumpRule << u"\tAfter carry. Next:\r\n{\r\n";
    wrapped->Dump(stream);
    stream << u"}\r\n" << StateDumpRule;
}

void CKoreanStepAdapter::Step(std::u16string_view alternatives, uint32_t tag, IAddMachineState& receiver)
{
    // The jamo of different syllables must not mix, so each alternative goes its own way.
    for (const char16_t syllable : alternatives) {
        for (Vexo::CPtr<IMachineState>& state : FollowSyllable(syllable, tag)) {
            receiver.AddState(Vexo::MakePtr<CKoreanStepAdapter>(std::move(state)));
        }
    }
}

bool CKoreanStepAdapter::TryMerge(const IMachineState& other)
{
    const auto* const adapter = dynamic_cast<const CKoreanStepAdapter*>(&other);
    return adapter != nullptr && wrapped->TryMerge(*adapter->wrapped);
}

int CKoreanStepAdapter::Compare(const IMachineState& other) const
{
    const auto* const adapter = dynamic_cast<const CKoreanStepAdapter*>(&other);
    return adapter != nullptr ? wrapped->Compare(*adapter->wrapped) : -1;
}

TMachineStateArray CKoreanStepAdapter::FollowSyllable(char16_t syllable, uint32_t tag) const
{
    // Each jamo replaces the whole set with the states it leads to. Once a jamo is refused by all
    // of them the set stays empty, and so does the result.
    TMachineStateArray current{wrapped};
    for (const char16_t jamo : Ulmar::Unicode::DecomposeHangul({&syllable, 1})) {
        TMachineStateArray next;
        CAddMachineStateImpl receiver(next);
        for (const Vexo::CPtr<IMachineState>& state : current) {
            state->Step({&jamo, 1}, tag, receiver);
        }
        current = std::move(next);
    }
    return current;
}

} // namespace Morphology
