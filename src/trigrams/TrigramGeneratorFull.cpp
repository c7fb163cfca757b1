/*
 * Creates every form of each stem and adds its trigrams, then those that arise where compounds are
 * joined by a linking letter. The constructor groups the composite rules into joints, one for each
 * pair of part of speech and linking letter. ProcessStem adds the trigrams that depend on one part
 * only and notes in each joint which rule values occur beside which letter. Finish pairs those
 * notes, so it must run after the last stem.
 */
#include "trigrams/TrigramGeneratorFull.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "forms/InternalForm.h"
#include "model/LanguageModel.h"

namespace Morphology {

namespace {

CWordBounds GetBounds(const CInternalForm& form)
{
    // The word end is allowed if either of the first two variants lacks the first mark; the count
    // guards the look at the second. The word start depends on the first variant alone.
    return {.mayStart = !form.HasSecondMark(0),
            .mayEnd = !form.HasFirstMark(0) || (form.GetVariantCount() > 1 && !form.HasFirstMark(1))};
}

/// Whether some rule joins a form of the one set with a form of the other.
bool CanJoin(const CMorphologicalLanguageModel& model, const CCompositeRuleValueSet& left,
             const CCompositeRuleValueSet& right)
{
    // One shared free rule settles the matter without comparing grammar values. A restricted rule
    // needs a pair of values, one from each side, that agree on its categories.
    if (left.GetFreeRules().Intersects(right.GetFreeRules())) {
        return true;
    }
    for (const int ruleIndex : left.GetRestrictedRules()) {
        const CCompositeRule rule = model.GetCompositeRule(ruleIndex);
        for (const CPackedGrammarValue leftValue : left.FindRule(ruleIndex)) {
            for (const CPackedGrammarValue rightValue : right.FindRule(ruleIndex)) {
                if (rule.AgreesOnCategories(leftValue, rightValue)) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

CTrigramGeneratorFull::CTrigramGeneratorFull(const CLanguageData& data) : CTrigramGenerator(data)
{
    const CMorphologicalLanguageModel* const model = data.GetLanguageModel();
    const int ruleCount = model != nullptr ? model->GetCompositeRuleCount() : 0;
    for (int ruleIndex = 0; ruleIndex < ruleCount; ruleIndex++) {
        const CCompositeRule rule = model->GetCompositeRule(ruleIndex);
        const char16_t letter = rule.GetLinkingLetter();
        // The tables' alphabet takes in the linking letters that the model lists. A rule with
        // another letter could lead to a trigram outside that alphabet, so it is passed over, as
        // is a rule without a letter.
        if (letter == 0 || model->GetLinkingLetters().find(letter) == std::u16string_view::npos) {
            continue;
        }
        for (const int partOfSpeech : rule.GetPartOfSpeechSet()) {
            GetJoint(partOfSpeech, letter).rules.Set(ruleIndex);
        }
    }
}

void CTrigramGeneratorFull::ProcessStem(const CStem& stem)
{
    TFormArray forms;
    // Forms with marked values are wanted too, since they can be parts of compounds. GetBounds
    // keeps them from counting as the start or end of a word where their marks forbid it.
    CDictionaryFormCreator(GetData(), TAnalysisFlag::AllowMarkedValues)
        .CreateAllForms(stem, stem.text.Length(), {}, forms);
    for (const Vexo::CPtr<IForm>& made : forms) {
        const CInternalForm& form = CInternalForm::Of(made.Get());
        GetTables(form.GetPartOfSpeech()).AddText(form.GetTextBuffer(), GetBounds(form));
        for (CJoint& joint : joints) {
            AddPart(joint, form);
        }
    }
}

void CTrigramGeneratorFull::Finish()
{
    for (const CJoint& joint : joints) {
        // The pairs are of neighbouring letters, not of forms, so however many forms end in 's' or
        // begin with 'h', the two letters are tested once for each joint.
        for (const auto& [before, left] : joint.leftParts) {
            for (const auto& [after, right] : joint.rightParts) {
                if (CanJoin(*GetData().GetLanguageModel(), left, right)) {
                    GetTables(joint.partOfSpeech).AddInner({before, joint.linkingLetter, after});
                }
            }
        }
    }
}

CTrigramGeneratorFull::CJoint& CTrigramGeneratorFull::GetJoint(int partOfSpeech, char16_t linkingLetter)
{
    // Rules with the same part of speech and linking letter share one joint, and the constructor
    // collects their indices in its rule set.
    for (CJoint& joint : joints) {
        if (joint.partOfSpeech == partOfSpeech && joint.linkingLetter == linkingLetter) {
            return joint;
        }
    }
    return joints.emplace_back(CJoint{partOfSpeech, linkingLetter, {}, {}, {}});
}

void CTrigramGeneratorFull::AddPart(CJoint& joint, const CInternalForm& form)
{
    // The form must have at least one letter, as its first and last are read without a test.
    const std::u16string_view text = form.GetTextBuffer();
    const char16_t second = text.size() > 1 ? text[1] : TrigramBoundary;
    const char16_t lastButOne = text.size() > 1 ? text[text.size() - 2] : TrigramBoundary;
    // With the linking letter 'o', the form "rail" gives "ilo" as a left part and "ora" as a right
    // part. A form of one letter has the boundary in place of the missing neighbour.
    AddIfFormFits({lastButOne, text.back(), joint.linkingLetter}, joint, form, TCompoundSide::Left);
    AddIfFormFits({joint.linkingLetter, text.front(), second}, joint, form, TCompoundSide::Right);

    // The trigram around the linking letter depends on both parts, so it waits until all forms are known.
    const CCompositeRuleChecker checker(GetData());
    // Values are gathered under the letter that touches the linking letter: 'l' for "rail" on the
    // left, 'r' on the right. Finish needs no more of the form than that.
    checker.CollectRuleValues(joint.leftParts[text.back()], joint.rules, form, TCompoundSide::Left,
                              joint.partOfSpeech);
    checker.CollectRuleValues(joint.rightParts[text.front()], joint.rules, form, TCompoundSide::Right,
                              joint.partOfSpeech);
}

void CTrigramGeneratorFull::AddIfFormFits(const CTrigramRecord& trigram, const CJoint& joint,
                                          const CInternalForm& form, TCompoundSide side)
{
    CTrigramTables& found = GetTables(joint.partOfSpeech);
    // Many forms share their outer letters, so a trigram that is already known saves the search
    // through the rules. Otherwise one matching rule is enough.
    if (found.HasInner(trigram)) {
        return;
    }
    const CCompositeRuleChecker checker(GetData());
    for (const int ruleIndex : joint.rules) {
        if (checker.FormMatchesRuleSide(form, ruleIndex, side, joint.partOfSpeech)) {
            found.AddInner(trigram);
            return;
        }
    }
}

} // namespace Morphology
