#pragma once

#include "forms/Lexeme.h"

namespace Morphology {

/// A word that fits a word template of the language. Its small letters stay small in every case type.
class CTemplateForm final : public CInternalForm {
public:
    /// `templateIndex` is a place among the model's word templates.
    CTemplateForm(const CLanguageData& data, std::u16string_view written, int templateIndex);

    Vexo::CPtr<ILexeme> GetLexeme() const override;
    Vexo::CUnicodeString GetSourceName() const override;
    int GetConfidence() const override { return Confidence; }

private:
    static constexpr int Confidence = 50;

    int templateIndex;
};

/// The lexeme of a template form, which is all its paradigm.
class CTemplateLexeme final : public CLexeme {
public:
    CTemplateLexeme(const CLanguageData& data, std::u16string_view written, int templateIndex);

    CGrammarValue GetLexemeGrammarValue() const override { return templateValue; }
    CGrammarValueArray GetFormGrammarValues(const IGrammarValueFilter* filter) const override;
    Vexo::CPtr<CInternalForm> CreateLemmaForm() const override;
    Vexo::CPtr<CInternalForm> BuildForm(const CGrammarValue& value) const override;
    void EnumerateForms(IInternalFormCollector& collector, const IGrammarValueFilter* filter) const override;
    uint32_t HashKey() const override;

    TLexemeSource GetLexemeSource() const override { return TLexemeSource::Built; }
    Vexo::CUnicodeString GetParadigmHtml() const override { return {}; }
    Vexo::CUnicodeString GetParadigmXml() const override { return {}; }
    bool IsEqual(const ILexeme* other) const override;
    double GetQuality() const override { return 0; }

private:
    Vexo::CTextBuffer text;
    int templateIndex;
    CGrammarValue templateValue;
};

} // namespace Morphology
