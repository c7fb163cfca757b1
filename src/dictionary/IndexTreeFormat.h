#pragma once

// The byte layout of an index tree, for its reader and its writer. See docs/formats/index-tree.md.

#include <cstdint>

namespace Morphology {

/// What a link leads to. The low bit says that a key ends there.
enum class TLinkKind : uint32_t { Node = 0, InlineLeaf = 1, SuffixList = 2, LeafList = 3 };

namespace IndexTreeFormat {

inline constexpr int Alignment = 4;
inline constexpr int LetterSize = sizeof(char16_t);
inline constexpr int LinkSize = sizeof(uint32_t);

/// The offsets of the two areas count from the start of the tree.
inline constexpr int NodeAreaField = 0;
inline constexpr int LeafTableField = 4;
inline constexpr int RootStart = 8;

inline constexpr int LinkKindShift = 30;
/// The value of a link, and of a leaf entry.
inline constexpr uint32_t ValueMask = (1U << LinkKindShift) - 1;
/// Also the kind bit of an inline leaf, which makes such a link a whole leaf list.
inline constexpr uint32_t LastEntryBit = 1U << LinkKindShift;

/// A node's header is its edge count above the number of letters on each edge.
inline constexpr int EdgeCountShift = 2;
inline constexpr int EdgeWidthMask = (1 << EdgeCountShift) - 1;
inline constexpr int MaxEdgeCount = 0xFFFF >> EdgeCountShift;
inline constexpr int MaxEdgeWidth = 2;
/// The letter of the edge that ends a key at its node, and the filler of a one-letter edge among pairs.
inline constexpr char16_t EndOfKey = 0;

inline constexpr int MaxSuffixCount = 16384;
/// A suffix is one unit, with the number of shared letters above that of the new ones, and the new letters.
inline constexpr int SharedLengthShift = 8;
inline constexpr int NewLengthMask = (1 << SharedLengthShift) - 1;
inline constexpr int MaxSuffixLength = 2 * UINT8_MAX;

inline constexpr char16_t RootPadding = 0xFFFF;
inline constexpr char16_t NodePadding = 0xFFFE;
inline constexpr char16_t SuffixListPadding = 0xFFFF;

/// No tree is written with a longer key, so a walk that gets deeper is going round a damaged link.
inline constexpr int MaxKeyLength = 1024;

/// Where the links of a node, or of the root, start: after a 16-bit header, the letters and their padding.
constexpr int LinksOffset(int letterCount)
{
    return LetterSize * ((letterCount | 1) + 1);
}

constexpr uint32_t MakeLink(TLinkKind kind, uint32_t value)
{
    return static_cast<uint32_t>(kind) << LinkKindShift | value;
}

} // namespace IndexTreeFormat
} // namespace Morphology
