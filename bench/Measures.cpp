/*
 * Runs the timed work for our engine and its peers and leaves each result in the counters of the
 * benchmark's state, from which the reporter builds the table. Each function takes a state and a
 * workload, prepares its data before the loop over the state, which is the timed part, and sets
 * its counters after or inside it. Rates are given per iteration and scaled by the library, while
 * suggestions, first answers and added words are timed by hand, because just a part of an
 * iteration counts. The table at the end ties the functions to names and sides. Functions that
 * compete must use the same counter name, since the rows are matched by it.
 */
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

constexpr int ThreadCount = 8;
// Must divide the length of the short text: MatchTemplates takes full groups of this size, here
// 4096 / 64 = 64 requests for each pass.
constexpr size_t WordsPerRequest = 64;
constexpr size_t SmallUserDictionary = 10'000;
constexpr size_t LargeUserDictionary = 100'000;
/// For the measures in which one word makes dozens of results.
constexpr size_t ShortTextLength = 4096;

// Runs the action once, on a clock that is never set back. Whatever should not count has to happen
// before the call or after it.
template<class TAction>
double MeasureMilliseconds(TAction action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The library multiplies the count by the iterations and divides by the time: 1000 words in each
// of 20 iterations that last 2 s together give 10000 per second. So the count must be that of one
// iteration, not a running total.
void ReportRate(State& state, const char* measure, size_t countPerIteration)
{
    state.counters[measure] = {static_cast<double>(countPerIteration),
                               benchmark::Counter::kIsIterationInvariantRate};
}

// Calls the action for each word in every iteration. The action is passed on by value, so it
// should capture by reference whatever it keeps between words, as the callers do.
template<class TAction>
void MeasureWords(State& state, const char* measure, std::span<const CWord> words, TAction action)
{
    for (auto _ : state) {
        std::ranges::for_each(words, action);
    }
    ReportRate(state, measure, words.size());
}

// Words of running text

/// Each reading's lemma and grammar value, as the peers give theirs.
void AnalyseText(const ILanguageProcessor& language, std::span<const CWord> words)
{
    // Local to the call, so that threads which run this function at once share the processor and
    // the words but not the results.
    TFormArray forms;
    for (const CWord& word : words) {
        language.Analyse(word.text, DefaultFlags, forms);
        for (const auto& form : forms) {
            // Nobody reads the results, so without this the compiler might drop work whose outcome
            // is unused.
            DoNotOptimize(form->GetLemmaText());
            for (int variant = 0; variant < form->GetVariantCount(); variant++) {
                DoNotOptimize(form->GetGrammarValue(variant));
            }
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

void HunspellAnalyse(State& state, CWorkload& workload)
{
    MeasureWords(state, "analyse", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.hunspell.analyze(word.utf8)); });
}

/// The whole text in one stream, which is how the analyser is meant to be called.
void LttoolboxAnalyse(State& state, CWorkload& workload)
{
    for (auto _ : state) {
        DoNotOptimize(workload.lttoolbox.Analyse(workload.text));
    }
    // The call takes the text as a whole, but the rate counts tokens, to be in the same unit as
    // the word-by-word measures. This holds as long as the text is made of the same tokens.
    ReportRate(state, "analyse", workload.tokens.size());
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

void HunspellLemmatise(State& state, CWorkload& workload)
{
    MeasureWords(state, "lemmatise", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.hunspell.stem(word.utf8)); });
}

void Check(State& state, CWorkload& workload)
{
    MeasureWords(state, "check", workload.tokens, [&](const CWord& word) {
        DoNotOptimize(workload.Ours().CheckWord(word.text, DefaultFlags));
    });
}

void HunspellCheck(State& state, CWorkload& workload)
{
    MeasureWords(state, "check", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.hunspell.spell(word.utf8)); });
}

void AspellCheck(State& state, CWorkload& workload)
{
    MeasureWords(state, "check", workload.tokens,
                 [&](const CWord& word) { DoNotOptimize(workload.aspell.Check(word.utf8)); });
}

// The number of threads is a template argument because the table of benchmarks holds plain
// functions of a state and a workload. The instance with one thread is the peer of the one with
// eight, and goes through the same steps, the start of a thread included.
template<int threadCount>
void AnalyseOnThreads(State& state, CWorkload& workload)
{
    // Words are added below, so this uses a processor of its own and not the one that the other
    // measures share. The preparation is done before the loop and is not timed.
    const CScratchProcessor language(workload);
    language->AddWords(*ListUnknownWords(workload), TConversionOption::AsWritten);
    for (auto _ : state) {
        // The threads are joined when the vector is destroyed at the end of each iteration, so the
        // iteration lasts until the slowest has finished.
        std::vector<std::jthread> threads;
        for (int i = 0; i < threadCount; i++) {
            threads.emplace_back([&] { AnalyseText(*language, workload.tokens); });
        }
    }
    // Each thread analyses the whole text and not a share of it, hence the product: 8 threads and
    // 1000 tokens make 8000 words.
    ReportRate(state, "threads", threadCount * workload.tokens.size());
}

