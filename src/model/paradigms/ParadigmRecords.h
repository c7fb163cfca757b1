#pragma once

#include "grammar/PackedGrammarValue.h"
#include "vexo/Flags.h"

#include <cstdint>

// The stored records of paradigms, shared by their reader and by whoever writes a model. Plain values, laid
// out as in the file; docs/formats/model.md describes them. Qualities are on the compact log scale.

namespace Morphology {

inline constexpr int EmptyEndingId = 0;
/// This ending id and `NoEndingId` stand in an inflexion set for forms that do not exist.
inline constexpr int FirstSpecialEndingId = 0xFFFE;
inline constexpr int NoEndingId = 0xFFFF;

struct CParadigmRecord {
    static constexpr int32_t NoValueList = -1;
    /// Set in a rule-list id whose other bits are the byte offset of a list; any other id is a rule's index.
    static constexpr uint32_t RuleListBit = 0x80000000;
    static constexpr uint32_t InvalidRuleListId = 0xFFFFFFFF;

    CPackedGrammarValue grammarValue;
    /// Ranks the paradigm among others that fit a word; at least 1 in a paradigm that may be guessed.
    int32_t attribute = 0;
    /// What every lemma must match.
    uint16_t templateId = 0;
    uint16_t reserved = 0;
    /// Of a list with a grammar value per rule.
    int32_t valueListOffset = NoValueList;
    uint32_t ruleListId = 0;
    /// Where the quality of a guess starts.
    int16_t baseQuality = 0;
    uint16_t padding = 0;
};
static_assert(sizeof(CParadigmRecord) == 28);

/// One rule of a paradigm: how a lemma becomes a stem, and which endings that stem takes.
struct CGRuleEntry {
    static constexpr uint16_t CaseModeMask = 0x3FFF;
    /// The case mode of a rule whose stems are written like the stem that they were made from.
    static constexpr uint16_t KeepCaseMode = CaseModeMask;
    static constexpr uint16_t FirstAttributeBit = 0x4000;
    static constexpr uint16_t SecondAttributeBit = 0x8000;

    uint16_t programReference = 0;
    uint16_t argumentListId = 0;
    uint16_t inflexionSetId = 0;
    int16_t quality = 0;
    uint16_t caseModeAndAttributes = KeepCaseMode;

    /// A `TCaseMode`, or `KeepCaseMode`.
    constexpr int GetCaseMode() const { return caseModeAndAttributes & CaseModeMask; }
    /// Whether the forms of the rule are seldom used.
    constexpr bool IsRare() const
    {
        return (caseModeAndAttributes & (FirstAttributeBit | SecondAttributeBit)) != 0;
    }
};
static_assert(sizeof(CGRuleEntry) == 10);

enum class TInflexionFlag : uint8_t {
    /// The form is seldom used.
    Rare = 0x1,
    /// The form is one of the word's primary forms.
    Primary = 0x2,
};
using TInflexionFlags = Vexo::CFlags<TInflexionFlag>;

/// An ending with the grammar value of the form that it makes.
struct CInflexion {
    uint16_t endingId = EmptyEndingId;
    TInflexionFlags flags;
    uint8_t reserved = 0;
    CPackedGrammarValue grammarValue;

    /// False when the paradigm lacks this form.
    constexpr bool HasForm() const { return endingId < FirstSpecialEndingId; }
    constexpr bool IsRare() const { return flags.Has(TInflexionFlag::Rare); }
    constexpr bool IsPrimary() const { return flags.Has(TInflexionFlag::Primary); }
};
static_assert(sizeof(CInflexion) == 12);

/// Opens the record of an inflexion set; a 16-bit inflexion id per position follows.
struct CInflexionSetRecord {
    static constexpr uint16_t NoLemmaPosition = 0xFFFF;

    int32_t count = 0;
    uint16_t keyListId = 0;
    uint16_t reserved = 0;
    /// Ties the set to the tables that can show its paradigm.
    int32_t inflexionKey = 0;
    uint16_t lemmaPosition = NoLemmaPosition;
    uint16_t padding = 0;
};
static_assert(sizeof(CInflexionSetRecord) == 16);

/// An entry of the list, sorted by key, of the endings of an inflexion set.
struct CEndingKeyRecord {
    uint16_t endingId = 0;
    uint16_t value = 0;
};
static_assert(sizeof(CEndingKeyRecord) == 4);

} // namespace Morphology
