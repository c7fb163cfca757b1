#pragma once

#include "dictionary/KeptStem.h"
#include "forms/Lexeme.h"
#include "model/paradigms/Paradigm.h"

namespace Morphology {

/// The word that a stem, from a dictionary or guessed, belongs to.
///
/// The lemma needs only the stem that it is made from. The stems of the paradigm's other rules are generated
/// when a form first needs them, so one thread uses a lexeme at a time. It keeps a user dictionary that the
/// stem is from alive, so make it while the search still holds that dictionary.
class CDictionaryLexeme final : public CLexeme {
public:
    /// From the stem of the lemma. Every form gets `variantFlags`, and hands `analysisFlags` on to its
    /// lexeme.
    CDictionaryLexeme(const CLanguageData& data, const CStem& stem, TVariantFlags variantFlags,
                      TAnalysisFlags analysisFlags);
    /// From the stems of all the paradigm's rules, one of which must make the lemma.
    CDictionaryLexeme(const CLanguageData& data, Vexo::CArray<CStem> allStems, TVariantFlags variantFlags,
                      TAnalysisFlags analysisFlags);

    CGParadigm GetParadigm() const;
    TDictionaryKind GetDictionaryKind() const { return dictionaryKind; }
    /// The stem that the lemma is made from.
    const CStem& GetCurrentStem() const { return currentStem; }
    /// `NoEndingId` when that stem makes no lemma.
    int GetLemmaEndingId() const;
    /// The lemma as it is stored: in lower case, and for Korean in jamo.
    Vexo::CTextBuffer GetLemmaStem() const;
    /// The stem of every rule, in the rules' order. Generates them if that has not been done.
    std::span<const CStem> PrepareParadigmStems() const;
    /// Gives all stems a case mode that needs no mask. Forms made earlier keep theirs.
    void SetCaseMode(TCaseMode mode);
    /// Likewise gives all stems a confidence.
    void SetConfidence(int confidence);

    int GetParadigmId() const override { return currentStem.attributes.paradigmId; }
    CGrammarValue GetLexemeGrammarValue() const override;
    CGrammarValueArray GetFormGrammarValues(const IGrammarValueFilter* filter) const override;
    Vexo::CPtr<CInternalForm> CreateLemmaForm() const override;
    Vexo::CPtr<CInternalForm> BuildForm(const CGrammarValue& value) const override;
    void EnumerateForms(IInternalFormCollector& collector, const IGrammarValueFilter* filter) const override;
    uint32_t HashKey() const override;

    Vexo::CUnicodeString GetLemmaText(TCaseType caseType = TCaseType::Normal) const override;
    TLexemeSource GetLexemeSource() const override;
    bool IsEqual(const ILexeme* other) const override;
    double GetQuality() const override;
    double GetLogQuality() const override;
    uint32_t GetStemValue() const override { return currentStem.attributes.stemValue; }

private:
    /// Keeps alive what the stems point to.
    CStemDictionaryPtr dictionary;
    mutable CStem currentStem;
    /// Empty until prepared.
    mutable Vexo::CArray<CStem> stems;
    TDictionaryKind dictionaryKind;
    TVariantFlags variantFlags;
    TAnalysisFlags analysisFlags;

    const CGParadigmModel& GetParadigmModel() const;
    CStemInflexions GetInflexions(const CStem& stem) const;
    /// `inflexions` are those of the current stem.
    CInflexion GetLemmaInflexion(const CStemInflexions& inflexions) const;
    CGrammarValue GetStemGrammarValue(const CStem& stem) const;

    /// The lemma of the current stem: where its form lies and the value of that form.
    struct CLemma {
        CStemInflexions inflexions;
        CInflexion inflexion;
        CGrammarValue value;
    };
    CLemma GetLemma() const;
    Vexo::CPtr<CInternalForm> MakeLemmaForm(const CLemma& lemma) const;
    TVariantFlags GetStemFlags(const CStem& stem) const;
    template<class TVisitor>
    void VisitForms(const IGrammarValueFilter* filter, TVisitor visit) const;
    Vexo::CPtr<CInternalForm> MakeForm(const CStem& stem, TVariantFlags flags, const CInflexion& inflexion,
                                       int position, const CGrammarValue& value) const;
};

} // namespace Morphology
