/*
 * Decides whether a run of word parts can be joined by the composite rules. CanMerge cuts the run
 * in two at each place, lets MergeInsideWord reduce either half to one item, recursing over that
 * half's own cuts, and asks FindJoin for a rule that accepts a reading from each side. Inner joins
 * count only under rules that join inside a word, while the outermost may use any rule that fits.
 */
#include "suggest/compounds/CompoundMerger.h"

#include "forms/DictionaryForm.h"

namespace Morphology {

namespace {

using enum TCompoundSide;

// The head must be compatible with the rule's grammar value because GetJointValue merges that
// value into it.
bool FitsSide(const CMergeVariant& variant, const CCompositeRule& rule, TCompoundSide side)
{
    const int caseClass = rule.GetRequiredCaseClass(side);
    return (rule.GetLinkingLetter() != 0 || !variant.needsLink) &&
           (caseClass == CCompositeRule::AnyCaseClass || caseClass == static_cast<int>(variant.caseMode)) &&
           variant.value.MatchesAnyExactly(rule.GetPartValues(side)) &&
           (!rule.IsHead(side) || rule.GetGrammarValue().IsEmpty() ||
            variant.value.IsCompatible(rule.GetGrammarValue()));
}

// Without a head, the left side gives only its model and the rule gives the value. If both sides
// are heads, the left one wins.
CGrammarValue GetJointValue(const CGrammarValue& left, const CGrammarValue& right, const CCompositeRule& rule)
{
    if (!rule.IsHead(Left) && !rule.IsHead(Right)) {
        return CGrammarValue(left.GetModel(), rule.GetGrammarValue());
    }
    CGrammarValue value = rule.IsHead(Left) ? left : right;
    value.Merge(rule.GetGrammarValue());
    return value;
}

/// Calls `visit(rule, leftValue, rightValue)` for each way to join the items, until it returns true.
template<class TVisit>
bool FindJoin(const CMergeItem& left, const CMergeItem& right, const CLinkingLetterMap& links, TVisit visit)
{
    // The letter before the right item is the one between the two, so it selects the rules. The
    // left item's own letter plays no part here.
    for (const CCompositeRule& rule : links.GetRules(right.linkingLetter)) {
        if (!rule.MatchesPartText(right.text, Right) || !rule.MatchesPartText(left.text, Left)) {
            continue;
        }
        for (const CMergeVariant& first : left.variants) {
            if (!FitsSide(first, rule, Left)) {
                continue;
            }
            for (const CMergeVariant& second : right.variants) {
                if (FitsSide(second, rule, Right) &&
                    rule.AgreesOnCategories(first.value.GetPacked(), second.value.GetPacked()) &&
                    visit(rule, first.value, second.value)) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// The parts as one item, with the readings of all their bracketings; without any if they cannot be joined.
CMergeItem MergeInsideWord(std::span<const CMergeItem> parts, const CLinkingLetterMap& links)
{
    if (parts.size() == 1) {
        return parts.front();
    }
    CMergeItem merged;
    // The first part's letter stays outside the text, since it links the whole item to whatever
    // precedes it. Inner letters go into the text: "ab" and "cd" linked by "s" give "abscd", which
    // outer rules then match as one part.
    merged.linkingLetter = parts.front().linkingLetter;
    merged.text = parts.front().text;
    for (const CMergeItem& part : parts.subspan(1)) {
        if (part.linkingLetter != 0) {
            merged.text += part.linkingLetter;
        }
        merged.text += part.text.View();
    }

    const auto addReading = [&](const CCompositeRule& rule, const auto& left, const auto& right) {
        if (rule.JoinsInsideWord()) {
            const CMergeVariant variant{GetJointValue(left, right, rule)};
            // Different bracketings can yield the same reading, and a repeat would only add pairs
            // for the outer joins to try.
            if (!merged.variants.Has(variant)) {
                merged.variants.Add(variant);
            }
        }
        // Answering false keeps FindJoin going, so that every reading is gathered and not just the
        // first.
        return false;
    };
    for (size_t split = 1; split < parts.size(); split++) {
        FindJoin(MergeInsideWord(parts.first(split), links), MergeInsideWord(parts.subspan(split), links),
                 links, addReading);
    }
    return merged;
}

} // namespace

// The text comes from the first form alone, the variants from all forms whose stem may be a left
// or right part. If there are none, the item has no variants and no join succeeds.
CMergeItem::CMergeItem(std::span<const CInternalForm* const> forms, char16_t linkingLetter)
    : text(forms.front()->GetTextBuffer()), linkingLetter(linkingLetter)
{
    for (const CInternalForm* form : forms) {
        const CStemAttributes& stem = form->AsDictionaryForm()->GetStem().attributes;
        if (stem.canBeLeftPart || stem.canBeRightPart) {
            for (const CFormVariant& variant : form->GetVariants()) {
                variants.Add({variant.value, form->GetCaseMode(), stem.needsLinkingLetter});
            }
        }
    }
}

bool CanMerge(std::span<const CMergeItem> parts, const CLinkingLetterMap& links)
{
    // Four parts are cut as 1+3, 2+2 and 3+1. A single part has no cut and gives false, so callers
    // must handle it themselves.
    for (size_t split = 1; split < parts.size(); split++) {
        if (FindJoin(MergeInsideWord(parts.first(split), links), MergeInsideWord(parts.subspan(split), links),
                     links, [](const auto&...) { return true; })) {
            return true;
        }
    }
    return false;
}

} // namespace Morphology
