/*
 * Turns the matches of a prefix walk over an index tree into the form each caller needs: ending
 * ids, the entries of a whole-word match, a list of matches, or decoded corrections. The walk does
 * the matching, and the callbacks here choose what to keep. The position in the match state is the
 * number of word letters that the key covers.
 */
#include "search/DictionaryPrefixesFinder.h"

#include "search/MisprintModel.h"
#include "search/PrefixWalk.h"

namespace Morphology {

void CDictionaryPrefixesFinder::FindPrefixEntries(const CIndexTree& tree, const CWordView& word,
                                                  CEndingSet& endings, TCutKeys cutKeys)
{
    if (!IsSearchable(word)) {
        return;
    }
    // This comes after the check, so a word that cannot be searched leaves the set as it was.
    endings.ResetToEmptyEnding();
    const auto addEnding = [&](std::u16string_view, TIndexTreeLink leaf, const CMatchState& state) {
        // Only the first entry of a leaf counts, cut to the 16 bits of an ending id.
        endings.Add({state.position, static_cast<uint16_t>(tree.GetLeafList(leaf).First()), state.flags});
    };
    WalkPrefixes(tree, word, addEnding, cutKeys);
}

std::optional<CPrefixMatch> CDictionaryPrefixesFinder::FindLongest(const CIndexTree& tree,
                                                                   const CWordView& word)
{
    // The caller's word is const, so the extra flag goes into a copy.
    CWordView exactKanaWord = word;
    exactKanaWord.flags |= TAnalysisFlag::ExactKana;
    std::optional<CPrefixMatch> match;
    WalkPrefixes(tree, exactKanaWord,
                 [&](std::u16string_view key, TIndexTreeLink leaf, const CMatchState& state) {
                     // In a word of five letters a match that ends at position 3 is dropped; each
                     // later whole match overwrites the one before.
                     if (state.position == word.Length()) {
                         match = {key, tree.GetLeafList(leaf), state.flags, state.position};
                     }
                 });
    return match;
}

bool CDictionaryPrefixesFinder::FindAll(const CIndexTree& tree, const CWordView& word,
                                        TPrefixMatches& matches)
{
    return WalkPrefixes<TWordEndInKey::Tell>(
        tree, word, [&](std::u16string_view key, TIndexTreeLink leaf, const CMatchState& state) {
            matches.Append(key, tree.GetLeafList(leaf), state.flags, state.position);
        });
}

void CDictionaryPrefixesFinder::FindForMisprints(const CMisprintModel& model, const CWordView& word,
                                                 IMisprintLeafCallback& callback)
{
    const CIndexTree& tree = model.GetTree();
    WalkPrefixes(tree, word, [&](std::u16string_view key, TIndexTreeLink leaf, const CMatchState& state) {
        for (const uint32_t entry : tree.GetLeafList(leaf)) {
            callback.OnLeaf(key, model.GetLeaf(entry), state.position);
        }
    });
}

} // namespace Morphology
