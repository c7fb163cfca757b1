/*
 * Turns part arcs into forms, working down from a joined arc to its parts. `Convert` applies the
 * pair limit and the test for marked values, and `AddForms` picks the maker by the kind of arc. A
 * joined arc comes back to `AddForms` through `GetPartForms`, so the recursion ends at dictionary
 * and template arcs. `formsOfParts` is keyed by the address of a part, so the arcs must outlive
 * the convertor.
 */
#include "analysis/compounds/composite/ArcToFormConvertor.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "forms/TemplateForm.h"
#include "forms/compounds/CompoundForm.h"
#include "ulmar/Unicode.h"

namespace Morphology {

void CArcToFormConvertor::Convert(const CCompositePartArc& arc, TFormArray& forms)
{
    const bool allowsMarked = word.flags.Has(TAnalysisFlag::AllowMarkedValues);
    // The limit is tested only before an arc is begun: at 32767 pairs one more joined arc still
    // gets its full share. Arcs of the other kinds are never held back.
    const bool isAffordable = arc.kind != TPartArcKind::Joined || pairCount < MaxPairsPerWord;
    if (isAffordable && (allowsMarked || !arc.candidates.areAllMarked)) {
        AddForms(arc, allowsMarked, forms);
    }
}

void CArcToFormConvertor::AddForms(const CCompositePartArc& arc, bool allowsMarked, TFormArray& forms)
{
    switch (arc.kind) {
    case TPartArcKind::Dictionary:
        AddDictionaryForms(arc, allowsMarked, forms);
        break;
    case TPartArcKind::Joined:
        AddCompoundForms(arc, allowsMarked, forms);
        break;
    case TPartArcKind::Template:
        forms.Append(Vexo::MakePtr<CTemplateForm>(
            word.GetLanguageData(), word.word.GetWritten().substr(arc.begin, arc.GetTextLength()),
            arc.templateIndex));
        break;
    }
}

void CArcToFormConvertor::AddDictionaryForms(const CCompositePartArc& arc, bool allowsMarked,
                                             TFormArray& forms) const
{
    int textLength = arc.GetTextLength();
    // For Korean the length is counted in composed syllables: three jamo that make up one syllable
    // count as 1, not 3.
    if (word.word.GetLanguage() == Ulmar::Languages::Korean) {
        textLength =
            Ulmar::Unicode::ComposeHangul(word.word.GetWritten().substr(arc.begin, textLength)).Length();
    }
    TAnalysisFlags flags = word.flags;
    // Parts arrive here with `allowsMarked` true even if the word's flags forbid marked values, so
    // the flag is overwritten in a copy.
    flags.Set(TAnalysisFlag::AllowMarkedValues, allowsMarked);
    const CStem stem{arc.stem->text, arc.stem->attributes, arc.stem->dictionary};
    CDictionaryFormCreator(word.GetLanguageData(), flags)
        .CreateForms(stem, arc.endingId, textLength, arc.matchFlags, forms);
}

void CArcToFormConvertor::AddCompoundForms(const CCompositePartArc& arc, bool allowsMarked, TFormArray& forms)
{
    const CCompositeRule rule = word.FindModel()->GetCompositeRule(arc.ruleIndex);
    const TPartForms leftForms = GetPartForms(*arc.leftPart, rule.GetPartValues(TCompoundSide::Left));
    const TPartForms rightForms = GetPartForms(*arc.rightPart, rule.GetPartValues(TCompoundSide::Right));
    // Each side has at most 2048 forms, so the product is at most 4194304 and fits an int. The
    // right form changes fastest: of 100 by 100 forms only pairs 0 to 2047 are tried, which reach
    // left forms 0 to 20. If a side is empty, `count` is 0 and the divisions by the right size
    // never run.
    const int count = std::min(leftForms.Size() * rightForms.Size(), MaxPairsPerArc);
    pairCount += count;
    for (int i = 0; i < count; i++) {
        auto compound = Vexo::MakePtr<CCompoundForm>(word.GetLanguageData(), leftForms[i / rightForms.Size()],
                                                     rightForms[i % rightForms.Size()], arc.ruleIndex);
        if (compound->BuildVariants(allowsMarked ? TPartMarks::Ignore : TPartMarks::Respect)) {
            forms.Append(std::move(compound));
        }
    }
}

/// Only the forms that have one of the values, since no other would make a compound.
CArcToFormConvertor::TPartForms CArcToFormConvertor::GetPartForms(const CCompositePartArc& part,
                                                                  CGrammarValueList sideValues)
{
    if (formsOfParts.Lookup(&part) == nullptr) {
        TFormArray forms;
        // Marked values are let in whatever the word allows, since the marks are judged on the
        // compound. The list is stored unfiltered, because another rule may ask the same part for
        // other values.
        AddForms(part, /*allowsMarked=*/true, forms);
        formsOfParts.Add(&part, std::move(forms));
    }
    const auto fits = [&](const CFormVariant& variant) {
        return variant.value.MatchesAnyExactly(sideValues);
    };
    TPartForms fitting;
    for (const auto& object : formsOfParts.Get(&part)) {
        auto* const form = static_cast<CInternalForm*>(object.Get());
        if (fitting.Size() < MaxPairsPerArc && std::ranges::any_of(form->GetVariants(), fits)) {
            fitting.Add(form);
        }
    }
    return fitting;
}

} // namespace Morphology
