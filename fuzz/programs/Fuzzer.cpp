// The libFuzzer program. FUZZ_TARGET names the target; with FUZZ_SEEDS it first writes the target's seeds
// into that folder.
#include "fuzz/Targets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const Fuzz::CTarget* target = nullptr;

void WriteSeeds(const std::string& folder)
{
    int number = 0;
    for (const TestKit::TBytes& seed : target->makeSeeds()) {
        std::ofstream(folder + "/seed-" + std::to_string(++number), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* const name = std::getenv("FUZZ_TARGET");
    const auto* const found =
        std::ranges::find(Fuzz::Targets, name != nullptr ? name : "", &Fuzz::CTarget::name);
    if (found == std::end(Fuzz::Targets)) {
        std::cerr << "Set FUZZ_TARGET to the name of a target.\n";
        std::exit(EXIT_FAILURE);
    }
    target = *found;
    if (const char* const folder = std::getenv("FUZZ_SEEDS")) {
        WriteSeeds(folder);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    target->Run(std::as_bytes(std::span(data, size)));
    return 0;
}

/// Most mutations of a file with offsets stay inside a small window, and so leave the rest where it is.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    constexpr size_t WindowSize = 8;
    constexpr unsigned FreeMutationPeriod = 8;
    std::minstd_rand random(seed);
    if (!target->hasOffsets || size < WindowSize || random() % FreeMutationPeriod == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    LLVMFuzzerMutate(data + random() % (size - WindowSize + 1), WindowSize, WindowSize);
    return size;
}
