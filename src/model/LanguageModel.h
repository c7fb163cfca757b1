#pragma once

#include "model/CompositeRule.h"
#include "model/ModifierProgram.h"
#include "model/paradigms/PageRecords.h"
#include "model/paradigms/Paradigm.h"
#include "model/rules/GRuleTables.h"
#include "model/templates/TemplateTables.h"
#include "model/templates/WordTemplate.h"

namespace Morphology {

/// All that is known about the grammar and the inflexion of one language.
///
/// Its tables are read in place, so the bytes must outlive the model and all that it hands out. It never
/// changes, and any number of threads may read it. Damage raises `ERR_LC_INVALID_MODEL_FILE` when the damaged
/// place is read, as does an index that a table lacks.
class CMorphologicalLanguageModel {
public:
    /// `path` is the file that errors name.
    explicit CMorphologicalLanguageModel(std::span<const std::byte> blob, std::u16string_view path = {});
    CMorphologicalLanguageModel(const CMorphologicalLanguageModel&) = delete;
    CMorphologicalLanguageModel& operator=(const CMorphologicalLanguageModel&) = delete;

    /// See `CGrammarModel::SetOwner`.
    void SetOwner(const CStripedObject& owner) { grammar.SetOwner(owner); }
    /// Raises the model's error, for what was read from it and makes no sense.
    void Check(bool condition) const
    {
        if (!condition) [[unlikely]] {
            source.Fail();
        }
    }

    /// An empty model has an identity and nothing else: all its counts are 0.
    bool IsEmpty() const { return isEmpty; }
    const TModelIdentity& GetIdentity() const { return identity; }
    TLanguageId GetLanguage() const { return language; }

    const CGrammarModel& GetGrammarModel() const { return grammar; }
    const CGParadigmModel& GetParadigmModel() const { return paradigms; }
    const CTemplateTables& GetTemplates() const { return templates; }
    const CGRuleTables& GetRuleTables() const { return ruleTables; }

    // Grammar

    CGrammarValue MakeGrammarValue(CPackedGrammarValue value) const { return CGrammarValue(grammar, value); }
    /// Raises `ERR_LC_BAD_VALUE_OF_CATEGORY` when the language has no such part of speech.
    CGrammarValue GetInvariableGrammarValue() const;
    /// "Undefined" is counted, even in an empty model.
    int GetPartOfSpeechCount() const;
    /// Those of articles, conjunctions, particles, prepositions and postpositions.
    std::span<const int> GetFunctionWordPartsOfSpeech() const { return functionWords.Span(); }
    bool IsFunctionWord(int partOfSpeech) const { return functionWords.Has(partOfSpeech); }
    /// The list of grammar values at a byte offset; -1 is an internal error.
    CGrammarValueList GetDataAt(int32_t offset) const;

    // Paradigms

    /// The paradigm of invariable words, which the words of a user dictionary also get; may be `NoParadigm`.
    int GetUserWordParadigmId() const { return userWordParadigmId; }
    bool HasInflexion(int inflexionSetId, int endingId) const
    {
        return paradigms.HasInflexion(inflexionSetId, endingId);
    }

    // Templates

    bool MatchesTemplate(std::u16string_view word, uint16_t templateId) const
    {
        return templates.Matches(word, templateId);
    }
    const CTableView<CWordTemplate>& GetWordTemplates() const { return wordTemplates; }
    std::u16string_view GetWordTemplateName(int index) const { return wordTemplateNames.GetStored(index); }
    std::u16string_view GetTemplateLetters() const { return templateLetters; }
    /// How many letters at the start of the word are template letters.
    int CountLeadingListedLetters(std::u16string_view word) const;

    // Compounds

    int GetCompositeRuleCount() const { return compositeRules.Size(); }
    CCompositeRule GetCompositeRule(int index) const { return {*this, compositeRules[index]}; }
    std::u16string_view GetCompositeRuleName(int index) const { return compositeRuleNames.GetStored(index); }
    std::u16string_view GetLinkingLetters() const { return linkingLetters; }
    /// Whether some rule joins its parts with nothing between them.
    bool HasRuleWithoutLinkingLetter() const { return hasRuleWithoutLinkingLetter; }
    /// The linking letters that rules join through, each once; a rule's letter that is no linking letter of
    /// the model joins nothing, and is left out.
    std::u16string_view GetRuleLinkingLetters() const { return ruleLinkingLetters; }
    /// Stands for no change list, where a list must be named.
    static constexpr uint16_t InvalidChangeListId = 0xFFFF;
    /// The change list at a byte offset; `InvalidChangeListId` is an internal error.
    CGrammarChangeList GetCompoundPartData(uint16_t offset) const;

    // Recognition

    bool HasModifierPrograms() const { return !modifierPrograms.IsEmpty(); }
    CModifierProgramIterator GetModifierPrograms() const
    {
        return CModifierProgramIterator(modifierPrograms);
    }

    // Paradigm pages and the paradigm builder

    int GetVParadigmCount() const { return vParadigms.Size(); }
    CVParadigm GetVParadigm(int id) const;
    /// HTML or XML, in UTF-8.
    std::string_view GetPageTemplate(int id) const;
    int GetQuestionCount() const { return questions.Size(); }
    CGrammarQuestion GetQuestion(int index) const;
    /// A text of a question or of an answer, in the code page of the language; -1 is an internal error.
    std::string_view GetStringText(int id) const;
    int GetStringLength(int id) const { return static_cast<int>(GetStringText(id).size()); }

private:
    static constexpr int InlineFunctionWords = 8;

    CByteSource source;
    bool isEmpty = true;
    TModelIdentity identity{};
    TLanguageId language = Ulmar::Languages::Neutral;
    int userWordParadigmId = CStemAttributes::NoParadigm;

    CGrammarModel grammar;
    CGParadigmModel paradigms{*this};
    CTemplateTables templates;
    CGRuleTables ruleTables;
    Vexo::CFastArray<int, InlineFunctionWords> functionWords;

    CByteView valueLists;
    CTableView<CWordTemplate> wordTemplates;
    CMappedStringArray wordTemplateNames;
    std::u16string_view templateLetters;
    CTableView<CCompositeRuleRecord> compositeRules;
    CMappedStringArray compositeRuleNames;
    std::u16string_view linkingLetters;
    bool hasRuleWithoutLinkingLetter = false;
    std::u16string ruleLinkingLetters;
    CByteView changeLists;
    CByteView modifierPrograms;
    CRecordTable16 vParadigms;
    CRecordTable32 pageTemplates;
    CRecordTable16 questions;
    CRecordTable16 questionStrings;

    void BindTables(const CModelHeader& header);
    void CollectFunctionWords();
    void CollectRuleLinkingLetters();
};

} // namespace Morphology