// Suggestions

/// Russian text often has е where the lexicon has ё, so a suggestion that differs from the correction only so
/// is right.
bool IsCorrection(std::u16string_view suggestion, std::u16string_view correction)
{
    // Applied to both texts, so it does not matter which of them has the ё. The case of letters
    // still counts, and so does the length.
    const auto withoutYo = [](char16_t letter) {
        return letter == u'ё' ? u'е' : letter == u'Ё' ? u'Е' : letter;
    };
    return std::ranges::equal(suggestion, correction, {}, withoutYo, withoutYo);
}

// The two overloads let FindCorrection read our suggestions and the UTF-8 strings of the peers
// alike; this one passes the text through without a copy.
const Vexo::CUnicodeString& ToText(const Vexo::CUnicodeString& text)
{
    return text;
}

Vexo::CUnicodeString ToText(const std::string& utf8)
{
    return Vexo::FromUtf8(utf8);
}

// Gives the place of the first match, counted from 0, or nothing when the correction is missing: a
// correction that comes second has the place 1.
template<class TList>
std::optional<size_t> FindCorrection(const TList& suggestions, const CMisspelling& pair)
{
    size_t place = 0;
    for (const auto& suggestion : suggestions) {
        // ToText may return a temporary, whose view is valid up to the end of this condition; it
        // must not be stored.
        if (IsCorrection(ToText(suggestion).View(), pair.right.text.View())) {
            return place;
        }
        place++;
    }
    return std::nullopt;
}

/// How often the correction comes first, and among the first five.
struct CHits {
    static constexpr size_t ShortList = 5;

    // A missing rank is a miss: an empty optional is not equal to 0, and the second test checks it
    // before reading. Ranks 0, 3, 7 and none leave 1 first, 2 in the short list and 4 in total,
    // which Report turns into 25 % and 50 %.
    void Count(std::optional<size_t> rank)
    {
        first += rank == 0U;
        shortList += rank && *rank < ShortList;
        total++;
    }
    void Report(State& state, const std::string& prefix, const std::string& suffix) const
    {
        constexpr double Percent = 100;
        // The counts are floating-point numbers, so nothing is cut off. If no pair was counted, 0
        // / 0 gives NaN, and the results then treat the figure as not measured.
        state.counters[prefix + "-top1" + suffix] = Percent * first / total;
        state.counters[prefix + "-top5" + suffix] = Percent * shortList / total;
    }

    double first = 0;
    double shortList = 0;
    double total = 0;
};

/// `suggest(pair)` asks for the suggestions for the wrong word, which alone is timed. The times are those of
/// all the pairs; the hits are counted on the pairs whose correction all the engines know, and on all.
template<class TSuggest>
void MeasureSuggestions(State& state, const CWorkload& workload, const std::string& prefix, TSuggest suggest)
{
    constexpr size_t Percent = 100;
    std::vector<double> times;
    CHits known;
    CHits all;
    for (auto _ : state) {
        for (const CMisspelling& pair : workload.misspellings) {
            // New for each pair and declared outside the timed call, so releasing the list is not
            // timed.
            std::invoke_result_t<TSuggest, const CMisspelling&> suggestions;
            // Times the request alone; the conversion of the peers' strings and the search for the
            // correction follow outside.
            times.push_back(MeasureMilliseconds([&] { suggestions = suggest(pair); }));
            const std::optional<size_t> rank = FindCorrection(suggestions, pair);
            all.Count(rank);
            if (pair.isKnownToAll) {
                known.Count(rank);
            }
        }
    }
    // The two figures below are read by position, which needs sorted times and at least one pair.
    // With 1000 times they are those at the places 500 and 990, so nine times lie beyond the
    // second.
    std::ranges::sort(times);
    state.counters[prefix] = times[times.size() / 2];
    state.counters[prefix + "-p99"] = times[times.size() * (Percent - 1) / Percent];
    known.Report(state, prefix, "");
    all.Report(state, prefix, "-all");
}

