/*
 * Puts lattices, which are words given as positions with alternative letters, to the engine in two
 * ways. One builds a word or template request over several languages; the other steps a single
 * language's state machine through the positions. ExerciseRecognition chooses between them, and
 * ToLattices turns plain words into the same input. Answers are read or collected but not compared
 * with expected ones.
 */
#include "fuzz/Exercises.h"

#include "tests/support/Recognition.h"

namespace Fuzz {

using namespace Morphology;

namespace {

constexpr uint32_t MachineTag = 1;
// Bounds the work: a position costs at most 16 calls of Step, however many states the machine
// offers.
constexpr size_t MaxStates = 16;

struct CStates final : IAddMachineState {
    std::vector<Vexo::CPtr<IMachineState>> list;

    void AddState(Vexo::CPtr<IMachineState> state) override
    {
        // The search stops at the first listed state that merges with the new one. The result of
        // Compare is dropped, as the call itself is the exercise. A new state is offered for
        // merging even when the list is full, and is dropped if none takes it.
        const auto absorbs = [&](const auto& other) {
            other->Compare(*state);
            return other->TryMerge(*state);
        };
        if (std::ranges::none_of(list, absorbs) && list.size() < MaxStates) {
            list.push_back(std::move(state));
        }
    }
};

void WalkMachine(const IMachine& machine, const std::vector<std::u16string>& positions)
{
    std::vector<Vexo::CPtr<IMachineState>> states{machine.CreateInitialState()};
    for (const std::u16string& alternatives : positions) {
        // Starts empty at each position, so merging happens between states of the same depth. If
        // no state can step on, the list stays empty and the remaining positions do nothing.
        CStates next;
        for (const auto& state : states) {
            state->Step(alternatives, MachineTag, next);
        }
        states = std::move(next.list);
    }
    for (const auto& state : states) {
        Vexo::CTextStream description;
        state->Dump(description);
        if (state->CanEnd()) {
            state->GetWeight();
        }
    }
}

void ExerciseRequest(std::span<const Vexo::CPtr<ILanguageProcessor>> languages, const TLattices& words,
                     uint32_t bits, bool asTemplates)
{
    IRecognitionRequestProcessor& processor = *CHost::Get().recognition;
    const auto cache = processor.CreateCacheDictionary();
    std::vector<CRequestLanguage> requestLanguages;
    for (const auto& language : languages) {
        requestLanguages.emplace_back(language, u"'");
        cache->AddWord(u"Blorf", 1, language->GetLanguage());
        cache->AddWord(u"부산", 1, language->GetLanguage());
    }
    // Filled in a second loop on purpose: while `requestLanguages` still grows, its elements may
    // move and pointers to them would dangle.
    std::vector<const IRecognitionLanguage*> languagePointers;
    for (const CRequestLanguage& language : requestLanguages) {
        languagePointers.push_back(&language);
    }

    // Has its full size from the start, so the inner arrays stay in place while `requestWords` is
    // built from them. They hold pointers into the strings of `words`, which must stay unchanged
    // until the request is done.
    std::vector<std::vector<const char16_t*>> positions(words.size());
    std::vector<CRecognitionRequestWord> requestWords;
    for (size_t i = 0; i < words.size(); ++i) {
        for (const std::u16string& alternatives : words[i]) {
            positions[i].push_back(alternatives.c_str());
        }
        requestWords.push_back({positions[i]});
    }

    const CRecognitionRequest request{languagePointers, cache.Get(), TRecognitionRequestFlags::FromBits(bits),
                                      requestWords};
    CResults results;
    Attempt([&] {
        if (asTemplates) {
            processor.ProcessTemplateRequest(&request, &results);
        } else {
            processor.ProcessWordRequest(&request, &results);
        }
    });
}

void ExerciseMachine(const ILanguageProcessor& language, const TLattices& words, uint32_t bits)
{
    Attempt([&] {
        const auto machine = language.CreateMachine(MachineTag, TMachineOptions::FromBits(bits));
        CMachineAlphabet alphabet;
        machine->GetAlphabet(alphabet);
        for (const auto& positions : words) {
            WalkMachine(*machine, positions);
        }
    });
}

} // namespace

void ExerciseRecognition(std::span<const Vexo::CPtr<ILanguageProcessor>> languages,
                         TRecognitionExercise exercise, const TLattices& words, uint32_t bits)
{
    // A machine belongs to one language, so further languages are ignored here; the span must not
    // be empty.
    if (exercise == TRecognitionExercise::Machine) {
        ExerciseMachine(*languages.front(), words, bits);
    } else {
        ExerciseRequest(languages, words, bits, exercise == TRecognitionExercise::Templates);
    }
}

// `cat` becomes a word of three positions with one letter each. An empty word becomes a lattice
// without positions.
TLattices ToLattices(std::span<const std::u16string_view> words)
{
    TLattices lattices;
    for (const std::u16string_view word : words) {
        lattices.emplace_back();
        for (const char16_t letter : word) {
            lattices.back().emplace_back(1, letter);
        }
    }
    return lattices;
}

} // namespace Fuzz
