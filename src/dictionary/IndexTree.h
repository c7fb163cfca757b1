#pragma once

// An index tree is a compiled trie that maps UTF-16 keys to lists of 30-bit entries. These are views of its
// bytes: they own nothing, never change and may be shared between threads. Each piece is checked when a link
// to it is followed, and damage raises the error of the bytes' source.

#include "base/ByteView.h"
#include "dictionary/IndexTreeFormat.h"
#include "vexo/containers/ArrayBase.h"

#include <array>
#include <iterator>

namespace Morphology {

/// A link where it lies in the tree. `CIndexTree` follows it.
class TIndexTreeLink {
public:
    TLinkKind Kind() const { return static_cast<TLinkKind>(Word() >> IndexTreeFormat::LinkKindShift); }
    bool IsLeaf() const { return (Word() & IndexTreeFormat::LastEntryBit) != 0; }
    uint32_t Value() const { return Word() & IndexTreeFormat::ValueMask; }

private:
    friend class CIndexTree;
    friend class CIndexTreeNode;
    friend class CIndexTreeSuffixList;

    const std::byte* address;

    /// Link `index` of a run of links that has been checked.
    TIndexTreeLink(const std::byte* links, int index) : address(links + index * IndexTreeFormat::LinkSize) {}

    uint32_t Word() const { return *CTableView<uint32_t>::CIterator(address); }
};

/// The entries of one key, in the order in which they were added and without their end mark. A key has at
/// least one.
class CLeafList {
public:
    class CIterator {
    public:
        using value_type = uint32_t;
        using difference_type = std::ptrdiff_t;

        CIterator() = default;
        explicit CIterator(const std::byte* position) : word(position) {}

        uint32_t operator*() const { return *word & IndexTreeFormat::ValueMask; }
        CIterator& operator++()
        {
            ++word;
            return *this;
        }
        CIterator operator++(int)
        {
            const CIterator before = *this;
            ++word;
            return before;
        }
        bool operator==(const CIterator&) const = default;

    private:
        CTableView<uint32_t>::CIterator word;
    };

    CLeafList() = default;

    int Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    uint32_t First() const { return (*this)[0]; }
    uint32_t operator[](int index) const
    {
        Vexo::Assert(index >= 0 && index < count);
        return *At(index);
    }
    CIterator begin() const { return At(0); }
    CIterator end() const { return At(count); }

    /// Tells this list from every other, in any tree.
    const std::byte* Address() const { return address; }

private:
    friend class CIndexTree;

    const std::byte* address = nullptr;
    int count = 0;

    CLeafList(const std::byte* address, int count) : address(address), count(count) {}

    CIterator At(int index) const { return CIterator(address + index * sizeof(uint32_t)); }
};

struct CIndexTreeEdge {
    /// One or two letters; none on the edge that ends a key at its node, whose link is always a leaf.
    std::u16string_view letters;
    TIndexTreeLink link;
};

/// Edges in the order of their letters. Several may start with the same letter: "a" comes before "ab".
class CIndexTreeNode {
public:
    /// The number of edges. An edge's index must be below it.
    int Size() const { return count; }

    /// `IndexTreeFormat::EndOfKey` for an edge without letters. Cheaper than `GetEdge`.
    char16_t GetFirstLetter(int index) const
    {
        assert(index >= 0 && index < count);
        return letters[index * width];
    }
    TIndexTreeLink GetLink(int index) const
    {
        assert(index >= 0 && index < count);
        return {links.Bytes().data(), index};
    }
    CIndexTreeEdge GetEdge(int index) const
    {
        const TIndexTreeLink link = GetLink(index);
        const char16_t* const first = letters + index * width;
        if (*first == IndexTreeFormat::EndOfKey) {
            // Otherwise a walk could go round without its key getting any longer.
            links.Check(link.IsLeaf());
            return {{}, link};
        }
        const bool isPair = width == IndexTreeFormat::MaxEdgeWidth && first[1] != IndexTreeFormat::EndOfKey;
        return {{first, isPair ? 2U : 1U}, link};
    }

    /// The first edge that starts with `letter` or a later one, or `Size()`.
    int LowerBound(char16_t letter) const
    {
        if (count == 0) {
            return 0;
        }
        // The outcome of each comparison is a coin toss, so it selects a number and is not branched on.
        const char16_t* low = letters;
        for (ptrdiff_t rest = count; rest > 1; rest -= rest / 2) {
            const char16_t* const middle = low + rest / 2 * width;
            low = *middle < letter ? middle : low;
        }
        static_assert(IndexTreeFormat::MaxEdgeWidth == 2, "The shift divides by the width.");
        return static_cast<int>((low - letters) >> (width - 1)) + (*low < letter ? 1 : 0);
    }
    /// Whether a key ends at this node. Its edge is then the first.
    bool EndsKey() const { return count > 0 && GetFirstLetter(0) == IndexTreeFormat::EndOfKey; }

