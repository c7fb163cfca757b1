/*
 * Builds the binary parts of a language-data file in memory, each from a sorted container or a
 * list that is sorted here. The index tree is also a building block: the misprint model stores its
 * keys in one, whose entries lead to records in a table, which in turn lead to shared replacement
 * strings. Offsets that depend on later data are patched in once that data has its place.
 */
#include "testkit/PartWriters.h"

#include "dictionary/building/IndexTreeBuilder.h"
#include "testkit/model/ModelBlobWriter.h"
#include "vexo/io/archive/ArchiveToBytes.h"

#include <algorithm>

namespace TestKit {

using namespace Morphology;

namespace {

TBytes WriteMisprintRecord(const CMisprintLeaf& leaf, int replacementOffset)
{
    using namespace MisprintFormat;
    // A default grammar value counts as none, and is not stored.
    const bool hasValue = leaf.grammarValue != CPackedGrammarValue();
    const unsigned flags = (leaf.isWholeWord ? WholeWordBit : 0) | (leaf.isForward ? ForwardBit : 0) |
                           static_cast<unsigned>(leaf.caseMode) << CaseModeShift |
                           (hasValue ? HasGrammarValueBit : 0);

    CByteWriter record(OptionalFieldsStart);
    record.Set<int8_t>(TailStartField, ToField<int8_t>(leaf.tailStart))
        .Set<int8_t>(LastKeptLetterField, ToField<int8_t>(leaf.lastKeptLetter))
        .Set<uint16_t>(FlagsField, ToField<uint16_t>(flags))
        .Set<uint16_t>(ReplacementField, ToField<uint16_t>(replacementOffset / UnitSize));
    // The optional fields have no fixed places: the mask follows the grammar value if there is
    // one, and moves up if not. The flags tell which are present, so this order must stay.
    if (hasValue) {
        record.Append<CPackedGrammarValue>(leaf.grammarValue);
    }
    if (leaf.caseMode == TCaseMode::Explicit) {
        record.Append<CUpperCaseMask>(leaf.caseMask);
    }
    return record.Bytes();
}

using TTrieRange = std::pair<TTrieWords::const_iterator, TTrieWords::const_iterator>;

/// Appends the node of the words in the range, which share `depth` letters, and all below it.
int AppendTrieNode(CByteWriter& trie, TTrieRange words, size_t depth)
{
    std::vector<uint16_t> states;
    std::u16string letters;
    std::vector<TTrieRange> children;
    // Words are sorted, so those with the same next letter are adjacent and comparing with the
    // last letter is enough. For "a", "ab", "abc" and "ac" at depth 1, "a" gives a state, "b" gets
    // a range of two words and "c" one of one.
    for (auto word = words.first; word != words.second; ++word) {
        if (word->first.size() == depth) {
            states.push_back(word->second);
        } else if (!letters.ends_with(word->first[depth])) {
            letters += word->first[depth];
            children.emplace_back(word, std::next(word));
        } else {
            children.back().second = std::next(word);
        }
    }

    const int node = trie.Align(sizeof(int32_t)).Size();
    trie.Append<uint16_t>(ToField<uint16_t>(children.size()))
        .Append<uint16_t>(ToField<uint16_t>(states.size()));
    int link = trie.AppendText(letters).Align(sizeof(int32_t)).Size();
    // The links are zero at first, because the children are written behind the states. The loop
    // below patches them by offset, which stays valid while the trie grows.
    trie.AppendBytes(TBytes(children.size() * sizeof(int32_t))).AppendBytes(std::as_bytes(std::span(states)));
    for (const TTrieRange& child : children) {
        const int childNode = AppendTrieNode(trie, child, depth + 1);
        trie.Set<int32_t>(link, childNode);
        link += sizeof(int32_t);
    }
    return node;
}

} // namespace

TBytes WriteIndexTree(const TTreeEntries& entries)
{
    CIndexTreeWriter tree;
    for (const auto& [key, entry] : entries) {
        tree.Add(key, entry);
    }
    return Vexo::ArchiveToBytes([&tree](Vexo::CArchive& archive) { tree.SaveTree(archive); });
}

TBytes WriteStemDictionary(TDictionaryKind kind, std::span<const CStem> stems)
{
    std::vector<const CStem*> sorted;
    sorted.reserve(stems.size());
    for (const CStem& stem : stems) {
        sorted.push_back(&stem);
    }
    // The sort must be stable: of equal stems the loop below adds only the first, which is then
    // the first that the caller gave.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CStem* left, const CStem* right) { return CStem::Compare(*left, *right) < 0; });

    CIndexTreeBuilder builder;
    for (size_t i = 0; i < sorted.size(); i++) {
        if (i == 0 || CStem::Compare(*sorted[i - 1], *sorted[i]) != 0) {
            builder.Add(*sorted[i]);
        }
    }
    return Vexo::ArchiveToBytes([&](Vexo::CArchive& archive) { builder.Write(kind, archive); });
}

TBytes WriteMisprintModel(const TMisprints& misprints)
{
    using namespace MisprintFormat;
    TTreeEntries entries;
    CByteWriter table(RecordsStart);
    // A record has 16 bits for the place of its replacement, so equal ones are stored once.
    CByteWriter strings;
    std::map<std::u16string, int> stringOffsets;
    for (const auto& [key, misprint] : misprints) {
        // The entry is the place of the record about to be written, in units from the first
        // record, so it must be taken before the record is appended.
        entries.emplace(key, (table.Size() - RecordsStart) / UnitSize);
        const auto [stored, isNew] = stringOffsets.emplace(misprint.replacement, strings.Size());
        if (isNew) {
            strings.AppendTerminatedText(misprint.replacement);
        }
        table.AppendBytes(WriteMisprintRecord(misprint.leaf, stored->second));
    }
    // The strings start where the records end, so the size is read before they are appended.
    table.Set<uint32_t>(StringsField, table.Size()).AppendBytes(strings.Bytes());

    CByteWriter model(HeaderSize);
    model.Set<uint32_t>(TreeField, HeaderSize).AppendBytes(WriteIndexTree(entries));
    model.Set<uint32_t>(TableField, model.Size()).AppendBytes(table.Bytes());
    return model.Bytes();
}

TBytes WriteStateMachineTrie(const TTrieWords& words)
{
    CByteWriter trie;
    // Without words this still writes a root, with no children and no states.
    AppendTrieNode(trie, {words.begin(), words.end()}, 0);
    return trie.Bytes();
}

} // namespace TestKit
