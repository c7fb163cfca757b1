/*
 * Compares a word with the stems of each dictionary and, from where a stem ends, with the endings,
 * so that stem and ending count as one text. A CErrorState goes down the trees with the walk, and
 * its answer to each letter tells whether the branch can still lead to a close enough text. Where
 * a text ends within the allowed errors, the entries that take the ending are turned into forms.
 * They gather in one list for all dictionaries, which is sorted by errors at the end.
 */
#include "suggest/older/FuzzyFilter.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "analysis/dictionary/DictionarySearch.h"
#include "dictionary/RecursiveDictionaryIterator.h"
#include "dictionary/StemDictionary.h"
#include "model/LanguageModel.h"
#include "suggest/older/ErrorState.h"

namespace Morphology {

namespace {

/// The search of one dictionary.
class CFuzzyFilter {
public:
    CFuzzyFilter(const CLanguageData& data, const CStemDictionary& dictionary, TFuzzyCandidates& candidates)
        : data(data),
          dictionary(dictionary),
          endings(data.GetIndexTree(TLanguageDataPart::Endings)),
          candidates(candidates)
    {}

    void Run(const CFuzzyPattern& pattern)
    {
        WalkIndexTree(dictionary.GetTree(), CStemVisitor{this, CErrorState(pattern)});
    }

private:
    /// The stems that have one text.
    struct CStems {
        std::u16string_view text;
        CLeafList entries;
    };

    // The state is held by value, so a copied visitor carries its own comparison, and feeding one
    // copy leaves the others unchanged.
    struct CStemVisitor {
        CFuzzyFilter* filter;
        CErrorState state;

        bool Step(char16_t letter, int /*position*/) { return state.Feed(letter); }
        void VisitLeaf(std::u16string_view text, CLeafList entries) const
        {
            filter->TryEndings({text, entries}, state);
        }
    };

    struct CEndingVisitor {
        CFuzzyFilter* filter;
        const CStems* stems;
        CErrorState state;

        bool Step(char16_t letter, int /*position*/) { return state.Feed(letter); }
        void VisitLeaf(std::u16string_view text, CLeafList endingIds) const
        {
            // TryEndings has already dealt with the empty ending, and taking it here as well would
            // add the same forms twice.
            if (text.empty()) {
                return;
            }
            for (const uint32_t endingId : endingIds) {
                filter->TryEnding(*stems, static_cast<int>(endingId), state);
            }
        }
    };

    const CLanguageData& data;
    const CStemDictionary& dictionary;
    const CIndexTree* const endings;
    TFuzzyCandidates& candidates;

    void TryEndings(const CStems& stems, const CErrorState& state)
    {
        // The tree of endings may or may not hold the empty one.
        if (!stems.text.empty()) {
            TryEnding(stems, EmptyEndingId, state);
        }
        if (endings != nullptr) {
            WalkIndexTree(*endings, CEndingVisitor{this, &stems, state});
        }
    }

    void TryEnding(const CStems& stems, int endingId, const CErrorState& state)
    {
        // The errors depend on the text alone, so one answer serves all entries. A word of 5
        // letters allows (5 + 4) / 5 = 1 error, one of 6 letters allows 2.
        const std::optional<int> errors = state.GetErrorsAtEnd();
        if (!errors) {
            return;
        }
        for (const uint32_t entry : stems.entries) {
            if (TakesEnding(entry, endingId)) {
                AddForms(dictionary.GetStem(stems.text, entry), endingId, *errors);
            }
        }
    }

    bool TakesEnding(uint32_t entry, int endingId) const
    {
        const CMorphologicalLanguageModel* const model = data.GetLanguageModel();
        if (model == nullptr) {
            return true;
        }
        // With a model, an entry without an inflexion set takes no ending, not even the empty one.
        const int setId = dictionary.GetInflexionSetId(entry);
        return setId != CStemAttributes::NoInflexionSet && model->HasInflexion(setId, endingId);
    }

    void AddForms(const CStem& stem, int endingId, int errors)
    {
        if (!stem.attributes.isSuggestible) {
            return;
        }
        TFormArray forms;
        CDictionaryFormCreator(data, TAnalysisFlag::OneFormPerStem)
            .CreateForms(stem, endingId, CInternalForm::OwnLength, {}, forms);
        for (const auto& form : forms) {
            candidates.Add({&CInternalForm::Of(form.Get()), errors});
        }
    }
};

} // namespace

TFuzzyCandidates FindFuzzyCandidates(const CLanguageData& data, std::u16string_view word)
{
    const CFuzzyPattern pattern(word);
    TFuzzyCandidates candidates;
    SearchDictionaries(data, TUserDictionaryUse::Search, [&](const CStemDictionary& dictionary) {
        CFuzzyFilter(data, dictionary, candidates).Run(pattern);
        return false;
    });
    // Forms with equal errors keep the order in which they were found. AddOneFormPerLemma relies
    // on the sorting, since it keeps the first form of a lemma.
    std::ranges::stable_sort(candidates, {}, &CFuzzyCandidate::errors);
    return candidates;
}

} // namespace Morphology
