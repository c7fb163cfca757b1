#include "userdict/export/LexemeFilter.h"

#include "forms/InternalForm.h"
#include "grammar/GrammarValueImpl.h"
#include "model/LanguageModel.h"

namespace Morphology {

bool CLexemeFilter::ProcessStem(const CStem& stem)
{
    // A stem without a paradigm has no grammar value to match, and no lexeme.
    if (stem.attributes.paradigmId == CStemAttributes::NoParadigm) {
        return true;
    }
    const CGParadigmModel& paradigms = GetRequiredModel(data).GetParadigmModel();
    CGrammarValue value = paradigms.GetParadigmGrammarValue(stem.attributes.paradigmId);
    value.Merge(stem.attributes.grammarValue);
    // The filter may be a host's, and keep a reference to the value.
    if (!filter.Matches(*Vexo::MakePtr<CGrammarValueImpl>(value)) ||
        !paradigms.GetStemInflexions(stem.attributes.inflexionSetId).HasLemma()) {
        return true;
    }
    return collector.AddLexeme(lemmatizer.CreateLexeme(stem));
}

} // namespace Morphology
