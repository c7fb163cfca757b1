// morphology-bench: times the engine and Hunspell side by side; docs/performance.md explains the measures.
#include "Measures.h"

#include <cmath>
#include <deque>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace {

constexpr int UsageStatus = 2;
constexpr int Repetitions = 5;

constexpr std::string_view Legend = R"(
Flags: none, but RankGuesses for guess, CheckParadigms for machine and NoUniversalDictionary for template.
The peer is Hunspell, with its own lexicons; for threads it is our single thread, and for template our
requests of one word. A ratio above 1 means that we are ahead.

)";

enum class TBetter { More, Less };

struct CMeasure {
    std::string_view name;
    std::string_view unit;
    TBetter better = TBetter::More;
    /// The ratio to reach; 0 when there is none.
    double target = 0;
};

constexpr CMeasure Measures[] = {
    {"analyse", "words/s", TBetter::More, 1.5},
    {"lemmatise", "words/s", TBetter::More, 2},
    {"check", "words/s", TBetter::More, 1.2},
    {"suggest", "ms", TBetter::Less, 30},
    {"open", "ms", TBetter::Less, 5},
    {"memory", "MiB", TBetter::Less, 3},
    {"threads", "words/s", TBetter::More, 5},
    {"suggest-p99", "ms", TBetter::Less},
    {"suggest-top1", "%"},
    {"suggest-top5", "%"},
    {"generate", "forms/s"},
    {"guess", "words/s"},
    {"machine", "steps/s"},
    {"template", "words/s"},
    {"add-10k", "ms"},
    {"add-100k", "ms"},
    {"add-growth", "times"},
};

constexpr std::pair<const char*, const char*> LanguagesAndPeerDictionaries[] = {
    {"English", "/usr/share/hunspell/en_US"},
    {"Russian", "/usr/share/hunspell/ru_RU"},
};

std::string GetSuffix(const std::string& language, TSide side)
{
    return '/' + language + (side == TSide::Ours ? "/ours" : "/peer");
}

/// Keeps the median of each counter, and shows the progress.
class CFigures final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override
    {
        PrintBasicContext(&std::cerr, context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.repetitions == 1 || run.aggregate_name == "median") {
                const std::string& name = run.run_name.function_name;
                std::cerr << "Measured " << name << '\n';
                for (const auto& [measure, counter] : run.counters) {
                    figures[measure + name.substr(name.find('/'))] = counter.value;
                }
            }
        }
    }

    /// Not a number when it was not measured.
    double Get(const CMeasure& measure, const std::string& language, TSide side) const
    {
        const auto found = figures.find(std::string(measure.name) + GetSuffix(language, side));
        return found != figures.end() ? found->second : NAN;
    }

private:
    std::map<std::string, double> figures;
};

/// Whole numbers as they are, small ones with three digits.
std::string Format(double figure)
{
    constexpr int Digits = 3;
    constexpr double LeastWithoutFraction = 100;
    if (std::isnan(figure)) {
        return "-";
    }
    std::ostringstream text;
    if (figure >= LeastWithoutFraction) {
        text << std::llround(figure);
    } else {
        text << std::setprecision(Digits) << figure;
    }
    return text.str();
}

void PrintRow(std::initializer_list<std::string_view> cells)
{
    constexpr int ColumnWidth = 13;
    for (const std::string_view cell : cells) {
        std::cout << std::setw(ColumnWidth) << cell;
    }
    std::cout << '\n';
}

void WriteResults(const CFigures& figures, const std::string& path)
{
    std::ofstream file(path);
    file << "measure\tlanguage\tours\tpeer\tratio\n";
    PrintRow({"measure", "language", "ours", "peer", "unit", "ratio", "target"});
    for (const CMeasure& measure : Measures) {
        for (const auto& [language, peerDictionary] : LanguagesAndPeerDictionaries) {
            const double ours = figures.Get(measure, language, TSide::Ours);
            const double peer = figures.Get(measure, language, TSide::Peer);
            if (std::isnan(ours)) {
                continue;
            }
            const double ratio = measure.better == TBetter::More ? ours / peer : peer / ours;
            const std::string target =
                measure.target == 0 ? "-"
                                    : (ratio < measure.target ? "MISSED " : "") + Format(measure.target);
            PrintRow(
                {measure.name, language, Format(ours), Format(peer), measure.unit, Format(ratio), target});
            file << measure.name << '\t' << language << '\t' << Format(ours) << '\t' << Format(peer) << '\t'
                 << Format(ratio) << '\n';
        }
    }
    if (!file.flush()) {
        throw std::runtime_error(path + " cannot be written");
    }
}

void Register(CWorkload& workload)
{
    for (const CBenchmark& entry : GetBenchmarks()) {
        const std::string name = std::string(entry.name) + GetSuffix(workload.language, entry.side);
        auto* registered = benchmark::RegisterBenchmark(name.c_str(), entry.run, std::ref(workload));
        registered->UseRealTime();
        if (entry.runsOnce) {
            registered->Iterations(1);
        } else {
            registered->Repetitions(Repetitions);
        }
    }
}

void Run(const std::string& folder, const std::string& resultsPath)
{
    std::deque<CWorkload> workloads;
    for (const auto& [language, peerDictionary] : LanguagesAndPeerDictionaries) {
        Register(workloads.emplace_back(language, folder, peerDictionary));
    }
    CFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    std::cout << Legend;
    WriteResults(figures, resultsPath);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2) {
        std::cerr << "Usage: morphology-bench FOLDER RESULTS.tsv [options of Google Benchmark]\n";
        return UsageStatus;
    }
    try {
        Run(arguments[0], arguments[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "morphology-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
