#pragma once

#include "dictionary/Stem.h"
#include "grammar/GrammarValue.h"
#include "language/LanguageData.h"
#include "morphology/Lexeme.h"
#include "text/FormCase.h"
#include "vexo/TextBuffer.h"

namespace Morphology {

class CCompoundForm;
class CDictionaryForm;
class CDoubleForm;
class CMorphologicalLanguageModel;

enum class TFormType : uint8_t {
    Number = 0,
    Dictionary = 1,
    /// Joined from two parts, under a rule or not.
    Compound = 2,
    RecognitionCache = 3,
    Template = 5,
    /// A word kept as written, without grammar.
    Fake = 6,
};

/// One reading of a form.
struct CFormVariant {
    static constexpr int NoParadigmForm = -1;

    CGrammarValue value;
    TVariantFlags flags;
    /// For a dictionary form, the position of its inflexion in the stem's inflexion set.
    int paradigmFormIndex = NoParadigmForm;

    TGrammarMarks GetMarks() const { return value.IsEmpty() ? TGrammarMarks() : value.GetMarks(); }
};

/// `OutsideAlphabet` when the text has a letter that the language, if there is one, lacks; else no flags.
TVariantFlags GetAlphabetFlags(std::u16string_view text, TLanguageId language);
/// The same without looking the language up.
TVariantFlags GetAlphabetFlags(std::u16string_view text, const CLanguageData& data);

/// Raises the model's error for a language-data file without a model, such as our writer may make, or an
/// internal error for a user dictionary alone.
[[noreturn, gnu::cold]] void FailForMissingModel(const CLanguageData& data);

/// The model of a language that must have one.
inline const CMorphologicalLanguageModel& GetRequiredModel(const CLanguageData& data)
{
    if (data.GetLanguageModel() == nullptr) [[unlikely]] {
        FailForMissingModel(data);
    }
    return *data.GetLanguageModel();
}

/// Raises the error of the dictionary that a stem is from, or of the model for a stem of no dictionary: a
/// stem that its paradigm cannot inflect comes from a damaged file.
[[gnu::cold]] void FailForStem(const CLanguageData& data, const CStem& stem);

/// Unless the condition holds, raises the stem's error. Inline, since every form that is spelled asks.
inline void CheckStem(const CLanguageData& data, const CStem& stem, bool condition)
{
    if (!condition) [[unlikely]] {
        FailForStem(data, stem);
    }
}

/// The base of all word forms: the text, its letter-case pattern and the variants.
///
/// Its creator adds the variants and finishes them before anyone else sees the form. A subclass either sets
/// the text and the pattern in its constructor, or calculates them when they are first asked for, which is
/// why one thread uses a form at a time.
class CInternalForm : public IForm {
public:
    CInternalForm(const CInternalForm&) = delete;
    CInternalForm& operator=(const CInternalForm&) = delete;

    /// The form behind an object that a host passed in. A null or foreign object is an internal error.
    static CInternalForm& Of(IForm* form) { return *Vexo::CheckedCast<CInternalForm>(form); }

    /// A part of a compound may be a wrapper, which has the type of the form inside. Never cast by the type:
    /// the three functions after it see through wrappers, and answer null for a form of another class. The
    /// form that they give may have more variants than the wrapper.
    TFormType GetFormType() const { return formType; }
    virtual const CDictionaryForm* AsDictionaryForm() const { return nullptr; }
    virtual const CDoubleForm* AsDoubleForm() const { return nullptr; }
    virtual const CCompoundForm* AsCompoundForm() const { return nullptr; }

    /// Null for a number and for a form from the recognition cache.
    const CLanguageData* GetLanguageData() const { return languageData.Get(); }
    TLanguageId GetLanguage() const { return language; }
    /// Null when the form has no language data, or that has no usable model.
    const CMorphologicalLanguageModel* FindLanguageModel() const
    {
        return languageData ? languageData->GetLanguageModel() : nullptr;
    }

    // Text and letter case

    /// The stored text: in lower case, for Korean in jamo, never empty.
    const Vexo::CTextBuffer& GetTextBuffer() const
    {
        if (text.IsEmpty()) {
            FillText();
        }
        return text;
    }
    /// The length of the stored text.
    virtual int GetWordLength() const { return GetTextBuffer().Length(); }
    const CFormCase& GetFormCase() const
    {
        if (!formCase.IsComputed()) {
            FillFormCase();
        }
        return formCase;
    }
    virtual bool IsFirstLetterNotUpper() const;
    /// False when the pattern forbids the case type. Takes the flags of `CCaseTypesFactory`; Korean stays in
    /// jamo.
    bool GetTextInCaseType(TCaseType caseType, Vexo::CTextBuffer& result,
                           TAnalysisFlags spellingFlags = CaseOnlySpelling) const;
    /// Every spelling that the pattern allows.
    Vexo::CArray<Vexo::CTextBuffer> GetCaseVariantTexts(TAnalysisFlags spellingFlags) const;

    // Variants

