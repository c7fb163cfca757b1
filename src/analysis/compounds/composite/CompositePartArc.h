// The parts that compound analysis works with before it makes any form. They live in the arena of one
// analysis, until it ends.
#pragma once

#include "analysis/compounds/Gld.h"
#include "dictionary/Stem.h"
#include "grammar/GrammarValue.h"
#include "morphology/VariantFlags.h"
#include "vexo/containers/DynamicBitSet.h"

namespace Morphology {

class CMorphologicalLanguageModel;

/// A stem that was found in the word.
struct CCompositeStemCandidate {
    std::u16string_view text;
    CStemAttributes attributes;
    const CStemDictionary* dictionary = nullptr;
};

/// The grammar values that a part may have.
struct CCompositeCandidateList {
    static constexpr int TypicalSize = 20;
    using TBuffer = Vexo::CFastArray<CPackedGrammarValue, TypicalSize>;

    std::span<const CPackedGrammarValue> values{};
    /// Those that any of the values has.
    TGrammarMarks marks{};
    /// False for no values.
    bool areAllMarked = false;

    /// Copies the values into the arena.
    static CCompositeCandidateList Make(const CMorphologicalLanguageModel& model,
                                        std::span<const CPackedGrammarValue> values,
                                        Vexo::CStackManager& arena);
};

enum class TPartArcKind : uint8_t { Dictionary, Joined, Template };

/// A stem with an ending, the match of a word template, or two arcs joined under a rule.
struct CCompositePartArc {
    static constexpr int InlineRuleWords = 4;
    /// Positions among the applicable rules.
    using TRuleBits = Vexo::CDynamicBitSet<InlineRuleWords>;

    TPartArcKind kind = TPartArcKind::Dictionary;
    int begin = 0;
    /// After the trailing letter, if there is one.
    int end = 0;
    /// The linking letter before the arc, or 0.
    char16_t leadingLetter = 0;
    /// The linking letter that the arc takes in after its own text, or 0.
    char16_t trailingLetter = 0;
    /// Never `Explicit`: such a stem counts as `LowerWithParts` or `FirstUpperWithParts`.
    TCaseMode caseClass = TCaseMode::Lower;
    CCompositeCandidateList candidates{};

    // Of a dictionary arc
    const CCompositeStemCandidate* stem = nullptr;
    int endingId = 0;
    /// What the match had to tolerate.
    TVariantFlags matchFlags{};

    // Of a template arc
    int templateIndex = 0;

    // Of a joined arc
    const CCompositePartArc* leftPart = nullptr;
    const CCompositePartArc* rightPart = nullptr;
    /// The index in the model.
    int ruleIndex = 0;

    /// The rules in which the arc is not yet known to be unfit for that side.
    TRuleBits leftRules{};
    TRuleBits rightRules{};

    /// Without the trailing letter.
    int GetTextLength() const { return end - begin - (trailingLetter != 0 ? 1 : 0); }
    bool HasRules() const { return !leftRules.IsEmpty() || !rightRules.IsEmpty(); }
};

using TPartGraph = CGLD<CCompositePartArc>;

inline constexpr int TypicalPartArcCount = 32;
using TPartArcs = Vexo::CFastArray<CCompositePartArc*, TypicalPartArcCount>;

} // namespace Morphology
