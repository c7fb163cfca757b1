#pragma once

#include "dictionary/Stem.h"
#include "forms/FormCollector.h"
#include "forms/GrammarValueFilters.h"
#include "morphology/Lexeme.h"

namespace Morphology {

/// The base of all lexemes: it answers a host's questions by walking the paradigm that a subclass gives.
/// Used by one thread at a time. A null filter accepts every form.
class CLexeme : public ILexeme {
public:
    CLexeme(const CLexeme&) = delete;
    CLexeme& operator=(const CLexeme&) = delete;

    const CLanguageData& GetLanguageData() const { return *languageData; }
    const CMorphologicalLanguageModel& GetLanguageModel() const { return GetRequiredModel(*languageData); }

    virtual int GetParadigmId() const { return CStemAttributes::NoParadigm; }
    /// The value of the lemma.
    virtual CGrammarValue GetLexemeGrammarValue() const = 0;
    /// The distinct values of the forms that the filter accepts, in the paradigm's order.
    virtual CGrammarValueArray GetFormGrammarValues(const IGrammarValueFilter* filter) const = 0;
    /// Null when there is no lemma.
    virtual Vexo::CPtr<CInternalForm> CreateLemmaForm() const = 0;
    /// The first form with exactly this value, or null.
    virtual Vexo::CPtr<CInternalForm> BuildForm(const CGrammarValue& value) const = 0;
    virtual void EnumerateForms(IInternalFormCollector& collector,
                                const IGrammarValueFilter* filter) const = 0;
    /// The same for lexemes that are equal, and seldom for others.
    virtual uint32_t HashKey() const = 0;
    /// What `EnumerateForms` gives, as an array.
    CInternalFormArray CollectForms(const IGrammarValueFilter* filter) const;

    Vexo::CPtr<IForm> GetLemmaForm() const final { return CreateLemmaForm(); }
    Vexo::CUnicodeString GetLemmaText(TCaseType caseType = TCaseType::Normal) const override;
    Vexo::CPtr<IGrammarValue> GetGrammarValue() const final;
    Vexo::CUnicodeString GetParadigmName() const final;
    uint32_t GetParadigmAttribute() const final;
    void GetAllForms(Vexo::CArray<Vexo::CPtr<IForm>>& forms) const final;
    void GetFormsByGrammarValue(const IGrammarValue* value,
                                Vexo::CArray<Vexo::CPtr<IForm>>& forms) const final;
    void GetFormsWithRequiredValue(const IGrammarValue* value,
                                   Vexo::CArray<Vexo::CPtr<IForm>>& forms) const final;
    void GetFormsByGrammemeSet(const IGrammemeSet* grammemes,
                               Vexo::CArray<Vexo::CPtr<IForm>>& forms) const final;
    Vexo::CUnicodeString GetParadigmHtml() const override;
    Vexo::CUnicodeString GetParadigmXml() const override;
    double GetLogQuality() const override;
    uint32_t GetStemValue() const override { return NoStemValue; }

protected:
    explicit CLexeme(const CLanguageData& data) : languageData(data) {}

private:
    CLanguageDataRef languageData;

    void FillForms(const IGrammarValueFilter* filter, Vexo::CArray<Vexo::CPtr<IForm>>& forms) const;
};

} // namespace Morphology
