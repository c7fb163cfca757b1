#pragma once

#include "dictionary/Stem.h"
#include "model/paradigms/ParadigmModel.h"
#include "model/rules/WordList.h"

namespace Morphology {

enum class TGenerationResult {
    Made = 0,
    /// The rule does not apply to the lemma.
    NoStem = 1,
    /// The rule gives a stem from which the lemma cannot be found again.
    NotReversible = 2,
};

/// One way to inflect: a grammar value and the rules that turn a lemma into the stems of its forms.
///
/// An immutable value that refers to its model; any number of threads may use it. A rule index out of range
/// raises the model's error, since rule indexes come from the stems of a file.
class CGParadigm {
public:
    CGParadigm(const CMorphologicalLanguageModel& model, int id, const CTableView<CParadigmRecord>& records)
        : model(&model), record(records[id]), id(id)
    {}

    const CMorphologicalLanguageModel& GetLanguageModel() const { return *model; }
    int GetId() const { return id; }
    std::u16string_view GetName() const;
    CGrammarValue GetGrammarValue() const;
    int32_t GetAttribute() const { return record.attribute; }
    int GetBaseQuality() const { return record.baseQuality; }
    uint16_t GetTemplateId() const { return record.templateId; }
    /// Replaces `endings` by the ends of `length` letters that the paradigm's templates admit.
    void GetTemplateEndings(int length, CWordList& endings) const;

    int GetRuleCount() const;
    CGRuleEntry GetRule(int ruleIndex) const;
    /// For every word that is found: cheaper than asking the rule.
    bool IsRuleRare(int ruleIndex) const;
    /// What the forms of one rule have in common; empty when the paradigm does not say.
    CPackedGrammarValue GetRuleValue(int ruleIndex) const;
    CStemInflexions GetRuleInflexions(int ruleIndex) const;

    /// The first rule whose stem makes the lemma; 0 when none does.
    int GetLemmaFormIndex() const;
    /// What a lexeme with a stem of this value says beyond its paradigm; empty for nothing.
    CPackedGrammarValue GetLemmaGrammarValue(CPackedGrammarValue stemValue) const;

    /// Replaces `stems` by one stem per rule, each with the attributes of `source` that no rule decides.
    /// Stops at the first rule that fails, leaving what it has made and a blank stem for that rule.
    bool GenerateForms(std::u16string_view lemma, const CStemAttributes& source,
                       const CStemDictionary* dictionary, Vexo::CArray<CStem>& stems) const;
    /// Changes `stem` only on success. Raises `ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS`.
    TGenerationResult GenerateForm(std::u16string_view lemma, int ruleIndex, const CStemAttributes& source,
                                   const CStemDictionary* dictionary, CPackedGrammarValue lexemeValue,
                                   CStem& stem) const;

private:
    const CMorphologicalLanguageModel* model;
    CParadigmRecord record;
    int id;

    bool HasRuleList() const;
    CTableView<uint32_t> GetRuleList() const;
    uint32_t GetRuleEntryIndex(int ruleIndex) const;
    bool EndsLikeLemma(std::u16string_view lemma, int stemLength, const CGRuleEntry& rule) const;
    TGenerationResult GenerateStem(std::u16string_view lemma, int ruleIndex, CPackedGrammarValue lexemeValue,
                                   CStem& stem) const;
};

/// The rules of a paradigm, and the way back from a stem to its lemmas. An immutable value.
class CGRulesList {
public:
    explicit CGRulesList(const CGParadigm& paradigm) : paradigm(paradigm) {}

    int GetCount() const { return paradigm.GetRuleCount(); }
    CGRuleEntry GetRule(int ruleIndex) const { return paradigm.GetRule(ruleIndex); }

    /// Appends the distinct lemmas of the paradigm from which the rule may have made the stem, and tells
    /// whether `lemmas` has any. Dictionaries store positions in this list, so its order is part of the
    /// format.
    bool ReverseApply(std::u16string_view stem, int ruleIndex, CWordList& lemmas) const;

private:
    CGParadigm paradigm;
};

/// Walks over the rules of the lexeme that a stem belongs to. A value on the stack of one thread.
class CGParadigmFormIterator {
public:
    CGParadigmFormIterator(const CGParadigmModel& paradigms, const CStem& stem);

    const CGParadigm& GetParadigm() const { return paradigm; }
    const CGrammarValue& GetLexemeValue() const { return lexemeValue; }
    int GetRuleCount() const { return ruleCount; }

    /// Steps to the first rule, then to each further one; false after the last.
    bool MoveToNextRule() { return ++ruleIndex < ruleCount; }
    int GetRuleIndex() const { return ruleIndex; }
    /// The lexeme's value with what the current rule adds.
    CGrammarValue GetPartialValue() const;
    CStemInflexions GetInflexions() const { return paradigm.GetRuleInflexions(ruleIndex); }

private:
    CGParadigm paradigm;
    CGrammarValue lexemeValue;
    int ruleCount;
    int ruleIndex = -1;
};

} // namespace Morphology
