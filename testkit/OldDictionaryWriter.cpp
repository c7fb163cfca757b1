/*
 * Turns stems into a complete dictionary file of an old format, one search tree for each part. The
 * stems are first grouped by their text, which for the narrow formats is encoded into code-page
 * bytes. A tree writer then takes the keys apart letter by letter, and collects nodes, stem lists
 * and attributes in separate areas, which it joins behind the roots when their sizes are known.
 * References count units within an area, so they stay valid when the area gets its place. Tree
 * writers gather state as they go, so each serves one part.
 */
#include "testkit/OldDictionaryWriter.h"

#include "morphology/CaseType.h"
#include "ulmar/Languages.h"
#include "vexo/io/text/CodePage.h"

#include <algorithm>

namespace TestKit {

namespace {

using namespace Morphology::OldFormat;

using TStems = std::vector<COldStem>;
/// The stems of each text; below a node, of what is left of it.
using TKeys = std::map<std::u16string, TStems>;

/// By their first letter, which they lose. The empty key goes under the letter 0.
std::map<char16_t, TKeys> SplitByLetter(const TKeys& keys)
{
    // The key, not the stems, loses the letter, so "cat" and "car" become "at" and "ar" under "c".
    // For the empty key, key[0] is the terminating zero, which a constant string lets us read.
    std::map<char16_t, TKeys> groups;
    for (const auto& [key, stems] : keys) {
        groups[key[0]][key.empty() ? key : key.substr(1)] = stems;
    }
    return groups;
}

template<class TKind>
uint32_t MakeReference(TKind kind, int target)
{
    return ReferenceKind.Make(static_cast<uint32_t>(kind)) | ReferenceTarget.Make(target);
}

/// Answers the offset that the area gets.
uint32_t AppendArea(CByteWriter& part, const CByteWriter& area)
{
    // The alignment comes before the offset is taken, so that the offset divides by ReferenceUnit
    // without a remainder. Callers store the quotient as the reference.
    const int offset = part.Align(ReferenceUnit).Size();
    part.AppendBytes(area.Bytes());
    return offset;
}

/// Takes keys that hold one byte of the code page in each letter.
class CNarrowTreeWriter {
public:
    CByteWriter Write(const TKeys& keys)
    {
        CByteWriter part(Narrow::RootsStart);
        const auto groups = SplitByLetter(keys);
        for (const auto& [letter, rest] : groups) {
            // The bases are the sizes of the areas before this root adds to them. References below
            // the root count from these bases, which keeps them small enough for the 16 bits of an
            // entry.
            root = {.entry = {},
                    .nodeBlock = static_cast<uint32_t>(firstNodes.Size() / ReferenceUnit),
                    .childBlock = static_cast<uint32_t>(deeperNodes.Size() / ReferenceUnit),
                    .suffixBase = static_cast<uint32_t>(suffixes.Size() / Narrow::SuffixUnit),
                    .indexBase = listCount,
                    .firstIndex = listCount};
            // The other fields have to be set by now, because WriteNode and WriteList read the
            // bases from the member while the entry is made. One list is reserved here even if the
            // entry turns out to refer to a node.
            root.entry = WriteEntry(letter, rest, ReserveLists(1), /*isRoot=*/true);
            part.Append<Narrow::CRoot>(root);
        }
        // Braces evaluate their items from left to right, so the areas follow the roots in just
        // this order. The header goes in last, into the room left for it at the start, since the
        // offsets are not known earlier.
        const Narrow::CPartHeader header{AppendArea(part, firstNodes), AppendArea(part, deeperNodes),
                                         AppendArea(part, suffixes),   AppendArea(part, index),
                                         AppendArea(part, records),    static_cast<int32_t>(groups.size())};
        return part.Set<Narrow::CPartHeader>(0, header);
    }

private:
    CByteWriter firstNodes;
    CByteWriter deeperNodes;
    CByteWriter suffixes;
    CByteWriter index{Narrow::IndexEntriesStart};
    CByteWriter records;
    Narrow::CRoot root{};
    // Runs on across all roots of the part; a root remembers its value as indexBase.
    uint32_t listCount = 0;

