#include "paradigm/VParadigmProcessor.h"

#include "grammar/GrammarValueImpl.h"
#include "model/LanguageModel.h"
#include "model/templates/TemplateFormat.h"

#include <vector>

namespace Morphology {

namespace {

using TVParadigmIds = std::vector<int>;

int32_t GetLemmaInflexionKey(const CMorphologicalLanguageModel& model, int paradigmId)
{
    if (paradigmId == CStemAttributes::NoParadigm) {
        return CVParadigm::AnyInflexionKey;
    }
    const CGParadigm paradigm = model.GetParadigmModel().GetParadigm(paradigmId);
    return paradigm.GetRuleInflexions(paradigm.GetLemmaFormIndex()).GetInflexionKey();
}

/// Those that fit the value and were made for the key or, failing these, those that fit the value alone.
TVParadigmIds CollectVParadigms(const CMorphologicalLanguageModel& model, const CGrammarValue& value,
                                int32_t inflexionKey)
{
    TVParadigmIds specific;
    TVParadigmIds generic;
    for (int id = 0; id < model.GetVParadigmCount(); id++) {
        const CVParadigm record = model.GetVParadigm(id);
        if (!value.MatchesExactly(record.grammarValue)) {
            continue;
        }
        if (record.inflexionKey == CVParadigm::AnyInflexionKey ||
            inflexionKey == CVParadigm::AnyInflexionKey) {
            generic.push_back(id);
        } else if (record.inflexionKey == inflexionKey) {
            specific.push_back(id);
        }
    }
    return specific.empty() ? std::move(generic) : std::move(specific);
}

/// Keeps those whose value says all that any of them says; there may be none.
void KeepMostSpecificVParadigms(const CMorphologicalLanguageModel& model, TVParadigmIds& ids)
{
    CGrammarValue all = model.MakeGrammarValue(model.GetVParadigm(ids.front()).grammarValue);
    for (const int id : ids) {
        all.Merge(model.GetVParadigm(id).grammarValue);
    }
    std::erase_if(ids, [&](int id) { return model.GetVParadigm(id).grammarValue != all.GetPacked(); });
}

/// The first one without a condition is only the default: a second one matches every lemma, and wins.
int ChooseByLemma(const CMorphologicalLanguageModel& model, const TVParadigmIds& ids,
                  std::u16string_view lemma)
{
    int defaultId = NoVParadigm;
    for (const int id : ids) {
        const uint16_t condition = model.GetVParadigm(id).lemmaTemplateId;
        if (condition == AnyWordTemplateId && defaultId == NoVParadigm) {
            defaultId = id;
        } else if (model.MatchesTemplate(lemma, condition)) {
            return id;
        }
    }
    // A language whose pages of one kind all have a condition that the lemma fails is damaged.
    model.Check(defaultId != NoVParadigm);
    return defaultId;
}

} // namespace

int ChooseVParadigm(const CMorphologicalLanguageModel& model, const CLexeme& lexeme)
{
    if (model.GetVParadigmCount() == 0) {
        return NoVParadigm;
    }
    TVParadigmIds ids = CollectVParadigms(model, GetSharedGrammarValue(lexeme),
                                          GetLemmaInflexionKey(model, lexeme.GetParadigmId()));
    if (ids.size() > 1) {
        KeepMostSpecificVParadigms(model, ids);
    }
    if (ids.empty()) {
        return NoVParadigm;
    }
    return ids.size() == 1 ? ids.front() : ChooseByLemma(model, ids, lexeme.GetLemmaText());
}

CGrammarValue GetSharedGrammarValue(const CLexeme& lexeme)
{
    return CGrammarValueImpl::Unwrap(*lexeme.GetGrammarValue());
}

} // namespace Morphology
