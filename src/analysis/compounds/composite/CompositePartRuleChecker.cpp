/*
 * Decides which composite rules an arc may serve on either side, and builds the joined arc when
 * two neighbours fit one rule. The work is split in two: `MarkApplicableRules` tests an arc only
 * up to its first fitting rule per side and sets the bits from there on, and `Join` makes the
 * remaining tests when a pair is at hand. What fails for reasons of one arc alone has its bit
 * cleared, so that later pairings skip it. An arc must therefore be marked before it is offered
 * for joining.
 */
#include "analysis/compounds/composite/CompositePartRuleChecker.h"

namespace Morphology {

namespace {

// The match runs one way: a rule that wants `Lower` also takes `LowerWithParts`, but a rule that
// wants `LowerWithParts` does not take `Lower`.
bool FitsCaseClass(TCaseMode actual, int requiredClass)
{
    using enum TCaseMode;
    const auto required = static_cast<TCaseMode>(requiredClass);
    return requiredClass == CCompositeRule::AnyCaseClass || required == actual ||
           (required == Lower && actual == LowerWithParts) ||
           (required == FirstUpper && actual == FirstUpperWithParts);
}

// A class set by the rule overrides those of the parts. Otherwise the left part leads:
// `FirstUpper` with `Lower` stays `FirstUpper`, while `Lower` with `FirstUpper` gives
// `LowerWithParts`. A left class that is already one with parts is kept, whatever the right one
// is.
TCaseMode JoinCaseClasses(const CCompositeRule& rule, TCaseMode left, TCaseMode right)
{
    using enum TCaseMode;
    if (rule.GetCompoundCaseClass() != CCompositeRule::AnyCaseClass) {
        return static_cast<TCaseMode>(rule.GetCompoundCaseClass());
    }
    switch (left) {
    case Lower:
        return right == Lower ? Lower : LowerWithParts;
    case FirstUpper:
        return right == Lower ? FirstUpper : FirstUpperWithParts;
    case AllUpper:
        if (right == Lower || right == FirstUpper) {
            return FirstUpper;
        }
        return right == AllUpper ? AllUpper : FirstUpperWithParts;
    default:
        return left;
    }
}

// A template arc fits only a rule that takes any kind, since the other requirements map to
// `Joined` or `Dictionary`.
bool FitsKind(TPartArcKind kind, TRequiredPartKind required)
{
    return required == TRequiredPartKind::Any ||
           kind ==
               (required == TRequiredPartKind::Compound ? TPartArcKind::Joined : TPartArcKind::Dictionary);
}

bool FitsLinkingLetter(const CCompositePartArc& arc, char16_t ruleLetter, TCompoundSide side)
{
    // What looks like a linking letter before a right part may be the last letter of the left one.
    return side == TCompoundSide::Left ? arc.trailingLetter == ruleLetter
                                       : ruleLetter == 0 || arc.leadingLetter == ruleLetter;
}

// A cheap test ahead of the full match in `HasSideValue`. It reads only the first candidate, and
// so relies on the values of one arc sharing their part of speech.
bool FitsPartOfSpeech(const CCompositeCandidateList& candidates, CGrammarValueList values)
{
    const int partOfSpeech = candidates.values.empty() ? 0 : candidates.values.front().GetPartOfSpeech();
    for (const CPackedGrammarValue value : values) {
        if (value.GetPartOfSpeech() == partOfSpeech) {
            return true;
        }
    }
    return false;
}

// Looks at the topmost join only. The linking letter between two parts is stored as the trailing
// letter of the left one; letters deeper inside are not seen.
bool IsJoinedByLetter(const CCompositePartArc& arc)
{
    return arc.leftPart != nullptr && arc.leftPart->trailingLetter != 0;
}

} // namespace

bool CCompositePartRuleChecker::MarkApplicableRules(CCompositePartArc& arc) const
{
    const bool isAtStart = arc.begin == 0;
    // An arc that ends the word has no right neighbour, so it passes here without a test, and its
    // `leftRules` stay empty.
    const bool fitsLeft = (arc.stem == nullptr || arc.stem->attributes.canBeLeftPart) &&
                          (arc.end == word.Length() || MarkSide(arc, TCompoundSide::Left));
    if (isAtStart) {
        return fitsLeft;
    }
    // Computed before the `||` below on purpose: folded into it, an arc that fits on the left
    // would never have its right side marked, and could not be joined as a right part.
    const bool fitsRight =
        (arc.stem == nullptr || arc.stem->attributes.canBeRightPart) && MarkSide(arc, TCompoundSide::Right);
    return fitsLeft || fitsRight;
}

bool CCompositePartRuleChecker::MarkSide(CCompositePartArc& arc, TCompoundSide side) const
{
    for (int position = 0; position < rules.Size(); position++) {
        if (CheckSide(arc, rules[position], side)) {
            auto& bits = side == TCompoundSide::Left ? arc.leftRules : arc.rightRules;
            // If rule 2 of 5 is the first to fit, bits 2, 3 and 4 are set. Rules 0 and 1 are known
            // to fail, while 3 and 4 are untested, so a set bit is no proof of a fit.
            bits.SetRange(position, rules.Size() - position);
            return true;
        }
    }
    return false;
}

// Depends on the arc, the rule and the word, never on the partner. A failure thus holds for every
// pairing, which is what lets `Join` clear the bit.
bool CCompositePartRuleChecker::CheckSide(const CCompositePartArc& arc, const CCompositeRule& rule,
                                          TCompoundSide side) const
{
    return FitsLinkingLetter(arc, rule.GetLinkingLetter(), side) &&
           FitsCaseClass(arc.caseClass, rule.GetRequiredCaseClass(side)) &&
           (word.isPrefixMode || rule.JoinsInsideWord() || arc.begin == 0 || arc.end == word.Length()) &&
           FitsKind(arc.kind, rule.GetRequiredPartKind(side)) &&
           FitsPartOfSpeech(arc.candidates, rule.GetPartValues(side)) &&
           rule.MatchesPartText(word.word.GetLowerCase().substr(arc.begin, arc.GetTextLength()), side) &&
           HasSideValue(arc, rule, side);
}

bool CCompositePartRuleChecker::HasSideValue(const CCompositePartArc& arc, const CCompositeRule& rule,
                                             TCompoundSide side) const
{
    TGrammarMarks barringMarks;
    if (!word.flags.Has(TAnalysisFlag::AllowMarkedValues) || rule.ReplacesMarkedValues()) {
        // `candidates.marks` unites the marks of all values, so an empty intersection means that
        // no value is barred, and the marks need not be looked at one by one.
        barringMarks = GetBarringMarks(arc.begin == 0, arc.end == word.Length()) & arc.candidates.marks;
    }
    const CGrammarValueList sideValues = rule.GetPartValues(side);
    // One and the same value must pass both tests: a barred value that matches and an unbarred one
    // that does not are no fit together.
    return std::ranges::any_of(arc.candidates.values, [&](CPackedGrammarValue candidate) {
        const CGrammarValue value = rules.GetModel().MakeGrammarValue(candidate);
        return (barringMarks.IsEmpty() || !value.GetMarks().HasAny(barringMarks)) &&
               value.MatchesAnyExactly(sideValues);
    });
}

/// Whether the place of the two in the word suits the rule. A rule without a linking letter binds more
/// tightly than one with it.
bool CCompositePartRuleChecker::CanJoinUnderRule(int rulePosition, const CCompositeRule& rule,
                                                 CCompositePartArc& left, CCompositePartArc& right) const
{
    const bool isAtEnd = word.isPrefixMode || right.end == word.Length();
    // No bit is cleared here, because the failure may lie with the partner: the same arc may still
    // reach the edge of the word with another one.
    if (!rule.JoinsInsideWord() && (left.begin != 0 || !isAtEnd)) {
        return false;
    }
    const bool hasLetter = rule.GetLinkingLetter() != 0;
    // Short of the word's end, a join by letter must itself be followed by a linking letter. This
    // hangs on the right arc alone, so its bit goes.
    if (hasLetter && !isAtEnd && right.trailingLetter == 0) {
        right.rightRules.Reset(rulePosition);
        return false;
    }
    // Only what the left arc is by itself may keep it from the rule for good, whatever follows it.
    const bool leftFits = hasLetter ? left.begin == 0 || left.leadingLetter != 0
                                    : !word.isPrefixMode || !IsJoinedByLetter(left);
    if (!leftFits) {
        left.leftRules.Reset(rulePosition);
    }
    return leftFits && (hasLetter || !word.isPrefixMode || !IsJoinedByLetter(right));
}

CCompositePartArc* CCompositePartRuleChecker::Join(int rulePosition, CCompositePartArc& left,
                                                   CCompositePartArc& right) const
{
    const CCompositeRule rule = rules[rulePosition];
    if (!CanJoinUnderRule(rulePosition, rule, left, right) ||
        (left.kind == TPartArcKind::Template && right.kind == TPartArcKind::Template)) {
        return nullptr;
    }
    // The right arc is not tested once the left one has failed, so its bit stays set and proves
    // nothing about it.
    if (!CheckSide(left, rule, TCompoundSide::Left)) {
        left.leftRules.Reset(rulePosition);
        return nullptr;
    }
    if (!CheckSide(right, rule, TCompoundSide::Right)) {
        right.rightRules.Reset(rulePosition);
        return nullptr;
    }
    // The new arc points to both parts, which must live as long as it does. Its outer letters come
    // from the outer edges; the letter between the parts remains in `leftPart`, where
    // `IsJoinedByLetter` looks for it. Its rule bits start empty, and are set only if the arc goes
    // through `MarkApplicableRules`. `ruleIndex` changes from the position among the applicable
    // rules to the index in the model.
    return arena.New<CCompositePartArc>(
        CCompositePartArc{.kind = TPartArcKind::Joined,
                          .begin = left.begin,
                          .end = right.end,
                          .leadingLetter = left.leadingLetter,
                          .trailingLetter = right.trailingLetter,
                          .caseClass = JoinCaseClasses(rule, left.caseClass, right.caseClass),
                          .candidates = JoinCandidates(rule, left, right),
                          .leftPart = &left,
                          .rightPart = &right,
                          .ruleIndex = rules.GetRuleIndex(rulePosition)});
}

/// Never empty, since the head has a value that fits its side.
CCompositeCandidateList CCompositePartRuleChecker::JoinCandidates(const CCompositeRule& rule,
                                                                  const CCompositePartArc& left,
                                                                  const CCompositePartArc& right) const
{
    const CMorphologicalLanguageModel& model = rules.GetModel();
    // Without a head the compound takes nothing from its parts: the rule's own value is the only
    // candidate.
    if (rule.GetHeadSide() == TCompoundHead::None) {
        const CPackedGrammarValue value = rule.GetGrammarValue();
        return CCompositeCandidateList::Make(model, {&value, 1}, arena);
    }
    const bool isLeftHead = rule.IsHead(TCompoundSide::Left);
    const CGrammarValueList sideValues =
        rule.GetPartValues(isLeftHead ? TCompoundSide::Left : TCompoundSide::Right);
    CCompositeCandidateList::TBuffer values;
    for (const CPackedGrammarValue candidate : (isLeftHead ? left : right).candidates.values) {
        CGrammarValue value = model.MakeGrammarValue(candidate);
        // The match must come before the changes below, since the rule's side values describe the
        // part and not the finished compound.
        if (!value.MatchesAnyExactly(sideValues)) {
            continue;
        }
        if (rule.ReplacesMarkedValues()) {
            value.ReplaceMarkedValues();
        }
        value.ApplyChanges(rule.GetChanges());
        values.Add(value.GetPacked());
    }
    return CCompositeCandidateList::Make(model, values, arena);
}

} // namespace Morphology
