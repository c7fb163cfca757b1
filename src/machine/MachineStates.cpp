/*
 * Walks the dictionary trees letter by letter and weighs the words found, either through an index
 * of whole word forms or through stems followed by endings. CreateWordStart picks the kind. A stem
 * state whose key is complete opens the tree of endings beside its own further path, and the
 * inflexion states that follow keep a pointer to that stem state. Whether they may end a word, and
 * with what weight, is settled by pairing its stems with the endings reached.
 */
#include "machine/MachineStates.h"

#include "machine/CompactSum.h"
#include "machine/MachineStateBase.h"
#include "model/LanguageModel.h"
#include "model/paradigms/InflexionWeights.h"
#include "ulmar/LettersSets.h"

#include <optional>

namespace Morphology {

namespace {

constexpr int TypicalEndingCount = 16;
using TEndingIds = Vexo::CFastArray<uint16_t, TypicalEndingCount>;

/// In the tree of endings, an ending's id is the low half of its entry.
TEndingIds CollectEndingIds(const CIndexTreeCursors& cursors)
{
    TEndingIds ids;
    // Entry 0x00050012, for example, gives the id 0x0012.
    cursors.ForEachEnd([&ids](const CIndexTree&, uint32_t entry) { ids.Add(static_cast<uint16_t>(entry)); });
    return ids;
}

/// The stems that end at a set of cursors. They are read anew for each question, which costs little and sees
/// what has been merged into the set meanwhile.
class CStemEnds {
public:
    CStemEnds(const CMachineStateContext& context, const CIndexTreeCursors& cursors)
        : context(context), cursors(cursors), model(context.GetMachine().GetData().GetLanguageModel())
    {}

    /// Whether one of the stems may end a word with one of the endings.
    bool Allow(const TEndingIds& endingIds) const
    {
        // Without the check any stem goes with any ending. With it the model is known to be there,
        // since the machine sets the flag only if it has one.
        if (!context.GetMachine().ChecksParadigms()) {
            return true;
        }
        bool isAllowed = false;
        cursors.ForEachEnd([&](const CIndexTree& tree, uint32_t entry) {
            const int setId = GetDictionary(tree).GetInflexionSetId(entry);
            // The visit cannot be broken off, so once a stem has matched, the flag spares the
            // later ones the search.
            isAllowed = isAllowed || std::ranges::any_of(
                                         endingIds, [&](int id) { return model->HasInflexion(setId, id); });
        });
        return isAllowed;
    }

    /// Of all the words that the stems make with the endings.
    double GetWeight(const TEndingIds& endingIds) const
    {
        if (model == nullptr || !model->GetParadigmModel().HasInflexionWeights()) {
            return IMachineState::NoWeight;
        }
        int total = 0;
        cursors.ForEachEnd([&](const CIndexTree& tree, uint32_t entry) {
            const CStemAttributes stem = GetDictionary(tree).GetAttributes(entry);
            if (stem.frequency != CStemAttributes::NoFrequency) {
                // The plus joins a stem to its endings, while AddCompactQualities gathers
                // alternatives, here the stems and in SumWeights the endings. A stem without a
                // frequency contributes nothing.
                total =
                    AddCompactQualities(total, stem.frequency + SumWeights(stem.inflexionSetId, endingIds));
            }
        });
        return CompactToLogQuality(total);
    }

private:
    // Both are borrowed, so the object must not outlive the state or context it was made from.
    const CMachineStateContext& context;
    const CIndexTreeCursors& cursors;
    const CMorphologicalLanguageModel* const model;

    const CStemDictionary& GetDictionary(const CIndexTree& tree) const
    {
        const CStemDictionary* const main = context.GetMachine().GetMainDictionary();
        // CreateRootState puts no other trees into a stem state, and TryMerge demands the same
        // machine and user dictionary. A tree that is not the main one is therefore the user
        // dictionary's, which then cannot be null.
        return main != nullptr && &main->GetTree() == &tree ? *main : *context.GetUserDictionary();
    }

