#include "suggest/SuggestionCollector.h"

#include "suggest/Price.h"
#include "ulmar/Unicode.h"
#include "vexo/containers/Sort.h"

namespace Morphology {

namespace {

/// A rare word is doubtful when it costs more than this many repeated letters.
constexpr int64_t DoubtfulRepeats = 3;

} // namespace

int CSuggestionCollector::CSuggestionResult::GetTotal() const
{
    return AddPrices(cost, extra);
}

CSuggestionCollector::CSuggestionCollector(const CLanguageData& data, const CLinkingLetterMap& links,
                                           Vexo::CStackManager& arena, TSuggestFlags flags,
                                           TCaseMode inputCase, int maxCount)
    : context{data, links, arena, {}, {}},
      profile(data.GetFile().GetSuggestProfile()),
      flags(flags),
      inputCase(inputCase),
      maxCount(maxCount)
{}

// Judging

void CSuggestionCollector::AddMisprint(std::u16string_view text)
{
    if (!misprints.Has(text)) {
        misprints.Append(text);
    }
}

bool CSuggestionCollector::Offer(const CSuggestingState& state)
{
    CFormListNode lastPart(*state.automaton, *state.node, state.linkingLetter, state.previousPart);
    if (!lastPart.Evaluate(context)) {
        return false;
    }
    if (!lastPart.IsAllFirstMarked()) {
        Consider(lastPart, state);
    }
    return true;
}

void CSuggestionCollector::Consider(CFormListNode& lastPart, const CSuggestingState& state)
{
    CSuggestionResult result{.text = {}, .cost = state.cost, .partCount = state.partCount};
    result.isSplit = state.HasSplitEdit();
    result.extra = lastPart.FitsCase(inputCase) ? 0 : profile.GetPenalty(TSuggestPenalty::CaseMismatch);
    if ((result.isSplit && !BeatsKeptSplit(result, lastPart)) || !lastPart.CheckCompound(context.links)) {
        return;
    }
    result.text = lastPart.GetText(context);
    if (!IsMisprint(result.text)) {
        result.text = SpellLikeInput(std::move(result.text));
        result.isRare = lastPart.IsRare();
        // Weighing the readings is dear, so it waits until a result is to be kept: most splits lose to
        // the one kept on their price alone.
        result.weight = lastPart.Weight();
        Add(std::move(result));
    }
}

bool CSuggestionCollector::IsMisprint(std::u16string_view text) const
{
    return std::ranges::any_of(misprints, [text](const Vexo::CUnicodeString& misprint) {
        return misprint.CompareNoCase(text) == 0;
    });
}

/// A split in the letter case of the input beats one that isn't; else the cheaper, then the heavier wins, as
/// `lastPart` weighs it.
bool CSuggestionCollector::BeatsKeptSplit(const CSuggestionResult& result,
                                          const CFormListNode& lastPart) const
{
    if (!HasSplitResult()) {
        return true;
    }
    const CSuggestionResult& kept = results[splitIndex];
    if ((result.extra != 0) != (kept.extra != 0)) {
        return result.extra == 0;
    }
    return result.cost != kept.cost ? result.cost < kept.cost : lastPart.Weight() > kept.weight;
}

Vexo::CUnicodeString CSuggestionCollector::SpellLikeInput(Vexo::CUnicodeString text) const
{
    const TLanguageId language = context.data.GetLanguage();
    if (inputCase == TCaseMode::AllUpper) {
        return Ulmar::Unicode::MakeUpper(text, language);
    }
    if (inputCase == TCaseMode::FirstUpper) {
        text.replace(0, 1, Ulmar::Unicode::MakeUpper(text.front(), language));
    }
    return text;
}

// Keeping

void CSuggestionCollector::Add(CSuggestionResult result)
{
    if (flags.Has(TSuggestFlag::ExcludeInputWord) && result.GetTotal() == 0) {
        Exclude(result.text);
    }
    if (excludedTexts.Has(result.text)) {
        return;
    }
    if (!bestCost || (result.cost < *bestCost && result.partCount == 1)) {
        bestCost = result.cost;
    }

    if (const int* const index = indexesByText.Lookup(result.text)) {
        MergeInto(*index, std::move(result));
    } else if (result.isSplit && HasSplitResult()) {
        results[splitIndex] = std::move(result);
        RegisterAll();
    } else {
        results.Add(std::move(result));
        Register(results.Size() - 1);
    }
}

void CSuggestionCollector::Exclude(const Vexo::CUnicodeString& text)
{
    excludedTexts.Add(text);
    if (const int* const index = indexesByText.Lookup(text)) {
        results.DeleteAt(*index);
        RegisterAll();
    }
}

/// A text that is reached in several ways has the lowest of their prices and the fewest of their parts.
void CSuggestionCollector::MergeInto(int index, CSuggestionResult result)
{
    CSuggestionResult& kept = results[index];
    const auto getStanding = [&kept] {
        return std::tuple(kept.partCount, kept.isRare, kept.extra, kept.isSplit);
    };
    const auto standingBefore = getStanding();

    result.partCount = kept.partCount = std::min(kept.partCount, result.partCount);
    if (result.GetTotal() < kept.GetTotal()) {
        // A dictionary word with a space in it doesn't become a second split.
        result.isSplit = result.isSplit && kept.isSplit;
        kept = std::move(result);
    }
    if (getStanding() != standingBefore) {
        RegisterAll();
    }
}

/// Takes note of a result that follows all those noted so far.
void CSuggestionCollector::Register(int index)
{
    const CSuggestionResult& result = results[index];
    indexesByText.Add(result.text, index);
    if (result.isSplit) {
        splitIndex = index;
    }
    hasCompound = hasCompound || result.partCount > 1;
    if (!hasCompound && (result.extra != 0 || result.isRare)) {
        uncountedCount++;
    }
}

void CSuggestionCollector::RegisterAll()
{
    indexesByText.DeleteAll();
    splitIndex = Vexo::NotFound;
    uncountedCount = 0;
    hasCompound = false;
    for (int index = 0; index < results.Size(); index++) {
        Register(index);
    }
}

// Handing over

Vexo::CArray<CSuggestion> CSuggestionCollector::HandOver()
{
    // This order is not transitive, which the sorts of the standard library don't allow for.
    Vexo::QuickSort(results, [this](const CSuggestionResult& first, const CSuggestionResult& second) {
        return ComesBefore(first, second);
    });

    const int misprintPrice = profile.GetPenalty(TSuggestPenalty::MisprintCorrection);
    const int count = std::min(maxCount, misprints.Size() + results.Size());
    Vexo::CArray<CSuggestion> suggestions;
    auto* misprint = misprints.begin();
    auto* result = results.begin();
    while (suggestions.Size() < count) {
        if (result == results.end() || (misprint != misprints.end() && misprintPrice < result->GetTotal())) {
            suggestions.Add({std::move(*misprint), misprintPrice});
            ++misprint;
        } else {
            suggestions.Add({std::move(result->text), result->GetTotal()});
            ++result;
        }
    }
    return suggestions;
}

bool CSuggestionCollector::ComesBefore(const CSuggestionResult& first, const CSuggestionResult& second) const
{
    if (flags.Has(TSuggestFlag::OrderByPrice)) {
        return first.GetTotal() != second.GetTotal() ? first.GetTotal() < second.GetTotal()
                                                     : BreaksTie(first, second);
    }
    // German joins words so freely that one more part says nothing against a suggestion.
    const int toleratedParts = context.data.GetLanguage() == Ulmar::Languages::German ? 1 : 0;
    if (!first.isSplit && !second.isSplit && std::abs(first.partCount - second.partCount) > toleratedParts) {
        return first.partCount < second.partCount;
    }
    if (IsDoubtful(first) != IsDoubtful(second)) {
        return IsDoubtful(second);
    }
    if (first.GetTotal() != second.GetTotal()) {
        return first.GetTotal() < second.GetTotal();
    }
    if (first.isSplit != second.isSplit) {
        return first.isSplit;
    }
    return BreaksTie(first, second);
}

/// Of two results of one price, the one of fewer parts, and of two of as many parts the one that people write
/// more often. A weight sums the parts', so only those of as many parts compare.
bool CSuggestionCollector::BreaksTie(const CSuggestionResult& first, const CSuggestionResult& second)
{
    if (first.partCount != second.partCount) {
        return first.partCount < second.partCount;
    }
    return first.weight > second.weight;
}

bool CSuggestionCollector::IsDoubtful(const CSuggestionResult& result) const
{
    return result.isRare &&
           result.cost > DoubtfulRepeats * profile.GetPenalty(TSuggestPenalty::RepeatedLetter);
}

} // namespace Morphology
