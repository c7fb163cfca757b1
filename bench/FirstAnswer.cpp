// first-answer: opens one engine in a process that has done nothing else, asks about one word, and prints the
// milliseconds that this took and the private memory, in MiB, that the process gained.
#include "Host.h"

#include <chrono>
#include <hunspell.hxx>
#include <iostream>

namespace {

constexpr int UsageStatus = 2;

/// The pages that no other process can share: the heap, the stacks, and what relocation has written to.
double GetPrivateMebibytes()
{
    constexpr double KibibytesPerMebibyte = 1024;
    std::ifstream summary("/proc/self/smaps_rollup");
    std::string word;
    while (summary >> word && word != "Anonymous:") {
    }
    double kibibytes = 0;
    if (!(summary >> kibibytes)) {
        throw std::runtime_error("the system does not tell the memory of a process");
    }
    return kibibytes / KibibytesPerMebibyte;
}

class CProbe {
public:
    /// Call it while the engine is still open.
    void Report(bool isWordKnown) const
    {
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        if (!isWordKnown) {
            throw std::runtime_error("the word is unknown");
        }
        const double gained = GetPrivateMebibytes() - memory;
        std::cout << time.count() << ' ' << gained << '\n';
    }

private:
    const double memory = GetPrivateMebibytes();
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

void AskOurs(const std::string& language, const std::string& folder, const std::string& word)
{
    const CProbe probe;
    const CHost host(language, folder);
    Morphology::TFormArray forms;
    host.Processor().Analyse(Vexo::FromUtf8(word), {}, forms);
    probe.Report(!forms.IsEmpty());
}

void AskPeer(const std::string& dictionary, const std::string& word)
{
    const CProbe probe;
    Hunspell peer((dictionary + ".aff").c_str(), (dictionary + ".dic").c_str());
    probe.Report(peer.spell(word));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 4 && arguments[0] == "ours") {
            AskOurs(arguments[1], arguments[2], arguments[3]);
        } else if (arguments.size() == 3 && arguments[0] == "peer") {
            AskPeer(arguments[1], arguments[2]);
        } else {
            std::cerr << "Usage: first-answer ours LANGUAGE FOLDER WORD | peer DICTIONARY WORD\n";
            return UsageStatus;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "first-answer: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
