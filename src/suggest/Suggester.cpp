/*
 * Serves a request by preparing the word, collecting corrections of typical misprints, running the
 * search and handing over what the collector kept. Misprints must be collected before the search,
 * because the collector drops a search result that equals one of them. A word that is empty after
 * preparation gets no suggestions.
 */
#include "suggest/Suggester.h"

#include "analysis/MisprintCorrector.h"
#include "suggest/search/SuggestSearch.h"

namespace Morphology {

CSuggester::CSuggester(const CLanguageData& data, TSuggestFlags flags, int maxCount)
    : data(data), flags(flags), maxCount(maxCount), links(data.GetLanguageModel())
{}

Vexo::CArray<CSuggestion> CSuggester::Run(std::u16string_view text, uint32_t milliseconds)
{
    const CSuggestWord word(text, data, flags);
    if (word.Length() == 0) {
        return {};
    }
    CSuggestionCollector collector(data, links, arena, flags, word.GetCaseMode(), maxCount);
    if (data.GetLanguageModel() != nullptr && !flags.Has(TSuggestFlag::NoMisprints)) {
        CorrectMisprints(word, collector);
    }
    CSuggestSearch(word, data, links, flags, arena, collector).Search(milliseconds);
    return collector.HandOver();
}

void CSuggester::CorrectMisprints(const CSuggestWord& word, CSuggestionCollector& collector) const
{
    TAnalysisFlags analysisFlags;
    // Without linking letters the analysis does without compounds too, the same condition under
    // which CStateExpander links no parts.
    analysisFlags.Set(TAnalysisFlag::NoCompounds,
                      flags.Has(TSuggestFlag::NoCompounds) || links.GetLetters().empty());
    const CPreparedWord prepared(word.GetWritten(), data, analysisFlags);
    Vexo::CArray<Vexo::CUnicodeString> corrections;
    CMisprintCorrector(prepared).Correct(corrections);
    for (const Vexo::CUnicodeString& correction : corrections) {
        collector.AddMisprint(correction);
    }
}

} // namespace Morphology
