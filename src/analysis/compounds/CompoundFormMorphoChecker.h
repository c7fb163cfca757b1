#pragma once

#include "analysis/Results.h"
#include "analysis/compounds/CompoundArc.h"

namespace Morphology {

/// Joins forms that the caller already has, under the composite rules of a language; without a model it joins
/// none. Compounds are appended to `compounds`, and each function tells whether there was any. Cheap to make,
/// and immutable.
///
/// Among the forms of a recognition request, a compound is a right part only if its own rule may join inside
/// a word, so one without a rule never is. Two given forms are joined whatever they are.
class CCompoundFormMorphoChecker {
public:
    explicit CCompoundFormMorphoChecker(const CLanguageData& data) : data(data) {}

    /// Joins two forms with a linking letter, or with 0 without one. With no array it stops at the first
    /// compound.
    bool JoinParts(Vexo::CPtr<CInternalForm> left, Vexo::CPtr<CInternalForm> right, char16_t linkingLetter,
                   TFormArray* compounds) const;
    /// Joins each left form with each right one, by any of the letters, among which may be 0 and the two
    /// wildcards. Forms that are neither of this language data nor universal are passed over.
    bool CheckParts(std::span<const Vexo::CPtr<IForm>> leftForms,
                    std::span<const Vexo::CPtr<IForm>> rightForms, std::u16string_view linkingLetters,
                    TFormArray& compounds) const;

private:
    const CLanguageData& data;

    CApplicableRules CollectApplicableRules(std::u16string_view linkingLetters) const;
    Vexo::CArray<CCompoundArc> MakeArcs(std::span<const Vexo::CPtr<IForm>> forms, TCompoundSide side,
                                        const CApplicableRules& rules) const;
    bool TryRules(const CApplicableRules& rules, const CCompoundArc& left, const CCompoundArc& right,
                  TFormArray* compounds) const;
};

} // namespace Morphology