    uint32_t ReserveLists(size_t count)
    {
        // The new entries are zero until WriteAttributes fills them. With listCount at 5,
        // reserving 2 answers 5 and leaves 7 for the next caller.
        index.AppendBytes(TBytes(count * sizeof(uint16_t)));
        return std::exchange(listCount, listCount + count);
    }

    Narrow::CEntry WriteEntry(char16_t letter, const TKeys& keys, uint32_t list, bool isRoot)
    {
        const auto& [key, stems] = *keys.begin();
        // A single key needs no further nodes: all that is left of it becomes the suffix of a
        // list. Only then is the reserved list used; a node reserves lists of its own.
        const uint32_t reference = keys.size() > 1 ? WriteNode(keys, isRoot) : WriteList(key, stems, list);
        Vexo::Assert(reference <= UINT16_MAX);
        return {{static_cast<char>(letter), 0}, static_cast<uint16_t>(reference)};
    }

    uint32_t WriteNode(const TKeys& keys, bool isFirstLevel)
    {
        const auto groups = SplitByLetter(keys);
        const auto isList = [](const auto& group) { return group.second.size() == 1; };
        // The lists of one node must have consecutive numbers, as its header holds only the first.
        // They are therefore reserved together, before any child can reserve more.
        uint32_t list = ReserveLists(std::ranges::count_if(groups, isList));
        CByteWriter node;
        node.Append<Narrow::CNodeHeader>(
            {static_cast<uint16_t>(groups.size()), static_cast<uint16_t>(list - root.indexBase)});
        for (const auto& group : groups) {
            node.Append<Narrow::CEntry>(WriteEntry(group.first, group.second, list, /*isRoot=*/false));
            // Only children with a list use up a number. If the children a, b and c have 1, 3 and
            // 1 keys and the first list is 7, then a gets 7 and c gets 8, while the lists below b
            // start at 9.
            list += isList(group) ? 1 : 0;
        }
        // The node is appended after its children, since its entries hold their references. Nodes
        // directly below a root lie in an area of their own, and each kind counts from its own
        // base in the root.
        const uint32_t unit = AppendArea(isFirstLevel ? firstNodes : deeperNodes, node) / ReferenceUnit;
        return MakeReference(Narrow::TReferenceKind::Node,
                             static_cast<int>(unit - (isFirstLevel ? root.nodeBlock : root.childBlock)));
    }

    uint32_t WriteList(std::u16string_view suffix, const TStems& stems, uint32_t list)
    {
        WriteAttributes(stems, list);
        // A lone stem with no letters left fits into the reference itself, so nothing goes into
        // the suffix area.
        if (suffix.empty() && stems.size() == 1) {
            return PackStem(stems.front()) | LastStemBit;
        }
        const int target = suffixes.Size() / Narrow::SuffixUnit - static_cast<int>(root.suffixBase);
        for (const char16_t letter : suffix) {
            suffixes.Append<uint8_t>(letter);
        }
        // The zero ends the text, and is written even for an empty suffix that several stems
        // share. The padding lets the stems begin at a whole unit.
        suffixes.Append<uint8_t>(0).Align(Narrow::SuffixUnit);
        for (const COldStem& stem : stems) {
            // The last stem is found by its address, because stems with equal contents may stand
            // in one list.
            suffixes.Append<uint16_t>(PackStem(stem) | (&stem == &stems.back() ? LastStemBit : 0));
        }
        return MakeReference(Narrow::TReferenceKind::Suffix, target);
    }

    static uint32_t PackStem(const COldStem& stem)
    {
        // The shape tells the common cases apart without a look at the attributes. Whatever has no
        // shape of its own stays Indexed, for instance case mode 1 with a period.
        auto shape = Narrow::TStemShape::Indexed;
        if (stem.caseMode == 0) {
            shape = stem.hasPeriod ? Narrow::TStemShape::WithPeriod : Narrow::TStemShape::Plain;
        } else if (stem.caseMode == 1 && !stem.hasPeriod) {
            shape = Narrow::TStemShape::Capitalised;
        }
        return Narrow::StemShape.Make(static_cast<uint32_t>(shape)) |
               Narrow::StemConfidence.Make(stem.confidenceClass);
    }