    int SumWeights(int inflexionSetId, const TEndingIds& endingIds) const
    {
        const CGParadigmModel& paradigms = model->GetParadigmModel();
        const CStemInflexions inflexions = paradigms.GetStemInflexions(inflexionSetId);
        int sum = 0;
        for (int position = 0; position < inflexions.Size(); position++) {
            for (const int endingId : endingIds) {
                // Weights go by position, not by ending. If the set lists the endings 4, 7, 4 and
                // the id is 4, the weights at positions 0 and 2 are both added.
                if (endingId == inflexions.GetEndingId(position)) {
                    sum = AddCompactQualities(sum, GetInflexionWeight(paradigms, inflexionSetId, position));
                }
            }
        }
        return sum;
    }
};

class CWordFormMachineState final : public CMachineStateBase {
public:
    // The flag is fixed here and stays right after merging, because TryMerge joins only states
    // whose flags agree.
    CWordFormMachineState(CMachineStateContext& context, CIndexTreeCursors& cursors)
        : CMachineStateBase(context, cursors, cursors.IsAtEnd())
    {}

    const void* GetDictionaryId() const override { return GetMachine().GetData().GetWordFormIndex(); }

    double GetWeight() const override
    {
        std::optional<int> total;
        // The half is signed: entry 0x0002FFF6 gives -10. The total stays empty if no form ends
        // here, which can happen even when the state may end, as IsAtEnd also counts keys that
        // were cut away.
        GetCursors().ForEachEnd([&total](const CIndexTree&, uint32_t entry) {
            // A form's compact quality is the low half of its entry.
            total = AddCompactQualities(total.value_or(MinCompactQuality), static_cast<int16_t>(entry));
        });
        return total ? CompactToLogQuality(*total) : NoWeight;
    }

protected:
    void StepChars(const CMachineLetterSet& letters, IAddMachineState& receiver) override
    {
        // A vowel mark may be one that the dictionary does not write.
        if (GetMachine().GetData().GetLanguage() == Ulmar::Languages::Arabic &&
            letters.Intersects(Ulmar::LettersSets::ArabicVowels())) {
            // This does not replace the advance below, so a dictionary that does write the mark is
            // matched as well.
            receiver.AddState(this);
        }
        if (CIndexTreeCursors* const next = GetCursors().Advance(letters)) {
            receiver.AddState(Vexo::MakePtr<CWordFormMachineState>(GetContext(), *next));
        }
    }

    Vexo::CPtr<IMachineState> Clone(CIndexTreeCursors& places) const override
    {
        return Vexo::MakePtr<CWordFormMachineState>(GetContext(), places);
    }

    std::u16string_view GetDictionaryName() const override { return u"Wordforms dictionary"; }
};

/// Walks the main and the user dictionary at once.
class CStemMachineState final : public CMachineStateBase {
public:
    // The base is built first, so the stems are read through the parameters and not through
    // GetEnds, which needs a finished base. A stem is a word by itself if it allows the empty
    // ending.
    CStemMachineState(CMachineStateContext& context, CIndexTreeCursors& cursors)
        : CMachineStateBase(context, cursors,
                            cursors.IsAtEnd() && CStemEnds(context, cursors).Allow({EmptyEndingId}))
    {}

    // One id stands for both dictionaries, as they are walked together; it is null if neither
    // exists.
    const void* GetDictionaryId() const override
    {
        const CStemDictionary* const main = GetMachine().GetMainDictionary();
        return main != nullptr ? main : GetContext().GetUserDictionary();
    }

    // CanEnd also asks the follow-on state, so a complete stem has no weight while that state
    // cannot end.
    double GetWeight() const override { return CanEnd() ? GetEnds().GetWeight({EmptyEndingId}) : NoWeight; }

    CStemEnds GetEnds() const { return {GetContext(), GetCursors()}; }
    /// Adds the state, if there is one, to which the letters lead from these places in the tree of endings.
    void StepEnding(const CIndexTreeCursors& places, const CMachineLetterSet& letters,
                    IAddMachineState& receiver) const;

protected:
    void StepChars(const CMachineLetterSet& letters, IAddMachineState& receiver) override
    {
        // Asks IsAtEnd and not MayEnd, since a stem that is no word by itself may still take an
        // ending. With the stems "walk" and "walker" and the ending "ed", the letter e after
        // "walk" adds two states: one inside the ending, one on the way to "walker".
        if (const CIndexTree* const endings = GetMachine().GetEndings();
            endings != nullptr && GetCursors().IsAtEnd()) {
            StepEnding(CIndexTreeCursors::Create(GetContext().GetArena(), {&endings, 1}), letters, receiver);
        }
        if (CIndexTreeCursors* const next = GetCursors().Advance(letters)) {
            receiver.AddState(Vexo::MakePtr<CStemMachineState>(GetContext(), *next));
        }
    }

