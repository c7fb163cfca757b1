// The byte layouts of the old dictionary formats, for their readers and for the test kit's writer. See
// docs/formats/old-dictionaries.md.
#pragma once

#include <cstdint>

namespace Morphology::OldFormat {

/// A run of bits in a stored number.
struct CBits {
    int first;
    int count;

    constexpr uint32_t Get(uint32_t number) const { return number >> first & ((1U << count) - 1); }
    constexpr uint32_t Make(uint32_t value) const { return value << first; }
};

// Headers

enum class TNumber : uint32_t { V412 = 412, V413 = 413, V421 = 421, V422 = 422 };

/// Where a format keeps what every header has. A file begins with its `number`.
struct CHeaderLayout {
    TNumber number;
    int size;
    int languageField;
    int optionField;
    int partTable;

    /// Whether its parts hold letters of one byte.
    constexpr bool IsNarrow() const { return number == TNumber::V412 || number == TNumber::V413; }
};

inline constexpr CHeaderLayout Header412{TNumber::V412, 556, 24, 28, 236};
inline constexpr CHeaderLayout Header413{TNumber::V413, 8548, 24, 28, 8228};
inline constexpr CHeaderLayout Header421{TNumber::V421, 8532, 10, 12, 8212};
inline constexpr CHeaderLayout Header422{TNumber::V422, 8544, 10, 12, 8212};

/// Formats 412 and 413 have zeros here.
inline constexpr int ReservedField = 4;
inline constexpr int ReservedSize = 16;
/// A signed number, which must not exceed the last revision of the format. Format 412 has none.
inline constexpr int RevisionField413 = 20;
inline constexpr int RevisionField42x = 4;
inline constexpr int LastRevision413 = 0;
inline constexpr int LastRevision421 = 2;
inline constexpr int LastRevision422 = 4;

/// A row of the part table. A part of length 0 is absent.
struct CPartRecord {
    uint32_t offset;
    uint32_t length;
};

inline constexpr int PartCount = 10;
inline constexpr int FirstStemPart = 2;
inline constexpr int MainPart = 3;
/// In format 422 its records are of an unknown kind.
inline constexpr int OpaquePart = 4;
inline constexpr int UserPart = 7;

// Both kinds of tree

inline constexpr CBits ReferenceKind{0, 2};
/// The rest of a reference, in units of `ReferenceUnit` bytes unless it leads to a suffix.
inline constexpr CBits ReferenceTarget{2, 30};
inline constexpr int ReferenceUnit = 4;
/// Marks the last stem of a list.
inline constexpr uint32_t LastStemBit = 1;

/// By confidence class. Later classes have the last of them.
inline constexpr int Confidences[] = {200, 100, 50, 25, 10};

/// The tree of formats 412 and 413, whose letters are bytes in the code page of the language.
namespace Narrow {

/// The offsets count from the start of the part.
struct CPartHeader {
    uint32_t firstNodes;
    uint32_t deeperNodes;
    uint32_t suffixes;
    uint32_t attributeIndex;
    uint32_t attributeRecords;
    int32_t rootCount;
};

inline constexpr int RootsStart = 1052;

struct CEntry {
    char letters[2];
    uint16_t reference;
};

struct CRoot {
    CEntry entry;
    uint32_t nodeBlock;
    uint32_t childBlock;
    uint32_t suffixBase;
    uint32_t indexBase;
    uint32_t firstIndex;
};

/// Its entries follow.
struct CNodeHeader {
    uint16_t entryCount;
    uint16_t firstIndex;
};

enum class TReferenceKind : uint32_t { Node = 0, Stem = 1, Suffix = 2 };

inline constexpr int SuffixUnit = 2;

// A stem is 16 bits.
inline constexpr CBits StemShape{12, 2};
inline constexpr CBits StemConfidence{14, 2};

enum class TStemShape : uint32_t { Plain = 0, Capitalised = 1, WithPeriod = 2, Indexed = 3 };

/// The attribute index: the 32-bit offset of the records of each page of lists, then 16 bits for each list.
inline constexpr int ListsPerIndexPage = 1024;
inline constexpr int IndexEntriesStart = 4096;
/// The entry holds the attributes itself instead of an offset.
inline constexpr uint16_t InlineAttributesBit = 0x8000;
inline constexpr CBits InlineCaseMode{12, 3};

/// An attribute record: a paradigm, flags, and the optional fields in the order of these bits.
inline constexpr int RecordFlagsField = 2;
inline constexpr int OptionalFieldsStart = 4;
inline constexpr uint16_t HasShortValueBit = 0x20;
inline constexpr uint16_t HasCaseMaskBit = 0x10;
inline constexpr uint16_t HasLongValueBit = 0x80;
inline constexpr CBits RecordCaseMode{0, 3};
inline constexpr CBits RecordKind{12, 4};
inline constexpr uint32_t KindWithPeriod = 6;

enum class TCaseMode : uint32_t {
    Lower = 0,
    FirstUpper = 1,
    /// In an attribute record, the first `MaxStemLength` letters only.
    AllUpper = 2,
    LowerOnly = 3,
    Explicit = 4,
    /// As `Explicit`, but all in capitals in Greek.
    Abbreviation = 5,
};

inline constexpr int MaxStemLength = 40;

} // namespace Narrow

/// The tree of formats 421 and 422, in UTF-16.
namespace Wide {

/// The offsets count from the start of the part.
inline constexpr int NodesField = 0;
inline constexpr int ListsField = 4;
inline constexpr int AttributesField = 8;
inline constexpr int RootCountField = 16;
inline constexpr int RootsStart = 18;
/// A root is a letter and a reference.
inline constexpr int RootSize = 6;

enum class TReferenceKind : uint32_t { LetterNode = 0, Stem = 1, KeyNode = 2, List = 3 };

/// A letter node: a 32-bit header, the count of its children, their letters and their references.
inline constexpr CBits LettersPerEdge{0, 2};
inline constexpr CBits LetterNodeBase{2, 30};
inline constexpr int ChildCountField = 4;
inline constexpr int LettersStart = 6;

/// A key node: a 32-bit header, its entries and their keys.
inline constexpr CBits KeyCount{0, 8};
inline constexpr CBits KeyNodeBase{8, 24};
inline constexpr int EntriesStart = 4;

/// The new letters follow.
struct CKeyHeader {
    uint8_t newLetters;
    /// Taken from the start of the key before.
    uint8_t sharedLetters;
};

// A stem is 32 bits.
inline constexpr CBits StemConfidence{18, 3};
/// A `Morphology::TCaseMode`.
inline constexpr CBits StemCaseMode{21, 2};
inline constexpr uint32_t HasValueBit421 = 1U << 28;
inline constexpr uint32_t PeriodBit422 = 1U << 29;

/// In format 421 each list has a 16-bit offset of its extra data: for each stem a paradigm, then a mask in
/// the explicit case mode, then the index of a value.
inline constexpr uint16_t NoExtraDataBit = 1;
inline constexpr int CaseMaskField = 2;

} // namespace Wide

} // namespace Morphology::OldFormat
