/*
 * Makes the stems of a lexeme from its lemma, one for each rule of a paradigm, and goes back from
 * a stem to the lemmas it may come from. The two directions are tied together: a stem is accepted
 * only if reversing its rule gives the lemma again, and the lemma's place among the results is
 * stored with the stem. Rule indexes lead through the paradigm's record to a rule entry in the
 * model, which names the inflexion set that supplies the endings.
 */
#include "model/paradigms/Paradigm.h"

#include "base/Identifiers.h"
#include "model/LanguageModel.h"
#include "model/rules/GRuleInterpretator.h"
#include "text/Normalization.h"
#include "ulmar/Unicode.h"
#include "ulmar/UnicodeScripts.h"

#include <algorithm>

namespace Morphology {

namespace {

/// A program that is wrong for one word only means that the rule is not for that word. Damage is not excused.
template<class TRun>
bool RunRule(TRun run)
{
    try {
        return run();
    } catch (const Vexo::CCheckException& exception) {
        if (IsInvalidModelError(exception)) {
            throw;
        }
        return false;
    }
}

/// Whether the jamo of a Korean word all join into syllables.
bool IsWholeSyllables(std::u16string_view word)
{
    const Ulmar::CLetterRange jamo = Ulmar::UnicodeScripts::GetRange(Ulmar::TScriptId::HangulJamo);
    const Vexo::CUnicodeString composed = Ulmar::Unicode::ComposeHangul(word);
    return std::none_of(composed.begin(), composed.end(), [&](char16_t letter) { return jamo.Has(letter); });
}

} // namespace

std::u16string_view CGParadigm::GetName() const
{
    return model->GetParadigmModel().GetParadigmName(id);
}

CGrammarValue CGParadigm::GetGrammarValue() const
{
    return model->MakeGrammarValue(record.grammarValue);
}

void CGParadigm::GetTemplateEndings(int length, CWordList& endings) const
{
    model->GetTemplates().GetEndings(record.templateId, length, endings);
}

bool CGParadigm::HasRuleList() const
{
    // With the bit set, the rest of the field numbers a list; without it, the field is itself the
    // entry index of the paradigm's single rule.
    return (record.ruleListId & CParadigmRecord::RuleListBit) != 0;
}

CTableView<uint32_t> CGParadigm::GetRuleList() const
{
    model->Check(record.ruleListId != CParadigmRecord::InvalidRuleListId);
    return model->GetParadigmModel().GetRuleList(record.ruleListId & ~CParadigmRecord::RuleListBit);
}

int CGParadigm::GetRuleCount() const
{
    return HasRuleList() ? GetRuleList().Size() : 1;
}

uint32_t CGParadigm::GetRuleEntryIndex(int ruleIndex) const
{
    if (!HasRuleList()) {
        model->Check(ruleIndex == 0);
        return record.ruleListId;
    }
    const CTableView<uint32_t> rules = GetRuleList();
    model->Check(rules.IsValidIndex(ruleIndex));
    return rules[ruleIndex];
}

CGRuleEntry CGParadigm::GetRule(int ruleIndex) const
{
    return model->GetParadigmModel().GetRuleEntry(GetRuleEntryIndex(ruleIndex));
}

bool CGParadigm::IsRuleRare(int ruleIndex) const
{
    return model->GetParadigmModel().GetRuleEntry(GetRuleEntryIndex(ruleIndex)).IsRare();
}

CPackedGrammarValue CGParadigm::GetRuleValue(int ruleIndex) const
{
    if (record.valueListOffset == CParadigmRecord::NoValueList) {
        return {};
    }
    const CGrammarValueList values = model->GetDataAt(record.valueListOffset);
    model->Check(values.Size() == GetRuleCount());
    Vexo::Assert(values.IsValidIndex(ruleIndex));
    return values[ruleIndex];
}

CStemInflexions CGParadigm::GetRuleInflexions(int ruleIndex) const
{
    return model->GetParadigmModel().GetStemInflexions(GetRule(ruleIndex).inflexionSetId);
}

int CGParadigm::GetLemmaFormIndex() const
{
    const int ruleCount = GetRuleCount();
    for (int ruleIndex = 0; ruleIndex < ruleCount; ruleIndex++) {
        if (GetRuleInflexions(ruleIndex).HasLemma()) {
            return ruleIndex;
        }
    }
    return 0;
}

CPackedGrammarValue CGParadigm::GetLemmaGrammarValue(CPackedGrammarValue stemValue) const
{
    if (stemValue.IsEmpty()) {
        return stemValue;
    }
    const CPackedGrammarValue lemmaFormValue = GetRuleValue(GetLemmaFormIndex());
    if (lemmaFormValue.IsEmpty()) {
        return stemValue;
    }
    CGrammarValue value = model->MakeGrammarValue(stemValue);
    value.Merge(lemmaFormValue);
    value.RemoveDifference(lemmaFormValue, record.grammarValue);
    // Empty stands for nothing beyond the paradigm, so a result equal to the paradigm's own value
    // is turned into it.
    return value.GetPacked() != record.grammarValue ? value.GetPacked() : CPackedGrammarValue{};
}

bool CGParadigm::GenerateForms(std::u16string_view lemma, const CStemAttributes& source,
                               const CStemDictionary* dictionary, Vexo::CArray<CStem>& stems) const
{
    // Both are copied before `stems` is emptied, since they may be taken from one of them.
    const Vexo::CTextBuffer spelling = NormalizeWordInLanguage(lemma, model->GetLanguage());
    const CStem prototype{{}, source, dictionary};

    const int ruleCount = GetRuleCount();
    stems.DeleteAll();
    stems.SetBufferSize(ruleCount);
    // Computed once for all rules, and from the prototype, since `source` may have lain in the
    // array emptied above.
    const CPackedGrammarValue lexemeValue = GetLemmaGrammarValue(prototype.attributes.grammarValue);
    for (int ruleIndex = 0; ruleIndex < ruleCount; ruleIndex++) {
        CStem& stem = stems.Add(prototype);
        if (GenerateStem(spelling, ruleIndex, lexemeValue, stem) != TGenerationResult::Made) {
            stem = CStem();
            return false;
        }
    }
    return true;
}

TGenerationResult CGParadigm::GenerateForm(std::u16string_view lemma, int ruleIndex,
                                           const CStemAttributes& source, const CStemDictionary* dictionary,
                                           CPackedGrammarValue lexemeValue, CStem& stem) const
{
    CStem made{{}, source, dictionary};
    // The normalised lemma is a temporary that lives to the end of this statement, so the view of
    // it stays valid for the whole call. The work goes into `made`, so that a failure or an
    // exception leaves `stem` alone.
    const TGenerationResult result =
        GenerateStem(NormalizeWordInLanguage(lemma, model->GetLanguage()), ruleIndex, lexemeValue, made);
    if (result == TGenerationResult::Made) {
        stem = std::move(made);
    }
    return result;
}

/// `lemma` is normalised, and `stem` comes with the attributes of the source.
TGenerationResult CGParadigm::GenerateStem(std::u16string_view lemma, int ruleIndex,
                                           CPackedGrammarValue lexemeValue, CStem& stem) const
{
    const CGRuleEntry rule = GetRule(ruleIndex);
    // The rule edits this text in place, so `lemma` must not be a view of it: it is compared again
    // below.
    stem.text = lemma;
    if (!RunRule([&] { return CGRuleInterpretator::Apply(rule, stem.text, *this); })) {
        return TGenerationResult::NoStem;
    }

    CStemAttributes& attributes = stem.attributes;
    attributes.inflexionSetId = rule.inflexionSetId;
    attributes.paradigmId = static_cast<uint16_t>(id);
    attributes.ruleIndex = ruleIndex;
    // In the keep mode the stem retains the source's kind. Any other number is checked against the
    // last enumerator before the cast.
    if (rule.GetCaseMode() != CGRuleEntry::KeepCaseMode) {
        model->Check(rule.GetCaseMode() <= static_cast<int>(TCaseMode::Explicit));
        attributes.SetKind(static_cast<TCaseMode>(rule.GetCaseMode()), attributes.caseMask);
    }
    CGrammarValue value = model->MakeGrammarValue(lexemeValue);
    value.Merge(GetRuleValue(ruleIndex));
    attributes.grammarValue = value.GetPacked();

    CWordList lemmas;
    // The returned flag is not needed, since a failed reversal leaves the list empty. If the rule
    // leads back to three lemmas and this is the second, `subIndex` becomes 1, which tells it from
    // the other two.
    CGRulesList(*this).ReverseApply(stem.text, ruleIndex, lemmas);
    attributes.subIndex = lemmas.Find(lemma);
    if (attributes.subIndex == Vexo::NotFound || !EndsLikeLemma(lemma, stem.text.Length(), rule)) {
        return TGenerationResult::NotReversible;
    }
    // Raised outside `RunRule`, so it reaches the caller instead of passing for a rule that does
    // not apply.
    if (Ulmar::LettersSets::IsArabicVowel(stem.text.First())) {
        Vexo::GenerateCheck(ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS, GetName(), stem.text);
    }
    return TGenerationResult::Made;
}

/// Whether what follows the stem in the lemma is the ending of the lemma form, if the rule makes that form.
bool CGParadigm::EndsLikeLemma(std::u16string_view lemma, int stemLength, const CGRuleEntry& rule) const
{
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    const CStemInflexions inflexions = paradigms.GetStemInflexions(rule.inflexionSetId);
    if (!inflexions.HasLemma()) {
        return true;
    }
    const CInflexion inflexion = inflexions.GetLemmaInflexion();
    // The length is tested first because `substr` throws when the start lies beyond the end. For
    // the lemma `walked` and a stem of 4 letters, the ending must be `ed`; a stem as long as the
    // lemma needs an empty ending.
    return inflexion.HasForm() && stemLength <= Vexo::Length(lemma) &&
           lemma.substr(stemLength) == paradigms.GetEnding(inflexion.endingId);
}

bool CGRulesList::ReverseApply(std::u16string_view stem, int ruleIndex, CWordList& lemmas) const
{
    const CGRuleEntry rule = GetRule(ruleIndex);
    CWordList candidates;
    if (!RunRule([&] { return CGRuleInterpretator::ReverseApply(rule, stem, paradigm, candidates); })) {
        return false;
    }

    const CMorphologicalLanguageModel& model = paradigm.GetLanguageModel();
    const bool isKorean = model.GetLanguage() == Ulmar::Languages::Korean;
    // Repeats are looked for only among what this call adds; entries that the caller already had
    // do not block a lemma.
    const int firstNew = lemmas.Size();
    for (Vexo::CTextBuffer& candidate : candidates) {
        // Rejected candidates take no position: if A and B pass the other tests, A, A, B adds A
        // and then B. Changing these tests or the order would shift the positions that
        // dictionaries store.
        const bool isRepeated = std::find(lemmas.begin() + firstNew, lemmas.end(), candidate) != lemmas.end();
        if (!isRepeated && !candidate.IsEmpty() && (!isKorean || IsWholeSyllables(candidate)) &&
            model.MatchesTemplate(candidate, paradigm.GetTemplateId())) {
            lemmas.Add(std::move(candidate));
        }
    }
    // Earlier entries count too, so for a list that did not start empty, true does not prove that
    // this rule gave a lemma.
    return !lemmas.IsEmpty();
}

// Members are initialised in the order of their declaration, and the other two ask `paradigm`, so
// it must stay declared before them.
CGParadigmFormIterator::CGParadigmFormIterator(const CGParadigmModel& paradigms, const CStem& stem)
    : paradigm(paradigms.GetParadigm(stem.attributes)),
      lexemeValue(paradigms.GetLanguageModel().MakeGrammarValue(
          paradigm.GetLemmaGrammarValue(stem.attributes.grammarValue))),
      ruleCount(paradigm.GetRuleCount())
{}

CGrammarValue CGParadigmFormIterator::GetPartialValue() const
{
    // Works on a copy, so that one rule's value does not leak into the next. Needs a current rule:
    // before the first `MoveToNextRule` the index is -1.
    CGrammarValue value = lexemeValue;
    value.Merge(paradigm.GetRuleValue(ruleIndex));
    return value;
}

} // namespace Morphology
