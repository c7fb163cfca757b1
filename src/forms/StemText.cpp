#include "forms/StemText.h"

#include "forms/InternalForm.h"
#include "model/LanguageModel.h"

namespace Morphology {

std::u16string_view GetEndingText(const CLanguageData& data, int endingId)
{
    if (endingId == EmptyEndingId || endingId >= FirstSpecialEndingId) {
        return {};
    }
    return GetRequiredModel(data).GetParadigmModel().GetEnding(endingId);
}

void InitCaseOfStemWord(const CStem& stem, std::u16string_view word, TLanguageId language, CFormCase& result)
{
    const int length = Vexo::Length(word);
    const bool hasLowerEnding = stem.attributes.caseMode == TCaseMode::AllUpper &&
                                length > stem.text.Length() && language != Ulmar::Languages::Greek;
    if (!hasLowerEnding) {
        result.InitFromMode(word, length, stem.attributes.caseMode, stem.attributes.caseMask);
        return;
    }
    CUpperCaseMask stemLetters;
    for (int i = 0; i < stem.text.Length(); i++) {
        stemLetters.Set(i);
    }
    result.InitFromMode(word, length, TCaseMode::Explicit, stemLetters);
}

} // namespace Morphology
