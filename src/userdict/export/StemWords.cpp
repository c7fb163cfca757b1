/*
 * Turns the stems of a dictionary into the words and lexemes that listings and exports give out.
 * BuildWordText spells a stem with an ending that the caller has chosen, and GetLemmaEndingId
 * finds the ending that makes the lemma. MakeLexemeOfLemmaStem uses that id to pass over stems
 * that have no lemma of their own. The functions keep no state between calls.
 */
#include "userdict/export/StemWords.h"

#include "forms/StemText.h"
#include "model/LanguageModel.h"
#include "userdict/StemsToWordFormsAdapter.h"

namespace Morphology {

Vexo::CUnicodeString BuildWordText(const CStem& stem, const CLanguageData& data, int endingId)
{
    const Vexo::CTextBuffer lemma = BuildLemmaText(stem, data, endingId);
    // Only a damaged file has a stem without letters and an ending without letters.
    if (lemma.IsEmpty()) {
        return {};
    }
    CFormCase pattern;
    pattern.InitFromMode(lemma, lemma.Length(), stem.attributes.caseMode, stem.attributes.caseMask);
    Vexo::CTextBuffer word;
    pattern.SpellInCaseType(data.GetLanguage(), TCaseType::Normal, lemma, word, CaseOnlySpelling);
    // Equal length is taken to mean that letters were replaced one for one. Six letters that come
    // out as seven take the other path, which restores the case from the stem's attributes.
    if (word.Length() != lemma.Length()) {
        // A capital that is spelled out, as "SS" for a sharp s, would be imported as another word.
        CStem whole{lemma, stem.attributes};
        RestoreCase(whole, data.GetLanguage());
        word = whole.text;
    }
    // Composed last, because joining letters into syllables would change the length compared
    // above.
    return ComposeForHost(word, data.GetLanguage());
}

int GetLemmaEndingId(const CStem& stem, const CLanguageData& data)
{
    const CMorphologicalLanguageModel* const model = data.GetLanguageModel();
    // Both tests come before the lookup, which needs a model and a real inflexion set.
    if (model == nullptr || stem.attributes.inflexionSetId == CStemAttributes::NoInflexionSet) {
        return NoEndingId;
    }
    return model->GetParadigmModel().GetStemInflexions(stem.attributes.inflexionSetId).GetLemmaEndingId();
}

Vexo::CPtr<CDictionaryLexeme> MakeLexemeOfLemmaStem(const CStem& stem, const CLanguageData& data)
{
    if (GetLemmaEndingId(stem, data) >= FirstSpecialEndingId) {
        return nullptr;
    }
    return Vexo::MakePtr<CDictionaryLexeme>(data, stem, TVariantFlags(), TAnalysisFlags());
}

Vexo::CArray<const CStemDictionary*> GetInstalledDictionaries(const CLanguageData& data)
{
    Vexo::CArray<const CStemDictionary*> dictionaries;
    for (const auto part : {TLanguageDataPart::MainDictionary, TLanguageDataPart::SecondDictionary}) {
        if (const CStemDictionary* const dictionary = data.GetStemDictionary(part)) {
            dictionaries.Add(dictionary);
        }
    }
    return dictionaries;
}

} // namespace Morphology
