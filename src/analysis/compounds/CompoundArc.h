#pragma once

#include "analysis/compounds/ApplicableRules.h"
#include "forms/compounds/CompositePartFormWrapper.h"

namespace Morphology {

/// In place of a linking letter: any one, but not none.
inline constexpr char16_t AnyLinkingLetter = u'\uFFFD';
/// In place of a linking letter: any one, or none.
inline constexpr char16_t AnyLinkingLetterOrNone = u'\uFFFE';

/// A finished form as a candidate for a part of a compound, with its place in the word. Used by one thread.
///
/// A `CFakeForm` has no grammar to object to, so only its spelling and its letter case are tested.
struct CCompoundArc {
    Vexo::CPtr<CInternalForm> form;
    int begin = 0;
    /// After the trailing letter, if there is one.
    int end = 0;
    /// The linking letters before and after the form; 0 for none.
    char16_t leadingLetter = 0;
    char16_t trailingLetter = 0;
    /// Whether it ends where the word does.
    bool isAtEnd = false;
    /// Among the applicable rules, the first in which the arc may stand on that side.
    int firstLeftRule = Vexo::NotFound;
    int firstRightRule = Vexo::NotFound;

    /// Finds the two first rules, and answers as `HasRule` does.
    bool FindMatchingRules(const CApplicableRules& rules);
    bool HasRule() const { return firstLeftRule != Vexo::NotFound || firstRightRule != Vexo::NotFound; }

    /// Whether the arc may stand on that side of the rule.
    bool CheckSide(const CCompositeRule& rule, TCompoundSide side) const;
    /// The same without a look at the values of the variants.
    bool CheckStructure(const CCompositeRule& rule, TCompoundSide side) const;
    /// The variants that fit the side, but for those whose marks keep them from this edge of the word.
    CVariantSet CollectSideVariants(const CCompositeRule& rule, TCompoundSide side) const;

    bool IsFake() const { return form->GetFormType() == TFormType::Fake; }

private:
    bool FitsLinkingLetter(char16_t ruleLetter, TCompoundSide side) const;
    bool FitsPartOfSpeech(CGrammarValueList values) const;
};

} // namespace Morphology