    /// Tells this node from every other, in any tree.
    const std::byte* Address() const { return reinterpret_cast<const std::byte*>(letters - 1); }

private:
    friend class CIndexTree;

    const char16_t* letters;
    CByteView links;
    int count;
    int width;

    CIndexTreeNode(const CByteView& area, int64_t offset, int count, int width)
        : letters(area.Text(offset + IndexTreeFormat::LetterSize, count * width).data()),
          links(area.Slice(offset + IndexTreeFormat::LinksOffset(count * width),
                           count * IndexTreeFormat::LinkSize)),
          count(count),
          width(width)
    {}
};

/// One string of a suffix list: the first `sharedLength` letters of the one before, then `newLetters`.
struct CIndexTreeSuffix {
    int sharedLength;
    std::u16string_view newLetters;
    /// For `CIndexTree::GetLeafList`, which checks it.
    TIndexTreeLink link;

    int Length() const { return sharedLength + static_cast<int>(newLetters.size()); }
    /// Turns the string before, which stands at `buffer`, into this one.
    void WriteOver(char16_t* buffer) const
    {
        std::copy(newLetters.begin(), newLetters.end(), buffer + sharedLength);
    }
};

/// All the keys below one point of a tree, as ascending strings. The first may be empty. Iteration yields
/// them as they are stored; `ForEach` yields them whole.
class CIndexTreeSuffixList {
public:
    class CIterator {
    public:
        explicit CIterator(const CIndexTreeSuffixList& list) : list(&list), rest(list.GetStringUnits())
        {
            Read();
        }
        CIndexTreeSuffix operator*() const { return {sharedLength, newLetters, list->GetLink(index)}; }
        CIterator& operator++()
        {
            ++index;
            Read();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index == list->count; }

        /// Moves on, from this string, to the first that turns off from the one before it after `depth`
        /// shared letters with `letter` or a later one, or after fewer shared letters; the empty first string
        /// counts as turning off with the highest letter. Returns false at the end of the list.
        bool SkipToTurn(int depth, char16_t letter)
        {
            if (index == list->count) {
                return false;
            }
            const int wantedRank = GetTurnRank(depth, letter);
            if (GetTurnRank(sharedLength, newLetters.empty() ? UINT16_MAX : newLetters.front()) >=
                wantedRank) {
                return true;
            }
            // A scan that looks for one place passes most strings by, so they are read here in a loop of
            // their own, with the checks of `Read`. Only the first string may be empty, as the strings
            // ascend, so an empty one is damage, which this loop reports and `Read` lets by.
            const char16_t* next = rest.data();
            const char16_t* const end = next + rest.size();
            size_t previousLength = sharedLength + newLetters.size();
            while (++index != list->count) {
                list->bytes.Check(next != end);
                const uint32_t unit = *next;
                const size_t newLength = unit & IndexTreeFormat::NewLengthMask;
                const size_t shared = unit >> IndexTreeFormat::SharedLengthShift;
                list->bytes.Check(shared <= previousLength && newLength != 0 && next + newLength < end);
                if (GetTurnRank(static_cast<int>(shared), next[1]) >= wantedRank) {
                    sharedLength = static_cast<int>(shared);
                    newLetters = {next + 1, newLength};
                    rest = {next + 1 + newLength, end};
                    return true;
                }
                previousLength = shared + newLength;
                next += 1 + newLength;
            }
            return false;
        }

    private:
        const CIndexTreeSuffixList* list;
        std::u16string_view rest;
        int index = 0;
        int sharedLength = 0;
        std::u16string_view newLetters;

        /// Orders turns: a later place first, then a later letter. One comparison of ranks stands for two
        /// that would each be a coin toss.
        static int GetTurnRank(int depth, char16_t letter) { return letter - depth * (UINT16_MAX + 1); }

        [[gnu::always_inline]] void Read()
        {
            if (index == list->count) {
                return;
            }
            list->bytes.Check(!rest.empty());
            const int previousLength = sharedLength + static_cast<int>(newLetters.size());
            const size_t newLength = rest.front() & IndexTreeFormat::NewLengthMask;
            sharedLength = rest.front() >> IndexTreeFormat::SharedLengthShift;
            list->bytes.Check(sharedLength <= previousLength && newLength < rest.size());
            newLetters = {rest.data() + 1, newLength};
            rest.remove_prefix(1 + newLength);
        }
    };

    int Size() const { return count; }
    /// The leaf link of a string. A bad index is an internal error.
    TIndexTreeLink GetLeafReference(int index) const
    {
        Vexo::Assert(index >= 0 && index < count);
        return GetLink(index);
    }
    /// Whether a key ends where the list starts. Its string is then the first, and empty.
    bool EndsKey() const { return count > 0 && (*begin()).Length() == 0; }

