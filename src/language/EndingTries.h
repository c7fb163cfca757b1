#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace Morphology {

class CGParadigmModel;

/// A summary of some letters, one bit for all that are alike in their low bits. Two summaries without a
/// common bit have no common letter.
using TLetterMask = uint64_t;

constexpr TLetterMask GetLetterBit(char16_t letter)
{
    constexpr int BitCount = 64;
    return TLetterMask{1} << (letter % BitCount);
}

/// The beginning of one or more endings of an inflexion set.
struct CInflexionsTrie {
    static constexpr uint16_t NoEnding = 0xFFFF;

    /// In the order of their letters.
    std::span<const CInflexionsTrie> children;
    TLetterMask childLetters = 0;
    char16_t letter = 0;
    /// The ending that is complete here.
    uint16_t endingId = NoEnding;

    bool CompletesEnding() const { return endingId != NoEnding; }
};

/// The endings of each inflexion set of one model as a trie, built when first asked for and then kept. Any
/// number of threads may ask.
class CEndingTries {
public:
    /// `model` is the same in every call.
    const CInflexionsTrie& Get(const CGParadigmModel& model, int inflexionSetId) const
    {
        const CInflexionsTrie* trie = nullptr;
        if (inflexionSetId < setCount.load(std::memory_order_acquire)) {
            trie = slots[inflexionSetId].root.load(std::memory_order_acquire);
        }
        return trie != nullptr ? *trie : Build(model, inflexionSetId);
    }

private:
    struct CSlot {
        std::atomic<const CInflexionsTrie*> root = nullptr;
        std::unique_ptr<CInflexionsTrie[]> nodes;
    };

    mutable std::mutex mutex;
    mutable std::unique_ptr<CSlot[]> slots;
    /// 0 until the slots exist.
    mutable std::atomic<int> setCount = 0;

    const CInflexionsTrie& Build(const CGParadigmModel& model, int inflexionSetId) const;
};

} // namespace Morphology
