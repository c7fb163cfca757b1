/*
 * Looks up the words of a request by their likely spellings, in passes that each use one way of
 * lookup. A pass takes the usable words in turn, builds a few spellings of each and runs its
 * lookup on them. Most lookups leave forms in a shared list, which is turned into results and
 * emptied after each spelling; index matches and split words go to the results directly. Each
 * spelling ends with a delivery, so equal results are merged within one spelling of one pass and
 * not across them.
 */
#include "recognition/WordRequest.h"

#include "analysis/LanguageMorphoAnalyser.h"
#include "analysis/dictionary/DictionaryFormCreator.h"
#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"
#include "model/paradigms/ParadigmRecords.h"
#include "recognition/SplitWord.h"
#include "recognition/SupplementaryDictionaries.h"
#include "search/DictionaryPrefixesFinder.h"
#include "text/Separators.h"
#include "ulmar/Unicode.h"

namespace Morphology {

void CWordRequest::Run()
{
    using enum TRecognitionLookupMode;
    // This flag rules out the other passes, the cache dictionary included.
    if (pattern.HasFlag(TRecognitionRequestFlag::DictionaryLookupOnly)) {
        RunPass(DictionaryLookup);
        return;
    }
    RunPass(Analysis);
    if (pattern.HasFlag(TRecognitionRequestFlag::NumbersAndTemplates)) {
        RunPass(Numbers);
    }
    // A split needs two languages, each with more than a user dictionary.
    const auto isUserDictionaryOnly = [](const auto& language) {
        return language->GetLanguageData().IsUserDictionaryOnly();
    };
    if (pattern.GetLanguages().size() > 1 &&
        std::ranges::none_of(pattern.GetLanguages(), isUserDictionaryOnly)) {
        RunPass(Split);
    }
    // The lookup dereferences the dictionary without a check, so the pass may run only if there is
    // one.
    if (pattern.GetCacheDictionary() != nullptr) {
        RunPass(CacheDictionary);
    }
}

void CWordRequest::RunPass(TRecognitionLookupMode mode)
{
    for (int index = 0; index < pattern.GetWordCount(); index++) {
        // A word that is not usable is skipped but keeps its number, so the indexes in the results
        // still fit the request.
        if (pattern.GetWord(index).IsUsable()) {
            LookUpSpellings(mode, index);
        }
    }
}

/// The best letters without the optional positions, and then with one of those at a time.
void CWordRequest::LookUpSpellings(TRecognitionLookupMode mode, int wordIndex)
{
    const CPatternWord& word = pattern.GetWord(wordIndex);
    Vexo::CTextBuffer base;
    for (int position = 0; position < word.Size(); position++) {
        if (!word.IsOptional(position)) {
            base += word.GetBest(position);
        }
    }
    LookUp(mode, base, wordIndex);

    const auto isOptional = [this](char16_t letter) { return pattern.GetOptionalCharacters().Has(letter); };
    // The index in `base` at which a letter from the current position belongs. It differs from
    // `position` once an optional one has been passed.
    int lettersBefore = 0;
    for (int position = 0; position < word.Size(); position++) {
        if (!word.IsOptional(position)) {
            lettersBefore++;
            continue;
        }
        const std::u16string_view alternatives = word.GetAlternatives(position);
        // Takes the first alternative that is not itself an optional character. Say the letters
        // are l, o, an optional position with the alternatives "-o", and p: the base is "lop", and
        // inserting "o" at 2 gives "loop".
        const auto* const letter = std::ranges::find_if_not(alternatives, isOptional);
        if (letter == alternatives.end()) {
            return;
        }
        Vexo::CTextBuffer variant = base;
        variant.InsertChar(*letter, lettersBefore);
        LookUp(mode, variant, wordIndex);
    }
}

void CWordRequest::LookUp(TRecognitionLookupMode mode, std::u16string_view spelling, int wordIndex)
{
    const bool hasUnknownLetter = spelling.find(Ulmar::Symbols::Unknown) != spelling.npos;
    // The cache dictionary alone is asked about spellings with an unknown letter. An empty
    // spelling, as from a word of optional positions only, is looked up nowhere.
    if (spelling.empty() || (hasUnknownLetter && mode != TRecognitionLookupMode::CacheDictionary)) {
        return;
    }
    RunMode(mode, spelling, wordIndex);
    for (const auto& form : forms) {
        results.AddForm(CInternalForm::Of(form.Get()), wordIndex);
    }
    // `forms` is shared by all lookups. Left in place, these forms would be added again for the
    // next spelling, perhaps under another word.
    forms.DeleteAll();
    // Needed even when `forms` was empty, because index matches and splits are already in the
    // results.
    results.Deliver(collector);
}

void CWordRequest::RunMode(TRecognitionLookupMode mode, std::u16string_view spelling, int wordIndex)
{
    switch (mode) {
    case TRecognitionLookupMode::CacheDictionary:
        pattern.GetCacheDictionary()->Lookup(spelling, forms);
        break;
    case TRecognitionLookupMode::DictionaryLookup:
        for (const auto& language : pattern.GetLanguages()) {
            LookUpInDictionaries(language->GetLanguageData(), spelling);
        }
        break;
    case TRecognitionLookupMode::Analysis:
        for (const auto& language : pattern.GetLanguages()) {
            Analyse(language->GetLanguageData(), spelling, wordIndex);
        }
        break;
    case TRecognitionLookupMode::Numbers:
        RecognizeNumber(spelling);
        break;
    case TRecognitionLookupMode::Split:
        SplitAtSeparators(spelling, wordIndex);
        break;
    }
}

void CWordRequest::LookUpInDictionaries(const CLanguageData& data, std::u16string_view spelling)
{
    const CPreparedWord word(spelling, data, TAnalysisFlag::ExactKana);
    if (!word.IsAnalysable()) {
        return;
    }
    const CDictionaryFormCreator creator(data, TAnalysisFlag::OneFormPerStem);
    SearchSupplementaryDictionaries(data, [&](const CStemDictionary& dictionary) {
        if (const auto match = CDictionaryPrefixesFinder::FindLongest(dictionary.GetTree(), word.View())) {
            // Several entries can share the text that was found, and each gives forms of its own.
            for (const uint32_t entry : match->entries) {
                creator.CreateForms(dictionary.GetStem(match->text, entry), EmptyEndingId,
                                    CInternalForm::OwnLength, {}, forms);
            }
        }
    });
}

void CWordRequest::Analyse(const CLanguageData& data, std::u16string_view spelling, int wordIndex)
{
    TAnalysisFlags flags = pattern.GetAnalysisFlags() | TAnalysisFlag::StopAtFirstSuccess;
    if (data.GetWordFormIndex() != nullptr) {
        // The index takes the place of the dictionaries, and is searched for all readings of the word.
        const CWordBlock block{wordIndex, {&pattern.GetWord(wordIndex), 1}};
        const auto matches = CWordFormsTemplateMatcher(data, masks).Match(block);
        // A hit in the index ends the work for this language. Without one, the analysis goes on,
        // but with dictionary forms turned off, as the index has already answered for them.
        if (!matches.IsEmpty()) {
            results.AddWordForms(matches.Span());
            return;
        }
        flags |= TAnalysisFlag::NoDictionaryForms;
    }
    // Stands after the index search, so a language that has an index and no model can still find
    // words.
    if (data.GetLanguageModel() == nullptr) {
        return;
    }
    const TLanguageId language = data.GetLanguage();
    const CPreparedWord word =
        language == Ulmar::Languages::Arabic
            ? CPreparedWord(Ulmar::Unicode::DropOptionalVowels(spelling, language), data, flags)
            : CPreparedWord(spelling, data, flags);
    // The forms of another language must not count as this one's first success.
    TFormArray ownForms;
    CLanguageMorphoAnalyser(word).Analyse(ownForms);
    // The forms are moved over, which leaves empty pointers in `ownForms`; it is not read again.
    for (Vexo::CPtr<IForm>& form : ownForms) {
        forms.Add(std::move(form));
    }
}

void CWordRequest::RecognizeNumber(std::u16string_view spelling)
{
    // Made at the first spelling of the number pass and kept for the rest of the request, whose
    // languages do not change.
    if (!numberRecognizer) {
        Vexo::CArray<TLanguageId> languages;
        for (const auto& language : pattern.GetLanguages()) {
            languages.Add(language->GetLanguage());
        }
        numberRecognizer.emplace(languages.Span());
    }
    numberRecognizer->Recognize(spelling, forms);
}

void CWordRequest::SplitAtSeparators(std::u16string_view spelling, int wordIndex)
{
    const bool splitsAtApostrophe = pattern.HasFlag(TRecognitionRequestFlag::NumbersAndTemplates);
    // The bounds leave at least one letter on either side: in "a-b" only position 1 is tried, and
    // a spelling of two letters has no place for a split.
    for (int position = 1; position < Vexo::Length(spelling) - 1; position++) {
        const char16_t letter = spelling[position];
        const bool isSeparator =
            IsMixedWordSeparator(letter) || (splitsAtApostrophe && letter == Ulmar::Symbols::Apostrophe);
        // The order matters: `SplitAt` adds results and so has to run before the flag is looked
        // at. Without `AllSplits` the first separator that gives a result is the last one tried.
        if (isSeparator && SplitAt(spelling, position, wordIndex) &&
            !pattern.HasFlag(TRecognitionRequestFlag::AllSplits)) {
            return;
        }
    }
}

/// With the first two languages that know the parts. Tells whether there was any result.
bool CWordRequest::SplitAt(std::u16string_view spelling, int position, int wordIndex)
{
    TFormArray leftForms;
    TFormArray rightForms;
    for (const auto& left : pattern.GetLanguages()) {
        // The left part is analysed once for each left language, and its forms then serve for all
        // languages tried on the right.
        if (!AnalysePart(left->GetLanguageData(), spelling.substr(0, position), leftForms)) {
            continue;
        }
        for (const auto& right : pattern.GetLanguages()) {
            // The separator belongs to neither part: "ab-cd" at position 2 gives "ab" and "cd". If
            // the left is known to the first of three languages and the right just to the third,
            // these two make the pair.
            if (right != left &&
                AnalysePart(right->GetLanguageData(), spelling.substr(position + 1), rightForms)) {
                // The split borrows the two local lists and must not outlive this call.
                const CSplitWord split{.wordIndexes = {wordIndex},
                                       .position = position,
                                       .separators = spelling.substr(position, 1),
                                       .leftForms = leftForms.Span(),
                                       .rightForms = rightForms.Span()};
                // The first pair of languages that knows both parts decides, even if none of its
                // spellings fits the word; no further pair is tried.
                return split.AddMixedWords(results);
            }
        }
    }
    return false;
}

/// Replaces the contents of `partForms`, and tells whether there is any.
bool CWordRequest::AnalysePart(const CLanguageData& data, std::u16string_view part,
                               TFormArray& partForms) const
{
    // Clearing comes before the checks, so a part that fails them leaves an empty list and not the
    // forms of the language before.
    partForms.DeleteAll();
    const CPreparedWord word(part, data, pattern.GetAnalysisFlags());
    // The alphabet is that of the dictionaries' keys: it need have neither capitals nor syllables.
    if (word.IsAnalysable() && data.GetAlphabet().ContainsAll(word.GetLowerCase())) {
        CDictionaryFormMorphoAnalyser(word, word.GetFlags()).Analyse(partForms);
    }
    return !partForms.IsEmpty();
}

} // namespace Morphology