    /// Adds the flags that follow from the form itself. Refuses a variant once the variants are finished,
    /// and one that differs from the first in its part of speech or in any flag but `Rare`.
    bool AddVariant(const CFormVariant& variant);
    /// Gives the open categories their defaults, and closes the list, which must not be empty.
    void FinishVariants();
    bool AreVariantsFinal() const { return areVariantsFinal; }
    /// Only of finished variants.
    std::span<const CFormVariant> GetVariants() const
    {
        Vexo::Assert(areVariantsFinal);
        return variants.Span();
    }
    const CFormVariant& GetVariant(int variant) const
    {
        Vexo::Assert(areVariantsFinal && variants.IsValidIndex(variant));
        return variants[variant];
    }
    bool AreAllVariantsMarked() const;
    double GetTotalWeight() const;

    // What the analysers and the recognition note on a form that they have not handed out yet

    /// Adds the flags to every variant.
    void AddVariantFlags(TVariantFlags flags);
    /// How many letters of the prepared word the form was matched with; its word length unless set. The two
    /// differ after an expanded compound letter or a skipped vowel.
    int GetCoveredLength() const { return coveredLength != OwnLength ? coveredLength : GetWordLength(); }
    void SetCoveredLength(int length) { coveredLength = length; }
    int GetWordIndex() const { return wordIndex; }
    void SetWordIndex(int index) { wordIndex = index; }

    // IForm

    Vexo::CUnicodeString GetText(TCaseType caseType = TCaseType::Normal,
                                 TTextOptions options = {}) const override;
    TCaseMode GetCaseMode() const override { return GetFormCase().GetMode(); }
    void GetCaseTypes(Vexo::CArray<TCaseType>& caseTypes) const override;
    int GetVariantCount() const final { return variants.Size(); }
    TVariantFlags GetVariantFlags(int variant) const final { return GetVariant(variant).flags; }
    Vexo::CPtr<IGrammarValue> GetGrammarValue(int variant) const final;
    bool HasMarkedValue(int variant) const final;
    bool HasFirstMark(int variant) const final;
    bool HasSecondMark(int variant) const final;
    int GetPartOfSpeech() const final { return GetVariant(0).value.GetPartOfSpeech(); }
    void GetFormItem(CRecognitionFormItem& item) const override;
    uint32_t GetStemValue() const override { return NoStemValue; }
    Vexo::CUnicodeString GetLemmaText() const override;
    Vexo::CUnicodeString GetCompositeRuleText() const override { return {}; }
    void GetCompoundParts(TAnalysisFlags flags, Vexo::CArray<CFormPart>& parts) const override;
    bool GetFormPart(CFormPart& part) const override;
    double GetQuality(int variant) const override;
    double GetLogQuality(int variant) const override;
    int GetStemLength() const override { return GetWordLength(); }
    int GetTextLength() const override { return GetWordLength(); }
    bool MatchesWord(std::u16string_view word, Vexo::CArray<int>& positions) const final;
    bool IsFunctionWord() const final;
    double GetVariantWeight(int variant) const override;
    double GetVariantLogWeight(int variant) const override;
    Vexo::CUnicodeString GetSourceName() const override { return {}; }

    /// In place of a length: that of the form's own text.
    static constexpr int OwnLength = -1;

protected:
    /// Only numbers and forms from the recognition cache may lack language data; `ownLanguage` is theirs.
    CInternalForm(const CLanguageData* data, TFormType type, TLanguageId ownLanguage = Ulmar::Languages::None)
        : languageData(data), language(data != nullptr ? data->GetLanguage() : ownLanguage), formType(type)
    {
        Vexo::Assert(data != nullptr || type == TFormType::Number || type == TFormType::RecognitionCache);
    }

    /// Stores a non-empty text, once; in lower case when the form has a language.
    void SetText(std::u16string_view newText);
    /// For a constructor that sets the pattern.
    CFormCase& GetFormCaseToSet() { return formCase; }
    /// Gives a form that has its text and its pattern its only variant, and finishes it.
    void SetOnlyVariant(const CGrammarValue& value, TVariantFlags flags);

    /// These two are internal errors unless overridden: the other forms set both when they are made.
    virtual void CalculateText(Vexo::CTextBuffer& result) const;
    virtual void CalculateFormCase(CFormCase& result) const;

    bool IsTextCalculated() const { return !text.IsEmpty(); }
    /// Whether `AddVariant` would only repeat the value and the flags of the last variant.
    bool RepeatsLastVariant(const CFormVariant& variant) const;
    void CheckVariantIndex(int variant) const { Vexo::Assert(variants.IsValidIndex(variant)); }

private:
    /// Most forms have at most this many readings, which then need no allocation of their own.
    static constexpr int TypicalVariantCount = 4;

    CLanguageDataRef languageData;
    mutable Vexo::CTextBuffer text;
    mutable CFormCase formCase;
    Vexo::CFastArray<CFormVariant, TypicalVariantCount> variants;
    int coveredLength = OwnLength;
    int wordIndex = CRecognitionFormItem::NoWordIndex;
    TLanguageId language;
    TFormType formType;
    bool areVariantsFinal = false;

    void FillText() const;
    void FillFormCase() const;
    TVariantFlags CompleteFlags(TVariantFlags flags) const;
    Vexo::CUnicodeString GetSimplifiedText(TTextOptions options) const;
};

using CInternalFormArray = Vexo::CArray<Vexo::CPtr<CInternalForm>>;

/// A text as hosts see it: Korean in syllables, any other language as it is.
Vexo::CUnicodeString ComposeForHost(std::u16string_view text, TLanguageId language);

} // namespace Morphology
