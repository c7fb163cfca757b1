#pragma once

#include "suggest/SuggestWord.h"
#include "suggest/Suggestion.h"
#include "suggest/search/SuggestingState.h"
#include "vexo/containers/Map.h"

#include <optional>

namespace Morphology {

/// Gathers what one request finds, each text once, and puts it in order.
class CSuggestionCollector {
public:
    CSuggestionCollector(const CLanguageData& data, const CLinkingLetterMap& links,
                         Vexo::CStackManager& arena, TSuggestFlags flags, TCaseMode inputCase, int maxCount);

    /// Only before the search.
    void AddMisprint(std::u16string_view text);
    /// Takes a state at the end of the word whose node ends a word. Answers false when its parts are unfit
    /// for any suggestion.
    bool Offer(const CSuggestingState& state);

    /// The rare and the miscased plain words found before the first compound don't count.
    bool IsFull() const { return misprints.Size() + results.Size() - uncountedCount >= maxCount; }
    bool HasMisprints() const { return !misprints.IsEmpty(); }
    bool HasSplitResult() const { return splitIndex != Vexo::NotFound; }
    /// The cost of the first result or of a cheaper plain word.
    std::optional<int> GetBestCost() const { return bestCost; }

    Vexo::CArray<CSuggestion> HandOver();

private:
    struct CSuggestionResult {
        Vexo::CUnicodeString text;
        int cost = 0;
        /// For a letter case that is not that of the input.
        int extra = 0;
        int partCount = 1;
        /// The sum over its parts of the weight of each part's lightest form, which decides between results
        /// of one price and as many parts.
        double weight = 0;
        bool isRare = false;
        bool isSplit = false;

        int GetTotal() const;
    };

    CPartContext context;
    const CSuggestProfile& profile;
    const TSuggestFlags flags;
    const TCaseMode inputCase;
    const int maxCount;

    Vexo::CArray<Vexo::CUnicodeString> misprints;
    Vexo::CArray<CSuggestionResult> results;
    Vexo::CMap<Vexo::CUnicodeString, int> indexesByText;
    /// The spellings of the input itself, when the caller doesn't want it back.
    Vexo::CArray<Vexo::CUnicodeString> excludedTexts;
    /// At most one split is kept.
    int splitIndex = Vexo::NotFound;
    int uncountedCount = 0;
    bool hasCompound = false;
    std::optional<int> bestCost;

    void Consider(CFormListNode& lastPart, const CSuggestingState& state);
    bool IsMisprint(std::u16string_view text) const;
    bool BeatsKeptSplit(const CSuggestionResult& result, const CFormListNode& lastPart) const;
    Vexo::CUnicodeString SpellLikeInput(Vexo::CUnicodeString text) const;

    void Add(CSuggestionResult result);
    void Exclude(const Vexo::CUnicodeString& text);
    void MergeInto(int index, CSuggestionResult result);
    void Register(int index);
    void RegisterAll();

    bool ComesBefore(const CSuggestionResult& first, const CSuggestionResult& second) const;
    bool IsDoubtful(const CSuggestionResult& result) const;
    static bool BreaksTie(const CSuggestionResult& first, const CSuggestionResult& second);
};

} // namespace Morphology
