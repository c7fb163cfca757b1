#pragma once

#include "forms/InternalForm.h"
#include "vexo/containers/DynamicBitSet.h"

namespace Morphology {

/// Indexes of variants of one form.
using CVariantSet = Vexo::CDynamicBitSet<1>;

/// A part of a compound, shown with only those of its variants that fit the compound's rule. In all else it
/// is the form inside.
class CCompositePartFormWrapper final : public CInternalForm {
public:
    /// The form is finished, and the set is not empty.
    CCompositePartFormWrapper(Vexo::CPtr<CInternalForm> form, const CVariantSet& acceptedVariants);

    /// The form that it shows in part, itself never a wrapper.
    const CInternalForm& GetInnermostForm() const;

    const CDictionaryForm* AsDictionaryForm() const override { return wrapped->AsDictionaryForm(); }
    const CDoubleForm* AsDoubleForm() const override { return wrapped->AsDoubleForm(); }
    const CCompoundForm* AsCompoundForm() const override { return wrapped->AsCompoundForm(); }
    int GetWordLength() const override { return wrapped->GetWordLength(); }
    bool IsFirstLetterNotUpper() const override { return wrapped->IsFirstLetterNotUpper(); }

    TCaseMode GetCaseMode() const override { return wrapped->GetCaseMode(); }
    void GetFormItem(CRecognitionFormItem& item) const override { wrapped->GetFormItem(item); }
    Vexo::CPtr<ILexeme> GetLexeme() const override { return wrapped->GetLexeme(); }
    Vexo::CUnicodeString GetLemmaText() const override { return wrapped->GetLemmaText(); }
    Vexo::CUnicodeString GetCompositeRuleText() const override { return wrapped->GetCompositeRuleText(); }
    void GetCompoundParts(TAnalysisFlags flags, Vexo::CArray<CFormPart>& parts) const override
    {
        wrapped->GetCompoundParts(flags, parts);
    }
    bool GetFormPart(CFormPart& part) const override { return wrapped->GetFormPart(part); }
    double GetQuality(int variant) const override { return wrapped->GetQuality(ToWrapped(variant)); }
    int GetStemLength() const override { return wrapped->GetStemLength(); }
    int GetTextLength() const override { return wrapped->GetTextLength(); }
    double GetVariantWeight(int variant) const override
    {
        return wrapped->GetVariantWeight(ToWrapped(variant));
    }
    Vexo::CUnicodeString GetSourceName() const override { return wrapped->GetSourceName(); }
    int GetConfidence() const override { return wrapped->GetConfidence(); }

private:
    static constexpr int InlineVariants = 10;

    Vexo::CPtr<CInternalForm> wrapped;
    /// For each variant, its index in the wrapped form.
    Vexo::CFastArray<int, InlineVariants> wrappedIndexes;

    void CalculateText(Vexo::CTextBuffer& result) const override { result = wrapped->GetTextBuffer(); }
    void CalculateFormCase(CFormCase& result) const override { result = wrapped->GetFormCase(); }
    int ToWrapped(int variant) const;
};

} // namespace Morphology
