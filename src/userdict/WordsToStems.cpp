/*
 * Turns words, word forms and lexemes into sorted streams of stems. A new word passes through
 * MakePlainStem, which makes its key, case and rounded confidence, then GenerateStems, which lets
 * the model make stems of it, and last AddWordStems, which fills the buffer. StoredWordToStems
 * takes the same path but falls back to the plain stem. ConvertWordForms works the other way: it
 * looks words up in the current user dictionary and collects the stems found there.
 */
#include "userdict/WordsToStems.h"

#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"
#include "base/Identifiers.h"
#include "dictionary/StemAttributesStorage.h"
#include "forms/DictionaryForm.h"
#include "forms/DictionaryLexeme.h"
#include "forms/StemText.h"
#include "model/LanguageModel.h"
#include "text/Normalization.h"
#include "ulmar/Unicode.h"
#include "userdict/export/StemWords.h"

#include <algorithm>

namespace Morphology {

namespace {

// A stem of 40 letters passes and one of 41 is TooLong. The limit holds for the stems, while
// MakePlainStem measures the whole word against MaxWordLength.
constexpr int MaxStemLength = 40;

/// The dictionary key of the word, less one final full stop.
Vexo::CTextBuffer GetStemText(std::u16string_view word, TLanguageId language)
{
    // Just one stop goes: "etc.." becomes "etc.", and a lone "." becomes empty, which
    // MakePlainStem rejects. The last letter is normalized first, so another sign that normalizes
    // to a full stop counts too.
    if (!word.empty() && NormalizeLetter(word.back(), language) == u'.') {
        word.remove_suffix(1);
    }
    return NormalizeWordInLanguage(word, language);
}

CCaseModeAndMask GetCaseOfWord(std::u16string_view word, const CWordConversion& conversion)
{
    CFormCase pattern;
    if (conversion.language == Ulmar::Languages::Korean) {
        // The mask counts the letters of the stem, which are jamo.
        pattern.InitFromWord(Ulmar::Unicode::DecomposeHangul(word));
    } else {
        pattern.InitFromWord(word);
    }
    // With this option a word without capitals gets an explicit mode with an empty mask, which
    // keeps it distinct from a stem in plain Lower mode.
    if (pattern.GetMode() == TCaseMode::Lower && conversion.option == TConversionOption::ExplicitLowerCase) {
        return {TCaseMode::Explicit, {}};
    }
    return pattern.GetCaseModeAndMask();
}

/// The word as a stem without a paradigm. No model could take a word that this rejects.
TRejectionReason MakePlainStem(const CUserWord& word, const CWordConversion& conversion, CStem& plain)
{
    plain.text = GetStemText(word.word, conversion.language);
    if (plain.text.IsEmpty() || plain.text.View().find(u'\0') != std::u16string_view::npos) {
        return TRejectionReason::Unusable;
    }
    if (plain.text.Length() > MaxWordLength) {
        return TRejectionReason::TooLong;
    }
    const CCaseModeAndMask wordCase = GetCaseOfWord(word.word, conversion);
    plain.attributes.SetKind(wordCase.mode, wordCase.mask);
    plain.attributes.confidence = CStemAttributesStorage::RoundConfidence(word.confidence);
    return TRejectionReason::None;
}

bool IsTooLong(const CStem& stem)
{
    return stem.text.Length() > MaxStemLength;
}

TRejectionReason GenerateStems(const CStem& plain, const CMorphologicalLanguageModel* model,
                               Vexo::CArray<CStem>& stems)
{
    if (model != nullptr) {
        return GenerateUserWordStems(plain, *model, stems);
    }
    // The stem is added even when it is too long, so callers must go by the returned reason and
    // not by the content of the array.
    stems.Add(plain);
    return IsTooLong(plain) ? TRejectionReason::TooLong : TRejectionReason::None;
}

void AddWordStems(const Vexo::CArray<CStem>& stems, TConversionOption option, CSourceBuffer& buffer)
{
    for (const CStem& stem : stems) {
        const TCaseMode mode = stem.attributes.caseMode;
        // With AlsoLowerCase, a stem in AllUpper mode goes in twice, once in Lower mode and once
        // as it is, with the same text, paradigm and confidence. A stem in a mode not named here
        // goes in once.
        if (option == TConversionOption::AlsoLowerCase &&
            (mode == TCaseMode::AllUpper || mode == TCaseMode::Explicit)) {
            CStem lowerCase = stem;
            lowerCase.attributes.SetKind(TCaseMode::Lower);
            buffer.Add(lowerCase);
        }
        buffer.Add(stem);
    }
}

bool IsLemmaSpelledAs(const CDictionaryForm& form, std::u16string_view word, const CLanguageData& data)
{
    if (!form.IsLemmaForm()) {
        return false;
    }
    // The comparison is exact, capitals included, so a lemma that differs from the word in case
    // does not match.
    Vexo::CTextBuffer spelling;
    Vexo::Assert(form.GetTextInCaseType(TCaseType::Normal, spelling));
    // The form spells a capital sharp s as "SS", but the word is added and listed with that letter.
    return ComposeForHost(spelling, data.GetLanguage()) == word ||
           BuildWordText(form.GetStem(), data, form.GetEndingId()) == word;
}

/// Adds the stem of a lemma form, and those of its paradigm's other rules.
void AddLexemeOfLemmaForm(const CDictionaryForm& form, const CLanguageData& data, CSourceBuffer& buffer)
{
    const CStem& lemmaStem = form.GetStem();
    buffer.Add(lemmaStem);
    if (data.GetLanguageModel() == nullptr) {
        return;
    }
    const CGParadigm paradigm =
        data.GetLanguageModel()->GetParadigmModel().GetParadigm(lemmaStem.attributes.paradigmId);
    if (paradigm.GetRuleCount() <= 1) {
        return;
    }
    Vexo::CArray<CStem> stems;
    Vexo::Assert(paradigm.GenerateForms(BuildLemmaText(lemmaStem, data, form.GetEndingId()),
                                        lemmaStem.attributes, lemmaStem.dictionary, stems));
    for (const CStem& stem : stems) {
        buffer.Add(stem);
    }
}

} // namespace

TRejectionReason GenerateUserWordStems(const CStem& word, const CMorphologicalLanguageModel& model,
                                       Vexo::CArray<CStem>& stems)
{
    // A model may have no paradigm for user words, and then it takes none.
    if (model.GetUserWordParadigmId() == CStemAttributes::NoParadigm) {
        return TRejectionReason::Unusable;
    }
    const CGParadigm paradigm = model.GetParadigmModel().GetParadigm(model.GetUserWordParadigmId());
    // A text that cannot begin a stem in Arabic counts as a rejected word, so one such word does
    // not end a whole conversion. Other errors pass on.
    try {
        if (word.text.IsEmpty() || !paradigm.GenerateForms(word.text, word.attributes, nullptr, stems)) {
            return TRejectionReason::Unusable;
        }
    } catch (const Vexo::CCheckException& exception) {
        if (!exception.Is(ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS)) {
            throw;
        }
        return TRejectionReason::Unusable;
    }
    // One stem over the limit rejects the word: lengths 38 and 41 give TooLong. No stems at all
    // give None, so StoredWordToStems and FitToModel test for an empty array themselves.
    return std::any_of(stems.begin(), stems.end(), IsTooLong) ? TRejectionReason::TooLong
                                                              : TRejectionReason::None;
}

TRejectionReason WordToStems(const CUserWord& word, const CWordConversion& conversion, CSourceBuffer& buffer)
{
    CStem plain;
    Vexo::CArray<CStem> stems;
    TRejectionReason reason = MakePlainStem(word, conversion, plain);
    if (reason == TRejectionReason::None) {
        reason = GenerateStems(plain, conversion.model, stems);
    }
    // The buffer is touched only here, so a rejected word leaves no stems behind.
    if (reason == TRejectionReason::None) {
        AddWordStems(stems, conversion.option, buffer);
    }
    return reason;
}

void StoredWordToStems(const CUserWord& word, const CWordConversion& conversion, CSourceBuffer& buffer)
{
    CStem plain;
    if (MakePlainStem(word, conversion, plain) != TRejectionReason::None) {
        return;
    }
    Vexo::CArray<CStem> stems;
    // The array may hold stems although the reason is a rejection, so it is emptied before the
    // plain stem goes in. A word whose stems are over 40 letters is thus kept whole, up to
    // MaxWordLength.
    if (GenerateStems(plain, conversion.model, stems) != TRejectionReason::None || stems.IsEmpty()) {
        stems.DeleteAll();
        stems.Add(plain);
    }
    AddWordStems(stems, conversion.option, buffer);
}

Vexo::CPtr<CSortedStream> CWordsToStemsConverter::ConvertWords(IEnumWordForms& words,
                                                               TConversionOption option) const
{
    CSourceBuffer buffer(TDuplicates::Drop);
    words.Reset();
    for (CUserWord word; words.GetNext(word);) {
        // A stop by the callback also discards the stems gathered so far.
        if (!AddWord(word, option, buffer)) {
            return nullptr;
        }
    }
    return buffer.Finish();
}

Vexo::CPtr<CSortedStream> CWordsToStemsConverter::ConvertWord(const CUserWord& word,
                                                              TConversionOption option) const
{
    CSourceBuffer buffer(TDuplicates::Drop);
    // A rejected word that does not stop the run gives an empty stream, not null.
    return AddWord(word, option, buffer) ? buffer.Finish() : nullptr;
}

Vexo::CPtr<CSortedStream> CWordsToStemsConverter::ConvertWordForms(IEnumWordForms& words) const
{
    CSourceBuffer buffer(TDuplicates::Drop);
    // Taken once, so that the words are looked up in the same dictionary. Without one the stream
    // is empty.
    const CUserDictionaryRef dictionary = data.GetUserDictionary();
    words.Reset();
    for (CUserWord word; dictionary && words.GetNext(word);) {
        CollectWordFormStems(word.word, dictionary->GetDictionary(), buffer);
    }
    return buffer.Finish();
}

Vexo::CPtr<CSortedStream>
CWordsToStemsConverter::ConvertLexemes(std::span<const Vexo::CPtr<ILexeme>> lexemes) const
{
    CSourceBuffer buffer(TDuplicates::Drop);
    const CMorphologicalLanguageModel* const model = data.GetLanguageModel();
    for (const Vexo::CPtr<ILexeme>& given : lexemes) {
        // The cast gives null for a null pointer and for a lexeme of another class; both are
        // skipped.
        const auto* const lexeme = dynamic_cast<const CDictionaryLexeme*>(given.Get());
        // The ids of another model would make other words of the stems.
        if (lexeme == nullptr || model == nullptr ||
            lexeme->GetLanguageModel().GetIdentity() != model->GetIdentity()) {
            continue;
        }
        for (CStem stem : lexeme->PrepareParadigmStems()) {
            stem.attributes.confidence = CStemAttributesStorage::RoundConfidence(stem.attributes.confidence);
            buffer.Add(stem);
        }
    }
    return buffer.Finish();
}

/// Tells whether to go on.
bool CWordsToStemsConverter::AddWord(const CUserWord& word, TConversionOption option,
                                     CSourceBuffer& buffer) const
{
    const TRejectionReason reason =
        WordToStems(word, {data.GetLanguage(), option, data.GetLanguageModel()}, buffer);
    // The order matters: an accepted word does not reach the callback, and a missing callback
    // means go on.
    return reason == TRejectionReason::None || callback == nullptr || callback->OnRejectedWord(word, reason);
}

void CWordsToStemsConverter::CollectWordFormStems(std::u16string_view word, const CStemDictionary& dictionary,
                                                  CSourceBuffer& buffer) const
{
    const CPreparedWord prepared(word, data);
    if (!prepared.IsAnalysable()) {
        return;
    }
    TFormArray forms;
    CDictionaryFormMorphoAnalyser(prepared, {}).AnalyseInDictionary(dictionary, forms);
    // The analysis can also find inflected forms of the word, so the check below keeps the lemmas.
    // A word that is both the plural of one lexeme and the lemma of another brings in the stems of
    // the second.
    for (const Vexo::CPtr<IForm>& found : forms) {
        const CDictionaryForm& form = *CInternalForm::Of(found.Get()).AsDictionaryForm();
        if (IsLemmaSpelledAs(form, word, data)) {
            AddLexemeOfLemmaForm(form, data, buffer);
        }
    }
}

} // namespace Morphology
