/*
 * Carries out the part of a step that does not depend on the kind of dictionary, and decides when
 * two states are the same or may become one. Step passes the symbol to the follow-on state, deals
 * with line breaks, carries and separators, and leaves the letters to StepChars of the derived
 * class. Clones may share one cursor set in the context's arena, so a merge into one of them can
 * show in another.
 */
#include "machine/MachineStateBase.h"

#include "machine/MachineStates.h"
#include "machine/Ordering.h"
#include "machine/StepAdapters.h"

#include <tuple>

namespace Morphology {

namespace {

int CompareLanguageData(const CLanguageData& left, const CLanguageData& right)
{
    const auto getKey = [](const CLanguageData& data) {
        return std::tuple(data.GetLanguage(),
                          data.GetStemDictionary(TLanguageDataPart::MainDictionary) != nullptr,
                          data.GetWordFormIndex() != nullptr, data.HasPart(TLanguageDataPart::UserDictionary),
                          std::u16string_view(data.GetFile().GetFileName()));
    };
    // Different data objects with equal keys give 0 here, and Compare then goes on to the
    // dictionary ids.
    return &left == &right ? 0 : CompareValues(getKey(left), getKey(right));
}

} // namespace

void CMachineStateBase::Step(std::u16string_view alternatives, uint32_t tag, IAddMachineState& receiver)
{
    if (context->IsExhausted()) {
        // Past the arena limit nothing is added, not even by the follow-on state, so the paths
        // through this state stop here.
        return;
    }
    // The follow-on state may be of a machine with another tag.
    if (IMachineState* const followOn = context->GetFollowOn(); followOn != nullptr && mayEnd) {
        // No separator is needed: where a word may end, the same symbol is tried both as the start
        // of what follows and, below, as its continuation.
        followOn->Step(alternatives, tag, receiver);
    }
    const CMachineImpl& machine = GetMachine();
    if (tag != machine.GetTag() || (isWordStart && !machine.CanStartWord(alternatives))) {
        return;
    }
    if (CMachineImpl::IsLineBreak(alternatives)) {
        receiver.AddState(StayInPlace());
        return;
    }
    // The readings are not exclusive. A lone hyphen where a word may end gives a carry, a new word
    // start and an attempt to match it as a letter.
    if (CMachineImpl::HasCarry(alternatives)) {
        receiver.AddState(Vexo::MakePtr<CCarryStepAdapter>(StayInPlace()));
    }
    if (mayEnd && machine.HasSeparator(alternatives)) {
        receiver.AddState(CreateWordStart(*context));
    }
    // The returned set may be this buffer, so it must last until StepChars is done.
    CMachineLetterSet buffer;
    StepChars(machine.GetStepLetters(alternatives, buffer), receiver);
}

bool CMachineStateBase::CanEnd() const
{
    const IMachineState* const followOn = context->GetFollowOn();
    return mayEnd && (followOn == nullptr || followOn->CanEnd());
}

bool CMachineStateBase::TryMerge(const IMachineState& other)
{
    if (other.GetDictionaryId() != GetDictionaryId() ||
        dynamic_cast<const CKoreanStepAdapter*>(&other) != nullptr) {
        return false;
    }
    const CMachineStateBase& state = *Vexo::CheckedCast<CMachineStateBase>(&other);
    // The flags speak for all the paths of a state.
    if (!context->IsLike(*state.context) || isWordStart != state.isWordStart || mayEnd != state.mayEnd ||
        cursors.IsAtEnd() != state.cursors.IsAtEnd() || CompareOrigin(state) != 0) {
        return false;
    }
    // A clone made by StayInPlace can hold the very same set, which then has nothing to gain.
    if (&cursors != &state.cursors) {
        cursors.Merge(state.cursors);
    }
    return true;
}

int CMachineStateBase::Compare(const IMachineState& other) const
{
    const auto* const state = dynamic_cast<const CMachineStateBase*>(&other);
    if (state == nullptr) {
        const bool isKorean = dynamic_cast<const CKoreanStepAdapter*>(&other) != nullptr;
        Vexo::Assert(isKorean || dynamic_cast<const CCarryStepAdapter*>(&other) != nullptr);
        // The adapters must answer the reverse when they are asked about this state, or sorting
        // breaks.
        return isKorean ? 1 : -1;
    }
    if (state == this) {
        return 0;
    }
    if (const int order = CompareLanguageData(GetMachine().GetData(), state->GetMachine().GetData());
        order != 0) {
        return order;
    }
    if (const int order = CompareValues(GetDictionaryId(), state->GetDictionaryId()); order != 0) {
        return order;
    }
    if (const int order = cursors.Compare(state->cursors); order != 0) {
        return order;
    }
    if (const int order = CompareFollowOn(*state); order != 0) {
        return order;
    }
    return CompareOrigin(*state);
}

void CMachineStateBase::Dump(Vexo::CTextStream& stream) const
{
    stream << StateDumpRule << u"\t" << GetDictionaryName() << u"\r\n";
    cursors.Dump(stream);
    stream << StateDumpRule;
}

// The clone lacks the word-start mark, so its next symbol need not be one that can open a word.
Vexo::CPtr<IMachineState> CMachineStateBase::StayInPlace() const
{
    // A start is stepped again and again, so it must not gain the paths that are merged into its clone.
    return Clone(isWordStart ? cursors.Copy() : cursors);
}

int CMachineStateBase::CompareFollowOn(const CMachineStateBase& other) const
{
    const IMachineState* const own = context->GetFollowOn();
    const IMachineState* const others = other.context->GetFollowOn();
    // A missing follow-on sorts before a present one; two missing ones, or the same one twice, are
    // equal.
    if (own == others || own == nullptr || others == nullptr) {
        return CompareValues(own != nullptr, others != nullptr);
    }
    return own->Compare(*others);
}

} // namespace Morphology
