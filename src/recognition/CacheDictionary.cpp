/*
 * Keeps counted words in buckets by length, each as lower-case text with a bit mask of its
 * capitals. AddWord merges a word into a known entry of the same language and text when their
 * capitals are compatible, and RemoveRareWords thins the buckets by count. Lookup ignores the case
 * of the spelling and turns each matching entry into a form, which restores the capitals from the
 * mask and gives the count as its confidence.
 */
#include "recognition/CacheDictionary.h"

#include <bit>
#include <limits>
#include <optional>

namespace Morphology {

namespace {

// Guards the bucket index, which is the length minus one: a length of 0 would give -1.
bool IsCacheable(int length)
{
    return length >= 1 && length <= ICacheDictionary::MaxWordLength;
}

// The sum is made in 64 bits, so two large counts reach the clamp without overflowing.
int AddCounts(int64_t first, int second)
{
    return static_cast<int>(
        std::clamp<int64_t>(first + second, std::numeric_limits<int>::min(), ICacheDictionary::MaxCount));
}

// Bit i of the mask stands for the letter at index i: "Anna" becomes "anna" with mask 1, "NATO"
// becomes "nato" with mask 15.
CCacheDictionaryEntry MakeEntry(std::u16string_view word, int count, TLanguageId language)
{
    CCacheDictionaryEntry entry{
        .text = word, .count = std::min(count, ICacheDictionary::MaxCount), .language = language};
    const auto& letters = Ulmar::CLetterTable::Of(language);
    const int length = Vexo::Length(word);
    for (int i = 0; i < length; i++) {
        const Ulmar::TSymbolCase symbolCase = letters.GetSymbolCase(word[i]);
        if (symbolCase == Ulmar::TSymbolCase::Upper || symbolCase == Ulmar::TSymbolCase::Title) {
            entry.caseMask |= uint64_t{1} << i;
            entry.text[i] = letters.ConvertToLowerCase(word[i], Ulmar::GetSymbolPosition(i, length));
        }
    }
    return entry;
}

} // namespace

void CCacheDictionary::AddWord(std::u16string_view word, int count, TLanguageId language)
{
    if (word.empty() || word.size() > MaxWordLength) {
        return;
    }
    CCacheDictionaryEntry entry = MakeEntry(word, count, language);
    auto& bucket = buckets[word.size() - 1];
    auto* const known = std::ranges::find_if(bucket, [&](const CCacheDictionaryEntry& other) {
        return other.language == language && other.text == entry.text;
    });
    if (known != bucket.end()) {
        const uint64_t sharedCapitals = known->caseMask & entry.caseMask;
        // Merges only if the capitals of one spelling include those of the other, and keeps the
        // smaller set: "WORD" (15) and "Word" (1) share 1 and become "Word". "Word" (1) and "wOrd"
        // (2) share 0, which is neither mask, so they stay separate entries.
        if (sharedCapitals == known->caseMask || sharedCapitals == entry.caseMask) {
            known->caseMask = sharedCapitals;
            known->count = AddCounts(known->count, entry.count);
            return;
        }
    }
    // Goes in front of the entry with the same text, or at the end of the bucket if there is none.
    bucket.InsertAt(std::move(entry), static_cast<int>(known - bucket.begin()));
}

// The threshold itself is removed too: 2 drops counts of 2 and below. The entries that stay keep
// their order.
void CCacheDictionary::RemoveRareWords(int threshold)
{
    for (auto& bucket : buckets) {
        const auto removed = std::ranges::remove_if(
            bucket, [threshold](const CCacheDictionaryEntry& entry) { return entry.count <= threshold; });
        bucket.SetSize(bucket.Size() - static_cast<int>(removed.size()));
    }
}

std::span<const CCacheDictionaryEntry> CCacheDictionary::GetEntries(int length) const
{
    return IsCacheable(length) ? buckets[length - 1].Span() : std::span<const CCacheDictionaryEntry>();
}

void CCacheDictionary::Lookup(std::u16string_view spelling, TFormArray& forms) const
{
    // Lower case depends on the language, which seldom changes from one entry to the next.
    std::optional<TLanguageId> language;
    // Starts as a copy of the spelling to have room for the converted letters; the unset language
    // makes the first entry trigger a conversion.
    Vexo::CTextBuffer lowerCase(spelling);
    for (const CCacheDictionaryEntry& entry : GetEntries(Vexo::Length(spelling))) {
        if (language != entry.language) {
            language = entry.language;
            Ulmar::CLetterTable::Of(entry.language).ConvertToLowerCase(spelling, lowerCase.GetPtr());
        }
        if (entry.text == lowerCase) {
            forms.Append(Vexo::MakePtr<CCacheForm>(entry));
        }
    }
}

CCacheForm::CCacheForm(const CCacheDictionaryEntry& entry)
    : CInternalForm(nullptr, TFormType::RecognitionCache, entry.language), count(entry.count)
{
    CUpperCaseMask capitals;
    // Each round clears the lowest set bit, so mask 5 sets capitals at 0 and then 2.
    for (uint64_t rest = entry.caseMask; rest != 0; rest &= rest - 1) {
        capitals.Set(std::countr_zero(rest));
    }
    SetText(entry.text);
    GetFormCaseToSet().InitFromMode(entry.text, entry.text.Length(), TCaseMode::Explicit, capitals);
    SetOnlyVariant({}, GetAlphabetFlags(entry.text, entry.language));
}

// Callers must not ask for one: an entry holds only text, capitals, count and language.
Vexo::CPtr<ILexeme> CCacheForm::GetLexeme() const
{
    Vexo::GenerateInternalError(u"a word of the cache dictionary has no lexeme");
}

// Needs an entry with a positive count; RemoveRareWords with a threshold of 0 drops the others.
int CCacheForm::GetConfidence() const
{
    Vexo::Assert(count > 0);
    return count;
}

} // namespace Morphology
