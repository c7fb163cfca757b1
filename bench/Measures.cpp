#include "Measures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <thread>

using namespace Morphology;
using benchmark::DoNotOptimize;
using benchmark::State;

namespace {

/// What a host passes unless it has a reason not to: every dictionary, templates and compounds are tried.
constexpr TAnalysisFlags DefaultFlags;
constexpr int SuggestionCount = 10;
constexpr int ThreadCount = 8;
constexpr size_t WordsPerRequest = 64;
constexpr size_t SmallUserDictionary = 10'000;
constexpr size_t LargeUserDictionary = 100'000;
/// For the measures in which one word makes dozens of results.
constexpr size_t ShortTextLength = 4096;

template<class TAction>
double MeasureMilliseconds(TAction action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ReportRate(State& state, const char* measure, size_t countPerIteration)
{
    state.counters[measure] = {static_cast<double>(countPerIteration),
                               benchmark::Counter::kIsIterationInvariantRate};
}

template<class TAction>
void MeasureWords(State& state, const char* measure, std::span<const CWord> words, TAction action)
{
    for (auto _ : state) {
        std::ranges::for_each(words, action);
    }
    ReportRate(state, measure, words.size());
}

// Words of running text

void AnalyseText(const ILanguageProcessor& language, std::span<const CWord> words)
{
    TFormArray forms;
    for (const CWord& word : words) {
        language.Analyse(word.text, DefaultFlags, forms);
        for (const auto& form : forms) {
            DoNotOptimize(form->GetGrammarValue(0));
        }
    }
}

void Analyse(State& state, CWorkload& workload)
{
    for (auto _ : state) {
        AnalyseText(workload.Ours(), workload.tokens);
    }
    ReportRate(state, "analyse", workload.tokens.size());
}

void PeerAnalyse(State& state, CWorkload& workload)
{
    MeasureWords(state, "analyse", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.peer.analyze(word.utf8)); });
}

void Lemmatise(State& state, CWorkload& workload)
{
    TLexemeArray lexemes;
    MeasureWords(state, "lemmatise", workload.tokens, [&](const CWord& word) {
        workload.Ours().Lemmatize(word.text, DefaultFlags, lexemes);
        for (const auto& lexeme : lexemes) {
            DoNotOptimize(lexeme->GetLemmaText());
        }
    });
}

void PeerLemmatise(State& state, CWorkload& workload)
{
    MeasureWords(state, "lemmatise", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.peer.stem(word.utf8)); });
}

void Check(State& state, CWorkload& workload)
{
    MeasureWords(state, "check", workload.tokens, [&](const CWord& word) {
        DoNotOptimize(workload.Ours().CheckWord(word.text, DefaultFlags));
    });
}

void PeerCheck(State& state, CWorkload& workload)
{
    MeasureWords(state, "check", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.peer.spell(word.utf8)); });
}

template<int threadCount>
void AnalyseOnThreads(State& state, CWorkload& workload)
{
    const CScratchProcessor language(workload);
    language->AddWords(*ListUnknownWords(workload), TConversionOption::AsWritten);
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int i = 0; i < threadCount; i++) {
            threads.emplace_back([&] { AnalyseText(*language, workload.tokens); });
        }
    }
    ReportRate(state, "threads", threadCount * workload.tokens.size());
}

// Suggestions

/// `findRank` asks for suggestions and answers the place of the correction among them, from 0, if it is
/// there.
template<class TFindRank>
void MeasureSuggestions(State& state, const CWorkload& workload, TFindRank findRank)
{
    constexpr size_t ShortList = 5;
    constexpr size_t Percent = 100;
    std::vector<double> times;
    double firstCount = 0;
    double shortListCount = 0;
    for (auto _ : state) {
        for (const CMisspelling& pair : workload.misspellings) {
            std::optional<size_t> rank;
            times.push_back(MeasureMilliseconds([&] { rank = findRank(pair); }));
            firstCount += rank == 0U;
            shortListCount += rank && *rank < ShortList;
        }
    }
    std::ranges::sort(times);
    state.counters["suggest"] = times[times.size() / 2];
    state.counters["suggest-p99"] = times[times.size() * (Percent - 1) / Percent];
    state.counters["suggest-top1"] = Percent * firstCount / static_cast<double>(times.size());
    state.counters["suggest-top5"] = Percent * shortListCount / static_cast<double>(times.size());
}

