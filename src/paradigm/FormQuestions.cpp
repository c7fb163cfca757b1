#include "base/Identifiers.h"
#include "model/LanguageModel.h"
#include "paradigm/Questions.h"
#include "paradigm/Settings.h"
#include "paradigm/VParadigmProcessor.h"
#include "tools/XmlEntities.h"

#include <algorithm>
#include <map>
#include <set>

namespace Morphology {

namespace {

using VexaTools::EscapeXml;

/// The candidates by how they spell the forms of one value.
struct CSpellingGroups {
    std::vector<CCandidateGroup> bySpelling;
    TCandidates withoutForm;
};

Vexo::CUnicodeString JoinFormTexts(const CInternalFormArray& forms)
{
    std::set<Vexo::CUnicodeString> texts;
    for (const auto& form : forms) {
        texts.insert(form->GetText());
    }
    Vexo::CUnicodeString list;
    for (const Vexo::CUnicodeString& text : texts) {
        AppendToList(list, text);
    }
    return list;
}

CSpellingGroups GroupBySpelling(const TCandidates& candidates, CPackedGrammarValue value)
{
    CSpellingGroups groups;
    for (const auto& candidate : candidates) {
        const CInternalFormArray forms = GetCellForms(*candidate, value);
        if (forms.IsEmpty()) {
            groups.withoutForm.push_back(candidate);
        } else {
            AddToGroup(groups.bySpelling, JoinFormTexts(forms), candidate);
        }
    }
    return groups;
}

/// An option for each spelling and then, if some candidates have none, one for those.
std::vector<CParadigmOption> MakeFormOptions(CSpellingGroups groups)
{
    std::vector<CParadigmOption> options;
    for (CCandidateGroup& group : groups.bySpelling) {
        options.push_back({.text = EscapeXml(std::move(group.text)),
                           .nextKind = TParadigmStepKind::Form,
                           .candidates = std::move(group.candidates)});
    }
    if (!groups.withoutForm.empty()) {
        options.push_back({.text = MSG_LC_NO_SUCH_FORM.UnicodeStr(),
                           .nextKind = TParadigmStepKind::Form,
                           .candidates = std::move(groups.withoutForm)});
    }
    return options;
}

/// The type of the first paradigm, and the other grammemes that all have.
CGrammarValue GetCommonValue(const TCandidates& candidates)
{
    CGrammarValue common = GetParadigmValue(*candidates.front());
    for (const auto& candidate : candidates) {
        const CGrammarValue value = GetParadigmValue(*candidate);
        for (int category = FirstOwnCategory; category < common.GetCategoryCount(); category++) {
            if (common.GetCategoryValue(category) != value.GetCategoryValue(category)) {
                common.SetCategoryValue(category, 0);
            }
        }
    }
    return common;
}

/// Names a form, in HTML, by what sets it apart from all that the candidates share.
Vexo::CUnicodeString GetAttributeText(const CGrammarValue& value, const TCandidates& candidates)
{
    const CGrammarValue common = GetCommonValue(candidates);
    Vexo::CUnicodeString text;
    for (int category = 0; category < value.GetCategoryCount(); category++) {
        if (const int index = value.GetNamedValue(category); index != common.GetCategoryValue(category)) {
            AppendToList(text, value.GetModel().GetValueDisplayName(category, index));
        }
    }
    return EscapeXml(std::move(text));
}

// The list view

using CParadigmKey = std::pair<Vexo::CUnicodeString, CPackedGrammarValue>;

CParadigmKey GetKey(const CInternalForm& form)
{
    return {form.GetText(), form.GetVariant(0).value.GetPacked()};
}

/// The value of the first form that some candidate has and an earlier one lacks.
std::optional<CGrammarValue> FindDistinguishingValue(const TCandidates& candidates,
                                                     CCandidateFormsCache& cache)
{
    for (size_t earlier = 0; earlier + 1 < candidates.size(); earlier++) {
        std::set<CParadigmKey> known;
        for (const auto& form : cache.GetCandidateForms(*candidates[earlier])) {
            known.insert(GetKey(*form));
        }
        for (const auto& later : std::span(candidates).subspan(earlier + 1)) {
            for (const auto& form : cache.GetCandidateForms(*later)) {
                if (!known.contains(GetKey(*form))) {
                    return form->GetVariant(0).value;
                }
            }
        }
    }
    return std::nullopt;
}

// The table view

struct CVParadigmGroups {
    /// The one that most candidates have; of several, the first to get that many.
    int shownId = NoVParadigm;
    TCandidates shown;
    TCandidates others;
};

CVParadigmGroups GroupCandidatesByVParadigm(const CMorphologicalLanguageModel& model,
                                            const TCandidates& candidates)
{
    CVParadigmGroups result;
    if (candidates.size() < 2) {
        return result;
    }
    std::map<int, TCandidates> groups;
    size_t largest = 0;
    for (const auto& candidate : candidates) {
        const int id = ChooseVParadigm(model, *candidate);
        TCandidates& group = groups[id];
        group.push_back(candidate);
        if (group.size() > largest) {
            largest = group.size();
            result.shownId = id;
        }
    }
    for (const auto& [id, group] : groups) {
        TCandidates& target = id == result.shownId ? result.shown : result.others;
        target.insert(target.end(), group.begin(), group.end());
    }
    return result;
}

bool CompareStarLast(const CCandidateGroup& left, const CCandidateGroup& right)
{
    const bool isRightMarked = right.text.starts_with(RareFormMark);
    return left.text.starts_with(RareFormMark) != isRightMarked ? isRightMarked : left.text < right.text;
}

/// Tells whether the cell has several spellings.
bool AddCellOptions(CPackedGrammarValue value, int cell, const TCandidates& candidates,
                    CParadigmBuilderStep& step)
{
    CSpellingGroups groups = GroupBySpelling(candidates, value);
    const bool differs = groups.bySpelling.size() > 1;
    std::ranges::sort(groups.bySpelling, CompareStarLast);
    for (CParadigmOption& option : MakeFormOptions(std::move(groups))) {
        option.cell = cell;
        step.AddOption(std::move(option));
    }
    return differs;
}

/// The step has the options of the cells and no others.
Vexo::CUnicodeString BuildTablePage(const CMorphologicalLanguageModel& model, const CVParadigm& vParadigm,
                                    const CParadigmBuilderStep& step)
{
    const int cellCount = vParadigm.cells.Size();
    std::vector<int> optionCounts(cellCount);
    for (const CParadigmOption& option : step.options) {
        optionCounts[option.cell]++;
    }
    // A slot may stand in more than one place of a template: each gets the links, and none is left as
    // written. The lemma and the grammar value are dropped, as the summary above names the word.
    CPageFields fields{.cells = std::vector(cellCount, CPageField{})};
    for (int i = 0; i < std::ssize(step.options); i++) {
        const CParadigmOption& option = step.options[i];
        fields.cells[option.cell].markup += optionCounts[option.cell] > 1 ? step.GetLink(i) : option.text;
    }
    Vexo::CUnicodeString table =
        FillPageTemplate(LoadPageTemplate(model, vParadigm, GetBuilderPageView()), fields);

    // A short view may lack every cell in which there is something to choose.
    Vexo::CUnicodeString missingLinks;
    for (int cell = 0; cell < cellCount; cell++) {
        if (optionCounts[cell] <= 1) {
            continue;
        }
        if (fields.cells[cell].isPlaced) {
            return table;
        }
        const auto attributes =
            GetAttributeText(model.MakeGrammarValue(vParadigm.cells[cell]), step.candidates);
        missingLinks += MSG_LC_SELECT_FORM_WITH_GRAMMAR_ATTRIBUTE.SubstParam({attributes.View()});
        missingLinks += fields.cells[cell].markup;
    }
    return table + missingLinks;
}

} // namespace

bool AskForForm(CCandidateFormsCache& cache, CParadigmBuilderStep& step)
{
    const std::optional<CGrammarValue> value = FindDistinguishingValue(step.candidates, cache);
    if (!value.has_value()) {
        return false;
    }
    CSpellingGroups groups = GroupBySpelling(step.candidates, value->GetPacked());
    std::ranges::reverse(groups.bySpelling);
    std::vector<CParadigmOption> options = MakeFormOptions(std::move(groups));
    // With the forms that are not primary or have a narrower value, all may spell it alike after all.
    if (options.size() < 2) {
        return false;
    }
    const Vexo::CUnicodeString attributes = GetAttributeText(*value, step.candidates);
    step.question = MSG_LC_SELECT_FORM_WITH_GRAMMAR_ATTRIBUTE.SubstParam({attributes.View()});
    for (CParadigmOption& option : options) {
        option.summaryLine =
            MSG_LC_FORM_WITH_GRAMMAR_ATTRIBUTES.SubstParam({attributes.View(), option.text.View()});
        step.AddOption(std::move(option));
    }
    return true;
}

bool AskForFormInTable(const CMorphologicalLanguageModel& model, CParadigmBuilderStep& step)
{
    CVParadigmGroups groups = GroupCandidatesByVParadigm(model, step.candidates);
    if (groups.shownId == NoVParadigm) {
        return false;
    }
    const CVParadigm vParadigm = model.GetVParadigm(groups.shownId);
    bool differs = false;
    for (int cell = 0; cell < vParadigm.cells.Size(); cell++) {
        differs |= AddCellOptions(vParadigm.cells[cell], cell, groups.shown, step);
    }
    if (!differs) {
        step.options.clear();
        return false;
    }
    step.table = BuildTablePage(model, vParadigm, step);
    if (!groups.others.empty()) {
        step.AddOption({.text = MSG_LC_NO_SUCH_FORM.UnicodeStr(),
                        .nextKind = TParadigmStepKind::Form,
                        .candidates = std::move(groups.others)});
        step.table += step.GetLink(static_cast<int>(step.options.size()) - 1);
    }
    return true;
}

} // namespace Morphology
