/*
 * Matches the written word against the word templates of the language model and appends a form for
 * what fits. `GetMatchableText` first cuts the word at the first letter that no template has;
 * `Analyse` needs the whole word to survive this, `AnalysePrefixes` only a beginning. A template
 * is either a list of whole words, held in its suffix list, or a prefix, a run of middle letters
 * and a suffix, which `FindLongestAffixedPrefix` measures.
 */
#include "analysis/TemplateFormMorphoAnalyser.h"

#include "forms/TemplateForm.h"
#include "model/LanguageModel.h"
#include "model/templates/TemplateTables.h"
#include "model/templates/TemplatesList.h"
#include "ulmar/Unicode.h"

namespace Morphology {

namespace {

constexpr int TypicalValueCount = 8;

/// The length of the longest beginning of the text that is a prefix, letters of the middle and a suffix; 0
/// when there is none.
size_t FindLongestAffixedPrefix(const CMorphologicalLanguageModel& model, const CWordTemplate& wordTemplate,
                                std::u16string_view text)
{
    const CGTemplatesList middleList(model, wordTemplate.middleListId);
    model.Check(middleList.Size() == 1);
    // Serves as a set of letters, not as a string to be found.
    const std::u16string_view middleLetters = middleList[0];
    const CGTemplatesList prefixes(model, wordTemplate.prefixListId);
    const CGTemplatesList suffixes(model, wordTemplate.suffixListId);
    // Lists may be shared, so their sizes are bounded as those of the templates of paradigms are.
    model.Check(int64_t{prefixes.Size()} * (suffixes.Size() + 1) <=
                CTemplateTables::MaxComparisonsPerTemplateId);

    size_t longest = 0;
    for (const std::u16string_view prefix : prefixes) {
        if (!text.starts_with(prefix)) {
            continue;
        }
        // The first position after the prefix whose letter cannot be in the middle, or the end of
        // the text.
        const size_t middleEnd = std::min(text.find_first_not_of(middleLetters, prefix.size()), text.size());
        for (const std::u16string_view suffix : suffixes) {
            // Finds the last place, no later than `middleEnd`, where the suffix starts, which
            // gives the longest match for this suffix. It may start among middle letters, but not
            // inside the prefix. In "21st", with an empty prefix, digits as the middle and the
            // suffix "st", `middleEnd` and `start` are both 2 and the length is 4.
            const size_t start = text.rfind(suffix, middleEnd);
            if (start != text.npos && start >= prefix.size()) {
                longest = std::max(longest, start + suffix.size());
            }
        }
    }
    return longest;
}

bool Matches(const CMorphologicalLanguageModel& model, const CWordTemplate& wordTemplate,
             std::u16string_view text)
{
    if (!wordTemplate.IsWholeWord()) {
        // Comparing the longest match is enough, as none can be longer than the text. An empty
        // text would match here by 0 == 0; `Analyse` returns before that.
        return FindLongestAffixedPrefix(model, wordTemplate, text) == text.size();
    }
    for (const std::u16string_view listed : CGTemplatesList(model, wordTemplate.suffixListId)) {
        if (listed == text) {
            return true;
        }
    }
    return false;
}

/// The letters that templates may match: those before the first that no template has.
std::u16string_view GetMatchableText(const CPreparedWord& word)
{
    const CMorphologicalLanguageModel* const model = word.GetLanguageData().GetLanguageModel();
    // Without a model the result is empty, and both callers return on that before they dereference
    // the model.
    if (model == nullptr || model->GetWordTemplates().IsEmpty()) {
        return {};
    }
    return word.GetWritten().substr(0, model->CountLeadingListedLetters(word.GetWritten()));
}

} // namespace

TWordTemplateFlags CTemplateFormMorphoAnalyser::GetRequiredFlags(TAnalysisFlags flags)
{
    TWordTemplateFlags required;
    required.Set(TWordTemplateFlag::Selected, flags.Has(TAnalysisFlag::SelectedTemplatesOnly));
    // Templates that are not `Ordinary` come into play only with `AllowMarkedValues`.
    required.Set(TWordTemplateFlag::Ordinary, !flags.Has(TAnalysisFlag::AllowMarkedValues));
    return required;
}

void CTemplateFormMorphoAnalyser::Analyse(TFormArray& forms) const
{
    const std::u16string_view text = GetMatchableText(word);
    // A shorter text means that some letter is in no template, so none can cover the whole word.
    if (text.empty() || std::ssize(text) != word.Length()) {
        return;
    }
    const CLanguageData& data = word.GetLanguageData();
    const CMorphologicalLanguageModel& model = *data.GetLanguageModel();
    Vexo::CFastArray<CPackedGrammarValue, TypicalValueCount> usedValues;
    for (int index = 0; index < model.GetWordTemplates().Size(); index++) {
        const CWordTemplate wordTemplate = model.GetWordTemplates()[index];
        // The first matching template of a grammar value wins, and later ones with the same value
        // are skipped before the costlier match.
        if (!wordTemplate.flags.HasAll(requiredFlags) || usedValues.Has(wordTemplate.grammarValue) ||
            !Matches(model, wordTemplate, text)) {
            continue;
        }
        usedValues.Add(wordTemplate.grammarValue);
        // Matching runs on the letters as they are in the word; only the text that goes into the
        // form is composed.
        if (data.GetLanguage() == Ulmar::Languages::Korean) {
            forms.Add(Vexo::MakePtr<CTemplateForm>(data, Ulmar::Unicode::ComposeHangul(text), index));
        } else {
            forms.Add(Vexo::MakePtr<CTemplateForm>(data, text, index));
        }
    }
}

void CTemplateFormMorphoAnalyser::AnalysePrefixes(TFormArray& forms) const
{
    const std::u16string_view text = GetMatchableText(word);
    if (text.empty()) {
        return;
    }
    const CLanguageData& data = word.GetLanguageData();
    const CMorphologicalLanguageModel& model = *data.GetLanguageModel();
    // Grammar values are not compared here, so templates that share one may each add forms, which
    // can differ in length.
    for (int index = 0; index < model.GetWordTemplates().Size(); index++) {
        const CWordTemplate wordTemplate = model.GetWordTemplates()[index];
        if (!wordTemplate.flags.HasAll(requiredFlags)) {
            continue;
        }
        if (wordTemplate.IsWholeWord()) {
            for (const std::u16string_view listed : CGTemplatesList(model, wordTemplate.suffixListId)) {
                // An empty entry begins every text and would give a form that covers nothing.
                if (!listed.empty() && text.starts_with(listed)) {
                    forms.Add(Vexo::MakePtr<CTemplateForm>(data, listed, index));
                }
            }
        } else if (const size_t length = FindLongestAffixedPrefix(model, wordTemplate, text); length > 0) {
            forms.Add(Vexo::MakePtr<CTemplateForm>(data, text.substr(0, length), index));
        }
    }
}

} // namespace Morphology
