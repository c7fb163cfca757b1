#include "model/LanguageModel.h"
#include "search/DictionaryPrefixesFinder.h"
#include "search/PrefixWalk.h"

namespace Morphology {

namespace {

/// Joins the stems that a word begins with to the endings that finish it.
class CStemEndingCollector {
public:
    CStemEndingCollector(const CStemDictionary& dictionary, const CWordView& word, const CEndingSet& endings,
                         const CMorphologicalLanguageModel* model, TStemEndingMatches& matches)
        : dictionary(dictionary),
          word(word),
          endings(endings),
          model(model != nullptr && !model->IsEmpty() ? model : nullptr),
          matches(matches)
    {}

    void operator()(std::u16string_view text, TIndexTreeLink leaf, const CMatchState& state) const
    {
        const int endingLength = word.Length() - state.position;
        for (const CPrefixEntry& ending : endings) {
            // The set holds the shorter endings first, so none after this one is short enough.
            if (ending.length > endingLength) {
                return;
            }
            if (ending.length != endingLength || !AgreeOnKana(state, ending)) {
                continue;
            }
            for (const uint32_t entry : dictionary.GetTree().GetLeafList(leaf)) {
                if (TakesEnding(entry, ending.endingId)) {
                    AddMatch(text, entry, ending.endingId, state.flags | ending.flags);
                }
            }
        }
    }

private:
    const CStemDictionary& dictionary;
    const CWordView& word;
    const CEndingSet& endings;
    const CMorphologicalLanguageModel* model;
    TStemEndingMatches& matches;

    /// Katakana stands for hiragana in all of a word or not at all.
    static bool AgreeOnKana(const CMatchState& stem, const CPrefixEntry& ending)
    {
        return ending.length == 0 || stem.flags.Has(TVariantFlag::KatakanaAsHiragana) ==
                                         ending.flags.Has(TVariantFlag::KatakanaAsHiragana);
    }

    bool TakesEnding(uint32_t entry, uint16_t endingId) const
    {
        if (model == nullptr) {
            return endingId == 0;
        }
        const int setId = dictionary.GetInflexionSetId(entry);
        return setId < model->GetParadigmModel().GetInflexionSetCount() &&
               model->HasInflexion(setId, endingId);
    }

    void AddMatch(std::u16string_view text, uint32_t entry, uint16_t endingId, TVariantFlags flags) const
    {
        const CStemAttributes attributes = dictionary.GetAttributes(entry);
        const bool isExpanded = flags.Has(TVariantFlag::CompoundLetterExpanded);
        CStemEndingMatch* const twin = FindTwin(attributes.stemValue, endingId, isExpanded);
        if (twin != nullptr && isExpanded) {
            return;
        }
        CStemEndingMatch& match = twin != nullptr ? *twin : matches.Append();
        match.stem.text = text;
        match.stem.attributes = attributes;
        match.stem.dictionary = &dictionary;
        match.endingId = endingId;
        match.flags = flags;
        match.length = word.Length();
    }

    /// A dictionary may hold a word both with a compound letter and spelt out. Only the spelling that the
    /// word has is then reported; this finds the match of the other one.
    CStemEndingMatch* FindTwin(uint32_t stemValue, uint16_t endingId, bool isExpanded) const
    {
        if (!word.flags.Has(TAnalysisFlag::ExpandCompoundLetters)) {
            return nullptr;
        }
        for (CStemEndingMatch& match : matches) {
            if (match.length == word.Length() && match.endingId == endingId &&
                match.stem.attributes.stemValue == stemValue &&
                match.flags.Has(TVariantFlag::CompoundLetterExpanded) != isExpanded) {
                return &match;
            }
        }
        return nullptr;
    }
};

} // namespace

void CDictionaryPrefixesFinder::FindStemsForEndings(const CStemDictionary& dictionary, const CWordView& word,
                                                    const CEndingSet& endings,
                                                    const CMorphologicalLanguageModel* model,
                                                    TStemEndingMatches& matches)
{
    WalkPrefixes(dictionary.GetTree(), word, CStemEndingCollector(dictionary, word, endings, model, matches));
}

} // namespace Morphology
