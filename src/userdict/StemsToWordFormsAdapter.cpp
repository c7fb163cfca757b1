/*
 * Turns a stream of stored stems back into words that can be read in again. GetNext takes a stem,
 * appends its lemma ending, puts the capitals back and then composes the text, in that order,
 * since the case pattern spans the text with its ending. The words and the check in
 * CanListAllStems share one stream and one position, so a Reset belongs between that check and the
 * first GetNext.
 */
#include "userdict/StemsToWordFormsAdapter.h"

#include "forms/InternalForm.h"
#include "model/LanguageModel.h"
#include "text/FormCase.h"
#include "userdict/StoredStems.h"

namespace Morphology {

namespace {

/// The capital that turns into this very letter again, or else the letter: the case matters less than the
/// word.
char16_t GetReversibleCapital(char16_t letter, Ulmar::TSymbolPosition position,
                              const Ulmar::CLetterTable& letters)
{
    constexpr char16_t SharpS = u'\u00DF';
    constexpr char16_t CapitalSharpS = u'\u1E9E';
    const char16_t capital = letter == SharpS ? CapitalSharpS : letters.ConvertToUpperCase(letter);
    // Where the capital would come back as another letter at this position, the small letter
    // stays, because a changed letter would make another stem.
    return letters.ConvertToLowerCase(capital, position) == letter ? capital : letter;
}

} // namespace

void RestoreCase(CStem& stem, TLanguageId language)
{
    if (stem.attributes.caseMode == TCaseMode::Lower) {
        return;
    }
    const Ulmar::CLetterTable& letters = Ulmar::CLetterTable::Of(language);
    const int length = stem.text.Length();
    CFormCase pattern;
    pattern.InitFromMode(stem.text, length, stem.attributes.caseMode, stem.attributes.caseMask);
    for (int i = 0; i < length; i++) {
        if (pattern.GetClasses()[i] == TLetterCaseClass::Upper) {
            stem.text[i] = GetReversibleCapital(stem.text[i], Ulmar::GetSymbolPosition(i, length), letters);
        }
    }
}

bool CStemsToWordFormsAdapter::CanListAllStems() const
{
    stems.Rewind();
    for (CStem stem; stems.ReadNext(stem);) {
        const int paradigmId = stem.attributes.paradigmId;
        // A word carries just its text and confidence, so a paradigm other than the one for user
        // words would be lost.
        const bool isUserWord = paradigmId == CStemAttributes::NoParadigm ||
                                (model != nullptr && paradigmId == model->GetUserWordParadigmId() &&
                                 IsStemOfModel(stem.attributes, *model));
        if (!isUserWord || stem.text.IsEmpty()) {
            return false;
        }
    }
    return true;
}

bool CStemsToWordFormsAdapter::GetNext(CUserWord& word)
{
    for (CStem stem; stems.ReadNext(stem);) {
        if (!AppendLemmaEnding(stem)) {
            continue;
        }
        RestoreCase(stem, language);
        // Reading the word takes one full stop off.
        if (stem.text.Last() == u'.') {
            // A stem "etc." goes out as "etc..", and reading that gives "etc." again.
            stem.text += u'.';
        }
        word = {ComposeForHost(stem.text, language), stem.attributes.confidence};
        return true;
    }
    return false;
}

/// False for a stem that makes no lemma: it comes back with the one that does.
bool CStemsToWordFormsAdapter::AppendLemmaEnding(CStem& stem) const
{
    if (model == nullptr || stem.attributes.paradigmId == CStemAttributes::NoParadigm) {
        return true;
    }
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    const int endingId = paradigms.GetStemInflexions(stem.attributes.inflexionSetId).GetLemmaEndingId();
    // This test keeps the special ids away from GetEnding; GetNext then skips the stem.
    if (endingId >= FirstSpecialEndingId) {
        return false;
    }
    stem.text += paradigms.GetEnding(endingId);
    return true;
}

} // namespace Morphology
