/*
 * Sets the stems of a loaded dictionary against a model. IsStemOfModel is the test on which the
 * others rest: FitsModel asks it of the whole dictionary, and FitToModel uses it to part the stems
 * into two streams. Stems without a paradigm fail that test, so FitToModel first tries to remake
 * them as user words.
 */
#include "userdict/StoredStems.h"

#include "dictionary/ForEachStem.h"
#include "model/LanguageModel.h"
#include "model/paradigms/Paradigm.h"
#include "userdict/KyxFormat.h"
#include "userdict/WordsToStems.h"

namespace Morphology {

bool IsStemOfModel(const CStemAttributes& attributes, const CMorphologicalLanguageModel& model)
{
    const CGParadigmModel& paradigms = model.GetParadigmModel();
    // The paradigm id is tested before GetParadigm, and the rule index before GetRule, as the ids
    // may come from another model.
    if (attributes.paradigmId == CStemAttributes::NoParadigm ||
        attributes.paradigmId >= paradigms.GetParadigmCount()) {
        return false;
    }
    const CGParadigm paradigm = paradigms.GetParadigm(attributes.paradigmId);
    return attributes.ruleIndex < paradigm.GetRuleCount() &&
           paradigm.GetRule(attributes.ruleIndex).inflexionSetId == attributes.inflexionSetId;
}

void CollectStems(const ILoadedStemDictionary& dictionary, CSourceBuffer& buffer)
{
    ForEachStem(dictionary.GetDictionary(), [&](const CStem& stem) { buffer.Add(stem); });
}

bool FitsModel(const ILoadedStemDictionary& dictionary, const CMorphologicalLanguageModel& model)
{
    // An empty dictionary fits; one stem without a paradigm is enough to make this false.
    bool fits = true;
    ForEachStem(dictionary.GetDictionary(),
                [&](const CStem& stem) { fits = fits && IsStemOfModel(stem.attributes, model); });
    return fits;
}

CFittedStems FitToModel(const ILoadedStemDictionary& dictionary, const CMorphologicalLanguageModel& model)
{
    const bool canRemakeWords = dictionary.GetHeader().baseDigest == GetBaseDigest(nullptr) &&
                                model.GetUserWordParadigmId() != CStemAttributes::NoParadigm;
    CSourceBuffer usable(TDuplicates::Drop);
    CSourceBuffer foreign(TDuplicates::Drop);
    Vexo::CArray<CStem> remade;
    ForEachStem(dictionary.GetDictionary(), [&](const CStem& stem) {
        // A word that the model rejects, or that yields no stems, keeps its plain stem and lands
        // in foreign, so it is not lost.
        if (canRemakeWords && stem.attributes.paradigmId == CStemAttributes::NoParadigm &&
            GenerateUserWordStems(stem, model, remade) == TRejectionReason::None && !remade.IsEmpty()) {
            for (const CStem& newStem : remade) {
                usable.Add(newStem);
            }
        } else {
            (IsStemOfModel(stem.attributes, model) ? usable : foreign).Add(stem);
        }
    });
    return {usable.Finish(), foreign.Finish()};
}

} // namespace Morphology