template<class TList, class TText>
std::optional<size_t> FindPlace(const TList& list, const TText& text)
{
    const auto found = std::find(list.begin(), list.end(), text);
    return found != list.end() ? std::optional<size_t>(found - list.begin()) : std::nullopt;
}

void Suggest(State& state, CWorkload& workload)
{
    TStringArray suggestions;
    MeasureSuggestions(state, workload, [&](const CMisspelling& pair) {
        workload.Ours().SuggestWords(pair.wrong.text, {}, SuggestionCount, suggestions);
        return FindPlace(suggestions, pair.right.text);
    });
}

void PeerSuggest(State& state, CWorkload& workload)
{
    MeasureSuggestions(state, workload, [&](const CMisspelling& pair) {
        return FindPlace(workload.peer.suggest(pair.wrong.utf8), pair.right.utf8);
    });
}

// A fresh process

void MeasureFirstAnswer(State& state, CWorkload& workload, std::vector<std::string> arguments)
{
    const auto isSuitable = [&](const CWord& word) { return workload.IsKnownToBoth(word); };
    arguments.push_back(std::ranges::find_if(workload.tokens, isSuitable)->utf8);
    std::string command = "'" FIRST_ANSWER_PATH "'";
    for (const std::string& argument : arguments) {
        command += " \"" + argument + '"';
    }
    for (auto _ : state) {
        double milliseconds = 0;
        double mebibytes = 0;
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        if (!output || std::fscanf(output.get(), "%lf %lf", &milliseconds, &mebibytes) != 2) {
            throw std::runtime_error(command + " failed");
        }
        state.counters["open"].value += milliseconds;
        state.counters["memory"].value += mebibytes;
    }
    state.counters["open"].flags = state.counters["memory"].flags = benchmark::Counter::kAvgIterations;
}

void Open(State& state, CWorkload& workload)
{
    MeasureFirstAnswer(state, workload, {"ours", workload.language, workload.folder});
}

void PeerOpen(State& state, CWorkload& workload)
{
    MeasureFirstAnswer(state, workload, {"peer", workload.peerDictionary});
}

// What the peer does not offer

void Generate(State& state, CWorkload& workload)
{
    TLexemeArray lexemes;
    TFormArray forms;
    size_t formCount = 0;
    for (auto _ : state) {
        formCount = 0;
        for (const CWord& word : std::span(workload.tokens).first(ShortTextLength)) {
            workload.Ours().Lemmatize(word.text, DefaultFlags, lexemes);
            for (const auto& lexeme : lexemes) {
                lexeme->GetAllForms(forms);
                formCount += forms.Size();
                for (const auto& form : forms) {
                    DoNotOptimize(form->GetText());
                }
            }
        }
    }
    ReportRate(state, "generate", formCount);
}

void Guess(State& state, CWorkload& workload)
{
    TLexemeArray guesses;
    for (auto _ : state) {
        for (const CMisspelling& pair : workload.misspellings) {
            guesses.DeleteAll();
            workload.Ours().PseudoLemmatize(pair.wrong.text, TAnalysisFlag::RankGuesses, guesses);
        }
    }
    ReportRate(state, "guess", workload.misspellings.size());
}

class CStateList final : public IAddMachineState {
public:
    void AddState(Vexo::CPtr<IMachineState> state) override { states.push_back(std::move(state)); }

    std::vector<Vexo::CPtr<IMachineState>> states;
};

/// Steps through each word from a new initial state, one letter at a time.
void StepMachine(State& state, CWorkload& workload)
{
    constexpr uint32_t Tag = 1;
    const auto machine = workload.Ours().CreateMachine(Tag, TMachineOption::CheckParadigms);
    const auto next = Vexo::MakePtr<CStateList>();
    std::vector<Vexo::CPtr<IMachineState>> current;
    size_t stepCount = 0;
    for (auto _ : state) {
        stepCount = 0;
        for (const CWord& word : workload.tokens) {
            current.assign(1, machine->CreateInitialState());
            for (const char16_t& letter : word.text) {
                for (const auto& machineState : current) {
                    machineState->Step({&letter, 1}, Tag, *next);
                }
                stepCount += current.size();
                current.swap(next->states);
                next->states.clear();
            }
            DoNotOptimize(std::ranges::any_of(current, [](const auto& last) { return last->CanEnd(); }));
        }
    }
    ReportRate(state, "machine", stepCount);
}

