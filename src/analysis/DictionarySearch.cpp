/*
 * Finds the endings that a word may have by looking up its letters, from the last back to the
 * second, in a tree of reversed endings.
 */
#include "analysis/DictionarySearch.h"

#include "search/DictionaryPrefixesFinder.h"

namespace Morphology {

namespace {

using TLetters = Vexo::CFastArray<char16_t, MaxWordLength>;

/// The first letter always belongs to the stem, so no ending may reach it.
std::u16string_view ReverseTail(std::u16string_view spelling, TLetters& buffer)
{
    // Needs at least one letter, which the length test in `FindEndings` ensures. "cats" gives
    // "sta".
    const std::u16string_view tail = spelling.substr(1);
    buffer.SetSize(static_cast<int>(tail.size()));
    std::reverse_copy(tail.begin(), tail.end(), buffer.begin());
    return {buffer.GetPtr(), tail.size()};
}

} // namespace

void FindEndings(const CPreparedWord& word, CEndingSet& endings)
{
    const CIndexTree* const tree = word.GetLanguageData().GetIndexTree(TLanguageDataPart::ReversedEndings);
    if (tree == nullptr || word.Length() <= 1) {
        endings.ResetToEmptyEnding();
        return;
    }
    // The views in `tail` point into these two buffers, so both must live until the search is
    // done.
    TLetters lower;
    TLetters written;
    CWordView tail = word.View();
    tail.lower = ReverseTail(tail.lower, lower);
    tail.written = ReverseTail(tail.written, written);
    CDictionaryPrefixesFinder::FindPrefixEntries(*tree, tail, endings);
}

} // namespace Morphology
