#pragma once

#include "grammar/GrammarValue.h"
#include "morphology/CompoundHead.h"
#include "vexo/containers/DynamicBitSet.h"

#include <array>

namespace Morphology {

class CMorphologicalLanguageModel;

enum class TCompoundSide : int {
    Left = 0,
    Right = 1,
};

/// What a rule demands that a part is.
enum class TRequiredPartKind : uint32_t {
    Any = 0,
    DictionaryWord = 1,
    Compound = 2,
};

/// Whose confidence a compound takes, before the rule's percentage is applied.
enum class TConfidenceMode : uint32_t {
    Minimum = 0,
    Average = 1,
    RightPart = 2,
};

/// Some bits of the flags of a composite rule, read as a number.
struct CCompositeRuleField {
    int shift;
    uint32_t mask;

    constexpr uint32_t Get(uint32_t flags) const { return flags >> shift & mask; }
    constexpr uint32_t Make(uint32_t value) const { return (value & mask) << shift; }
};

/// A composite rule as stored, shared by its reader and by whoever writes a model. Pairs are by side.
struct CCompositeRuleRecord {
    static constexpr CCompositeRuleField HeadSide{0, 0x3};
    static constexpr std::array<CCompositeRuleField, 2> RequiredCaseClass{{{4, 0x7}, {7, 0x7}}};
    static constexpr CCompositeRuleField CompoundCaseClass{10, 0x7};
    static constexpr CCompositeRuleField JoinsInsideWord{13, 0x1};
    static constexpr CCompositeRuleField ConfidenceMode{14, 0x3};
    static constexpr CCompositeRuleField ReplacesMarkedValues{16, 0x1};
    static constexpr std::array<CCompositeRuleField, 2> RequiredPartKind{{{18, 0x3}, {20, 0x3}}};

    struct CSpelling {
        uint16_t includingTemplateId = 0;
        uint16_t excludingTemplateId = 0;
    };

    std::array<int32_t, 2> valueListOffsets{};
    CPackedGrammarValue grammarValue;
    std::array<CPackedGrammarValue, 2> sideValues{};
    uint16_t changeListId = 0;
    std::array<CSpelling, 2> spellings{};
    uint16_t reserved = 0;
    /// A bit per category, the low word first.
    std::array<uint32_t, 2> agreementCategories{};
    uint32_t flags = 0;
    int32_t confidencePercent = 0;
    char16_t linkingLetter = 0;
    uint16_t padding = 0;
};
static_assert(sizeof(CCompositeRuleRecord) == 64);

/// How two words may join into a compound. An immutable value that refers to its model.
class CCompositeRule {
public:
    /// As a required case class, accepts any part; as that of the compound, leaves it to the parts.
    static constexpr int AnyCaseClass = 7;
    static constexpr uint16_t NoChangeListId = 0;

    CCompositeRule(const CMorphologicalLanguageModel& model, const CCompositeRuleRecord& record)
        : model(&model), record(record)
    {}

    const CMorphologicalLanguageModel& GetModel() const { return *model; }

    /// The compound's value when there is no head, else what the rule adds to the head's.
    CPackedGrammarValue GetGrammarValue() const { return record.grammarValue; }
    TCompoundHead GetHeadSide() const;
    bool IsHead(TCompoundSide side) const;
    /// 0 when the parts touch.
    char16_t GetLinkingLetter() const { return record.linkingLetter; }
    /// What to change in the value of the head; may be empty.
    CGrammarChangeList GetChanges() const;
    bool ReplacesMarkedValues() const { return GetField(CCompositeRuleRecord::ReplacesMarkedValues) != 0; }
    /// Whether the rule may also join parts that are not the whole word.
    bool JoinsInsideWord() const { return GetField(CCompositeRuleRecord::JoinsInsideWord) != 0; }
    TConfidenceMode GetConfidenceMode() const;
    int GetConfidencePercent() const { return record.confidencePercent; }

    /// A case class is a `TCaseMode`, or `AnyCaseClass`. That of a compound is never `Explicit`.
    int GetCompoundCaseClass() const;
    int GetRequiredCaseClass(TCompoundSide side) const
    {
        return GetField(CCompositeRuleRecord::RequiredCaseClass[IndexOf(side)]);
    }
    TRequiredPartKind GetRequiredPartKind(TCompoundSide side) const;

    /// The values that a part may have.
    CGrammarValueList GetPartValues(TCompoundSide side) const;
    /// The value that a part takes when the forms of the compound are generated; may be empty.
    CPackedGrammarValue GetSideValue(TCompoundSide side) const { return record.sideValues[IndexOf(side)]; }

    uint16_t GetIncludingTemplateId(TCompoundSide side) const
    {
        return record.spellings[IndexOf(side)].includingTemplateId;
    }
    uint16_t GetExcludingTemplateId(TCompoundSide side) const
    {
        return record.spellings[IndexOf(side)].excludingTemplateId;
    }
    /// Whether the text matches the including template of the side and not the excluding one.
    bool MatchesPartText(std::u16string_view text, TCompoundSide side) const;

    /// Whether a head with this value gives a compound of that part of speech. Any other part passes.
    bool MatchesPartGrammarValue(CPackedGrammarValue value, int partOfSpeech, TCompoundSide side) const;
    /// The parts of speech that the rule's compounds may have.
    Vexo::CDynamicBitSet<1> GetPartOfSpeechSet() const;

    /// Bit c is set when the parts must have the same value in category c.
    uint64_t GetAgreementCategories() const
    {
        return uint64_t{record.agreementCategories[1]} << 32 | record.agreementCategories[0];
    }
    bool HasAgreement() const { return GetAgreementCategories() != 0; }
    bool AgreesOnCategories(CPackedGrammarValue first, CPackedGrammarValue second) const;

private:
    const CMorphologicalLanguageModel* model;
    CCompositeRuleRecord record;

    static size_t IndexOf(TCompoundSide side) { return static_cast<size_t>(side); }
    int GetField(CCompositeRuleField field) const { return static_cast<int>(field.Get(record.flags)); }
    int GetMergedPartOfSpeech(CPackedGrammarValue partValue) const;
};

} // namespace Morphology
