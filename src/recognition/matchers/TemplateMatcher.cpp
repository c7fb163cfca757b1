/*
 * Finds the forms of all words in a block at once by walking dictionaries with a shared table of
 * masks. Endings are collected first, by a backward walk; each stem that a forward walk then
 * reaches is joined to the endings that complete some word. Cached words, digit templates and
 * universal words add further forms. All of them put their results in `newForms`, which
 * `KeepNewForms` moves to the output while recording the words served. The walks and the cache
 * depend on masks built for this block in the right direction, so the order of the calls matters.
 */
#include "recognition/matchers/TemplateMatcher.h"

#include "analysis/TemplateFormMorphoAnalyser.h"
#include "analysis/dictionary/DictionaryFormCreator.h"
#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"
#include "analysis/dictionary/DictionarySearch.h"
#include "dictionary/StemDictionary.h"
#include "language/UniversalLanguageData.h"
#include "model/LanguageModel.h"
#include "recognition/SupplementaryDictionaries.h"
#include "recognition/matchers/KoreanJamoMatchState.h"
#include "recognition/matchers/MaskedWalk.h"
#include "text/Normalization.h"
#include "ulmar/Languages.h"
#include "vexo/containers/Sort.h"

namespace Morphology {

namespace {

/// The first reading of a word as digits, perhaps with a sign at either end; empty if there is none.
Vexo::CTextBuffer ReadAsDigits(const CPatternWord& word, TLanguageId language)
{
    // An unknown letter at the front rules the word out even if a digit is among its alternatives.
    if (!word.IsUsable() ||
        word.GetAlternatives(0).find(Ulmar::Symbols::Unknown) != std::u16string_view::npos) {
        return {};
    }
    Vexo::CTextBuffer text;
    for (int position = 0; position < word.Size(); position++) {
        const std::u16string_view alternatives = word.GetAlternatives(position);
        // The order of the alternatives decides: O0 and then 5S are read as 05, provided that O
        // and S are not digits in the language. In a word of one position, both a prefix and a
        // suffix are accepted.
        const auto* const found = std::ranges::find_if(alternatives, [&](char16_t letter) {
            return Ulmar::Languages::GetDigits(language).Has(letter) ||
                   (position == 0 && Ulmar::Languages::GetNumberPrefixes(language).Has(letter)) ||
                   (position == word.Size() - 1 && Ulmar::Languages::GetNumberSuffixes(language).Has(letter));
        });
        if (found == alternatives.end()) {
            return {};
        }
        text += *found;
    }
    return text;
}

/// The words of the block that begin with the text.
template<class TState>
TWordMask MatchText(TState state, std::u16string_view text)
{
    for (const char16_t letter : text) {
        if (!state.Step(letter)) {
            return 0;
        }
    }
    // The empty ending takes no word away by itself, but in Korean it closes the last syllable.
    // Without that, a text would also match words whose syllable goes on with a final consonant.
    state.Finish({}, state.GetWords());
    return state.GetWords();
}

} // namespace

// The limit on forms grows with the words of the whole request, not with those of the block.
CTemplateMatcher::CTemplateMatcher(const CMorphoContextPattern& pattern, const CWordBlock& block,
                                   const CLanguageData& data, CPatternMaskTable& masks, TFormArray& forms)
    : pattern(pattern),
      block(block),
      data(data),
      masks(masks),
      forms(forms),
      maxFormCount(MaxFormsPerWord * std::ssize(pattern.GetRequest().words))
{
    Vexo::Assert(data.GetLanguage() != Ulmar::Languages::None);
}

CBlockStatus CTemplateMatcher::MatchWholeWords()
{
    // Has to come first: it leaves the forward masks that the cache, the universal words and the
    // apostrophe test below read.
    MatchOwnDictionaries();
    if (masks.GetUsableWords() != 0 && !AreAll(status.withLowerCaseForm)) {
        MatchCache();
        MatchDigitTemplates();
        if (!AreAll(status.withLowerCaseForm)) {
            MatchUniversalWords();
        }
    }
    status.withApostrophe = masks.GetWordsWithLetter(Ulmar::Symbols::Apostrophe);
    return status;
}

void CTemplateMatcher::MatchDictionaryLookup()
{
    // No endings are matched here, so the masks are built directly, forwards, for both the stems
    // and the cache.
    masks.Build(block, data.GetLanguage(), TReadingDirection::Forwards);
    KeepOnlyEmptyEnding();
    SearchSupplementaryDictionaries(data, [this](const CStemDictionary& stems) { MatchStems(stems, data); });
    MatchCache();
}

void CTemplateMatcher::MatchParts()
{
    // Digit templates read the words of the block themselves, so they need no masks and none are
    // built.
    if (data.IsUserDictionaryOnly()) {
        MatchDigitTemplates();
        return;
    }
    // The flag is set before the first stem is matched, because each `CDictionaryFormCreator`
    // takes the flags when it is made. It stays set for later calls on this object.
    creatorFlags |= TAnalysisFlag::AllowMarkedValues;
    MatchOwnDictionaries();
    MatchCache();
    MatchDigitTemplates();
    // Runs after the language's own stems because it replaces the list of endings.
    MatchUniversalWords();
}

/// Makes the choice between letters and jamo once for a whole walk.
template<class TAction>
void CTemplateMatcher::WithStartState(TReadingDirection direction, TAction action) const
{
    // The direction has to be the one in which the masks were last built. The action is compiled
    // for both kinds of state, so it must take either.
    if (data.GetLanguage() == Ulmar::Languages::Korean) {
        action(CKoreanJamoMatchState(masks, direction));
    } else {
        action(CLetterMatchState(masks, direction));
    }
}

/// Leaves the masks built forwards.
void CTemplateMatcher::MatchOwnDictionaries()
{
    // Endings and stems use the same table in turn. The endings keep their own word masks, so
    // these outlast the second build.
    MatchEndings();
    masks.Build(block, data.GetLanguage(), TReadingDirection::Forwards);
    SearchDictionaries(data, TUserDictionaryUse::Search, [this](const CStemDictionary& dictionary) {
        MatchStems(dictionary, data);
        // True stands for a full output here, whereas the action of the walk in `MatchStems`
        // returns false for it.
        return IsFull();
    });
}

void CTemplateMatcher::KeepOnlyEmptyEnding()
{
    endings.DeleteAll();
    // An ending without text suits every word, so a stem can also make up a whole word.
    endings.Add({EmptyEndingId, block.GetAllWords(), {}});
}

void CTemplateMatcher::MatchEndings()
{
    KeepOnlyEmptyEnding();
    const CIndexTree* const tree = data.GetIndexTree(TLanguageDataPart::ReversedEndings);
    if (tree == nullptr) {
        return;
    }
    // The tree holds its endings reversed, so the words are read from their last letter too.
    masks.Build(block, data.GetLanguage(), TReadingDirection::Backwards);
    WithStartState(TReadingDirection::Backwards, [&](const auto& start) {
        WalkMatchingKeys(*tree, start, [this](const auto& state, std::u16string_view key, CLeafList entries) {
            CTemplateMatch& ending =
                endings.Add({static_cast<uint16_t>(entries.First()), state.GetWords(), key});
            // `Finish` reads the ending forwards after the stem, so the stored text is turned
            // back.
            std::ranges::reverse(ending.text);
        });
    });
    MergeEqualEndings();
}

void CTemplateMatcher::MergeEqualEndings()
{
    // Equal IDs have to be neighbours for the merge below. Left apart, they could give a word the
    // same form twice.
    Vexo::QuickSort(endings, [](const CTemplateMatch& left, const CTemplateMatch& right) {
        return left.endingId > right.endingId;
    });
    int last = 0;
    // IDs 9, 9, 4 end up as 9, 4: the second 9 hands its words to the first, and 4 moves from
    // index 2 to 1. `last` advances for each new ID, even when nothing has to move.
    for (int i = 1; i < endings.Size(); i++) {
        if (endings[i].endingId == endings[last].endingId) {
            endings[last].words |= endings[i].words;
        } else if (++last != i) {
            endings[last] = std::move(endings[i]);
        }
    }
    // Relies on the list having at least one entry, which `KeepOnlyEmptyEnding` ensures; an empty
    // one would come out with size 1.
    endings.SetSize(last + 1);
}

void CTemplateMatcher::MatchStems(const CStemDictionary& dictionary, const CLanguageData& owner)
{
    const auto onStems = [&](const auto& state, std::u16string_view text, CLeafList entries) {
        // The endings depend on the text of the stem alone, so they are found once for all entries
        // under this key.
        FindFittingEndings(state);
        if (!fittingEndings.IsEmpty()) {
            for (const uint32_t entry : entries) {
                AddStemForms(dictionary, owner, text, entry);
            }
        }
        // False ends the walk as soon as there is no more room.
        return !IsFull();
    };
    WithStartState(TReadingDirection::Forwards,
                   [&](const auto& start) { WalkMatchingKeys(dictionary.GetTree(), start, onStems); });
}

template<class TState>
void CTemplateMatcher::FindFittingEndings(const TState& stemState)
{
    fittingEndings.DeleteAll();
    for (const CTemplateMatch& ending : endings) {
        // This cheap test comes before the state is copied and finished.
        if ((stemState.GetWords() & ending.words) == 0) {
            continue;
        }
        // Each ending needs its own copy, as `Finish` changes the state and the next ending starts
        // from the bare stem again.
        TState state = stemState;
        state.Finish(ending.text, ending.words);
        // The length proves that stem and ending meet exactly. "walk" and "ed" both match
        // "walkabed", but 4 + 2 = 6 is not 8; "nee" and "ed" match "need", but overlap, and 5 is
        // not 4. A length beyond `MaxWordLength` fits no word.
        if (const TWordMask words = state.GetWords() & masks.GetWordsFitting(state.GetLength())) {
            fittingEndings.Add({ending.endingId, words, state.GetLength()});
        }
    }
}

void CTemplateMatcher::AddStemForms(const CStemDictionary& dictionary, const CLanguageData& owner,
                                    std::u16string_view text, uint32_t entry)
{
    // Model and creator come from the owner of the dictionary, which for universal words is not
    // `data`.
    const CMorphologicalLanguageModel* const model = owner.GetLanguageModel();
    const int inflexionSetId = dictionary.GetInflexionSetId(entry);
    const CDictionaryFormCreator creator(owner, creatorFlags);
    for (const CFittingEnding& ending : fittingEndings) {
        // A stem without a set of inflexions takes no ending.
        if (model != nullptr && (inflexionSetId == CStemAttributes::NoInflexionSet ||
                                 !model->HasInflexion(inflexionSetId, ending.endingId))) {
            continue;
        }
        const CStem stem = dictionary.GetStem(text, entry);
        // The forms are made afresh for each word, since `KeepNewForms` moves them away and gives
        // each its own word index.
        ForEachWord(ending.words, [&](int place) {
            creator.CreateForms(stem, ending.endingId, ending.wordLength, {}, newForms);
            KeepNewForms(place);
        });
    }
}

void CTemplateMatcher::MatchCache()
{
    const CCacheDictionary* const cache = pattern.GetCacheDictionary();
    if (cache == nullptr) {
        return;
    }
    for (int length = 1; length <= ICacheDictionary::MaxWordLength; length++) {
        // Counts every position, optional ones included, so a word with 5 positions is compared
        // with cached words of 5 letters only.
        const TWordMask wordsOfLength = masks.GetWordsOfLength(length);
        if (wordsOfLength == 0) {
            continue;
        }
        for (const CCacheDictionaryEntry& entry : cache->GetEntries(length)) {
            if (entry.language != data.GetLanguage()) {
                continue;
            }
            // The masks hold normalised letters, so the cached text has to be normalised before it
            // is stepped through them.
            const Vexo::CTextBuffer key = NormalizeWordInLanguage(entry.text, entry.language);
            WithStartState(TReadingDirection::Forwards, [&](const auto& start) {
                // `MatchText` alone would accept a cached word that is only the beginning of a
                // longer word; the mask of the length removes those.
                ForEachWord(MatchText(start, key) & wordsOfLength, [&](int place) {
                    newForms.Append(Vexo::MakePtr<CCacheForm>(entry));
                    KeepNewForms(place);
                });
            });
        }
    }
}

void CTemplateMatcher::MatchDigitTemplates()
{
    // Skipped once `AreAll` holds for the words with a form; otherwise the loop goes through the
    // whole block, including words that already have one.
    if (!pattern.HasFlag(TRecognitionRequestFlag::NumbersAndTemplates) || AreAll(status.withForm) ||
        data.GetLanguageModel() == nullptr) {
        return;
    }
    const TAnalysisFlags flags = pattern.GetAnalysisFlags();
    for (int place = 0; place < block.Size(); place++) {
        const Vexo::CTextBuffer text = ReadAsDigits(block.words[place], data.GetLanguage());
        if (!text.IsEmpty()) {
            const CPreparedWord word(text, data, flags);
            CTemplateFormMorphoAnalyser(word, flags).Analyse(newForms);
            KeepNewForms(place);
        }
    }
}

void CTemplateMatcher::MatchUniversalWords()
{
    if (!UsesUniversalDictionary(data, pattern.GetAnalysisFlags())) {
        return;
    }
    const CLanguageDataRef universal = GetUniversalLanguageData();
    const CStemDictionary* const dictionary = universal->GetStemDictionary(TLanguageDataPart::MainDictionary);
    Vexo::Assert(dictionary != nullptr);
    KeepOnlyEmptyEnding();
    // The masks are still those of the block's own language, and so is the choice between letters
    // and jamo; only the stems and their model are universal.
    MatchStems(*dictionary, *universal);
}

/// Moves the forms just made for a word of the block to the output, as far as there is room.
void CTemplateMatcher::KeepNewForms(int place)
{
    // Only forms that find room mark their word in the status, so a word whose forms were all
    // dropped still counts as having none.
    for (Vexo::CPtr<IForm>& form : newForms) {
        if (IsFull()) {
            break;
        }
        // In a block that starts at word 64, place 3 becomes word 67. Index and case mode are
        // dealt with before the form is moved away.
        CInternalForm::Of(form.Get()).SetWordIndex(block.firstIndex + place);
        status.withForm |= CWordBlock::GetBit(place);
        if (form->GetCaseMode() == TCaseMode::Lower) {
            status.withLowerCaseForm |= CWordBlock::GetBit(place);
        }
        forms.Add(std::move(form));
    }
    // Forms that found no room are dropped as well, or they would be credited to the next word.
    newForms.DeleteAll();
}

} // namespace Morphology
