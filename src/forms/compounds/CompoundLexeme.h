#pragma once

#include "forms/compounds/CompoundSide.h"

namespace Morphology {

/// The lexeme of a compound: the lexemes of its two parts and the rule that joins them.
///
/// The head inflects. The other part takes every form that the rule allows on its side and, where the rule
/// asks for agreement, that agrees with the head. Without a head all forms have the value of the rule. Used
/// by one thread at a time.
class CCompoundLexeme final : public CLexeme {
public:
    /// The rule is one of the model of `data`. A null or foreign lexeme is an internal error.
    CCompoundLexeme(const CLanguageData& data, const Vexo::CPtr<ILexeme>& leftLexeme,
                    const Vexo::CPtr<ILexeme>& rightLexeme, int ruleIndex);

    const CCompositeRule& GetRule() const { return rule; }

    int GetParadigmId() const override;
    CGrammarValue GetLexemeGrammarValue() const override;
    CGrammarValueArray GetFormGrammarValues(const IGrammarValueFilter* filter) const override;
    Vexo::CPtr<CInternalForm> CreateLemmaForm() const override { return BuildForm(GetLexemeGrammarValue()); }
    Vexo::CPtr<CInternalForm> BuildForm(const CGrammarValue& value) const override;
    void EnumerateForms(IInternalFormCollector& collector, const IGrammarValueFilter* filter) const override;
    uint32_t HashKey() const override;

    TLexemeSource GetLexemeSource() const override { return TLexemeSource::Built; }
    TCompoundFlags GetCompoundFlags() const override;
    bool IsEqual(const ILexeme* other) const override;
    /// The weight of all forms together.
    double GetQuality() const override;

private:
    Vexo::CPtr<CLexeme> left;
    Vexo::CPtr<CLexeme> right;
    int ruleIndex;
    CCompositeRule rule;

    bool HasHead() const { return rule.GetHeadSide() != TCompoundHead::None; }
    CCompoundSide GetSide(TCompoundSide side) const;
    CCompoundSide GetLeadingSide() const;

    CGrammarValue GetRuleValue() const;
    CGrammarValue ToCompoundValue(CGrammarValue headValue) const;
    bool MayHaveForms(const IGrammarValueFilter* filter) const;

    Vexo::CPtr<CInternalForm> MakeCompoundForm(Vexo::CPtr<CInternalForm> leftForm,
                                               Vexo::CPtr<CInternalForm> rightForm) const;
    Vexo::CPtr<CInternalForm> JoinToLeading(const Vexo::CPtr<CInternalForm>& leadingForm,
                                            const Vexo::CPtr<CInternalForm>& otherForm) const;
    void EnumerateAllPairs(IInternalFormCollector& collector, const IGrammarValueFilter* headFilter) const;
    void EnumerateAgreeingPairs(IInternalFormCollector& collector,
                                const IGrammarValueFilter* headFilter) const;
};

} // namespace Morphology
