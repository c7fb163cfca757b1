// The dictionaries of a language as a state machine, for a recogniser that reads a word letter by letter:
//
//     const auto machine = english->CreateMachine(tag, TMachineOption::CheckParadigms);
//     states = {machine->CreateInitialState()};
//     for each position: step every state with that position's alternatives; what they add is the next list.
//     The text is a word if one of the last states `CanEnd()`.
//
// A machine may be shared between threads. An initial state and all that descend from it share memory that
// has no lock: one thread at a time steps, merges, compares and releases them. Damaged language data raises
// the error of its file from any operation.
#pragma once

#include "morphology/Api.h"
#include "vexo/Errors.h"
#include "vexo/Object.h"
#include "vexo/UnicodeSet.h"
#include "vexo/io/text/TextStream.h"

#include <cstdint>
#include <string_view>

struct IMachineState;

/// Implemented by a host to receive the successors of a state, on the thread that steps it. The engine keeps
/// no reference to it.
struct MORPHOLOGY_API IAddMachineState : virtual Vexo::IObject {
    virtual void AddState(Vexo::CPtr<IMachineState> state) = 0;
};

/// Every place in the dictionaries to which the steps so far can have led. A state keeps its machine and its
/// dictionaries alive.
struct MORPHOLOGY_API IMachineState : virtual Vexo::IObject {
    /// What `GetWeight` answers when it knows none.
    static constexpr double NoWeight = -10000.0;

    /// Hands the receiver the states that follow when the next symbol is any of `alternatives`, in either
    /// case. This state stays as it is. With another tag than its machine's it has no successors of its own.
    ///
    /// - A word starts with a letter or a digit of the language.
    /// - After a whole word, a space, hyphen or slash starts the next. So does an apostrophe, in a language
    ///   whose dictionaries have it.
    /// - `Ulmar::Symbols::NewLine` as the first alternative is passed over, and so is a hyphen or
    ///   `Ulmar::Symbols::Carry` in the step before it.
    /// - Korean is stepped by syllables.
    ///
    /// A state follows about 64 paths and drops the rest. Once the descendants of one initial state have
    /// used 8 MiB they have no successors, so take a new initial state for each line.
    virtual void Step(std::u16string_view alternatives, uint32_t tag, IAddMachineState& receiver) = 0;
    /// Whether a word may end here, and the follow-on state, if there is one, may end too.
    virtual bool CanEnd() const = 0;
    /// The log quality of the word that ends here, or `NoWeight`. A machine over word forms answers what is
    /// stored with the form; any other a sum that starts at 0, and so is never negative.
    virtual double GetWeight() const { Vexo::GenerateInternalError(u"this state has no weights"); }
    /// Tells the dictionary that the state is in from others. Only good for comparing.
    virtual const void* GetDictionaryId() const = 0;
    /// Takes over the paths of the other state, which the caller may then drop. False, with nothing changed,
    /// unless the two are alike in all but their paths. States that differ from this one only by a line break
    /// or a carry gain the paths too.
    virtual bool TryMerge(const IMachineState& other) = 0;
    /// Negative, 0 or positive: an order that brings states of one dictionary together, and that may differ
    /// from run to run. A state that no machine made is an internal error.
    virtual int Compare(const IMachineState& other) const = 0;
    /// Describes the state for a person.
    virtual void Dump(Vexo::CTextStream& stream) const = 0;
};

struct CMachineAlphabet {
    /// The letters of the dictionaries, in lower case, and the symbols that the machine gives a meaning.
    Vexo::CUnicodeSet letters;
    /// A dictionary machine leaves these two empty.
    Vexo::CUnicodeSet secondSet;
    Vexo::CUnicodeSet thirdSet;
};

/// Made by `Morphology::ILanguageProcessor::CreateMachine`.
struct MORPHOLOGY_API IMachine : virtual Vexo::IObject {
    /// The state before the first letter. Wherever a word may end, `followOn` is stepped as well, so that
    /// what it accepts may follow at once. The states walk the user dictionary as it is now, whatever becomes
    /// of it later.
    virtual Vexo::CPtr<IMachineState> CreateInitialState(IMachineState* followOn = nullptr) const = 0;
    /// Whether the machine walks a list of whole word forms. Otherwise it walks the stems of the main and the
    /// user dictionary, and then the endings.
    virtual bool IsWordFormDictionary() const = 0;
    /// Replaces all three sets.
    virtual void GetAlphabet(CMachineAlphabet& alphabet) const = 0;
};
