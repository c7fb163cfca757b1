/*
 * Answers questions about the language as a whole from the pinned data, apart from the language
 * id, which is the one given at construction. Nothing is stored between calls: the capabilities
 * are worked out each time.
 */
#include "engine/LanguageProcessor.h"

#include "model/LanguageModel.h"

namespace Morphology {

TLanguageId CLanguageProcessor::GetLanguage() const
{
    return language;
}

CLanguageSupport CLanguageProcessor::GetLanguageSupport() const
{
    return data->GetLanguageSupport();
}

CDictionaryInfo CLanguageProcessor::GetDictionaryInfo() const
{
    return data->GetDictionaryInfo();
}

Vexo::CUnicodeString CLanguageProcessor::GetDictionaryPath() const
{
    return data->GetFile().GetFileName();
}

TLanguageCapabilities CLanguageProcessor::GetCapabilities() const
{
    // Both pointers may be null, and each test below checks its pointer before using it.
    const CMorphologicalLanguageModel* const model = data->GetLanguageModel();
    const CUserDictionarySource* const userDictionary = data->GetUserDictionarySource();
    TLanguageCapabilities capabilities;
    // A model without paradigms doesn't count: there would be no pages to show.
    capabilities.Set(TLanguageCapability::ParadigmPages, model != nullptr && model->GetVParadigmCount() > 0);
    capabilities.Set(TLanguageCapability::UserDictionaryOnly, data->IsUserDictionaryOnly());
    // A source with an empty path doesn't count as a user dictionary.
    capabilities.Set(TLanguageCapability::UserDictionary,
                     userDictionary != nullptr && !userDictionary->GetPath().IsEmpty());
    return capabilities;
}

const Vexo::CUnicodeSet& CLanguageProcessor::GetWordLetters() const
{
    return data->GetWordLetters();
}

void CLanguageProcessor::UnsupportedOperation() const
{
    Vexo::GenerateInternalError(u"the operation is not supported");
}

} // namespace Morphology