template<uint32_t flagBits>
void Suggest(State& state, CWorkload& workload)
{
    // The flags come as bits in a template argument, again to give the table a plain function.
    // They also choose the counters: the recommended flags report as "suggest", which the peers
    // use too, and others as "default", which the results compare with the peers' "suggest".
    constexpr auto flags = TSuggestFlags::FromBits(flagBits);
    MeasureSuggestions(state, workload, flags == RecommendedSuggestFlags ? "suggest" : "default",
                       [&](const CMisspelling& pair) {
                           TStringArray suggestions;
                           workload.Ours().SuggestWords(pair.wrong.text, flags, SuggestionCount, suggestions);
                           return suggestions;
                       });
}

void HunspellSuggest(State& state, CWorkload& workload)
{
    MeasureSuggestions(state, workload, "suggest",
                       [&](const CMisspelling& pair) { return workload.hunspell.suggest(pair.wrong.utf8); });
}

void AspellSuggest(State& state, CWorkload& workload)
{
    MeasureSuggestions(state, workload, "suggest",
                       [&](const CMisspelling& pair) { return workload.aspell.Suggest(pair.wrong.utf8); });
}

// A fresh process

void MeasureFirstAnswer(State& state, CWorkload& workload, std::vector<std::string> arguments)
{
    // first-answer fails on a word that its engine does not know, so the word has to be known to
    // all. Each engine gets the same one, as the search always begins at the first token.
    const auto isSuitable = [&](const CWord& word) { return workload.IsKnownToAll(word); };
    // The word goes last, where first-answer expects it for every engine; the callers supply what
    // comes before it, in the order of its usage text.
    arguments.push_back(std::ranges::find_if(workload.tokens, isSuitable)->utf8);
    std::string command = "'" FIRST_ANSWER_PATH "'";
    // The quotes keep an argument with spaces, such as a folder, in one piece when the shell
    // splits the command.
    for (const std::string& argument : arguments) {
        command += " \"" + argument + '"';
    }
    for (auto _ : state) {
        constexpr int FigureCount = 3;
        double milliseconds = 0;
        double anonymous = 0;
        double resident = 0;
        // Each iteration starts a new process, as an engine can be opened for the first time just
        // once in each. The deleter closes the pipe and waits for the process to end.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        // Waits for the line of three numbers. When first-answer fails it writes its message to
        // the error stream and no numbers here, so the count falls short and the run stops.
        if (!output ||
            std::fscanf(output.get(), "%lf %lf %lf", &milliseconds, &anonymous, &resident) != FigureCount) {
            throw std::runtime_error(command + " failed");
        }
        // The time is the one that the process measured itself, so starting the shell and the
        // process is left out. The sums are divided by the iterations through the flag set below:
        // 50 ms over 4 iterations are shown as 12.5.
        state.counters["open"].value += milliseconds;
        state.counters["memory"].value += anonymous;
        state.counters["resident"].value += resident;
    }
    for (const char* measure : {"open", "memory", "resident"}) {
        state.counters[measure].flags = benchmark::Counter::kAvgIterations;
    }
}

void Open(State& state, CWorkload& workload)
{
    MeasureFirstAnswer(state, workload, {"ours", workload.language, workload.folder});
}

void HunspellOpen(State& state, CWorkload& workload)
{
    MeasureFirstAnswer(state, workload, {"hunspell", workload.setup.hunspellDictionary});
}

void AspellOpen(State& state, CWorkload& workload)
{
    MeasureFirstAnswer(state, workload, {"aspell", workload.setup.aspellLanguage});
}

void LttoolboxOpen(State& state, CWorkload& workload)
{
    MeasureFirstAnswer(state, workload, {"lttoolbox", workload.setup.lttoolboxAnalyser});
}

// What the peer does not offer

void Generate(State& state, CWorkload& workload)
{
    TLexemeArray lexemes;
    TFormArray forms;
    size_t formCount = 0;
    for (auto _ : state) {
        // Starts again in each iteration, because ReportRate needs the forms of one pass; a sum
        // over all passes would be multiplied by the iterations once more.
        formCount = 0;
        // Needs a text of at least this many tokens, as a span cannot give a longer beginning than
        // it has.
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
            // One array serves all the words, so it is emptied to keep the guesses of earlier
            // words from piling up in it.
            guesses.DeleteAll();
            workload.Ours().PseudoLemmatize(pair.wrong.text, TAnalysisFlag::RankGuesses, guesses);
        }
    }
    ReportRate(state, "guess", workload.misspellings.size());
}

