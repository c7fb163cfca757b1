#pragma once

#include "grammar/MappedTables.h"
#include "ulmar/LanguageId.h"

#include <array>

// The frame of a model: what leads to its tables. docs/formats/model.md describes it.

namespace Morphology {

inline constexpr uint32_t CurrentModelVersion = 90;

/// The tables of a model. The offset of table n is the n-th 32-bit word of the header; the words that have
/// no name here are not read.
enum class TModelTable : int {
    Grammar = 2,
    Endings = 3,
    GrammarValueLists = 7,
    ChangeLists = 8,
    CompositeRules = 11,
    LinkingLetters = 12,
    CompositeRuleNames = 13,
    WordTemplates = 14,
    TemplateLetters = 15,
    ModifierPrograms = 16,
    VParadigms = 17,
    PageTemplates = 19,
    Templates = 21,
    TemplateStrings = 22,
    TemplateLists = 23,
    TemplateGroups = 24,
    RuleEntries = 25,
    RuleLists = 26,
    Paradigms = 27,
    ForwardPrograms = 28,
    ReversePrograms = 29,
    ProgramChains = 30,
    ArgumentLists = 31,
    OperandStrings = 32,
    IntegerConstants = 33,
    ParadigmNames = 34,
    QuestionStrings = 35,
    Questions = 36,
    Inflexions = 37,
    InflexionWeights = 38,
    InflexionSets = 39,
    EndingKeyLists = 40,
    PseudoFormLists = 41,
    PseudoFormListIds = 42,
    MarkedPseudoFormListIds = 43,
    WordTemplateNames = 44,
};

/// Tells one model from another, so that what was compiled for one is not used with the other.
using TModelIdentity = std::array<uint32_t, 5>;

/// The first bytes of a model.
struct CModelPreambleRecord {
    /// In place of the offset, marks an empty model.
    static constexpr uint32_t NoHeader = 0xFFFFFFFF;

    uint32_t headerOffset = NoHeader;
    TModelIdentity identity{};
};
static_assert(sizeof(CModelPreambleRecord) == 24);

struct CModelHeaderRecord {
    static constexpr int FirstTable = static_cast<int>(TModelTable::Grammar);
    static constexpr int TableCount = static_cast<int>(TModelTable::WordTemplateNames) - FirstTable + 1;

    uint32_t version = 0;
    TLanguageId language = 0;
    uint16_t userWordParadigmId = 0;
    /// Counted from the start of this record.
    std::array<uint32_t, TableCount> tableOffsets{};

    static constexpr size_t IndexOf(TModelTable table) { return static_cast<int>(table) - FirstTable; }
};
static_assert(sizeof(CModelHeaderRecord) == 180);

/// The header of a model, from which its parts bind their tables. An immutable view.
class CModelHeader {
public:
    /// `bytes` run from the header to the end of the model. Refuses any version but the current one.
    explicit CModelHeader(CByteView bytes) : bytes(bytes), record(bytes.Read<CModelHeaderRecord>(0))
    {
        bytes.Check(record.version == CurrentModelVersion);
    }

    TLanguageId GetLanguage() const { return record.language; }
    uint16_t GetUserWordParadigmId() const { return record.userWordParadigmId; }

    /// From the start of the table to the end of the model: each table knows its own length.
    CByteView GetTable(TModelTable table) const
    {
        return bytes.From(record.tableOffsets[CModelHeaderRecord::IndexOf(table)]);
    }

private:
    CByteView bytes;
    CModelHeaderRecord record;
};

} // namespace Morphology
