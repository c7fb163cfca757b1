/*
 * Works out which letters of a language tolerant matching may exchange, and shares the result
 * across the process. The constructor fills the tables from the letter table and the alphabet, and
 * the lookups only read them. Get holds the mutex of the cache even while it builds, so threads
 * that ask for an instance at the same time wait for one another.
 */
#include "text/SpecialLetters.h"

#include "ulmar/Languages.h"
#include "ulmar/LettersSets.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Morphology {

namespace {

struct CSpecialLettersCache {
    std::mutex mutex;
    std::map<TLanguageId, Vexo::CPtr<const CSpecialLetters>> instances;
};

CSpecialLettersCache& GetCache()
{
    static CSpecialLettersCache cache;
    return cache;
}

} // namespace

CSpecialLetters::CSpecialLetters(TLanguageId language, const Vexo::CUnicodeSet& alphabet)
    : language(language),
      letters(Ulmar::CLetterTable::Of(language)),
      languageAlphabet(Ulmar::Languages::GetAlphabet(language)),
      alphabet(alphabet)
{
    if (Ulmar::Languages::IsValidId(language)) {
        hasArabicVowels = languageAlphabet.Intersects(Ulmar::LettersSets::ArabicVowels());
        BuildCompoundLetters();
        BuildLettersWithVariants();
    }
}

Vexo::CPtr<const CSpecialLetters> CSpecialLetters::Get(TLanguageId language,
                                                       const Vexo::CUnicodeSet& alphabet)
{
    CSpecialLettersCache& cache = GetCache();
    const std::lock_guard lock(cache.mutex);
    // This refers to the map's own slot, so an assignment below replaces the cached instance,
    // while callers keep the one they were given. Widening joins the alphabets: after {a, b} and
    // {b, c} the slot covers {a, b, c}, and either request is then met without rebuilding.
    Vexo::CPtr<const CSpecialLetters>& instance = cache.instances[language];
    if (instance == nullptr) {
        instance = Vexo::MakePtr<CSpecialLetters>(language, alphabet);
    } else if (!instance->alphabet.HasAll(alphabet)) {
        // Else data with few letters, if opened first, would turn accent tolerance off for the real data.
        instance = Vexo::MakePtr<CSpecialLetters>(language, instance->alphabet | alphabet);
    }
    return instance;
}

void CSpecialLetters::ClearCache()
{
    CSpecialLettersCache& cache = GetCache();
    const std::lock_guard lock(cache.mutex);
    cache.instances.clear();
}

std::u16string_view CSpecialLetters::GetCompoundLetters(char16_t firstLetter) const
{
    // A place in expansionStarts is also a place in compoundLetters. If the starts are "aao", the
    // letter 'a' gives places 0 up to 2, so the first two compound letters; a letter that starts
    // nothing gives an empty view.
    const auto [first, last] = std::equal_range(expansionStarts.begin(), expansionStarts.end(), firstLetter);
    return std::u16string_view(compoundLetters).substr(first - expansionStarts.begin(), last - first);
}

bool CSpecialLetters::HasExpansion(std::u16string_view text) const
{
    return std::any_of(expansions.begin(), expansions.end(), [text](std::u16string_view expansion) {
        return text.find(expansion) != std::u16string_view::npos;
    });
}

void CSpecialLetters::BuildCompoundLetters()
{
    for (const char16_t letter : letters.GetCompoundLetters()) {
        if (!languageAlphabet.Has(letter)) {
            continue;
        }
        const std::u16string_view expansion = letters.ExpandCompoundLetter(letter);
        // An entry goes after those with the same start, so these keep the order of the letter
        // table. Both lists must take it at the same place to stay parallel.
        const size_t place = std::upper_bound(expansionStarts.begin(), expansionStarts.end(), expansion[0]) -
                             expansionStarts.begin();
        expansionStarts.insert(place, 1, expansion[0]);
        compoundLetters.insert(place, 1, letter);
        if (std::find(expansions.begin(), expansions.end(), expansion) == expansions.end()) {
            expansions.push_back(expansion);
        }
    }
}

void CSpecialLetters::BuildLettersWithVariants()
{
    for (const char16_t letter : alphabet) {
        const char16_t base = letters.DropAccent(letter);
        if (base != letter || letters.ConvertToUpperCase(letter) != letter) {
            lettersWithVariants.Add(letter);
            baseLetters.Add(base);
            AddAccentedLetter(base, letter);
            // The accent is also dropped by way of the capital, which may lead to another plain
            // letter than base. The plain capital is lowered twice, as its lower case may differ
            // at the end of a word.
            const char16_t plainCapital = letters.DropAccent(letters.ConvertToUpperCase(letter));
            AddAccentedLetter(letters.ConvertToLowerCase(plainCapital), letter);
            AddAccentedLetter(letters.ConvertToLowerCase(plainCapital, Ulmar::TSymbolPosition::Last), letter);
            // A capital of several letters has no single plain letter to be filed under.
            if (const std::u16string_view capital = letters.MakeUpper(letter); capital.size() == 1) {
                AddAccentedLetter(letters.ConvertToLowerCase(capital.front()), letter);
            }
        }
    }
}

void CSpecialLetters::AddAccentedLetter(char16_t plainLetter, char16_t letter)
{
    if (plainLetter != letter) {
        allAccentedLetters.Add(letter);
        accentedLetters.resize(std::max<size_t>(accentedLetters.size(), plainLetter + 1));
        CLetterSpan& span = accentedLetters[plainLetter];
        // The default span has its first above its last, so the first letter sets both ends and
        // later ones only widen it. U+00E1 and U+00E4 give a span that takes in U+00E2 too,
        // whether or not that was added.
        span = {std::min(span.first, letter), std::max(span.last, letter)};
    }
}

} // namespace Morphology
