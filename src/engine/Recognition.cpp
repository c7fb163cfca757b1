// The language processor: the dictionary machine and trigrams.
#include "base/Identifiers.h"
#include "engine/LanguageProcessor.h"
#include "machine/MachineImpl.h"
#include "trigrams/TrigramChecker.h"
#include "trigrams/TrigramGeneratorFast.h"
#include "trigrams/TrigramGeneratorFull.h"

namespace Morphology {

Vexo::CPtr<IMachine> CLanguageProcessor::CreateMachine(uint32_t tag, TMachineOptions options) const
{
    // A machine limited to user words is made only over data that consist of a user dictionary
    // alone; over other data the option is an error, not ignored. The check comes first, so no
    // machine is built in vain.
    Vexo::Check(!options.Has(TMachineOption::RequireUserLanguage) || data->IsUserDictionaryOnly(),
                ERR_LC_CANT_CREATE_MACHINE);
    return Vexo::MakePtr<CMachineImpl>(*data, tag, options);
}

bool CLanguageProcessor::HasTrigrams() const
{
    return CTrigramChecker::HasTrigrams(*data);
}

bool CLanguageProcessor::HasTrigram(std::u16string_view trigram, TTrigramTable table, int partOfSpeech) const
{
    // The checker is a temporary made for this one question, so nothing is kept between calls.
    return CTrigramChecker(*data).HasTrigram(trigram, table, partOfSpeech);
}

bool CLanguageProcessor::CheckWordTrigrams(std::u16string_view word, int partOfSpeech) const
{
    return CTrigramChecker(*data).CheckWord(word, partOfSpeech);
}

void CLanguageProcessor::GenerateTrigrams(ITrigramOutput& output, TTrigramGeneration generation) const
{
    // Only `Full` selects the full generator; any other value gets the fast one.
    if (generation == TTrigramGeneration::Full) {
        CTrigramGeneratorFull(*data).Generate(output);
    } else {
        CTrigramGeneratorFast(*data).Generate(output);
    }
}

} // namespace Morphology