/// Stands for a recognition program: it names the language and reads the results.
class CRecogniser final : public IRecognitionLanguage, public IRecognitionResultCollector {
public:
    explicit CRecogniser(ILanguageProcessor& language) : language(language) {}

    ILanguageProcessor* GetLanguageProcessor() const override { return &language; }
    const Vexo::CUnicodeSet& GetOptionalCharacters() const override { return optionalCharacters; }
    void AddResult(const CRecognitionResult* result) override { DoNotOptimize(result->spelling); }

private:
    ILanguageProcessor& language;
    const Vexo::CUnicodeSet optionalCharacters;
};

/// The words of the text, with a wrong alternative behind each letter.
class CUncertainText {
public:
    explicit CUncertainText(std::span<const CWord> tokens)
    {
        std::minstd_rand chance;
        for (const CWord& token : tokens) {
            std::vector<const char16_t*>& wordPositions = positions.emplace_back();
            for (const char16_t letter : token.text) {
                std::u16string& letters = alternatives.emplace_back(1, letter);
                while (letters.back() == letter) {
                    letters = {letter, tokens[chance() % tokens.size()].text.back()};
                }
                wordPositions.push_back(letters.c_str());
            }
            words.push_back({wordPositions});
        }
    }

    std::span<const CRecognitionRequestWord> Words() const { return words; }

private:
    std::deque<std::u16string> alternatives;
    std::deque<std::vector<const char16_t*>> positions;
    std::vector<CRecognitionRequestWord> words;
};

template<size_t wordsPerRequest>
void MatchTemplates(State& state, CWorkload& workload)
{
    const auto processor = Vexo::CreateObject<IRecognitionRequestProcessor>(RecognitionObjectName);
    const CUncertainText text(std::span(workload.tokens).first(ShortTextLength));
    CRecogniser recogniser(workload.Ours());
    const IRecognitionLanguage* const languages[] = {&recogniser};
    for (auto _ : state) {
        for (size_t start = 0; start < ShortTextLength; start += wordsPerRequest) {
            const CRecognitionRequest request{.languages = languages,
                                              .flags = TRecognitionRequestFlag::NoUniversalDictionary,
                                              .words = text.Words().subspan(start, wordsPerRequest)};
            processor->ProcessTemplateRequest(&request, &recogniser);
        }
    }
    ReportRate(state, "template", ShortTextLength);
}

/// Lasts until the first answer after the edit, so that no work can be put off.
double MeasureAddingWords(const CWorkload& workload, size_t count)
{
    const CScratchProcessor language(workload);
    const auto words = InventWords(workload, count);
    return MeasureMilliseconds([&] {
        language->AddWords(*words, TConversionOption::AsWritten);
        DoNotOptimize(language->CheckWord(workload.misspellings.front().wrong.text));
    });
}

void AddWords(State& state, CWorkload& workload)
{
    for (auto _ : state) {
        const double small = MeasureAddingWords(workload, SmallUserDictionary);
        const double large = MeasureAddingWords(workload, LargeUserDictionary);
        state.counters["add-10k"] = small;
        state.counters["add-100k"] = large;
        state.counters["add-growth"] = large / small;
    }
}

constexpr CBenchmark Benchmarks[] = {
    {"analyse", TSide::Ours, Analyse},
    {"analyse", TSide::Peer, PeerAnalyse},
    {"lemmatise", TSide::Ours, Lemmatise},
    {"lemmatise", TSide::Peer, PeerLemmatise},
    {"check", TSide::Ours, Check},
    {"check", TSide::Peer, PeerCheck},
    {"suggest", TSide::Ours, Suggest, true},
    {"suggest", TSide::Peer, PeerSuggest, true},
    {"open", TSide::Ours, Open},
    {"open", TSide::Peer, PeerOpen},
    {"threads", TSide::Ours, AnalyseOnThreads<ThreadCount>},
    {"threads", TSide::Peer, AnalyseOnThreads<1>},
    {"generate", TSide::Ours, Generate},
    {"guess", TSide::Ours, Guess},
    {"machine", TSide::Ours, StepMachine},
    {"template", TSide::Ours, MatchTemplates<WordsPerRequest>},
    {"template", TSide::Peer, MatchTemplates<1>},
    {"add", TSide::Ours, AddWords},
};

} // namespace

std::span<const CBenchmark> GetBenchmarks()
{
    return Benchmarks;
}
