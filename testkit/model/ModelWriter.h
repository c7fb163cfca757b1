#pragma once

#include "testkit/model/GRuleWriter.h"
#include "testkit/model/GRules.h"
#include "testkit/model/InflexionWriter.h"
#include "testkit/model/ModelBlobWriter.h"

namespace TestKit {

/// Writes the model of a language. Used by one thread; a mistake in what it is told is an internal error.
///
///     CModelWriter model(Ulmar::Languages::English);
///     model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
///     model.Grammar().AddType(u"Noun", {u"Number"});
///     const int city = model.AddParadigm(
///         {.name = u"city",
///          .value = u"Noun",
///          .rules = {{.rule = GRules::CutEnding(u"y"),
///                     .inflexions = {{u"y", u"Singular"}, {u"ies", u"Plural"}}}}});
///     const TBytes blob = model.Build();
///
/// Every `Add` answers the index under which the model will know the thing. Define a type before its values
/// are used.
class CModelWriter {
public:
    /// Every model starts with the part of speech "Invariable" and with this paradigm of one form.
    static constexpr int InvariableParadigmId = 0;

    explicit CModelWriter(TLanguageId language);

    TLanguageId GetLanguage() const { return language; }
    CGrammarWriter& Grammar() { return grammar; }
    const CGrammarWriter& Grammar() const { return grammar; }
    CTemplateWriter& Templates() { return templates; }
    Morphology::CPackedGrammarValue Value(std::u16string_view text) const { return grammar.Value(text); }

    int AddParadigm(const CParadigmSpec& recipe);
    int GetParadigmId(std::u16string_view name) const;
    /// Unless set, it is the invariable one.
    void SetUserWordParadigm(int paradigmId) { userWordParadigmId = ToField<uint16_t>(paradigmId); }
    /// By their ids; the first is empty.
    const TNames& GetEndings() const { return inflexions.GetEndings(); }
    int GetEndingId(std::u16string_view ending) const { return inflexions.GetEndingId(ending); }
    /// For finer control than `CParadigmSpec::isGuessed` gives. Guesses keep the order of their addition.
    void AddGuess(std::u16string_view ending, Morphology::CPseudoForm form,
                  Morphology::TPseudoFormList list = Morphology::TPseudoFormList::Ordinary);

    int AddCompositeRule(const CCompositeRuleSpec& recipe);
    /// Only for letters that no rule has.
    void AddLinkingLetters(std::u16string_view letters);

    /// The letters of its strings are added to the template letters.
    int AddWordTemplate(const CWordTemplateSpec& recipe);
    /// Replaces the letters that have been collected so far.
    void SetTemplateLetters(std::u16string_view letters) { templateLetters = letters; }

    void AddModifierProgram(const CModifierProgramSpec& recipe);
    int AddVParadigm(const CVParadigmSpec& recipe);
    int AddQuestion(const CQuestionSpec& recipe);

    TBytes Build() const { return BuildTables().Build(language, userWordParadigmId); }
    /// For a test that wants to replace a table before the model is put together.
    CModelBlobWriter BuildTables() const;
    /// A model without a header, which counts as no model.
    static TBytes BuildEmpty();

private:
    TLanguageId language;
    uint16_t userWordParadigmId = InvariableParadigmId;
    CGrammarWriter grammar;
    CTemplateWriter templates;
    CGRuleWriter programs;
    CInflexionWriter inflexions;
    CByteWriter valueLists;

    std::vector<Morphology::CParadigmRecord> paradigms;
    TNames paradigmNames;
    std::vector<Morphology::CGRuleEntry> ruleEntries;
    CByteWriter ruleLists;

    std::vector<Morphology::CCompositeRuleRecord> compositeRules;
    TNames compositeRuleNames;
    CByteWriter changeLists;
    std::u16string linkingLetters;

    std::vector<Morphology::CWordTemplate> wordTemplates;
    TNames wordTemplateNames;
    std::u16string templateLetters;

    CByteWriter modifierPrograms;
    std::vector<TBytes> vParadigms;
    std::vector<TBytes> pageTemplates;
    std::vector<TBytes> questions;
    std::vector<TBytes> questionStrings;

    int32_t AddValueList(const TNames& texts);
    uint32_t AddRuleList(const std::vector<CRuleSpec>& rules);
    uint32_t AddRuleEntry(const CRuleSpec& recipe, int defaultLemmaPosition);
    void AddGuesses(int paradigmId, const std::vector<CRuleSpec>& rules);
    uint16_t AddChangeList(const TNames& names);
    void SetPart(Morphology::CCompositeRuleRecord& record, Morphology::TCompoundSide side,
                 const CCompoundPartSpec& recipe);
    uint16_t AddWordTemplateList(const TNames& strings);
    uint16_t AddPageTemplate(std::u16string_view page);
    int16_t AddQuestionString(std::string_view text);
};

} // namespace TestKit
