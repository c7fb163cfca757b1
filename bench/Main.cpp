// morphology-bench: times the engine beside Hunspell, Aspell and lttoolbox; docs/performance.md explains the
// measures.
#include "Measures.h"

#include <cmath>
#include <deque>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace {

// Returned for a wrong command line, so that a script can tell it from a failed run, which ends
// with EXIT_FAILURE.
constexpr int UsageStatus = 2;
// With an odd count the median is the figure of a real run, not the mean of the two in the middle.
constexpr int Repetitions = 5;

constexpr std::string_view Legend = R"(
Flags: none, but UseProfile for suggest (default is suggest with none), RankGuesses for guess, CheckParadigms
for machine and NoUniversalDictionary for template. Hunspell and Aspell have their own lexicons; lttoolbox's
come from the packages that our languages are made from. For threads the peer is our single thread, and for template our
requests of one word. top1 and top5 count the pairs whose correction all three checkers know; -all counts all.
A ratio above 1 means that we are ahead.

)";

enum class TBetter { More, Less };

// Taken from the table of names, because GetSuffix and WriteResults index that table by the value
// of a TSide: a new side needs its name at the same place.
constexpr size_t SideCount = std::size(SideNames);

/// The ratio to reach beside each peer, by `TSide`; 0 where there is none.
struct CTargets {
    double hunspell = 0;
    double aspell = 0;
    double lttoolbox = 0;
    double single = 0;

    constexpr double Of(TSide side) const
    {
        switch (side) {
        case TSide::Hunspell:
            return hunspell;
        case TSide::Aspell:
            return aspell;
        case TSide::Lttoolbox:
            return lttoolbox;
        case TSide::Single:
            return single;
        case TSide::Ours:
            break;
        }
        // Reached for our own side, which WriteResults passes when a row has no peer.
        // DescribeTarget turns the 0 into a dash before it compares the ratio, which is NaN in
        // such a row.
        return 0;
    }
};

// One row of the results for each language and peer. The name is that of a counter set inside a
// benchmark, not that of the benchmark: "default-top1" is set by the benchmark "suggest-default".
struct CMeasure {
    std::string_view name;
    std::string_view unit;
    TBetter better = TBetter::More;
    CTargets targets = {};
    /// The peers' figure to compare with, when it is not the one of the same name.
    std::string_view peerMeasure = {};
    /// Our figure must stay below it; 0 when there is no such bound.
    double ceiling = 0;
};

// The order here is the order of the printed rows. A name that no benchmark reports as a counter
// gives no row at all, without an error, so a counter must be renamed in both places.
constexpr CMeasure Measures[] = {
    {"analyse", "words/s", TBetter::More, {.hunspell = 2, .lttoolbox = 3}},
    {"lemmatise", "words/s", TBetter::More, {.hunspell = 2}},
    {"check", "words/s", TBetter::More, {.hunspell = 1.2, .aspell = 1.2}},
    {"suggest", "ms", TBetter::Less, {.hunspell = 30, .aspell = 1}},
    {"suggest-p99", "ms", TBetter::Less, {}, {}, 2},
    {"suggest-top1", "%", TBetter::More, {.hunspell = 1, .aspell = 1}},
    {"suggest-top5", "%", TBetter::More, {.hunspell = 1, .aspell = 1}},
    {"suggest-top1-all", "%"},
    {"suggest-top5-all", "%"},
    {"default", "ms", TBetter::Less, {}, "suggest"},
    {"default-p99", "ms", TBetter::Less, {}, "suggest-p99", 2},
    {"default-top1", "%", TBetter::More, {}, "suggest-top1"},
    {"default-top5", "%", TBetter::More, {}, "suggest-top5"},
    {"default-top1-all", "%", TBetter::More, {}, "suggest-top1-all"},
    {"default-top5-all", "%", TBetter::More, {}, "suggest-top5-all"},
    {"open", "ms", TBetter::Less, {.hunspell = 5, .aspell = 1, .lttoolbox = 1}},
    {"memory", "MiB", TBetter::Less, {.hunspell = 3, .aspell = 1, .lttoolbox = 1}},
    {"resident", "MiB", TBetter::Less, {.hunspell = 1, .aspell = 1, .lttoolbox = 1}},
    {"threads", "words/s", TBetter::More, {.single = 5}},
    {"generate", "forms/s"},
    {"guess", "words/s"},
    {"machine", "steps/s"},
    {"template", "words/s"},
    {"add-10k", "ms"},
    {"add-100k", "ms"},
    {"add-growth", "times"},
};