    Vexo::CPtr<IMachineState> Clone(CIndexTreeCursors& places) const override
    {
        return Vexo::MakePtr<CStemMachineState>(GetContext(), places);
    }

    std::u16string_view GetDictionaryName() const override { return u"Stem dictionary"; }
};

/// Walks the endings that follow the stems of one stem state.
class CInflexionMachineState final : public CMachineStateBase {
public:
    CInflexionMachineState(CMachineStateContext& context, CIndexTreeCursors& cursors, bool mayEnd,
                           const CStemMachineState& stem)
        : CMachineStateBase(context, cursors, mayEnd), stem(&stem)
    {}

    const void* GetDictionaryId() const override { return GetMachine().GetEndings(); }
    double GetWeight() const override { return stem->GetEnds().GetWeight(CollectEndingIds(GetCursors())); }

protected:
    void StepChars(const CMachineLetterSet& letters, IAddMachineState& receiver) override
    {
        stem->StepEnding(GetCursors(), letters, receiver);
    }

    Vexo::CPtr<IMachineState> Clone(CIndexTreeCursors& places) const override
    {
        return Vexo::MakePtr<CInflexionMachineState>(GetContext(), places, MayEnd(), *stem);
    }

    // The callers compare the dictionary ids first, so the other state walks the endings too, as
    // the cast requires.
    int CompareOrigin(const CMachineStateBase& other) const override
    {
        return stem->Compare(*Vexo::CheckedCast<CInflexionMachineState>(&other)->stem);
    }

    std::u16string_view GetDictionaryName() const override { return u"Inflexions dictionary"; }

private:
    // Keeps the stem state alive while its endings are read. Each further letter passes on this
    // same stem state, so no chain of inflexion states builds up.
    const Vexo::CPtr<const CStemMachineState> stem;
};

void CStemMachineState::StepEnding(const CIndexTreeCursors& places, const CMachineLetterSet& letters,
                                   IAddMachineState& receiver) const
{
    if (CIndexTreeCursors* const next = places.Advance(letters)) {
        // A state that may not end a word is added all the same, because a longer ending may yet
        // suit one of the stems.
        const bool endsWord = next->IsAtEnd() && GetEnds().Allow(CollectEndingIds(*next));
        receiver.AddState(Vexo::MakePtr<CInflexionMachineState>(GetContext(), *next, endsWord, *this));
    }
}

Vexo::CPtr<CMachineStateBase> CreateRootState(CMachineStateContext& context)
{
    const CMachineImpl& machine = context.GetMachine();
    // An index of word forms takes precedence: the stem dictionaries are then not walked at all.
    if (const CIndexTree* const wordForms = machine.GetData().GetWordFormIndex()) {
        return Vexo::MakePtr<CWordFormMachineState>(
            context, CIndexTreeCursors::Create(context.GetArena(), {&wordForms, 1}));
    }
    Vexo::CFastArray<const CIndexTree*, 2> trees;
    // Either may be missing; if both are, the set holds no trees and no letter leads on.
    for (const CStemDictionary* dictionary : {machine.GetMainDictionary(), context.GetUserDictionary()}) {
        if (dictionary != nullptr) {
            trees.Add(&dictionary->GetTree());
        }
    }
    return Vexo::MakePtr<CStemMachineState>(context, CIndexTreeCursors::Create(context.GetArena(), trees));
}

} // namespace

Vexo::CPtr<IMachineState> CreateWordStart(CMachineStateContext& context)
{
    Vexo::CPtr<CMachineStateBase> state = CreateRootState(context);
    // Set from outside the constructor, so the states that a step creates are not starts unless
    // they come from here.
    state->MarkAsWordStart();
    return state;
}

} // namespace Morphology
