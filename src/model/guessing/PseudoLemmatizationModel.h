#pragma once

#include "base/CompactQuality.h"
#include "grammar/MappedTables.h"

#include <array>

namespace Morphology {

// The stored records, shared by their reader and by whoever writes the section.
// docs/formats/model.md describes them.

/// Opens the section; the offsets count from its start.
struct CGuessSectionRecord {
    std::array<uint32_t, 3> reserved{};
    uint32_t endingScoresOffset = 0;
    uint32_t paradigmScoresOffset = 0;
    uint32_t deltaListsOffset = 0;
    uint32_t trieOffset = 0;
};
static_assert(sizeof(CGuessSectionRecord) == 28);

/// What one ending adds to the score of one paradigm.
struct CGuessDeltaRecord {
    uint16_t endingId = 0;
    int16_t delta = 0;
};

/// Opens the trie of the ends of stems; the offsets count from its start.
struct CGuessTrieRecord {
    uint32_t nodesOffset = 0;
    uint32_t labelsOffset = 0;
    uint32_t childrenOffset = 0;
    uint32_t scoresOffset = 0;
    uint32_t rootCount = 0;
    uint32_t rootKeysOffset = 0;

    static constexpr uint32_t MakeRootKey(int paradigmId, int ruleIndex)
    {
        return static_cast<uint32_t>(ruleIndex) << 16 | static_cast<uint32_t>(paradigmId);
    }
};
static_assert(sizeof(CGuessTrieRecord) == 24);

struct CGuessNodeRecord {
    static constexpr int ChildCountBits = 10;
    static constexpr uint32_t NoNode = 0xFFFFFFFF;
    /// The label of the child that scores a stem which has been read to its first letter.
    static constexpr char16_t WholeStemLabel = 0;

    /// Above the child count: the label of an only child, else the index of the first label.
    uint32_t countAndLabel = 0;
    /// The node of an only child, else the index of the first entry in the child table.
    uint32_t child = NoNode;
    uint32_t firstScore = 0;

    constexpr int GetChildCount() const
    {
        return static_cast<int>(countAndLabel & ((1 << ChildCountBits) - 1));
    }
    constexpr uint32_t GetLabel() const { return countAndLabel >> ChildCountBits; }
};
static_assert(sizeof(CGuessNodeRecord) == 12);

/// Scores the guess that an unknown word is a given form of a given paradigm, on the compact log scale.
///
/// Read in place, immutable, and safe for any number of threads. Damaged data raises
/// `ERR_LC_INVALID_MODEL_FILE`.
class CPseudoLemmatizationModel {
public:
    static constexpr int UndefinedScore = MinCompactQuality;

    /// `path` is the file that errors name.
    explicit CPseudoLemmatizationModel(std::span<const std::byte> section, std::u16string_view path = {});

    /// The sum of the scores of the ending, of the paradigm with that ending, and of the longest known end of
    /// the stem, within `MinCompactLogWeight` and `MaxCompactLogWeight`; `UndefinedScore` when one of them
    /// is. Only the low 16 bits of `endingKey` count.
    int GetScore(int paradigmId, int ruleIndex, uint32_t endingKey, std::u16string_view stem) const;

private:
    /// A step down the trie.
    struct CBranch {
        uint32_t node;
        int score;
    };

    CByteSource source;
    CTableView<int32_t> endingScores;
    CTableView<int32_t> paradigmScores;
    CRecordTable32 deltaLists;
    CTableView<uint32_t> rootKeys;
    // These have no stored lengths: only the end of the section bounds them.
    CByteView nodes;
    CByteView labels;
    CByteView children;
    CByteView scores;

    int64_t GetParadigmScore(int paradigmId, uint16_t endingId) const;
    int GetStemScore(int paradigmId, int ruleIndex, std::u16string_view stem) const;
    bool FollowLabel(CBranch& branch, char16_t label) const;
};

} // namespace Morphology