constexpr CLanguageSetup Languages[] = {
    {"English", "/usr/share/hunspell/en_US", "en_US",
     "/usr/share/apertium/apertium-eng-cat/eng-cat.automorf.bin"},
    {"Russian", "/usr/share/hunspell/ru_RU", "ru",
     "/usr/share/apertium/apertium-bel-rus/rus-bel.automorf.bin"},
};

// Register ends the names of benchmarks with this and Get ends its keys with it, so the two meet
// in the map. Neither the language nor the first part of a name may hold a slash, since ReportRuns
// cuts at the first one.
std::string GetSuffix(const std::string& language, TSide side)
{
    return '/' + language + '/' + std::string(SideNames[static_cast<size_t>(side)]);
}

/// Keeps the median of each counter, and shows the progress.
class CFigures final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override
    {
        // Progress goes to the error stream, which leaves the standard output to the legend and
        // the table.
        PrintBasicContext(&std::cerr, context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A benchmark with repetitions delivers each repetition and then the aggregates, of
            // which the median alone is kept. One that ran once has no aggregates, so its single
            // run is taken as it is.
            if (run.repetitions == 1 || run.aggregate_name == "median") {
                const std::string& name = run.run_name.function_name;
                std::cerr << "Measured " << name << '\n';
                for (const auto& [measure, counter] : run.counters) {
                    // Replaces the benchmark's name by the counter's and keeps the rest: the
                    // counter "add-10k" of "add/English/..." is stored as "add-10k/English/...".
                    // That is how one benchmark can fill several rows.
                    figures[measure + name.substr(name.find('/'))] = counter.value;
                }
            }
        }
    }

    /// Not a number when it was not measured.
    double Get(std::string_view measure, const std::string& language, TSide side) const
    {
        const auto found = figures.find(std::string(measure) + GetSuffix(language, side));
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
    // For example, 1234.6 becomes "1235", 12.345 becomes "12.3" and 0.01234 becomes "0.0123".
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
        // The width holds for the next output alone, so it is set again for each cell. It is a
        // minimum: a longer cell is printed whole.
        std::cout << std::setw(ColumnWidth) << cell;
    }
    std::cout << '\n';
}

/// Above 1 when we are ahead.
double GetRatio(const CMeasure& measure, double ours, double theirs)
{
    // For a time of 2 ms against 50 ms this gives 50 / 2 = 25; for a rate of 300 against 100 it
    // gives 300 / 100 = 3.
    return measure.better == TBetter::More ? ours / theirs : theirs / ours;
}

/// "MISSED" when the figure falls short of its target.
std::string DescribeTarget(const CMeasure& measure, TSide peer, double ours, double theirs)
{
    // A ceiling takes precedence over the targets and needs no peer. With a ceiling of 2, a figure
    // of 1.5 gives "<2", and 2 itself gives "MISSED <2".
    if (measure.ceiling != 0) {
        return (ours < measure.ceiling ? "<" : "MISSED <") + Format(measure.ceiling);
    }
    const double target = measure.targets.Of(peer);
    if (target == 0) {
        return "-";
    }
    // With a target of 30, a ratio of 25 gives "MISSED 30"; a ratio of exactly 30 has reached it
    // and gives "30".
    return (GetRatio(measure, ours, theirs) < target ? "MISSED " : "") + Format(target);
}

