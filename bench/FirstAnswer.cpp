// first-answer: opens one engine in a process that has done nothing else, asks about one word, and prints the
// milliseconds that this took, and the private and the resident memory, in MiB, that the process gained.
#include "Host.h"
#include "Peers.h"

#include <chrono>
#include <hunspell.hxx>
#include <iostream>

namespace {

constexpr int UsageStatus = 2;

struct CMemory {
    /// The pages that no other process can share: the heap, the stacks, and what relocation has written to.
    double anonymous = 0;
    /// Every page that the process has touched, mapped files included.
    double resident = 0;
};

CMemory MeasureMemory()
{
    constexpr double KibibytesPerMebibyte = 1024;
    std::ifstream summary("/proc/self/smaps_rollup");
    CMemory memory;
    bool hasAnonymous = false;
    bool hasResident = false;
    for (std::string word; summary >> word;) {
        if (word == "Rss:") {
            hasResident = static_cast<bool>(summary >> memory.resident);
        } else if (word == "Anonymous:") {
            hasAnonymous = static_cast<bool>(summary >> memory.anonymous);
        }
    }
    if (!hasAnonymous || !hasResident) {
        throw std::runtime_error("the system does not tell the memory of a process");
    }
    return {memory.anonymous / KibibytesPerMebibyte, memory.resident / KibibytesPerMebibyte};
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
        const CMemory now = MeasureMemory();
        std::cout << time.count() << ' ' << now.anonymous - memory.anonymous << ' '
                  << now.resident - memory.resident << '\n';
    }

private:
    const CMemory memory = MeasureMemory();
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

void AskHunspell(const std::string& dictionary, const std::string& word)
{
    const CProbe probe;
    Hunspell peer((dictionary + ".aff").c_str(), (dictionary + ".dic").c_str());
    probe.Report(peer.spell(word));
}

void AskAspell(const std::string& language, const std::string& word)
{
    const CProbe probe;
    const CAspell peer(language);
    probe.Report(peer.Check(word));
}

void AskLttoolbox(const std::string& analyser, const std::string& word)
{
    const CProbe probe;
    const CLttoolbox peer(analyser);
    probe.Report(peer.Analyse(word + '\n').find("/*") == std::string::npos);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 4 && arguments[0] == "ours") {
            AskOurs(arguments[1], arguments[2], arguments[3]);
        } else if (arguments.size() == 3 && arguments[0] == "hunspell") {
            AskHunspell(arguments[1], arguments[2]);
        } else if (arguments.size() == 3 && arguments[0] == "aspell") {
            AskAspell(arguments[1], arguments[2]);
        } else if (arguments.size() == 3 && arguments[0] == "lttoolbox") {
            AskLttoolbox(arguments[1], arguments[2]);
        } else {
            std::cerr << "Usage: first-answer ours LANGUAGE FOLDER WORD | hunspell DICTIONARY WORD\n"
                         "       | aspell LANGUAGE WORD | lttoolbox ANALYSER WORD\n";
            return UsageStatus;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "first-answer: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
