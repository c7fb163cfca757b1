/*
 * Splits a word into stems and endings for a dictionary lookup. The endings come first: the word
 * is read backwards and matched against a tree of reversed endings. The stems of the main
 * dictionary are then sought for that set, so the set must be filled before the stem search runs.
 */
#include "analysis/dictionary/DictionarySearch.h"

namespace Morphology {

void FindEndings(const CPreparedWord& word, CEndingSet& endings)
{
    const CIndexTree* const tree = word.GetLanguageData().GetIndexTree(TLanguageDataPart::ReversedEndings);
    if (tree == nullptr || word.Length() <= 1) {
        endings.ResetToEmptyEnding();
        return;
    }
    // The first letter always belongs to the stem, so no ending may reach it.
    const int length = word.Length() - 1;
    Vexo::CFastArray<char16_t, MaxWordLength> lower;
    Vexo::CFastArray<char16_t, MaxWordLength> written;
    lower.SetSize(length);
    written.SetSize(length);
    CWordView tail = word.View();
    for (int i = 0; i < length; i++) {
        // For "walks" the length is 4 and the copy reads "skla", taken from positions 4 down to 1;
        // position 0 is left out.
        lower[i] = tail.lower[length - i];
        written[i] = tail.written[length - i];
    }
    // The loop above still reads the word through `tail`, so the view is turned to the reversed
    // copies only once they are full.
    tail.lower = {lower.begin(), lower.end()};
    tail.written = {written.begin(), written.end()};
    if (word.GetLanguageData().HasPlainEndings()) {
        // The search is faster when it need not look out for accents.
        tail.flags |= TAnalysisFlag::ExactAccents;
    }
    if (const CEndingTrie& trie = word.GetLanguageData().GetReversedEndingTrie(); !trie.IsEmpty()) {
        trie.FindPrefixEntries(tail, endings);
    } else {
        CDictionaryPrefixesFinder::FindPrefixEntries(*tree, tail, endings);
    }
}

CMainDictionarySearch::CMainDictionarySearch(const CPreparedWord& word)
    : dictionary(word.GetLanguageData().GetStemDictionary(TLanguageDataPart::MainDictionary))
{
    FindEndings(word, endings);
    if (dictionary != nullptr) {
        CDictionaryPrefixesFinder::FindStemsForEndings(*dictionary, word.View(), endings,
                                                       word.GetLanguageData().GetLanguageModel(), matches);
    }
}

} // namespace Morphology
