#pragma once

#include "dictionary/IndexTree.h"
#include "grammar/PackedGrammarValue.h"
#include "morphology/CaseType.h"
#include "text/UpperCaseMask.h"

namespace Morphology {

/// The byte layout of the misprint model. See docs/formats/misprint-model.md.
namespace MisprintFormat {

/// The offsets in these fields count from the start of the model.
inline constexpr int TreeField = 0;
inline constexpr int TableField = 4;
inline constexpr int HeaderSize = 8;

/// The offset in this field counts from the start of the table.
inline constexpr int StringsField = 0;
inline constexpr int RecordsStart = 4;

/// Leaf entries count records, and records count strings, in these units.
inline constexpr int UnitSize = sizeof(uint16_t);

inline constexpr int TailStartField = 0;
inline constexpr int LastKeptLetterField = 1;
inline constexpr int FlagsField = 2;
inline constexpr int ReplacementField = 4;
/// The grammar value if there is one, then the case mask if the case mode needs one.
inline constexpr int OptionalFieldsStart = 6;

inline constexpr unsigned WholeWordBit = 1 << 15;
inline constexpr unsigned ForwardBit = 1 << 14;
inline constexpr int CaseModeShift = 11;
inline constexpr unsigned CaseModeMask = 0x7;
inline constexpr unsigned HasGrammarValueBit = 1 << 10;

} // namespace MisprintFormat

/// One correction of a typical misprint. Its positions are in the word as walked, and are not checked.
struct CMisprintLeaf {
    /// The replacement follows this letter; -1 when it starts the word.
    int lastKeptLetter = -1;
    /// The word goes on from here after the replacement.
    int tailStart = 0;
    /// The key is a whole misspelt word, whose correction needs no analysis.
    bool isWholeWord = false;
    /// Otherwise the key is for the reversed word.
    bool isForward = true;
    /// Points into the model.
    std::u16string_view replacement;
    CPackedGrammarValue grammarValue{};
    TCaseMode caseMode = TCaseMode::Lower;
    /// Counts only in `TCaseMode::Explicit`.
    CUpperCaseMask caseMask{};
};

struct IMisprintLeafCallback {
    /// `key` matched the first `matchedLength` letters of the word, and is valid during the call.
    virtual void OnLeaf(std::u16string_view key, const CMisprintLeaf& leaf, int matchedLength) = 0;

protected:
    ~IMisprintLeafCallback() = default;
};

/// A view of a language's typical misprints: a tree of misspelt beginnings, and of reversed ends, whose leaf
/// entries lead to corrections. Immutable, so threads may share it. Damage raises the error of the bytes'
/// source.
class CMisprintModel {
public:
    explicit CMisprintModel(const CByteView& bytes);

    const CIndexTree& GetTree() const { return tree; }
    /// `entry` is a leaf entry of the tree.
    CMisprintLeaf GetLeaf(uint32_t entry) const;

private:
    CIndexTree tree;
    CByteView table;
    CByteView strings;
};

} // namespace Morphology