// Receives the states that a step leads to. The list is open to StepMachine, which swaps it with
// its own instead of copying the states.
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
            // Replaces whatever states the previous word has left by a single initial one.
            current.assign(1, machine->CreateInitialState());
            for (const char16_t& letter : word.text) {
                for (const auto& machineState : current) {
                    machineState->Step({&letter, 1}, Tag, *next);
                }
                // Counts calls of Step, not letters: with three states alive, one letter adds 3.
                // Once no state is left, the remaining letters add nothing.
                stepCount += current.size();
                // The new states become the current ones and the used ones are then cleared.
                // Without the clearing, the next letter would add its states to old ones. Both
                // vectors keep their storage for the letters to come.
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
    // Keeps a reference, so the processor must outlive this object.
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
        // Not seeded, so it gives the same sequence each time, and the same tokens always get the
        // same wrong letters.
        std::minstd_rand chance;
        for (const CWord& token : tokens) {
            std::vector<const char16_t*>& wordPositions = positions.emplace_back();
            for (const char16_t letter : token.text) {
                std::u16string& letters = alternatives.emplace_back(1, letter);
                // The string starts with the letter alone, so the loop is entered at least once.
                // It draws the last letter of a random token until that differs: for "t", a drawn
                // "cat" is refused and "table" gives "te".
                while (letters.back() == letter) {
                    letters = {letter, tokens[chance() % tokens.size()].text.back()};
                }
                // Stored after the loop, since the assignments there change the string. The
                // pointer stays valid because a deque does not move its elements when it grows; in
                // a vector, short strings would move with their letters.
                wordPositions.push_back(letters.c_str());
            }
            // Made when the positions of the word are complete, because the vector's array may
            // still move while it grows.
            words.push_back({wordPositions});
        }
    }

    std::span<const CRecognitionRequestWord> Words() const { return words; }

private:
    std::deque<std::u16string> alternatives;
    std::deque<std::vector<const char16_t*>> positions;
    std::vector<CRecognitionRequestWord> words;
};

// The same words go in requests of 64 or one by one, 4096 requests in the latter case. The second
// instance is registered as the peer of the first, so the ratio shows what larger requests gain.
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
            // One object plays both parts: the request names it as the language, and the results
            // come back to it.
            processor->ProcessTemplateRequest(&request, &recogniser);
        }
    }
    ReportRate(state, "template", ShortTextLength);
}

/// Lasts until the first answer after the edit, so that no work can be put off.
double MeasureAddingWords(const CWorkload& workload, size_t count)
{
    // A new processor for each call, so that the words of an earlier call do not add to the cost
    // of this one. The words are invented before the clock starts.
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
        // The large dictionary has ten times the words, so 10 means that the time grows in
        // proportion, and 100 that it grows with the square. For example, 5 ms and 60 ms give 12.
        state.counters["add-growth"] = large / small;
    }
}

// The name and the side make up the benchmark's name, while the results are found by the counters
// that the function sets. A final true makes it run once, without repetitions.
constexpr CBenchmark Benchmarks[] = {
    {"analyse", TSide::Ours, Analyse},
    {"analyse", TSide::Hunspell, HunspellAnalyse},
    {"analyse", TSide::Lttoolbox, LttoolboxAnalyse},
    {"lemmatise", TSide::Ours, Lemmatise},
    {"lemmatise", TSide::Hunspell, HunspellLemmatise},
    {"check", TSide::Ours, Check},
    {"check", TSide::Hunspell, HunspellCheck},
    {"check", TSide::Aspell, AspellCheck},
    {"suggest", TSide::Ours, Suggest<RecommendedSuggestFlags.Bits()>, true},
    {"suggest-default", TSide::Ours, Suggest<TSuggestFlags().Bits()>, true},
    {"suggest", TSide::Hunspell, HunspellSuggest, true},
    {"suggest", TSide::Aspell, AspellSuggest, true},
    {"open", TSide::Ours, Open},
    {"open", TSide::Hunspell, HunspellOpen},
    {"open", TSide::Aspell, AspellOpen},
    {"open", TSide::Lttoolbox, LttoolboxOpen},
    {"threads", TSide::Ours, AnalyseOnThreads<ThreadCount>},
    {"threads", TSide::Single, AnalyseOnThreads<1>},
    {"generate", TSide::Ours, Generate},
    {"guess", TSide::Ours, Guess},
    {"machine", TSide::Ours, StepMachine},
    {"template", TSide::Ours, MatchTemplates<WordsPerRequest>},
    {"template", TSide::Single, MatchTemplates<1>},
    {"add", TSide::Ours, AddWords},
};

} // namespace

// The span refers to a constant that lasts as long as the program, so callers may keep it.
std::span<const CBenchmark> GetBenchmarks()
{
    return Benchmarks;
}
