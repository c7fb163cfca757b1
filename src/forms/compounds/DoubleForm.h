#pragma once

#include "forms/InternalForm.h"

namespace Morphology {

/// A recognition item that also shows how a word was put together.
struct CExtendedFormItem : CRecognitionFormItem {
    /// The rule of each junction.
    Vexo::CArray<Vexo::CUnicodeString> junctionRules;
    /// For each simple part, the rule that joined it to its neighbour.
    Vexo::CArray<Vexo::CUnicodeString> leafRules;
    /// Such as "(foot+ball)+player", without linking letters.
    Vexo::CUnicodeString bracketedText;
};

/// Two forms written as one word, perhaps with a linking letter between them. Either may be a double form
/// itself. Made directly, it stands for words that no rule of the language joins, such as "and/or".
class CDoubleForm : public CInternalForm {
public:
    /// Both parts are finished. `compoundCase` is the letter case that the whole takes, and is not
    /// `Explicit`; with `Unknown` each part keeps its own. Call `SetVariantFromPart` next.
    CDoubleForm(Vexo::CPtr<CInternalForm> leftPart, Vexo::CPtr<CInternalForm> rightPart,
                char16_t linkingLetter, TCaseMode compoundCase = TCaseMode::Unknown);

    /// The part that gives the whole its language: the first, unless it has no language data or is universal.
    /// Parts with different data of their own are an internal error.
    static const CInternalForm& SelectFormWithOwnLanguageData(const CInternalForm& first,
                                                              const CInternalForm& second);

    /// Finishes the form with one variant that has no grammar.
    void SetVariantFromPart();

    const Vexo::CPtr<CInternalForm>& GetLeftPart() const { return left; }
    const Vexo::CPtr<CInternalForm>& GetRightPart() const { return right; }
    /// 0 when the parts touch.
    char16_t GetLinkingLetter() const { return linkingLetter; }
    void GetExtendedFormItem(CExtendedFormItem& item) const;

    const CDoubleForm* AsDoubleForm() const final { return this; }

    void GetFormItem(CRecognitionFormItem& item) const final;
    Vexo::CPtr<ILexeme> GetLexeme() const override { return nullptr; }
    Vexo::CUnicodeString GetLemmaText() const final;
    int GetStemLength() const final;
    int GetTextLength() const final;
    double GetVariantWeight(int variant) const override;
    int GetConfidence() const override;

protected:
    Vexo::CPtr<CInternalForm> left;
    Vexo::CPtr<CInternalForm> right;

    /// Adds the reading made of two variants of the parts, unless it would repeat the last. Tells whether it
    /// did.
    bool AddPartVariant(int leftVariant, int rightVariant, const CGrammarValue& value,
                        TVariantFlags extraFlags = {});

private:
    static constexpr int InlineLinks = 8;
    using CPositions = Vexo::CFastArray<int, InlineLinks>;

    char16_t linkingLetter;
    TCaseMode compoundCase;

    void CalculateText(Vexo::CTextBuffer& result) const final;
    void CalculateFormCase(CFormCase& result) const final;

    int GetLinkLength() const { return linkingLetter != 0 ? 1 : 0; }
    bool IsJoinedBySlash() const { return linkingLetter == u'/' || linkingLetter == u'\\'; }
    int GetJunctionOffset() const;
    void CollectJunctions(int start, Vexo::CArray<CJunction>& junctions) const;
    void CollectLinkPositions(int start, CPositions& positions) const;
    void DescribeParts(CExtendedFormItem& item) const;
    void DescribePart(const CInternalForm& part, CExtendedFormItem& item) const;
};

} // namespace Morphology
