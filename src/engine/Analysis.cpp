// The language processor: analysis, lemmas and guesses.
#include "analysis/LanguageMorphoAnalyser.h"
#include "analysis/MisprintCorrector.h"
#include "analysis/WordChecker.h"
#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"
#include "analysis/dictionary/Lemmatizer.h"
#include "analysis/guessing/PseudoLemmatizer.h"
#include "dictionary/StateMachineTrie.h"
#include "engine/LanguageProcessor.h"
#include "grammar/PackedGrammarValue.h"

#include <algorithm>

namespace Morphology {

namespace {

// True from small ぁ to ゔ and from small ァ to ヴ. The long-vowel mark ー and the small ヵ and ヶ come
// after ヴ in Unicode, so they do not count.
bool IsKana(char16_t letter)
{
    const bool isHiragana = letter >= u'ぁ' && letter <= u'ゔ';
    const bool isKatakana = letter >= u'ァ' && letter <= u'ヴ';
    return isHiragana || isKatakana;
}

// Goes from the end, so a deletion moves only objects already checked and none is skipped. Objects
// before `firstIndex` are neither checked nor removed: with five objects and a `firstIndex` of 3,
// only those at 4 and 3 are put to `isKept`.
template<class T, class TPredicate>
void KeepOnly(Vexo::CArray<Vexo::CPtr<T>>& objects, int firstIndex, TPredicate isKept)
{
    for (int i = objects.Size() - 1; i >= firstIndex; --i) {
        if (!isKept(*objects[i])) {
            objects.DeleteAt(i);
        }
    }
}

} // namespace

CWordCheckResult CLanguageProcessor::CheckWord(std::u16string_view word, TAnalysisFlags flags) const
{
    return CWordChecker::ForHost(*data, flags).CheckWord(word);
}

void CLanguageProcessor::Analyse(std::u16string_view word, TAnalysisFlags flags, TFormArray& forms) const
{
    CLanguageMorphoAnalyser::AnalyseText(*data, word, flags, forms);
}

void CLanguageProcessor::Lemmatize(std::u16string_view word, TAnalysisFlags flags,
                                   TLexemeArray& lexemes) const
{
    CLemmatizer(*data, flags).Lemmatize(CPreparedWord(word, *data, flags), lexemes);
}

void CLanguageProcessor::GetLexemes(std::u16string_view word, TAnalysisFlags flags,
                                    TLexemeArray& lexemes) const
{
    const CPreparedWord prepared(word, *data, flags);
    CLanguageMorphoAnalyser(prepared).GetLexemes(lexemes);
}

void CLanguageProcessor::GetLexemesWithGrammarValue(std::u16string_view word, const IGrammarValue* value,
                                                    TAnalysisFlags flags, TLexemeArray& lexemes) const
{
    const CPreparedWord prepared(word, *data, flags);
    CLanguageMorphoAnalyser(prepared).GetLexemesWithGrammarValue(value, lexemes);
}

// Takes one of two routes: the trie of the language file, or the dictionary analyser for Japanese
// text with kana and for data without a trie. `flags` reach the trie search only through the
// prepared word, whereas the analyser also gets them directly.
bool CLanguageProcessor::FindDictionaryPrefixes(std::u16string_view text, TAnalysisFlags flags,
                                                Vexo::CArray<int>& lengths) const
{
    const CPreparedWord prepared(text, *data, flags);
    // The trie matches letters exactly, whereas one kind of kana may stand for the other.
    const bool hasKana =
        data->GetLanguage() == Ulmar::Languages::Japanese && std::ranges::any_of(text, IsKana);
    const CMappedKyzFile& file = data->GetFile();
    // A file that is not mapped is not asked for its trie and counts as having none.
    const CStateMachineTrie* const trie = file.IsMapped() ? file.GetStateMachineTrie() : nullptr;
    if (hasKana || trie == nullptr) {
        return CDictionaryFormMorphoAnalyser(prepared, flags).FindDictionaryPrefixes(lengths);
    }
    return trie->FindWordPrefixes(prepared.GetLowerCase(), lengths);
}

void CLanguageProcessor::PseudoAnalyse(std::u16string_view word, TAnalysisFlags flags, TFormArray& forms,
                                       int minStemLength) const
{
    CPseudoLemmatizer(*data, flags, minStemLength).GetForms(CPreparedWord(word, *data, flags), forms);
    // The word as given is tested against the part of speech of each guess, so one guess may go
    // while another for the same word stays.
    if (flags.Has(TAnalysisFlag::FilterGuessesByTrigrams)) {
        KeepOnly(forms, /*firstIndex=*/0,
                 [&](const IForm& form) { return CheckWordTrigrams(word, form.GetPartOfSpeech()); });
    }
}

void CLanguageProcessor::PseudoLemmatize(std::u16string_view word, TAnalysisFlags flags,
                                         TLexemeArray& lexemes, int minStemLength) const
{
    // Taken before the candidates are added, so that the filter passes over lexemes the caller
    // already had in the array. If there were three, filtering starts at index 3.
    const int firstIndex = lexemes.Size();
    const CPreparedWord prepared(word, *data, flags);
    CPseudoLemmatizer(*data, flags, minStemLength).GetParadigmCandidates(prepared, lexemes);
    if (flags.Has(TAnalysisFlag::FilterGuessesByTrigrams)) {
        // Here the lemma is tested, not the word as given, so candidates with different lemmas may
        // fare differently even with the same part of speech.
        KeepOnly(lexemes, firstIndex, [&](const ILexeme& lexeme) {
            return CheckWordTrigrams(lexeme.GetLemmaText(),
                                     lexeme.GetGrammarValue()->GetValue(PartOfSpeechCategory));
        });
    }
}

void CLanguageProcessor::CorrectMisprints(std::u16string_view word, TStringArray& corrections,
                                          Vexo::CArray<Vexo::CPtr<IGrammarValue>>* values) const
{
    // The word is prepared without flags, as this call has none to pass on.
    const CPreparedWord prepared(word, *data);
    CMisprintCorrector(prepared).Correct(corrections, values);
}

} // namespace Morphology
