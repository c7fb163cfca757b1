/*
 * Drops the line breaks from a prepared word and tries a fixed series of strategies on it, each of
 * which a flag can switch off. Edits of spaces and hyphens count only if the checker knows the
 * words that result, while the fuzzy search brings similar forms from the dictionaries. All of
 * them add to one candidate map, from which Run takes the best and composes their texts for the
 * host.
 */
#include "suggest/older/OldSuggestGenerator.h"

#include "language/UniversalLanguageData.h"
#include "suggest/older/FuzzyStrategy.h"
#include "ulmar/Symbols.h"

#include <algorithm>

namespace Morphology {

namespace {

using enum TOldSuggestFlag;
using namespace Ulmar::Symbols;

constexpr int MinSplitWordLength = 3;
constexpr std::u16string_view SentencePunctuation = u".,:;!? ";
// The closing zero is needed because the array becomes a view through a pointer, which reads up to
// the first zero.
constexpr char16_t LoneSpace[] = {Space, 0};
constexpr char16_t SpacedDash[] = {Space, Dash, Space, 0};

CWordChecker MakeChecker(const CLanguageData& data, TOldSuggestFlags flags)
{
    TAnalysisFlags analysisFlags{TAnalysisFlag::StopAtFirstSuccess, TAnalysisFlag::OneFormPerStem,
                                 TAnalysisFlag::ReportWeight};
    // The caller didn't ask for that dictionary, so its absence is no error.
    analysisFlags.Set(TAnalysisFlag::UseUniversalDictionary,
                      data.HasUniversalLetters() && HasUniversalLanguageData());
    analysisFlags.Set(TAnalysisFlag::NoCompounds, flags.Has(NoCompounds));
    return {data, analysisFlags, /*wrongCaseFlags=*/{}, /*ignoredFlags=*/TVariantFlag::NotForSuggestions};
}

Vexo::CUnicodeString WithLetterAt(Vexo::CUnicodeString text, size_t position, char16_t letter)
{
    text.insert(position, 1, letter);
    return text;
}

} // namespace

// MakeChecker is given the member `data`, so `data` must stay declared before `checker`.
COldSuggestGenerator::COldSuggestGenerator(const CPreparedWord& prepared, TOldSuggestFlags flags,
                                           int maxCount)
    : data(prepared.GetLanguageData()), flags(flags), checker(MakeChecker(data, flags)), candidates(maxCount)
{
    char16_t previous = 0;
    for (const char16_t letter : prepared.GetWritten()) {
        if (letter != NewLine) {
            word += letter;
        } else if (previous == Hyphen && word.Length() > 1) {
            // The index is that of the hyphen in `word`, which has no line breaks: "ab-" and "cd"
            // on two lines give "ab-cd" and 2. A hyphen that begins the word is not noted.
            lineEndHyphens.Add(word.Length() - 1);
        }
        previous = letter;
    }
}

Vexo::CArray<CSuggestion> COldSuggestGenerator::Run()
{
    if (word.IsEmpty()) {
        return {};
    }
    RunStrategies();
    if (flags.Has(ExcludeInputWord)) {
        // The strategies can bring back the input itself, as MoveHyphens does with "ab-cd" if that
        // is known. It is removed before the best are chosen, so that it takes no place among
        // them.
        candidates.Remove(word);
    }
    Vexo::CArray<CSuggestion> best = candidates.GetBest();
    for (CSuggestion& suggestion : best) {
        suggestion.text = ComposeForHost(suggestion.text, data.GetLanguage());
    }
    return best;
}

void COldSuggestGenerator::RunStrategies()
{
    const bool hasLanguageFile = !data.IsUserDictionaryOnly();
    if (!flags.Has(NoWordSplits)) {
        SplitInTwo();
    }
    if (!flags.Has(NoHyphensToSpaces) && hasLanguageFile) {
        ReplaceHyphens(LoneSpace);
    }
    if (!flags.Has(NoHyphenEdits) && hasLanguageFile) {
        MoveHyphens();
    }
    if (!flags.Has(NoPunctuationSplits)) {
        SplitAtPunctuation();
    }
    if (!flags.Has(NoFuzzySearch)) {
        CFuzzyStrategy(data, word, candidates).Run(!flags.Has(NoCompounds) && hasLanguageFile);
    }
    if (!flags.Has(NoLineBreakJoins)) {
        JoinLines();
    }
    if (!flags.Has(NoHyphensToDashes) && hasLanguageFile) {
        ReplaceHyphens(SpacedDash);
    }
}

void COldSuggestGenerator::SplitInTwo()
{
    if (word.Length() >= MaxWordLength) {
        return;
    }
    // Both sides keep at least 3 letters, so a word of 6 has one split and a shorter one has none.
    for (int split = MinSplitWordLength; split <= word.Length() - MinSplitWordLength; split++) {
        if (const auto left = Check(word.View().substr(0, split))) {
            if (const auto right = Check(word.View().substr(split))) {
                AddTwoWords(split, *left, *right);
            }
        }
    }
}

void COldSuggestGenerator::ReplaceHyphens(std::u16string_view replacement)
{
    const int hyphenCount = static_cast<int>(std::ranges::count(word, Hyphen));
    if (hyphenCount == 0) {
        return;
    }
    Vexo::CUnicodeString text;
    int confidenceSum = 0;
    double weight = 1;
    for (size_t start = 0, end = 0; start < word.size(); start = end + 1) {
        end = std::min(word.find(Hyphen, start), word.size());
        const std::u16string_view piece = word.View().substr(start, end - start);
        if (piece.empty()) {
            continue;
        }
        const auto verdict = Check(piece);
        // One unknown piece rejects the whole text.
        if (!verdict) {
            return;
        }
        if (!text.IsEmpty()) {
            text += replacement;
        }
        text += piece;
        confidenceSum += verdict->confidence;
        weight = std::min(weight, verdict->weight);
    }
    if (!text.IsEmpty()) {
        // Empty pieces are skipped but still count in the divisor: "ab--cd" gives "ab cd" with 2
        // errors, and two confidences of 90 become 180 / 3 = 60.
        candidates.Add(text, hyphenCount, confidenceSum / (hyphenCount + 1), weight);
    }
}

/// Tries the word without hyphens, and with a single one in each place.
void COldSuggestGenerator::MoveHyphens()
{
    Vexo::CUnicodeString bare = word;
    const int hyphenCount = static_cast<int>(std::erase(bare, Hyphen));
    if (hyphenCount > 0) {
        AddIfCorrect(bare, hyphenCount);
    }
    // One more hyphen would exceed MaxWordLength.
    if (bare.Length() >= MaxWordLength) {
        return;
    }
    for (int position = 1; position < bare.Length() - 1; position++) {
        // A moved hyphen costs its removal and its return: "ab-cd" to "a-bcd" counts as 2 errors.
        AddIfCorrect(WithLetterAt(bare, position, Hyphen), hyphenCount + 1);
    }
}

void COldSuggestGenerator::SplitAtPunctuation()
{
    constexpr CWordCheckResult NoWord{.flags = {}, .confidence = CWordCheckResult::NoConfidence, .weight = 0};
    for (size_t position = 0; position + 1 < word.size(); position++) {
        if (SentencePunctuation.find(word[position]) == std::u16string_view::npos) {
            continue;
        }
        // A mark at the very start has no word before it. NoWord then stands for the left side,
        // and its weight of 0 limits that of the pair.
        if (const auto left = position == 0 ? NoWord : Check(word.View().substr(0, position))) {
            if (const auto right = Check(word.View().substr(position + 1))) {
                // The mark stays with the left word: in "yes,no" it is at 3 and the space goes in
                // at 4, which gives "yes, no".
                AddTwoWords(position + 1, *left, *right);
            }
        }
    }
}

/// A hyphen at the end of a line may only carry the word over.
void COldSuggestGenerator::JoinLines()
{
    for (const int position : lineEndHyphens) {
        Vexo::CUnicodeString text = word;
        // Only this hyphen is taken out for the check, and others stay. The carry sign and a line
        // break then take its place, so the offered text is still broken at the same point.
        text.erase(position, 1);
        if (const auto verdict = Check(text)) {
            text.insert(text.begin() + position, {Carry, NewLine});
            candidates.Add(text, 1, verdict->confidence, verdict->weight);
        }
    }
}

std::optional<CWordCheckResult> COldSuggestGenerator::Check(std::u16string_view text) const
{
    const CWordCheckResult verdict = checker.CheckWord(text);
    return verdict.status == TWordStatus::Known ? std::optional(verdict) : std::nullopt;
}

void COldSuggestGenerator::AddIfCorrect(std::u16string_view text, int errors)
{
    if (const auto verdict = Check(text)) {
        candidates.Add(text, errors, verdict->confidence, verdict->weight);
    }
}

void COldSuggestGenerator::AddTwoWords(size_t spacePosition, const CWordCheckResult& left,
                                       const CWordCheckResult& right)
{
    // The confidences are averaged, but the smaller weight counts, so a strong word can't make up
    // for a weak one.
    candidates.Add(WithLetterAt(word, spacePosition, Space), 1, (left.confidence + right.confidence) / 2,
                   std::min(left.weight, right.weight));
}

} // namespace Morphology
