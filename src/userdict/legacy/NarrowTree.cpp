// The words of formats 412 and 413.
#include "ulmar/Languages.h"
#include "ulmar/Unicode.h"
#include "userdict/legacy/OldTree.h"

#include <limits>

namespace Morphology {

namespace {

using namespace OldFormat;
using namespace OldFormat::Narrow;

struct CSpelling {
    Narrow::TCaseMode caseMode = Narrow::TCaseMode::Lower;
    uint64_t caseMask = 0;
    bool hasPeriod = false;
};

bool IsCapital(const CSpelling& spelling, int position, TLanguageId language)
{
    // The range test comes first because a shift by 64 or more is undefined. A mask of 5 marks the
    // letters at 0 and 2, and letters from 64 on are never in the mask.
    const bool isInMask =
        position < std::numeric_limits<uint64_t>::digits && (spelling.caseMask >> position & 1) != 0;
    switch (spelling.caseMode) {
    case Narrow::TCaseMode::FirstUpper:
        return position == 0;
    case Narrow::TCaseMode::AllUpper:
        return true;
    case Narrow::TCaseMode::Explicit:
        return isInMask;
    case Narrow::TCaseMode::Abbreviation:
        return isInMask || language == Ulmar::Languages::Greek;
    default:
        return false;
    }
}

Vexo::CUnicodeString Spell(std::string_view bytes, const CSpelling& spelling, TLanguageId language)
{
    const int codePage = Ulmar::Languages::GetCodePage(language, Ulmar::TCodePageType::Fallback);
    const auto& letters = Ulmar::CLetterTable::Of(language);
    Vexo::CUnicodeString text = Ulmar::Unicode::TranslateCharToUnicode(bytes, codePage);
    for (int i = 0; i < text.Length(); i++) {
        // Each letter is set to one case or the other, so the case of the stored bytes has no
        // effect.
        text[i] = IsCapital(spelling, i, language)
                      ? letters.ConvertToUpperCase(text[i])
                      : letters.ConvertToLowerCase(text[i], Ulmar::GetSymbolPosition(i, text.Length()));
    }
    // Added after the loop, so that the last letter still counts as the end of the word when its
    // lower-case form is chosen.
    if (spelling.hasPeriod) {
        text += u'.';
    }
    return text;
}

int GetCaseMaskField(uint16_t flags)
{
    return OptionalFieldsStart + ((flags & HasShortValueBit) != 0 ? int{sizeof(uint16_t)} : 0);
}

// The mask lies between the short and the long value. Flags 0x30 give 4 + 2 + 8 = 14 bytes, and
// 0xB0 gives 18.
int GetRecordSize(uint16_t flags)
{
    return GetCaseMaskField(flags) + ((flags & HasCaseMaskBit) != 0 ? int{sizeof(uint64_t)} : 0) +
           ((flags & HasLongValueBit) != 0 ? int{sizeof(uint32_t)} : 0);
}

TReferenceKind GetKind(const CEntry& entry)
{
    return static_cast<TReferenceKind>(ReferenceKind.Get(entry.reference));
}

// Walks the tree depth first with one shared word: each entry adds its letters, reads all below it
// and cuts the word back. The current root supplies the bases for the offsets and indexes beneath
// it.
class CNarrowTreeReader {
public:
    CNarrowTreeReader(const CByteView& part, TLanguageId language, std::vector<CUserWord>& words)
        : part(part), header(part.Read<CPartHeader>(0)), language(language), words(words), guard(part)
    {}

    void Read()
    {
        if (header.rootCount == 0) {
            return;
        }
        for (const CRoot next : part.Table<CRoot>(RootsStart, header.rootCount)) {
            root = next;
            ReadEntry(root.entry, root.firstIndex, 0);
        }
    }

private:
    const CByteView part;
    const CPartHeader header;
    const TLanguageId language;
    std::vector<CUserWord>& words;
    COldWalkGuard guard;
    CRoot root{};
    std::string word;

    /// `listIndex` is the place in the attribute index of the stems that the entry leads to.
    void ReadEntry(const CEntry& entry, int64_t listIndex, int depth)
    {
        guard.CountStep();
        // Limits the recursion, so references that run in a circle end in an error before the
        // stack grows far.
        guard.CheckLength(depth);
        const size_t length = word.size();
        for (const char letter : entry.letters) {
            // A zero fills an unused place, so an entry adds two letters, one or none.
            if (letter != 0) {
                word += letter;
            }
        }
        // A reference has 16 bits here, which leaves 14 for the target. That reaches less than 64
        // KB, hence the bases that each root supplies.
        const int64_t target = ReferenceTarget.Get(entry.reference);
        switch (GetKind(entry)) {
        case TReferenceKind::Node:
            ReadNode(GetNodeBase(depth) + target * ReferenceUnit, depth);
            break;
        case TReferenceKind::Stem:
            AddStem(entry.reference, listIndex, 0);
            break;
        case TReferenceKind::Suffix:
            // The base of the root is in suffix units too: target 3 and base 100 give byte 206 of
            // the suffixes.
            ReadSuffix(header.suffixes + (target + root.suffixBase) * SuffixUnit, listIndex);
            break;
        default:
            part.Fail();
        }
        word.resize(length);
    }

