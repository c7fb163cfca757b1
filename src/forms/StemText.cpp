/*
 * Joins a stem and an ending into a word and works out its capitals from the stem's case
 * attributes. SpellStemWord returns most lower-case words directly, and builds a pattern with
 * InitCaseOfStemWord only for other cases.
 */
#include "forms/StemText.h"

#include "forms/InternalForm.h"
#include "model/LanguageModel.h"
#include "text/CaseTypesFactory.h"

namespace Morphology {

std::u16string_view ReadEndingText(const CLanguageData& data, int endingId)
{
    return GetRequiredModel(data).GetParadigmModel().GetEnding(endingId);
}

void InitCaseOfStemWord(const CStem& stem, std::u16string_view word, TLanguageId language, CFormCase& result)
{
    const int length = Vexo::Length(word);
    const bool hasLowerEnding = stem.attributes.caseMode == TCaseMode::AllUpper &&
                                length > stem.text.Length() && language != Ulmar::Languages::Greek;
    // Without a lower-case ending to allow for, the stem's own mode and mask describe the whole
    // word.
    if (!hasLowerEnding) {
        result.InitFromMode(word, length, stem.attributes.caseMode, stem.attributes.caseMask);
        return;
    }
    // For the stem "CD" and the word "CDs", length 3 exceeds 2, so bits 0 and 1 are set and letter
    // 2 stays lower.
    CUpperCaseMask stemLetters;
    for (int i = 0; i < stem.text.Length(); i++) {
        stemLetters.Set(i);
    }
    result.InitFromMode(word, length, TCaseMode::Explicit, stemLetters);
}

Vexo::CUnicodeString SpellStemWord(const CLanguageData& data, const CStem& stem, std::u16string_view ending,
                                   TCaseType caseType)
{
    const TLanguageId language = data.GetLanguage();
    const bool isLower = caseType == TCaseType::Lower ||
                         (caseType == TCaseType::Normal && stem.attributes.caseMode == TCaseMode::Lower);
    if (isLower && language != Ulmar::Languages::Korean) {
        // Most words: the stored letters as they are, copied once.
        Vexo::CUnicodeString word;
        word.reserve(stem.text.Length() + ending.size());
        word += stem.text.View();
        word += ending;
        return word;
    }
    // Korean in lower case also comes here, because its jamo must be composed over the joined
    // word.
    const Vexo::CTextBuffer word(stem.text, ending);
    if (isLower) {
        return ComposeForHost(word, language);
    }
    // Must precede the pattern, which needs at least one letter.
    CheckStem(data, stem, !word.IsEmpty());
    CFormCase wordCase;
    InitCaseOfStemWord(stem, word, language, wordCase);
    Vexo::CTextBuffer spelling;
    Vexo::Assert(wordCase.SpellInCaseType(language, caseType, word, spelling, CaseOnlySpelling));
    return ComposeForHost(spelling, language);
}

} // namespace Morphology
