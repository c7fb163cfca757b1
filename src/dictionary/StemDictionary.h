#pragma once

#include "dictionary/IndexTree.h"
#include "dictionary/Stem.h"

namespace Vexo {
struct IObject;
}

namespace Morphology {

/// The byte layout of a stem dictionary, for its reader and its writer. See docs/formats/stem-dictionary.md.
namespace StemDictionaryFormat {

/// The offsets in these fields count from the start of the dictionary.
inline constexpr int TreeField = 0;
inline constexpr int AttributeBlockField = 4;
inline constexpr int KindField = 8;
inline constexpr int HeaderSize = 12;

/// The offsets in these fields count from the start of the attribute block.
inline constexpr int GrammarValueTableField = 0;
inline constexpr int CaseMaskTableField = 4;
inline constexpr int RecordsStart = 8;

/// Leaf entries count records in these units.
inline constexpr int UnitSize = sizeof(uint16_t);

inline constexpr int StemValueField = 0;
inline constexpr int InflexionSetField = 4;
inline constexpr int ParadigmField = 6;
inline constexpr int FlagsField = 8;
inline constexpr int OptionalFieldsStart = 10;

} // namespace StemDictionaryFormat

/// The three areas of an attribute block. None records its size, so each runs to the end of the block.
struct CStemAttributeTables {
    CByteView records;
    CByteView grammarValues;
    CByteView caseMasks;

    explicit CStemAttributeTables(const CByteView& block);
};

/// A view of a stem dictionary: a tree of stem texts whose leaf entries lead to packed attributes. Immutable,
/// so threads may share it. Stems point to it, so it stays where it was made.
class CStemDictionary {
public:
    /// `owner` is the counted object that holds this view and its bytes; `CStemDictionaryPtr` keeps it alive.
    /// A dictionary of a language-data file needs none, since forms and lexemes hold their language data.
    explicit CStemDictionary(const CByteView& bytes, const Vexo::IObject* owner = nullptr);
    CStemDictionary(const CStemDictionary&) = delete;
    CStemDictionary& operator=(const CStemDictionary&) = delete;

    const CIndexTree& GetTree() const { return tree; }
    TDictionaryKind GetKind() const { return kind; }
    const Vexo::IObject* GetOwner() const { return owner; }

    /// `entry` is a leaf entry of the tree.
    CStemAttributes GetAttributes(uint32_t entry) const;
    CStem GetStem(std::u16string_view text, uint32_t entry) const
    {
        return {text, GetAttributes(entry), this};
    }
    /// One attribute alone, for the searches that reject most stems by it.
    uint16_t GetInflexionSetId(uint32_t entry) const
    {
        return tables.records.Read<uint16_t>(int64_t{entry} * StemDictionaryFormat::UnitSize +
                                             StemDictionaryFormat::InflexionSetField);
    }

private:
    CIndexTree tree;
    CStemAttributeTables tables;
    TDictionaryKind kind;
    const Vexo::IObject* owner;
};

/// Receives the stems of a dictionary.
struct IStemProcessor {
    /// Returns whether to go on. The stem is valid during the call.
    virtual bool ProcessStem(const CStem& stem) = 0;

protected:
    ~IStemProcessor() = default;
};

/// Hands over every stem, in the order of `CStem::Compare`. Returns false if the processor stopped the walk.
bool EnumerateDictionaryStems(const CStemDictionary& dictionary, IStemProcessor& processor);

} // namespace Morphology
