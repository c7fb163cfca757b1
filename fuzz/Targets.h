#pragma once

#include "testkit/ByteWriter.h"

#include <algorithm>

namespace Fuzz {

using TInput = std::span<const std::byte>;
using TSeeds = std::vector<TestKit::TBytes>;

/// One way to feed bytes to the engine. Running it returns quietly when the engine answers, or refuses the
/// input with an error that is meant for a user; any other exception escapes, and is a finding.
///
/// A target of several operations runs one of them per input, chosen by the input's first byte, so that each
/// input costs little and the fuzzer learns which bytes matter to which operation.
struct CTarget {
    std::string_view name;
    void (*run)(int operation, TInput input);
    TSeeds (*makeSeeds)();
    int operationCount = 1;
    /// The input is a file full of offsets, which an insertion or a deletion spoils all at once.
    bool hasOffsets = false;
    /// Targets that read the same kind of input keep their past findings in one folder, under this name; by
    /// default the target's own.
    std::string_view inputKind{};

    std::string_view GetInputKind() const { return inputKind.empty() ? name : inputKind; }

    void Run(TInput input) const
    {
        if (operationCount == 1) {
            run(0, input);
        } else if (!input.empty()) {
            run(std::to_integer<int>(input.front()) % operationCount, input.subspan(1));
        }
    }
};

/// The input of an operation, as `CTarget::Run` takes it.
template<class TOperation>
TestKit::TBytes MakeSeed(TOperation operation, TInput input)
{
    TestKit::TBytes seed(input.size() + 1);
    seed.front() = static_cast<std::byte>(operation);
    std::ranges::copy(input, seed.begin() + 1);
    return seed;
}

/// Each seed once for every operation.
inline TSeeds ForEachOperation(int operationCount, const TSeeds& inputs)
{
    TSeeds seeds;
    for (int operation = 0; operation < operationCount; ++operation) {
        for (const TestKit::TBytes& input : inputs) {
            seeds.push_back(MakeSeed(operation, input));
        }
    }
    return seeds;
}

extern const CTarget LanguageFile;
extern const CTarget LanguageFileWhole;
extern const CTarget UserDictionary;
extern const CTarget DictionaryImport;
extern const CTarget CacheIndex;
extern const CTarget Texts;
extern const CTarget Words;
extern const CTarget Suggestions;
extern const CTarget Paradigms;
extern const CTarget Recognition;

inline constexpr const CTarget* Targets[] = {
    &LanguageFile, &LanguageFileWhole, &UserDictionary, &DictionaryImport, &CacheIndex, &Texts,
    &Words,        &Suggestions,       &Paradigms,      &Recognition};

} // namespace Fuzz
