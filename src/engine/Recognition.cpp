// The language processor: the dictionary machine and trigrams.
#include "engine/LanguageProcessor.h"
#include "trigrams/TrigramChecker.h"

namespace Morphology {

Vexo::CPtr<IMachine> CLanguageProcessor::CreateMachine(uint32_t /*tag*/, TMachineOptions /*options*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

bool CLanguageProcessor::HasTrigrams() const
{
    return CTrigramChecker::HasTrigrams(*data);
}

bool CLanguageProcessor::HasTrigram(std::u16string_view trigram, TTrigramTable table, int partOfSpeech) const
{
    return CTrigramChecker(*data).HasTrigram(trigram, table, partOfSpeech);
}

bool CLanguageProcessor::CheckWordTrigrams(std::u16string_view word, int partOfSpeech) const
{
    return CTrigramChecker(*data).CheckWord(word, partOfSpeech);
}

void CLanguageProcessor::GenerateTrigrams(ITrigramOutput& /*output*/, TTrigramGeneration /*generation*/) const
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
