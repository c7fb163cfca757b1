#pragma once

#include "forms/compounds/DoubleForm.h"
#include "model/CompositeRule.h"

namespace Morphology {

/// Whether the marks of a variant keep it from the edges of the word: the first mark from its end, the second
/// from its start.
enum class TPartMarks { Ignore, Respect };

/// Two forms joined under a composite rule, which gives the whole its grammar, letter case and weight.
class CCompoundForm final : public CDoubleForm {
public:
    /// `ruleLanguage` is the language whose model has the rule. Both parts are finished. The form may be
    /// handed out once `BuildVariants` has succeeded or `SetOnlyRuleVariant` has run.
    CCompoundForm(const CLanguageData& ruleLanguage, Vexo::CPtr<CInternalForm> leftPart,
                  Vexo::CPtr<CInternalForm> rightPart, int ruleIndex);

    /// Finishes the form with a reading for each pair of the parts' variants that the rule admits, and hides
    /// the variants of a part that do not fit its side. False when there is no such pair.
    bool BuildVariants(TPartMarks marks);
    /// Finishes the form with the one reading that the first variants of the parts make, without testing
    /// them.
    void SetOnlyRuleVariant();

    int GetRuleIndex() const { return ruleIndex; }
    CCompositeRule GetRule() const;

    const CCompoundForm* AsCompoundForm() const override { return this; }

    Vexo::CPtr<ILexeme> GetLexeme() const override;
    Vexo::CUnicodeString GetCompositeRuleText() const override;
    void GetCompoundParts(TAnalysisFlags flags, Vexo::CArray<CFormPart>& parts) const override;
    bool GetFormPart(CFormPart& part) const override;
    double GetVariantWeight(int variant) const override;
    int GetConfidence() const override { return confidence; }

private:
    static constexpr int InlinePairs = 4;
    using CWeights = Vexo::CFastArray<double, 1>;

    /// Variants of the two parts that together read as a variant of the whole.
    struct CVariantPair {
        int left;
        int right;
        int whole;
    };

    /// The form's own language data is that of its parts, which may all be universal words.
    CLanguageDataRef ruleLanguage;
    int ruleIndex;
    int confidence;
    Vexo::CFastArray<CVariantPair, InlinePairs> pairs;
    /// Empty until asked for. Without it, each level of nesting would multiply the work by its pairs.
    mutable CWeights weights;

    CCompoundForm(const CLanguageData& ruleLanguage, Vexo::CPtr<CInternalForm> leftPart,
                  Vexo::CPtr<CInternalForm> rightPart, int ruleIndex, const CCompositeRule& rule);

    CGrammarValue GetPartValue(const CInternalForm& part, int variant) const;
    bool FitsSide(const CCompositeRule& rule, TCompoundSide side, int variant) const;
    bool FitPart(const CCompositeRule& rule, TCompoundSide side, TPartMarks marks);
    void AddVariantsOfOuter(const CCompositeRule& rule, TCompoundSide outerSide, int outerVariant);
    void AddRulePartVariant(int leftVariant, int rightVariant, const CGrammarValue& value);
    const CInternalForm& GetPart(TCompoundSide side) const
    {
        return side == TCompoundSide::Left ? *left : *right;
    }
};

constexpr TCompoundSide OtherSide(TCompoundSide side)
{
    return side == TCompoundSide::Left ? TCompoundSide::Right : TCompoundSide::Left;
}

} // namespace Morphology
