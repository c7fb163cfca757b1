/*
 * Gives meaning to the stored record of a composite rule. Flag fields are unpacked into enums,
 * while offsets and ids are followed through the model, which also raises the error for values
 * that make no sense. On top of these readers stand the tests for joining: the spelling of a part,
 * the part of speech that a head gives to the compound, and the agreement of two parts.
 */
#include "model/CompositeRule.h"

#include "model/LanguageModel.h"

#include <bit>

namespace Morphology {

TCompoundHead CCompositeRule::GetHeadSide() const
{
    // Two bits can hold a number past the last named side, and such a number raises the model's
    // error.
    const auto head = static_cast<TCompoundHead>(GetField(CCompositeRuleRecord::HeadSide));
    model->Check(head <= TCompoundHead::Right);
    return head;
}

bool CCompositeRule::IsHead(TCompoundSide side) const
{
    const TCompoundHead head = side == TCompoundSide::Left ? TCompoundHead::Left : TCompoundHead::Right;
    // A rule without a head answers false for both sides.
    return GetField(CCompositeRuleRecord::HeadSide) == static_cast<int>(head);
}

CGrammarChangeList CCompositeRule::GetChanges() const
{
    if (record.changeListId == NoChangeListId) {
        return {};
    }
    // The id comes from the file, and the one that stands for no list is damage there.
    model->Check(record.changeListId != CMorphologicalLanguageModel::InvalidChangeListId);
    return model->GetCompoundPartData(record.changeListId);
}

TConfidenceMode CCompositeRule::GetConfidenceMode() const
{
    const auto mode = static_cast<TConfidenceMode>(GetField(CCompositeRuleRecord::ConfidenceMode));
    model->Check(mode <= TConfidenceMode::RightPart);
    return mode;
}

int CCompositeRule::GetCompoundCaseClass() const
{
    const int caseClass = GetField(CCompositeRuleRecord::CompoundCaseClass);
    // Three bits give 0 to 7. 7 passes as `AnyCaseClass`; any other number must be a mode up to
    // `FirstUpperWithParts`, and not `Explicit`.
    model->Check(caseClass == AnyCaseClass ||
                 (caseClass != static_cast<int>(TCaseMode::Explicit) &&
                  caseClass <= static_cast<int>(TCaseMode::FirstUpperWithParts)));
    return caseClass;
}

TRequiredPartKind CCompositeRule::GetRequiredPartKind(TCompoundSide side) const
{
    const auto kind =
        static_cast<TRequiredPartKind>(GetField(CCompositeRuleRecord::RequiredPartKind[IndexOf(side)]));
    // Both bits together allow both kinds.
    return kind <= TRequiredPartKind::Compound ? kind : TRequiredPartKind::Any;
}

CGrammarValueList CCompositeRule::GetPartValues(TCompoundSide side) const
{
    // Every rule lists the values of each part, if only all of them.
    const int32_t offset = record.valueListOffsets[IndexOf(side)];
    // Tested before the call because `GetDataAt` takes this offset for an internal error, while
    // here it means a damaged file.
    model->Check(offset != CParadigmRecord::NoValueList);
    return model->GetDataAt(offset);
}

bool CCompositeRule::MatchesPartText(std::u16string_view text, TCompoundSide side) const
{
    return model->MatchesTemplate(text, GetIncludingTemplateId(side)) &&
           !model->MatchesTemplate(text, GetExcludingTemplateId(side));
}

int CCompositeRule::GetMergedPartOfSpeech(CPackedGrammarValue partValue) const
{
    CGrammarValue merged = model->MakeGrammarValue(partValue);
    merged.Merge(record.grammarValue);
    // Read after the merge, so that what the rule adds to the head counts too.
    return merged.GetCategoryValue(PartOfSpeechCategory);
}

bool CCompositeRule::MatchesPartGrammarValue(CPackedGrammarValue value, int partOfSpeech,
                                             TCompoundSide side) const
{
    if (!IsHead(side)) {
        return true;
    }
    // The merged part of speech alone is not enough: the head must also be compatible with the
    // value that the rule adds.
    return model->MakeGrammarValue(value).IsCompatible(record.grammarValue) &&
           GetMergedPartOfSpeech(value) == partOfSpeech;
}

Vexo::CDynamicBitSet<1> CCompositeRule::GetPartOfSpeechSet() const
{
    const TCompoundHead head = GetHeadSide();
    // With no head the rule's own value is that of the compound, so the set has one member.
    // Otherwise each value allowed for the head may give another part of speech.
    if (head == TCompoundHead::None) {
        return {record.grammarValue.GetPartOfSpeech()};
    }
    Vexo::CDynamicBitSet<1> partsOfSpeech;
    for (const CPackedGrammarValue value :
         GetPartValues(head == TCompoundHead::Left ? TCompoundSide::Left : TCompoundSide::Right)) {
        partsOfSpeech.Set(GetMergedPartOfSpeech(value));
    }
    return partsOfSpeech;
}

bool CCompositeRule::AgreesOnCategories(CPackedGrammarValue first, CPackedGrammarValue second) const
{
    const CLayoutRow firstRow = model->GetGrammarModel().GetRow(first);
    const CLayoutRow secondRow = model->GetGrammarModel().GetRow(second);
    // Each round clears the lowest set bit. For 20, binary 10100, category 2 is compared first,
    // then category 4, and then nothing is left.
    for (uint64_t categories = GetAgreementCategories(); categories != 0; categories &= categories - 1) {
        const int category = std::countr_zero(categories);
        // Each value is read through its own row, since the two rows may differ.
        if (firstRow[category].Get(first) != secondRow[category].Get(second)) {
            return false;
        }
    }
    return true;
}

} // namespace Morphology
