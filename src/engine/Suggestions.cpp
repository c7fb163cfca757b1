// The language processor and the engine: spelling suggestions.
#include "engine/LanguageProcessor.h"
#include "engine/MorphoSession.h"
#include "suggest/Suggester.h"
#include "suggest/older/OldSuggestGenerator.h"
#include "ulmar/Languages.h"
#include "userdict/WordListIterator.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/TempFile.h"

namespace Morphology {

namespace {

// Gives one user word per form, in the same order and with duplicates kept. Only the first field
// is set from the form; the rest keep their defaults.
std::vector<CUserWord> ToUserWords(const TStringArray& forms)
{
    std::vector<CUserWord> words;
    words.reserve(forms.Size());
    for (const Vexo::CUnicodeString& form : forms) {
        words.push_back({form});
    }
    return words;
}

// False for every language whose primary language is Chinese. Callers then return empty results
// and report no error.
bool HasSuggestions(const CLanguageData& data)
{
    return Ulmar::Languages::GetPrimaryLanguage(data.GetLanguage()) != Ulmar::Languages::Chinese;
}

/// The arrays are emptied only now, since the word may be one of their texts.
void WriteResults(Vexo::CArray<CSuggestion> found, TStringArray& suggestions, Vexo::CArray<int>* prices)
{
    suggestions.DeleteAll();
    if (prices != nullptr) {
        prices->DeleteAll();
    }
    // Text and price are added in step, so `prices[i]` belongs to `suggestions[i]`. `found` is
    // taken by value, which allows the texts to be moved out.
    for (CSuggestion& suggestion : found) {
        suggestions.Add(std::move(suggestion.text));
        if (prices != nullptr) {
            prices->Add(suggestion.price);
        }
    }
}

} // namespace

void CLanguageProcessor::SuggestWords(std::u16string_view word, TSuggestFlags flags, int maxCount,
                                      TStringArray& suggestions, Vexo::CArray<int>* prices) const
{
    SuggestWordsWithTimeLimit(word, flags, maxCount, suggestions, prices, /*milliseconds=*/0);
}

void CLanguageProcessor::SuggestWordsWithTimeLimit(std::u16string_view word, TSuggestFlags flags,
                                                   int maxCount, TStringArray& suggestions,
                                                   Vexo::CArray<int>* prices, uint32_t milliseconds) const
{
    Vexo::CArray<CSuggestion> found;
    // A word over `MaxWordLength` is not searched at all. `found` then stays empty, and the
    // caller's arrays are still emptied below, so no results of an earlier call remain.
    if (HasSuggestions(*data) && word.size() <= MaxWordLength) {
        found = CSuggester(*data, flags, maxCount).Run(word, milliseconds);
    }
    WriteResults(std::move(found), suggestions, prices);
}

void CLanguageProcessor::GetSuggestions(std::u16string_view word, TOldSuggestFlags flags, int maxCount,
                                        TStringArray& suggestions, Vexo::CArray<int>* prices) const
{
    Vexo::CArray<CSuggestion> found;
    // The bits are carried over unchanged, so a flag of the old suggestions must have the same bit
    // value as the analysis flag it stands for. A change to either set has to keep them aligned.
    const CPreparedWord prepared(word, *data, TAnalysisFlags::FromBits(flags.Bits()));
    if (HasSuggestions(*data) && prepared.IsAnalysable()) {
        found = COldSuggestGenerator(prepared, flags, maxCount).Run();
    }
    WriteResults(std::move(found), suggestions, prices);
}

// Turns the forms into a throwaway dictionary, opens it as a language of its own and asks that for
// suggestions. Only the given forms can thus serve as words, and splits and compounds are switched
// off so that none are joined into new ones.
void CMorphoSession::SuggestByWordForms(TLanguageId language, std::u16string_view word,
                                        const TStringArray& forms,
                                        Vexo::CMap<Vexo::CUnicodeString, int>& suggestions) const
{
    // Whatever the build puts beside the file goes with the folder.
    const Vexo::CTemporaryDir folder;
    // The empty build flags below make `BuildUserDictionary` compile an extension dictionary. This
    // is why the path is later passed as `dataPath` and not as the user dictionary.
    const Vexo::CUnicodeString path = Vexo::FileSystem::CombinePath(folder.Path(), u"forms.tmp");
    // A form that cannot be stored is merely never suggested.
    BuildUserDictionary(language, *Vexo::MakePtr<CWordListIterator>(ToUserWords(forms)), {}, path,
                        /*callback=*/nullptr, TConversionOption::ExplicitLowerCase);

    TStringArray texts;
    Vexo::CArray<int> prices;
    // The processor is a temporary that is let go at the end of this statement, before `folder` is
    // destroyed and the file with it. Keeping it in a variable declared ahead of `folder` would
    // reverse that order. The limit is the number of forms: three forms allow at most three
    // suggestions.
    CreateLanguageProcessor(language, {}, path, {}, TExtDictionaryAccessMode::Exclusive)
        ->SuggestWords(word, {TSuggestFlag::NoWordSplits, TSuggestFlag::NoCompounds}, forms.Size(), texts,
                       &prices);
    // Emptied only after the search, so a failure above leaves the caller's map untouched.
    suggestions.DeleteAll();
    for (int i = 0; i < texts.Size(); i++) {
        suggestions.Add(texts[i], prices[i]);
    }
}

} // namespace Morphology
