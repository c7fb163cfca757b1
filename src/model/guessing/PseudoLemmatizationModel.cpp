/*
 * Scores a guess by adding three stored parts: one for the ending, one for the paradigm corrected
 * by that ending, and one for the end of the stem. The constructor turns the section's offsets
 * into views, and each question then reads the records in place. The stem's part comes from a trie
 * that is entered by paradigm and rule and walked from the last letter back towards the first.
 */
#include "model/guessing/PseudoLemmatizationModel.h"

#include "base/Identifiers.h"

#include <algorithm>

namespace Morphology {

namespace {

template<class T>
T ReadItem(const CByteView& items, int64_t index)
{
    return items.Read<T>(index * SizeOf<T>);
}

/// The position of a number in a sorted table, or `NotFound`.
template<class T>
int FindSorted(const CTableView<T>& table, T number)
{
    const int position = FindLowerBound(table, number, [](T item) { return item; });
    return position < table.Size() && table[position] == number ? position : Vexo::NotFound;
}

} // namespace

CPseudoLemmatizationModel::CPseudoLemmatizationModel(std::span<const std::byte> section,
                                                     std::u16string_view path)
    : source(ERR_LC_INVALID_MODEL_FILE, path)
{
    const CByteView bytes(section, source);
    const auto header = bytes.Read<CGuessSectionRecord>(0);
    endingScores = ReadArray<int32_t>(bytes.From(header.endingScoresOffset));
    paradigmScores = ReadArray<int32_t>(bytes.From(header.paradigmScoresOffset));
    deltaLists = CRecordTable32(bytes.From(header.deltaListsOffset));

    const CByteView trieBytes = bytes.From(header.trieOffset);
    const auto trie = trieBytes.Read<CGuessTrieRecord>(0);
    rootKeys = trieBytes.Table<uint32_t>(trie.rootKeysOffset, trie.rootCount);
    nodes = trieBytes.From(trie.nodesOffset);
    labels = trieBytes.From(trie.labelsOffset);
    children = trieBytes.From(trie.childrenOffset);
    scores = trieBytes.From(trie.scoresOffset);
}

int CPseudoLemmatizationModel::GetScore(int paradigmId, int ruleIndex, uint32_t endingKey,
                                        std::u16string_view stem) const
{
    const auto endingId = static_cast<uint16_t>(endingKey);
    const int64_t endingScore = endingScores[endingId];
    const int64_t paradigmScore = GetParadigmScore(paradigmId, endingId);
    // Added in 64 bits, so that two large 32-bit scores cannot overflow. A sum that happens to
    // equal the mark counts as undefined too.
    const int64_t formScore = endingScore + paradigmScore;
    if (endingScore == UndefinedScore || paradigmScore == UndefinedScore || formScore == UndefinedScore) {
        return UndefinedScore;
    }
    const int stemScore = GetStemScore(paradigmId, ruleIndex, stem);
    if (stemScore == UndefinedScore) {
        return UndefinedScore;
    }
    return static_cast<int>(
        std::clamp<int64_t>(formScore + stemScore, MinCompactLogWeight, MaxCompactLogWeight));
}

int64_t CPseudoLemmatizationModel::GetParadigmScore(int paradigmId, uint16_t endingId) const
{
    const auto deltas = ReadCountedList<CGuessDeltaRecord>(deltaLists[paradigmId]);
    // The search needs the deltas sorted by ending id. The id is compared again below because the
    // bound may be another ending's or lie past the last delta.
    const int position =
        FindLowerBound(deltas, endingId, [](CGuessDeltaRecord item) { return item.endingId; });
    const bool hasDelta = position < deltas.Size() && deltas[position].endingId == endingId;
    return int64_t{paradigmScores[paradigmId]} + (hasDelta ? deltas[position].delta : 0);
}

int CPseudoLemmatizationModel::GetStemScore(int paradigmId, int ruleIndex, std::u16string_view stem) const
{
    // The position of the key doubles as the number of the root's node and of its score. Rule 2 of
    // paradigm 5 has the key 0x20005.
    const int root = FindSorted(rootKeys, CGuessTrieRecord::MakeRootKey(paradigmId, ruleIndex));
    if (root == Vexo::NotFound) {
        return 0;
    }
    CBranch branch{static_cast<uint32_t>(root), ReadItem<int16_t>(scores, root)};
    // Each step replaces the score instead of adding to it, so the deepest match wins: if the trie
    // knows `c` and `bc` but not `abc`, the stem `abc` gets the score of `bc`.
    for (auto letter = stem.rbegin(); letter != stem.rend(); ++letter) {
        if (!FollowLabel(branch, *letter)) {
            return branch.score;
        }
    }
    // Reached only when every letter matched; without such a child, the score found so far stands.
    FollowLabel(branch, CGuessNodeRecord::WholeStemLabel);
    return branch.score;
}

/// Leaves the branch as it is when its node has no such child.
bool CPseudoLemmatizationModel::FollowLabel(CBranch& branch, char16_t label) const
{
    // A leaf has a score but no record to read.
    if (branch.node == CGuessNodeRecord::NoNode) {
        return false;
    }
    const auto node = ReadItem<CGuessNodeRecord>(nodes, branch.node);
    if (node.GetChildCount() < 2) {
        if (node.GetChildCount() == 0 || node.GetLabel() != label) {
            return false;
        }
        branch = {node.child, ReadItem<int16_t>(scores, node.firstScore)};
        return true;
    }

    // Held in 64 bits, so that adding it to a 32-bit index below cannot wrap round to a wrong
    // entry.
    const int64_t position =
        FindSorted(labels.Table<char16_t>(node.GetLabel() * SizeOf<char16_t>, node.GetChildCount()), label);
    if (position == Vexo::NotFound) {
        return false;
    }
    // A node whose children are all leaves may do without entries in the child table.
    const uint32_t child = node.child == CGuessNodeRecord::NoNode
                               ? node.child
                               : ReadItem<uint32_t>(children, node.child + position);
    branch = {child, ReadItem<int16_t>(scores, node.firstScore + position)};
    return true;
}

} // namespace Morphology
