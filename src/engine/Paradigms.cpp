// The language processor: the paradigm builder.
#include "engine/LanguageProcessor.h"
#include "paradigm/ParadigmBuilder.h"

namespace Morphology {

Vexo::CPtr<IParadigmBuilder> CLanguageProcessor::CreateParadigmBuilder(std::u16string_view word,
                                                                       const IGrammarValue* value,
                                                                       bool isLemma) const
{
    // The builder works on this processor's data. A null `value` is accepted, as the short form
    // below passes one.
    return Vexo::MakePtr<CParadigmBuilder>(*data, word, value, isLemma);
}

Vexo::CPtr<IParadigmBuilder> CLanguageProcessor::CreateParadigmBuilderForWord(std::u16string_view word) const
{
    // Nothing is known but the spelling: no grammar value is given, and the word is not claimed to
    // be a lemma.
    return CreateParadigmBuilder(word, /*value=*/nullptr, /*isLemma=*/false);
}

} // namespace Morphology
