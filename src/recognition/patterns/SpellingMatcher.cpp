#include "recognition/patterns/SpellingMatcher.h"

#include "ulmar/LettersSets.h"
#include "ulmar/Unicode.h"

namespace Morphology {

using Ulmar::LettersSets::IsArabicVowel;

std::optional<Vexo::CUnicodeString> CSpellingMatcher::Match(std::u16string_view spelling)
{
    if (!word.IsUsable()) {
        return std::nullopt;
    }
    if (word.GetOptionalCount() == 0 ? MatchEveryPosition(spelling) : MatchWithOptionalPositions(spelling)) {
        return Vexo::CUnicodeString(matched.data(), word.Size());
    }
    return std::nullopt;
}

bool CSpellingMatcher::MatchEveryPosition(std::u16string_view spelling)
{
    for (int position = 0; position < word.Size(); position++) {
        if (TakeVowelMark(position)) {
            continue;
        }
        if (spelling.empty() ||
            !(TakeLetter(position, spelling.front()) || TakeArabicLookAlike(position, spelling.front()))) {
            return false;
        }
        spelling.remove_prefix(1);
    }
    return spelling.empty();
}

bool CSpellingMatcher::MatchWithOptionalPositions(std::u16string_view spelling)
{
    Vexo::Assert(!optionalCharacters.ContainsAny(Ulmar::LettersSets::ArabicVowelLetters));
    Vexo::CTextBuffer letters;
    for (const char16_t letter : spelling) {
        if (!isArabic || !IsArabicVowel(letter)) {
            letters += letter;
        }
    }
    TVisits visits;
    return MatchRest(0, letters, visits);
}

bool CSpellingMatcher::MatchRest(int position, std::u16string_view rest, TVisits& visits)
{
    const int restLength = Vexo::Length(rest);
    if (restLength > word.Size() - position) {
        return false;
    }
    if (position == word.Size()) {
        return true;
    }
    // A success ends the search, so what was tried before has failed. This keeps the search polynomial.
    if (visits[position].Has(restLength)) {
        return false;
    }
    visits[position].Set(restLength);

    if (word.IsOptional(position) && MatchRest(position + 1, rest, visits)) {
        return TakeFirst(position, [this](char16_t letter) { return optionalCharacters.Has(letter); });
    }
    if (TakeVowelMark(position)) {
        return MatchRest(position + 1, rest, visits);
    }
    return !rest.empty() && TakeLetter(position, rest.front()) &&
           MatchRest(position + 1, rest.substr(1), visits);
}

bool CSpellingMatcher::TakeVowelMark(int position)
{
    return isArabic && IsArabicVowel(word.GetBest(position)) &&
           TakeIfOffered(position, word.GetBest(position));
}

bool CSpellingMatcher::TakeLetter(int position, char16_t letter)
{
    if (word.GetBest(position) == Ulmar::Symbols::Unknown) {
        matched[position] = letter;
        return true;
    }
    // Dictionaries write an apostrophe for any accent mark.
    return TakeIfOffered(position, letter) ||
           (letter == Ulmar::Symbols::Apostrophe && TakeFirst(position, Ulmar::LettersSets::IsAccent));
}

bool CSpellingMatcher::TakeArabicLookAlike(int position, char16_t letter)
{
    return isArabic &&
           (TakeIfOffered(position, Ulmar::Unicode::DropOptionalAccent(letter, Ulmar::Languages::Arabic)) ||
            (letter == ArabicYeh && TakeIfOffered(position, ArabicAlefMaksura)));
}

bool CSpellingMatcher::TakeIfOffered(int position, char16_t letter)
{
    return TakeFirst(position, [letter](char16_t alternative) { return alternative == letter; });
}

template<class TPredicate>
bool CSpellingMatcher::TakeFirst(int position, TPredicate isWanted)
{
    for (const char16_t alternative : word.GetAlternatives(position)) {
        if (isWanted(alternative)) {
            matched[position] = alternative;
            return true;
        }
    }
    return false;
}

} // namespace Morphology