    // The depth is that of the entry that refers to the node, so 0 stands for the entry of a root.
    int64_t GetNodeBase(int depth) const
    {
        return depth == 0 ? header.firstNodes + int64_t{root.nodeBlock} * ReferenceUnit
                          : header.deeperNodes + int64_t{root.childBlock} * ReferenceUnit;
    }

    void ReadNode(int64_t offset, int depth)
    {
        const auto node = part.Read<CNodeHeader>(offset);
        int64_t listIndex = int64_t{root.indexBase} + node.firstIndex;
        for (const CEntry entry : part.Table<CEntry>(offset + int64_t{sizeof(node)}, node.entryCount)) {
            ReadEntry(entry, listIndex, depth + 1);
            // Only entries that lead to stems take an index. From 10 on, a stem, a node and a
            // suffix use 10, none and 11; a suffix takes one however many stems it has.
            if (GetKind(entry) != TReferenceKind::Node) {
                listIndex++;
            }
        }
    }

    void ReadSuffix(int64_t start, int64_t listIndex)
    {
        int64_t length = 0;
        while (const char letter = part.Read<char>(start + length)) {
            word += letter;
            // Checked within the loop, so a text without a terminator can't run on through the
            // part.
            guard.CheckLength(word.size());
            length++;
        }
        // The stems begin at the first whole unit past the terminator, counted from the start of the part,
        // whether or not the text itself began at one.
        const int64_t end = start + length + 1;
        // A text of 2 letters from byte 10 has its terminator at 12, and its stems begin at 14;
        // with 3 letters they begin at 14 too.
        const CByteView list = part.From((end + SuffixUnit - 1) / SuffixUnit * SuffixUnit);
        for (int64_t position = 0;; position++) {
            const auto stem = list.Read<uint16_t>(position * int64_t{sizeof(uint16_t)});
            AddStem(stem, listIndex, position);
            if ((stem & LastStemBit) != 0) {
                return;
            }
        }
    }

    void AddStem(uint16_t stem, int64_t listIndex, int64_t position)
    {
        guard.CountStep();
        guard.CheckLength(word.size());
        const CSpelling spelling = GetSpelling(stem, listIndex, position);
        // Three stored bits can also give 6 and 7, which name no mode.
        part.Check(spelling.caseMode <= Narrow::TCaseMode::Abbreviation);
        if (!word.empty()) {
            words.push_back({Spell(word, spelling, language), GetOldConfidence(StemConfidence.Get(stem))});
        }
    }

    CSpelling GetSpelling(uint16_t stem, int64_t listIndex, int64_t position)
    {
        switch (static_cast<TStemShape>(StemShape.Get(stem))) {
        case TStemShape::Capitalised:
            return {.caseMode = Narrow::TCaseMode::FirstUpper};
        case TStemShape::WithPeriod:
            return {.hasPeriod = true};
        case TStemShape::Indexed:
            return ReadIndexedSpelling(listIndex, position);
        default:
            return {};
        }
    }

    CSpelling ReadIndexedSpelling(int64_t listIndex, int64_t position)
    {
        const CByteView index = part.From(header.attributeIndex);
        const auto entry = index.Read<uint16_t>(IndexEntriesStart + listIndex * int64_t{sizeof(uint16_t)});
        // These attributes hold for every stem of the list, so the position isn't needed. Entry
        // 0x9000 gives mode 1, a capital first letter.
        if ((entry & InlineAttributesBit) != 0) {
            return {.caseMode = static_cast<Narrow::TCaseMode>(InlineCaseMode.Get(entry))};
        }
        // List 2500 is on page 2, whose offset is at byte 8 of the index; the entry is added to
        // that offset.
        const auto page = index.Read<uint32_t>(listIndex / ListsPerIndexPage * int64_t{sizeof(uint32_t)});
        CByteView record = part.From(int64_t{header.attributeRecords} + page + entry);
        // Records differ in size, so the one for this position is found by stepping over those
        // before it. Each is counted, as a long list walks its first records again for every later
        // stem.
        for (int64_t skipped = 0; skipped < position; skipped++) {
            guard.CountStep();
            record = record.From(GetRecordSize(record.Read<uint16_t>(RecordFlagsField)));
        }
        const auto flags = record.Read<uint16_t>(RecordFlagsField);
        const bool hasPeriod = RecordKind.Get(flags) == KindWithPeriod;
        const auto caseMode = static_cast<Narrow::TCaseMode>(RecordCaseMode.Get(flags));
        // The inline form of this mode has no such limit. Here letters from the 41st on come out
        // in lower case, except in Greek, where Abbreviation puts all in capitals.
        if (caseMode == Narrow::TCaseMode::AllUpper) {
            // A record in capitals covers the letters of a stem only.
            return {.caseMode = Narrow::TCaseMode::Abbreviation,
                    .caseMask = (uint64_t{1} << MaxStemLength) - 1,
                    .hasPeriod = hasPeriod};
        }
        return {.caseMode = caseMode,
                .caseMask =
                    (flags & HasCaseMaskBit) != 0 ? record.Read<uint64_t>(GetCaseMaskField(flags)) : 0,
                .hasPeriod = hasPeriod};
    }
};

} // namespace

void ReadNarrowTree(const CByteView& part, TLanguageId language, std::vector<CUserWord>& words)
{
    CNarrowTreeReader(part, language, words).Read();
}

} // namespace Morphology
