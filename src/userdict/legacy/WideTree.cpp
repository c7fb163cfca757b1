// The words of formats 421 and 422.
#include "forms/InternalForm.h"
#include "text/FormCase.h"
#include "userdict/legacy/OldTree.h"

namespace Morphology {

namespace {

using namespace OldFormat;
using namespace OldFormat::Wide;

constexpr int64_t LetterSize = sizeof(char16_t);
constexpr int64_t EntrySize = sizeof(uint32_t);

/// Where format 421 keeps the extra data of a list.
struct CListPlace {
    // In 16-bit units from the start of the attributes.
    int64_t attributeBase;
    /// Of the list in its node.
    int position;
};

TReferenceKind GetKind(uint32_t reference)
{
    return static_cast<TReferenceKind>(ReferenceKind.Get(reference));
}

// The same as the reference with its two kind bits cleared: 0x17 is kind 3 with target 5, at byte
// 20.
int64_t GetOffset(uint32_t reference)
{
    return int64_t{ReferenceTarget.Get(reference)} * ReferenceUnit;
}

TCaseMode GetCaseMode(uint32_t stem)
{
    return static_cast<TCaseMode>(StemCaseMode.Get(stem));
}

// The paradigm always takes two bytes; the mask and the value are there only if the stem says so.
// A stem with a value and no mask has 4 bytes.
int GetExtraDataSize(uint32_t stem)
{
    return CaseMaskField + (GetCaseMode(stem) == TCaseMode::Explicit ? int{sizeof(CUpperCaseMask)} : 0) +
           ((stem & HasValueBit421) != 0 ? int{sizeof(uint16_t)} : 0);
}

// Walks the tree with one shared word that holds the letters on the path to the current node.
// Letter nodes lead to further nodes, to lists or to single stems; key nodes end a path. ReadStems
// takes both ends, and AddStem spells the word as the format requires.
class CWideTreeReader {
public:
    CWideTreeReader(const CByteView& part, TNumber format, TLanguageId language,
                    std::vector<CUserWord>& words)
        : part(part), format(format), language(language), words(words), guard(part)
    {}

    void Read()
    {
        const CByteView roots =
            part.Slice(RootsStart, int64_t{part.Read<int16_t>(RootCountField)} * RootSize);
        for (int64_t root = 0; root < roots.Size(); root += RootSize) {
            // Node readers cut the word back only to what they were given, so the letter of the
            // last root is still there.
            word.clear();
            AppendLetters(roots, root, 1);
            ReadNode(roots.Read<uint32_t>(root + LetterSize), 0);
        }
    }

private:
    const CByteView part;
    const TNumber format;
    const TLanguageId language;
    std::vector<CUserWord>& words;
    COldWalkGuard guard;
    Vexo::CUnicodeString word;

    CByteView GetArea(int field) const { return part.From(part.Read<uint32_t>(field)); }

    void AppendLetters(const CByteView& bytes, int64_t offset, int64_t count)
    {
        guard.CountStep();
        for (const char16_t letter : bytes.Table<char16_t>(offset, count)) {
            if (letter != 0) {
                word += letter;
            }
        }
        guard.CheckLength(word.size());
    }

    void ReadNode(uint32_t reference, int depth)
    {
        // Limits the recursion when letter nodes refer to each other in a circle.
        guard.CheckLength(depth);
        const CByteView node = GetArea(NodesField).From(GetOffset(reference));
        if (GetKind(reference) == TReferenceKind::LetterNode) {
            ReadLetterNode(node, depth);
        } else {
            part.Check(GetKind(reference) == TReferenceKind::KeyNode);
            ReadKeyNode(node);
        }
    }

    void ReadLetterNode(const CByteView& node, int depth)
    {
        const auto header = node.Read<uint32_t>(0);
        const int64_t width = LettersPerEdge.Get(header);
        part.Check(width == 1 || width == 2);
        const int count = node.Read<uint16_t>(ChildCountField);
        // The references come after all the letters: 3 children of width 2 have theirs at byte 6 +
        // 3 * 2 * 2 = 18.
        const auto references = node.Table<uint32_t>(LettersStart + count * width * LetterSize, count);
        const size_t length = word.size();
        for (int child = 0; child < count; child++) {
            AppendLetters(node, LettersStart + child * width * LetterSize, width);
            const uint32_t reference = references[child];
            if (GetKind(reference) == TReferenceKind::Stem || GetKind(reference) == TReferenceKind::List) {
                // The position counts all children, also those that lead to nodes, unlike the
                // indexes of the narrow tree.
                ReadStems(reference, {LetterNodeBase.Get(header), child});
            } else {
                ReadNode(reference, depth + 1);
            }
            word.resize(length);
        }
    }