    void WriteAttributes(const TStems& stems, uint32_t list)
    {
        const int entry = Narrow::IndexEntriesStart + static_cast<int>(list * sizeof(uint16_t));
        const COldStem& first = stems.front();
        // One stem with neither a mask nor a period needs no record: its case mode goes into the
        // index entry, marked by InlineAttributesBit. Otherwise the entry is an offset into the
        // records, which must stay below that bit to be told from the inline form.
        if (stems.size() == 1 && first.caseMask == 0 && !first.hasPeriod) {
            index.Set<uint16_t>(entry,
                                Narrow::InlineAttributesBit | Narrow::InlineCaseMode.Make(first.caseMode));
            return;
        }
        // Every page of the index starts at the first record.
        Vexo::Assert(records.Size() < Narrow::InlineAttributesBit);
        index.Set<uint16_t>(entry, records.Size());
        for (const COldStem& stem : stems) {
            // Each record carries a mask, even a zero one, so all have the same length and follow
            // the order of the stems in the list.
            const uint32_t flags = Narrow::RecordCaseMode.Make(stem.caseMode) | Narrow::HasCaseMaskBit |
                                   Narrow::RecordKind.Make(stem.hasPeriod ? Narrow::KindWithPeriod : 0);
            records.Append<uint16_t>(0).Append<uint16_t>(flags).Append<uint64_t>(stem.caseMask);
        }
    }
};

// Writes the tree for keys of full 16-bit letters. Each root letter refers to a node, even for a
// single key. A node with few keys stores their remaining texts, a larger one branches by the next
// letter.
class CWideTreeWriter {
public:
    CByteWriter Write(const TKeys& keys)
    {
        const auto groups = SplitByLetter(keys);
        CByteWriter part(Wide::RootsStart);
        part.Set<int16_t>(Wide::RootCountField, static_cast<int16_t>(groups.size()));
        for (const auto& [letter, rest] : groups) {
            part.Append<char16_t>(letter).Append<uint32_t>(WriteNode(rest));
        }
        part.Set<uint32_t>(Wide::NodesField, AppendArea(part, nodes));
        part.Set<uint32_t>(Wide::ListsField, AppendArea(part, lists));
        return part.Set<uint32_t>(Wide::AttributesField, AppendArea(part, attributes));
    }

private:
    // Keys are distinct, so branching by letter sooner or later leaves groups of at most this
    // size, and the recursion ends.
    static constexpr size_t MaxKeysInNode = 3;

    CByteWriter nodes;
    CByteWriter lists;
    CByteWriter attributes;

    uint32_t WriteNode(const TKeys& keys)
    {
        const bool isKeyNode = keys.size() <= MaxKeysInNode;
        const CByteWriter node = isKeyNode ? MakeKeyNode(keys) : MakeLetterNode(keys);
        return MakeReference(isKeyNode ? Wide::TReferenceKind::KeyNode : Wide::TReferenceKind::LetterNode,
                             static_cast<int>(AppendArea(nodes, node) / ReferenceUnit));
    }

    CByteWriter MakeLetterNode(const TKeys& keys)
    {
        const auto groups = SplitByLetter(keys);
        CByteWriter node(Wide::LettersStart);
        CByteWriter references;
        CByteWriter table(groups.size() * sizeof(uint16_t));
        int position = 0;
        for (const auto& [letter, rest] : groups) {
            node.Append<char16_t>(letter);
            // A child whose only key is used up refers to its stems directly. In any other case a
            // node follows, and the child's slot in the table stays unused.
            const bool isList = rest.size() == 1 && rest.contains({});
            references.Append<uint32_t>(isList ? WriteList(rest.at({}), table, position) : WriteNode(rest));
            position++;
        }
        // The table can only be stored now, since WriteList has been adding extra data to it for
        // the children.
        node.Set<uint32_t>(0, Wide::LettersPerEdge.Make(1) | Wide::LetterNodeBase.Make(AppendTable(table)));
        return node.Set<uint16_t>(Wide::ChildCountField, groups.size()).AppendBytes(references.Bytes());
    }

