#pragma once

#include "forms/Lexeme.h"
#include "model/CompositeRule.h"

namespace Morphology {

/// The lexeme of one part of a compound, seen through the compound's rule: which of its forms may stand on
/// its side. A view that lives for one operation of the compound's lexeme.
class CCompoundSide {
public:
    CCompoundSide(const CCompositeRule& rule, TCompoundSide side, const CLexeme& lexeme,
                  const CLexeme& otherLexeme)
        : rule(rule), side(side), lexeme(lexeme), otherLexeme(otherLexeme)
    {}

    const CLexeme& GetLexeme() const { return lexeme; }
    bool IsLeft() const { return side == TCompoundSide::Left; }
    CCompoundSide GetOtherSide() const;

    /// The forms that may stand on this side. `filter` is asked about the value that each gives the compound,
    /// so only the head takes one.
    CInternalFormArray GetForms(const IGrammarValueFilter* filter = nullptr) const;
    /// Their distinct values, likewise.
    CGrammarValueArray GetValues(const IGrammarValueFilter* filter) const;
    /// The values that may stand on this side when the other has `otherValue`.
    CGrammarValueArray GetAgreeingValues(const CGrammarValue& otherValue) const;
    /// False for a value of the head that no form of the other side agrees with.
    bool HasPartner(const CGrammarValue& value) const;

    /// The value that this side takes when nothing else decides it: the one that the rule asks for, else that
    /// of its lemma, else the most general one. With `otherValue` it must agree with that.
    std::optional<CGrammarValue> SelectValue(const CGrammarValue* otherValue = nullptr) const;
    /// The value of the head that the rule turns into `compoundValue`.
    CGrammarValue FindSourceValue(const CGrammarValue& compoundValue) const;

private:
    const CCompositeRule& rule;
    TCompoundSide side;
    const CLexeme& lexeme;
    const CLexeme& otherLexeme;

    CCompositeGrammarValueFilter MakeFilter(const CGrammarValue* otherValue,
                                            const IGrammarValueFilter* next) const;
    std::optional<CGrammarValue> SelectRequestedValue(const CCompositeGrammarValueFilter& filter,
                                                      const CGrammarValue& lemmaValue) const;
    void KeepValuesLikeLemma(const CGrammarValue& lemmaValue, CGrammarValueArray& values) const;
    std::optional<CGrammarValue> SelectMostGeneral(const CGrammarValueArray& values) const;
};

} // namespace Morphology
