// The language processor and the engine: spelling suggestions.
#include "engine/LanguageProcessor.h"
#include "engine/MorphoSession.h"

namespace Morphology {

void CLanguageProcessor::SuggestWords(std::u16string_view word, TSuggestFlags flags, int maxCount,
                                      TStringArray& suggestions, Vexo::CArray<int>* prices) const
{
    SuggestWordsWithTimeLimit(word, flags, maxCount, suggestions, prices, /*milliseconds=*/0);
}

void CLanguageProcessor::SuggestWordsWithTimeLimit(std::u16string_view /*word*/, TSuggestFlags /*flags*/,
                                                   int /*maxCount*/, TStringArray& /*suggestions*/,
                                                   Vexo::CArray<int>* /*prices*/,
                                                   uint32_t /*milliseconds*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CLanguageProcessor::GetSuggestions(std::u16string_view /*word*/, TOldSuggestFlags /*flags*/,
                                        int /*maxCount*/, TStringArray& /*suggestions*/,
                                        Vexo::CArray<int>* /*prices*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

void CMorphoSession::SuggestByWordForms(TLanguageId /*language*/, std::u16string_view /*word*/,
                                        const TStringArray& /*forms*/,
                                        Vexo::CMap<Vexo::CUnicodeString, int>& /*suggestions*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