    void ReadKeyNode(const CByteView& node)
    {
        const auto header = node.Read<uint32_t>(0);
        const auto entries = node.Table<uint32_t>(EntriesStart, KeyCount.Get(header));
        const size_t length = word.size();
        int64_t offset = EntriesStart + entries.Size() * EntrySize;
        for (int i = 0; i < entries.Size(); i++) {
            const auto key = node.Read<CKeyHeader>(offset);
            offset += sizeof(key);
            // The word still holds the key before, from which the shared letters are kept. After
            // "ing", a key that shares 2 letters and adds "to" gives "into". The first key has
            // none before it, so it can share nothing.
            part.Check(length + key.sharedLetters <= word.size());
            word.resize(length + key.sharedLetters);
            AppendLetters(node, offset, key.newLetters);
            offset += key.newLetters * LetterSize;
            ReadStems(entries[i], {KeyNodeBase.Get(header), i});
        }
        word.resize(length);
    }

    /// The entry leads to a list, or is the only stem itself.
    void ReadStems(uint32_t entry, const CListPlace& place)
    {
        if (GetKind(entry) != TReferenceKind::List) {
            AddStem(entry, place, 0);
            return;
        }
        const CByteView list = GetArea(ListsField).From(GetOffset(entry));
        int64_t extraOffset = 0;
        for (int64_t offset = 0;; offset += EntrySize) {
            const auto stem = list.Read<uint32_t>(offset);
            AddStem(stem, place, extraOffset);
            if ((stem & LastStemBit) != 0) {
                return;
            }
            // Added after the stem is read, so each stem gets the total size of those before it.
            // The spelling of format 422 makes no use of it.
            extraOffset += GetExtraDataSize(stem);
        }
    }

    /// `extraOffset` is that of the stem within the extra data of its list.
    void AddStem(uint32_t stem, const CListPlace& place, int64_t extraOffset)
    {
        // Counted for an empty word too, so a list without a last stem comes to an end.
        guard.CountStep();
        if (!word.IsEmpty()) {
            words.push_back({format == TNumber::V421 ? Spell421(stem, place, extraOffset) : Spell422(stem),
                             GetOldConfidence(StemConfidence.Get(stem))});
        }
    }

    Vexo::CUnicodeString Spell421(uint32_t stem, const CListPlace& place, int64_t extraOffset) const
    {
        const TCaseMode mode = GetCaseMode(stem);
        CFormCase pattern;
        // Only the explicit mode has a mask stored; reading one in another mode would take bytes
        // that belong to something else.
        pattern.InitFromMode(word, word.Length(), mode,
                             mode == TCaseMode::Explicit ? ReadCaseMask(place, extraOffset)
                                                         : CUpperCaseMask{});
        Vexo::CTextBuffer text;
        pattern.SpellInCaseType(language, TCaseType::Normal, word, text, CaseOnlySpelling);
        return text.View();
    }

    CUpperCaseMask ReadCaseMask(const CListPlace& place, int64_t extraOffset) const
    {
        constexpr int64_t UnitSize = sizeof(uint16_t);
        const CByteView table = GetArea(AttributesField).From(place.attributeBase * UnitSize);
        // The start is in bytes from the table. At position 3 it is read from byte 6; if it is 40
        // and the stems before took 4 bytes, the mask is at 40 + 4 + 2 = 46.
        const auto start = table.Read<uint16_t>(place.position * UnitSize);
        return (start & NoExtraDataBit) != 0
                   ? CUpperCaseMask{}
                   : table.Read<CUpperCaseMask>(start + extraOffset + CaseMaskField);
    }

    Vexo::CUnicodeString Spell422(uint32_t stem) const
    {
        // Three bits can hold 5 to 7. Format 421 gives those the last confidence, 10, but here
        // they are damage.
        part.Check(StemConfidence.Get(stem) < std::size(Confidences));
        // No case mode is applied: the letters are taken as the tree has them.
        return ComposeForHost((stem & PeriodBit422) != 0 ? Vexo::Concat({word, u"."}) : word, language);
    }
};

} // namespace

void ReadWideTree(const CByteView& part, TNumber format, TLanguageId language, std::vector<CUserWord>& words)
{
    CWideTreeReader(part, format, language, words).Read();
}

} // namespace Morphology