    CByteWriter MakeKeyNode(const TKeys& keys)
    {
        CByteWriter node(Wide::EntriesStart);
        CByteWriter texts;
        CByteWriter table(keys.size() * sizeof(uint16_t));
        std::u16string_view previous;
        int position = 0;
        for (const auto& [key, stems] : keys) {
            node.Append<uint32_t>(WriteList(stems, table, position++));
            // Keys come sorted, so each stores only what differs from the one before, with the
            // number of letters it shares. After "ble", the key "blet" is written as the sizes 1
            // and 3 and the text "t".
            const std::u16string fresh(std::ranges::mismatch(key, previous).in1, key.end());
            texts.Append<Wide::CKeyHeader>(
                {static_cast<uint8_t>(fresh.size()), static_cast<uint8_t>(key.size() - fresh.size())});
            texts.AppendText(fresh);
            previous = key;
        }
        node.Set<uint32_t>(0, Wide::KeyCount.Make(keys.size()) | Wide::KeyNodeBase.Make(AppendTable(table)));
        return node.AppendBytes(texts.Bytes());
    }

    /// Answers the attribute base of the node.
    uint32_t AppendTable(const CByteWriter& table)
    {
        return AppendArea(attributes, table) / sizeof(uint16_t);
    }

    /// Adds the extra data to the table of the node, and answers the reference.
    uint32_t WriteList(const TStems& stems, CByteWriter& table, int position)
    {
        // The slot holds the byte offset of the extra data from the start of the table. With three
        // keys the slots take 6 bytes, so the first gets 6; if its one stem has no explicit case
        // mode, the second gets 8.
        table.Set<uint16_t>(position * int{sizeof(uint16_t)}, table.Size());
        for (const COldStem& stem : stems) {
            table.Append<uint16_t>(0);
            // Only the explicit mode stores the mask; in other modes caseMask is ignored.
            if (stem.caseMode == static_cast<uint32_t>(Morphology::TCaseMode::Explicit)) {
                table.Append<uint64_t>(stem.caseMask).Append<uint32_t>(0);
            }
        }
        if (stems.size() == 1) {
            return PackStem(stems.front()) | LastStemBit;
        }
        const int target = lists.Size() / ReferenceUnit;
        for (const COldStem& stem : stems) {
            lists.Append<uint32_t>(PackStem(stem) | (&stem == &stems.back() ? LastStemBit : 0));
        }
        return MakeReference(Wide::TReferenceKind::List, target);
    }

    static uint32_t PackStem(const COldStem& stem)
    {
        // The format number is not known here, so the caller must leave hasPeriod unset for format
        // 421.
        return Wide::StemConfidence.Make(stem.confidenceClass) | Wide::StemCaseMode.Make(stem.caseMode) |
               (stem.hasPeriod ? Wide::PeriodBit422 : 0);
    }
};

std::u16string EncodeLetters(std::u16string_view text, TLanguageId language)
{
    Vexo::CCodePageConverter converter(
        Ulmar::Languages::GetCodePage(language, Ulmar::TCodePageType::Fallback));
    const std::string bytes = converter.Encode(text).value();
    std::u16string letters;
    for (const char byte : bytes) {
        // Without the cast a byte such as 0xE9 could be extended by its sign to 0xFFE9 instead of
        // 0x00E9.
        letters += static_cast<uint8_t>(byte);
    }
    return letters;
}

} // namespace

TBytes WriteOldDictionary(const CHeaderLayout& format, TLanguageId language, const TOldParts& parts,
                          Morphology::TConversionOption option)
{
    CByteWriter file(format.size);
    file.Set<TNumber>(0, format.number).Set<uint16_t>(format.languageField, language);
    file.Set<Morphology::TConversionOption>(format.optionField, option);
    for (const auto& [number, stems] : parts) {
        TKeys keys;
        for (const COldStem& stem : stems) {
            // Encoding comes before grouping, so narrow trees are sorted by byte value. Stems of
            // equal text share one key and keep their order.
            keys[format.IsNarrow() ? EncodeLetters(stem.text, language) : stem.text].push_back(stem);
        }
        const CByteWriter part =
            format.IsNarrow() ? CNarrowTreeWriter().Write(keys) : CWideTreeWriter().Write(keys);
        // The offset counts from the start of the file, and the size leaves out the padding before
        // the part.
        const CPartRecord record{AppendArea(file, part), static_cast<uint32_t>(part.Size())};
        file.Set<CPartRecord>(format.partTable + number * int{sizeof(CPartRecord)}, record);
    }
    return file.Bytes();
}

} // namespace TestKit
