/*
 * Collects guessing scores in ordered maps and encodes them as one section: a header, two plain
 * score tables, a list of deltas for each paradigm, and a trie of stem ends. Stem ends are stored
 * reversed, so that a walk from a root reads a stem from its last letter. The trie is built from a
 * queue of places, each of which becomes a node and adds its children to the end of the queue.
 */
#include "testkit/model/GuessScoreWriter.h"

#include "model/guessing/PseudoLemmatizationModel.h"
#include "testkit/model/ModelBlobWriter.h"

namespace TestKit {

using namespace Morphology;

namespace {

constexpr int TableAlignment = 4;

/// Appends a table to a section, and answers its offset.
template<class TItems>
uint32_t AppendTable(CByteWriter& section, const TItems& items)
{
    // The offset counts from the start of `section`, including the space kept for its header. The
    // padding after the table is there for the next one.
    const uint32_t offset = section.Size();
    section.AppendBytes(std::as_bytes(std::span(items))).Align(TableAlignment);
    return offset;
}

TBytes EncodeScores(const std::map<int, int>& scores, int count)
{
    std::vector<int32_t> table(count);
    for (const auto& [index, score] : scores) {
        // An index outside the count makes `at` throw, so a score for an unknown id can't be
        // dropped unnoticed.
        table.at(index) = score;
    }
    return EncodeArray(table);
}

/// The trie, breadth first, so that the roots come first and node i has score i.
struct CTrieTables {
    struct CPlace {
        const std::map<std::u16string, int>* paths;
        std::u16string path;
    };

    // This is both queue and numbering: `places[i]` becomes `nodes[i]`, and `scores` grows along
    // with it. The nodes lag behind until the queue is used up.
    std::vector<CPlace> places;
    std::vector<int16_t> scores;
    std::vector<CGuessNodeRecord> nodes;
    std::u16string labels;
    std::vector<uint32_t> children;

    /// A place on the way to a longer end scores like the place before it.
    void AddPlace(const CPlace& place, int inheritedScore)
    {
        const auto own = place.paths->find(place.path);
        scores.push_back(ToField<int16_t>(own != place.paths->end() ? own->second : inheritedScore));
        places.push_back(place);
    }

    void ExpandNextPlace()
    {
        // The place is copied, because `AddPlace` below may reallocate `places`.
        const auto [paths, path] = places[nodes.size()];
        std::u16string childLabels;
        // In the sorted map the longer paths with this beginning follow it directly, and equal
        // next letters are adjacent. Comparing with the last label is thus enough to take each
        // letter once.
        for (auto longer = paths->upper_bound(path);
             longer != paths->end() && longer->first.starts_with(path); ++longer) {
            if (!childLabels.ends_with(longer->first[path.size()])) {
                childLabels += longer->first[path.size()];
            }
        }

        const auto firstChild = ToField<uint32_t>(places.size());
        CGuessNodeRecord node{.countAndLabel = ToField<uint32_t>(childLabels.size()),
                              .firstScore = firstChild};
        // The count shares its word with the label, so a count too large for its bits would spill
        // into the label.
        Vexo::Assert(node.GetLabel() == 0);
        // A lone child is stored in the node itself. With the paths "ab" and "ac", the root holds
        // "a" and child 1, while node 1 points to the labels "bc" and the children 2 and 3.
        if (childLabels.size() == 1) {
            node.countAndLabel |= uint32_t{childLabels[0]} << CGuessNodeRecord::ChildCountBits;
            node.child = firstChild;
        } else if (!childLabels.empty()) {
            node.countAndLabel |= labels.size() << CGuessNodeRecord::ChildCountBits;
            node.child = ToField<uint32_t>(children.size());
            labels += childLabels;
            for (uint32_t i = 0; i < childLabels.size(); i++) {
                children.push_back(firstChild + i);
            }
        }
        for (const char16_t label : childLabels) {
            // The node isn't pushed yet, so `nodes.size()` is still its own index and gives the
            // score to pass down.
            AddPlace({paths, path + label}, scores[nodes.size()]);
        }
        nodes.push_back(node);
    }
};

} // namespace

void CGuessScoreWriter::SetStemEndScore(int paradigmId, int ruleIndex, std::u16string_view stemEnd, int score)
{
    // "ing" is stored as "gni". An empty end sets the score of the root itself, which all longer
    // ends without their own score inherit.
    roots[CGuessTrieRecord::MakeRootKey(paradigmId, ruleIndex)][{stemEnd.rbegin(), stemEnd.rend()}] = score;
}

void CGuessScoreWriter::SetWholeStemScore(int paradigmId, int ruleIndex, std::u16string_view stem, int score)
{
    // Put before the stem, the label comes last once reversed, so it is reached only after all the
    // letters of the stem.
    SetStemEndScore(paradigmId, ruleIndex, CGuessNodeRecord::WholeStemLabel + std::u16string(stem), score);
}

TBytes CGuessScoreWriter::Build(int paradigmCount, int endingCount) const
{
    CGuessSectionRecord header;
    CByteWriter section(sizeof(header));
    header.endingScoresOffset = AppendTable(section, EncodeScores(endingScores, endingCount));
    header.paradigmScoresOffset = AppendTable(section, EncodeScores(paradigmScores, paradigmCount));
    header.deltaListsOffset = AppendTable(section, BuildDeltaLists(paradigmCount));
    header.trieOffset = AppendTable(section, BuildTrie());
    // The header goes in last, over the space kept for it, as the offsets are known only now.
    return section.Set<CGuessSectionRecord>(0, header).Bytes();
}

TBytes CGuessScoreWriter::BuildDeltaLists(int paradigmCount) const
{
    // Each paradigm starts with an empty list, so that the table can be indexed by id even where
    // no delta was set.
    std::vector<TBytes> lists(paradigmCount, EncodeCountedList(std::span<const CGuessDeltaRecord>()));
    for (const auto& [paradigmId, byEnding] : deltas) {
        std::vector<CGuessDeltaRecord> list;
        for (const auto& [endingId, delta] : byEnding) {
            list.push_back({ToField<uint16_t>(endingId), ToField<int16_t>(delta)});
        }
        lists.at(paradigmId) = EncodeCountedList(list);
    }
    return EncodeRecordTable32(lists);
}

TBytes CGuessScoreWriter::BuildTrie() const
{
    CTrieTables tables;
    std::vector<uint32_t> rootKeys;
    for (const auto& [key, paths] : roots) {
        rootKeys.push_back(key);
        // All roots are queued before any is expanded, so root i is node i and matches
        // `rootKeys[i]`, and the keys come out in rising order.
        tables.AddPlace({&paths, {}}, 0);
    }
    while (tables.nodes.size() < tables.places.size()) {
        tables.ExpandNextPlace();
    }

    CGuessTrieRecord header;
    // The offsets in this header count from the start of the trie, not from that of the section
    // around it.
    CByteWriter trie(sizeof(header));
    header.nodesOffset = AppendTable(trie, tables.nodes);
    header.labelsOffset = AppendTable(trie, tables.labels);
    header.childrenOffset = AppendTable(trie, tables.children);
    header.scoresOffset = AppendTable(trie, tables.scores);
    header.rootCount = ToField<uint32_t>(rootKeys.size());
    header.rootKeysOffset = AppendTable(trie, rootKeys);
    return trie.Set<CGuessTrieRecord>(0, header).Bytes();
}

} // namespace TestKit