    CIterator begin() const { return CIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// Calls `action(text, link)` for each string. The text is valid during the call.
    template<class TAction>
    void ForEach(TAction&& action) const
    {
        std::array<char16_t, IndexTreeFormat::MaxSuffixLength> text;
        for (const CIndexTreeSuffix& suffix : *this) {
            suffix.WriteOver(text.data());
            action(std::u16string_view(text.data(), suffix.Length()), suffix.link);
        }
    }

    /// Tells this list from every other, in any tree.
    const std::byte* Address() const { return bytes.Bytes().data(); }

private:
    friend class CIndexTree;

    static constexpr int LinksStart = sizeof(uint32_t);

    /// From the start of the list to the end of the tree: a list does not record its size.
    CByteView bytes;
    int count;

    explicit CIndexTreeSuffixList(const CByteView& bytes) : bytes(bytes), count(bytes.Read<int32_t>(0))
    {
        bytes.Check(count <= IndexTreeFormat::MaxSuffixCount &&
                    bytes.Contains(LinksStart, int64_t{count} * IndexTreeFormat::LinkSize));
    }

    TIndexTreeLink GetLink(int index) const { return {Address() + LinksStart, index}; }
    std::u16string_view GetStringUnits() const
    {
        const int64_t start = LinksStart + int64_t{count} * IndexTreeFormat::LinkSize;
        return bytes.Text(start, (bytes.Size() - start) / IndexTreeFormat::LetterSize);
    }
};

/// The root of a tree, and the way from a link to what it leads to.
class CIndexTree {
public:
    /// `bytes` run from the start of the tree to the end of what holds it. Reads only the root.
    explicit CIndexTree(const CByteView& bytes);

    /// The first letters of all keys, ascending. `IndexTreeFormat::EndOfKey` stands for the empty key.
    std::u16string_view GetRootLetters() const { return {root.letters, static_cast<size_t>(root.Size())}; }
    /// The index among the root letters, or `Vexo::NotFound`.
    int FindRootLetter(char16_t letter) const
    {
        if (const int hint = rootHints[letter % RootHintCount];
            hint < root.Size() && root.letters[hint] == letter) {
            return hint;
        }
        const int index = root.LowerBound(letter);
        return index < root.Size() && root.GetFirstLetter(index) == letter ? index : Vexo::NotFound;
    }
    /// Leads to a node or a suffix list, never to a leaf.
    TIndexTreeLink GetRootLink(int index) const
    {
        const TIndexTreeLink link = root.GetLink(index);
        Check(!link.IsLeaf());
        return link;
    }

    /// Each of these three takes a link of its own kind.
    CIndexTreeNode GetNode(TIndexTreeLink link) const
    {
        const int header = nodeArea.Read<uint16_t>(link.Value());
        const int count = header >> IndexTreeFormat::EdgeCountShift;
        const int width = header & IndexTreeFormat::EdgeWidthMask;
        Check(width == 1 || width == IndexTreeFormat::MaxEdgeWidth || count == 0);
        return {nodeArea, link.Value(), count, width};
    }
    CIndexTreeSuffixList GetSuffixList(TIndexTreeLink link) const
    {
        return CIndexTreeSuffixList(nodeArea.From(link.Value()));
    }
    CLeafList GetLeafList(TIndexTreeLink link) const
    {
        return link.Kind() == TLinkKind::InlineLeaf ? CLeafList(link.address, 1) : ReadLeafList(link);
    }

    /// The entries of exactly this key; none when it is absent.
    CLeafList Find(std::u16string_view key) const;

    /// Raises the error of the tree's file unless the condition holds.
    void Check(bool condition) const { nodeArea.Check(condition); }
    /// A walk that the input does not bound calls this before it enters a node or a suffix list.
    void CheckDepth(int keyLength) const { Check(keyLength <= IndexTreeFormat::MaxKeyLength); }
    /// The most nodes and suffix lists that the tree can hold, each at a multiple of four bytes of its own. A
    /// walk that enters more, as it would where nodes share children, walks a damaged file.
    int64_t GetNodeLimit() const { return nodeArea.Size() / IndexTreeFormat::Alignment + 1; }

private:
    static constexpr int RootHintCount = 128;

    CIndexTreeNode root;
    CByteView nodeArea;
    CByteView leafTable;
    /// The likely index of a root letter, by its low bits, which differ within most alphabets.
    std::array<uint8_t, RootHintCount> rootHints{};

    CLeafList ReadLeafList(TIndexTreeLink link) const;
};

/// Room for the key of any path whose depth is checked: the last edge or suffix comes after the check.
using TKeyBuffer = std::array<char16_t, IndexTreeFormat::MaxKeyLength + IndexTreeFormat::MaxSuffixLength>;

} // namespace Morphology
