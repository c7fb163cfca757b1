/*
 * Prepares the word of a request for the search: it is normalized, its letters are corrected, long
 * runs are cut, and a lowercase copy is made beside it. Two tables, ordered by position, then list
 * which letters may be replaced by what, so that the search can look up the replacements that
 * start where it stands. Built-in ones are looked for in the lowercase copy, those of the profile
 * in the written one, where case counts.
 */
#include "suggest/SuggestWord.h"

#include "text/FormCase.h"
#include "text/Normalization.h"
#include "ulmar/Languages.h"
#include "ulmar/Unicode.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr std::pair<std::u16string_view, std::u16string_view> BuiltInPairs[] = {
    {u"f", u"ph"},    {u"ph", u"f"},     {u"ый", u"ыи"},   {u"нить", u"нибудь"}, {u"ца", u"тся"},
    {u"ца", u"ться"}, {u"цца", u"ться"}, {u"цца", u"тся"}, {u"цц", u"тс"},
};

/// The Russian negative particles, which are often run together with the next word.
constexpr std::u16string_view Particles[] = {u"не", u"ни"};
constexpr int ParticleLength = 2;

constexpr char16_t CyrillicA = u'\u0430';
constexpr int MaxEqualLetters = 3;

// Works in place, which is possible because the write position never overtakes the letter being
// read. Each letter is compared with the last one kept, in its exact case: "aaaaab" becomes
// "aaab".
void CutLongRuns(Vexo::CTextBuffer& text)
{
    int length = 0;
    int runLength = 0;
    for (const char16_t letter : text) {
        runLength = length > 0 && text[length - 1] == letter ? runLength + 1 : 1;
        if (runLength <= MaxEqualLetters) {
            text[length++] = letter;
        }
    }
    text.SetLength(length);
}

Vexo::CTextBuffer Prepare(std::u16string_view word, TLanguageId language)
{
    Vexo::CTextBuffer text = NormalizeWrittenWord(word, language);
    if (Ulmar::Languages::IsValidId(language)) {
        text = Ulmar::Languages::GetAlphabet(language).Has(CyrillicA)
                   ? Ulmar::Unicode::CorrectToCyrillicLetters(text.View())
                   : Ulmar::Unicode::CorrectCyrillicLetters(text.View());
    }
    // Comes last, so that runs are judged by the letters as they stand after correction.
    CutLongRuns(text);
    return text;
}

} // namespace

void CReplacementTable::AddOccurrences(std::u16string_view word, std::u16string_view from,
                                       std::u16string_view to, int price)
{
    for (size_t found = word.find(from); found != word.npos; found = word.find(from, found + 1)) {
        Add({static_cast<int>(found), Vexo::Length(from), to, price});
    }
}

void CReplacementTable::Add(const CReplacement& replacement)
{
    // Inserting behind the entries of the same position keeps the table sorted, which the binary
    // search in Find relies on, and keeps those entries in the order they were added.
    const auto place = std::ranges::upper_bound(entries, replacement.position, {}, &CReplacement::position);
    entries.InsertAt(replacement, static_cast<int>(place - entries.begin()));
}

std::span<const CReplacement> CReplacementTable::Find(int position) const
{
    return std::ranges::equal_range(entries, position, {}, &CReplacement::position);
}

CSuggestWord::CSuggestWord(std::u16string_view text, const CLanguageData& data, TSuggestFlags flags)
    : written(Prepare(text, data.GetLanguage())),
      lower(Ulmar::Unicode::MakeLower(written, data.GetLanguage()))
{
    if (written.IsEmpty()) {
        return;
    }
    // The search uses one position for both copies, so lowercasing must not change the length.
    Vexo::Assert(lower.Length() == written.Length());
    caseMode = CFormCase::ModeOfWord(written);

    const CSuggestProfile& profile = data.GetFile().GetSuggestProfile();
    if (flags.Has(TSuggestFlag::UseProfile)) {
        FindProfileReplacements(profile);
    }
    if (!flags.Has(TSuggestFlag::SimilarLettersOnly)) {
        FindBuiltInReplacements(data.GetLanguage(), profile.GetPenalty(TSuggestPenalty::SimilarLetter));
    }
}

bool CSuggestWord::AllowsShortSplit(int position) const
{
    // In "нехочу" this allows a split at position 2, although "не" is shorter than a part
    // otherwise has to be.
    return position == ParticleLength && std::ranges::any_of(Particles, [this](std::u16string_view particle) {
               return lower.View().starts_with(particle);
           });
}

void CSuggestWord::FindProfileReplacements(const CSuggestProfile& profile)
{
    for (const auto& [from, to, penalty] : profile.GetReplacements()) {
        const bool isLetterPair = from.Length() == 1 && to.Length() == 1;
        // Each side is searched for and also put in place of the other, so neither may be empty:
        // an empty one would be found at every position, and would leave no first letter to
        // follow.
        if (!isLetterPair && !from.IsEmpty() && !to.IsEmpty()) {
            profileReplacements.AddOccurrences(written, from, to, penalty);
            profileReplacements.AddOccurrences(written, to, from, penalty);
        }
    }
}

void CSuggestWord::FindBuiltInReplacements(TLanguageId language, int price)
{
    for (const auto& [from, to] : BuiltInPairs) {
        builtInReplacements.AddOccurrences(lower, from, to, price);
    }

    const Ulmar::CLetterTable& letters = Ulmar::CLetterTable::Of(language);
    const Vexo::CUnicodeSet& alphabet = Ulmar::Languages::GetAlphabet(language);
    for (const char16_t letter : letters.GetCompoundLetters()) {
        if (alphabet.Has(letter)) {
            builtInReplacements.AddOccurrences(lower, letters.ExpandCompoundLetter(letter), {&letter, 1},
                                               price);
        }
    }

    const Ulmar::CLetterTable& neutral = Ulmar::CLetterTable::Of(Ulmar::Languages::Neutral);
    for (int position = 0; position < Length(); position++) {
        if (neutral.IsCompoundLetter(lower[position])) {
            builtInReplacements.Add({position, 1, neutral.ExpandCompoundLetter(lower[position]), price});
        }
    }
}

} // namespace Morphology