// Prints the table and writes the same figures to a file of tab-separated values, which leaves out
// the unit and the target. Both get rounded figures, but the ratio is computed from the unrounded
// ones.
void WriteResults(const CFigures& figures, const std::string& path)
{
    std::ofstream file(path);
    file << "measure\tlanguage\tpeer\tours\ttheirs\tratio\n";
    PrintRow({"measure", "language", "peer", "ours", "theirs", "unit", "ratio", "target"});
    const auto writeRow = [&](const CMeasure& measure, const std::string& language, TSide side, double ours,
                              double theirs) {
        const std::string_view peer = side == TSide::Ours ? "-" : SideNames[static_cast<size_t>(side)];
        const std::string target = DescribeTarget(measure, side, ours, theirs);
        const double ratio = GetRatio(measure, ours, theirs);
        // The cells are views. The strings that Format returns live until the end of this
        // statement, which is long enough, but PrintRow must not keep the views.
        PrintRow({measure.name, language, peer, Format(ours), Format(theirs), measure.unit, Format(ratio),
                  target});
        file << measure.name << '\t' << language << '\t' << peer << '\t' << Format(ours) << '\t'
             << Format(theirs) << '\t' << Format(ratio) << '\n';
    };
    for (const CMeasure& measure : Measures) {
        for (const CLanguageSetup& setup : Languages) {
            const std::string language = setup.language;
            const double ours = figures.Get(measure.name, language, TSide::Ours);
            // Happens when the options select some benchmarks only: what did not run gives no row.
            if (std::isnan(ours)) {
                continue;
            }
            const std::string_view peerMeasure =
                measure.peerMeasure.empty() ? measure.name : measure.peerMeasure;
            bool hasPeer = false;
            // Starts at 1 to leave out our own side, and so relies on that side being the first
            // value of TSide.
            for (size_t index = 1; index < SideCount; index++) {
                const auto peer = static_cast<TSide>(index);
                const double theirs = figures.Get(peerMeasure, language, peer);
                if (!std::isnan(theirs)) {
                    writeRow(measure, language, peer, ours, theirs);
                    hasPeer = true;
                }
            }
            if (!hasPeer) {
                // Still shows our figure when no peer has one, as for "generate"; the peer's
                // figure and the ratio become dashes.
                writeRow(measure, language, TSide::Ours, ours, NAN);
            }
        }
    }
    // A stream that failed to open or to write stays in a failed state, so this one check after
    // the flush covers the whole file. The table has been printed by then and is not lost.
    if (!file.flush()) {
        throw std::runtime_error(path + " cannot be written");
    }
}

void Register(CWorkload& workload)
{
    for (const CBenchmark& entry : GetBenchmarks()) {
        const std::string name = std::string(entry.name) + GetSuffix(workload.language, entry.side);
        // Keeps a reference to the workload and runs nothing yet, so the workload must stay where
        // it is until the benchmarks have run.
        auto* registered = benchmark::RegisterBenchmark(name.c_str(), entry.run, std::ref(workload));
        // Rates are then counted by the clock on the wall. The processor time of the calling
        // thread would miss the work of the threads that AnalyseOnThreads starts.
        registered->UseRealTime();
        if (entry.runsOnce) {
            // For benchmarks that go through their whole list in one iteration and compute their
            // own median from it.
            registered->Iterations(1);
        } else {
            registered->Repetitions(Repetitions);
        }
    }
}

void Run(const std::string& folder, const std::string& resultsPath)
{
    // A deque does not move its elements when it grows at the end, so the references that Register
    // hands out stay valid while later languages are added. It must also outlive
    // RunSpecifiedBenchmarks.
    std::deque<CWorkload> workloads;
    for (const CLanguageSetup& setup : Languages) {
        Register(workloads.emplace_back(setup, folder));
    }
    CFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    std::cout << Legend;
    WriteResults(figures, resultsPath);
}

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own options out of argc and argv, so the count below sees the folder and
    // the results file alone. It has to come first.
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
