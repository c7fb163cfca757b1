/*
 * Prices the single edits that turn a written word into a suggestion. Insertions and deletions are
 * sorted into penalty classes by the letters around them, moves and swaps are priced by distance,
 * and substitutions by the pair of letters, where a profile may come before the general classes.
 * Substitution prices and Cyrillic look-alikes are kept in small tables that are filled on demand,
 * so even some const methods write to the object.
 */
#include "suggest/EditPrices.h"

#include "ulmar/LettersSets.h"
#include "ulmar/Unicode.h"

#include <algorithm>

namespace Morphology {

namespace {

using enum TSuggestPenalty;

/// Two letters each, in either order. Those of the second line are Cyrillic.
constexpr std::u16string_view PhoneticPairs[] = {
    u"ao", u"ei", u"ae", u"au", u"ou", u"ck", u"cs", u"mn", u"ru", u"iy", //
    u"ая", u"ую", u"еэ", u"ао", u"иы", u"еи", u"ео", u"ея", u"ёо", u"ъь",
};
constexpr std::u16string_view UmlautPairs[] = {u"aä", u"oö", u"uü"};

constexpr char16_t SoftSign = u'ь';
constexpr char16_t CyrillicChe = u'ч';
constexpr char16_t CyrillicTe = u'т';

/// In a profile: the pair has no price of its own.
constexpr int NoPairPenalty = -1;

bool IsPair(std::span<const std::u16string_view> pairs, char16_t first, char16_t second)
{
    return std::ranges::any_of(pairs, [=](std::u16string_view pair) {
        return (pair[0] == first && pair[1] == second) || (pair[0] == second && pair[1] == first);
    });
}

} // namespace

CEditPrices::CEditPrices(const CSuggestWord& word, const CLanguageData& data, TSuggestFlags flags)
    : word(word),
      profile(data.GetFile().GetSuggestProfile()),
      letters(Ulmar::CLetterTable::Of(data.GetLanguage())),
      neutralLetters(Ulmar::CLetterTable::Of(Ulmar::Languages::Neutral)),
      vowels(Ulmar::LettersSets::Vowels()),
      usesProfile(flags.Has(TSuggestFlag::UseProfile))
{
    // One row of cached substitution prices for each letter of the word.
    rows.SetSize(word.Length());
}

int CEditPrices::GetPrice(const CSuggestEdit& edit)
{
    switch (edit.kind) {
    case TEditKind::Insertion:
        return GetPenalty(ClassifyInsertion(edit));
    case TEditKind::Deletion:
        return GetPenalty(ClassifyDeletion(edit));
    case TEditKind::Move:
        // For moves and swaps `position` holds a distance, not a place in the word.
        return edit.isAtStart ? GetPenalty(MoveAtStart) : GetDistancePrice(edit.position);
    case TEditKind::Swap:
        return GetDistancePrice(edit.position);
    case TEditKind::Substitution:
        return GetSubstitutionPrice(edit);
    case TEditKind::None:
    case TEditKind::ProfileReplacement:
        break;
    }
    // These kinds bring their own price along.
    return edit.price;
}

bool CEditPrices::AreAlike(char16_t first, char16_t second) const
{
    return IsPair(UmlautPairs, first, second) || AreSimilar(first, second);
}

TSuggestPenalty CEditPrices::ClassifyInsertion(const CSuggestEdit& edit) const
{
    // The start is settled first, since the code below reads the letter before the insertion.
    if (edit.isAtStart) {
        return InsertAtStart;
    }
    const char16_t letter = edit.letter;
    const char16_t previous = word.Lower(edit.position - 1);
    // Doubling a letter after itself is cheap only if it is no vowel. Inside the word `letter ==
    // next` has no such limit: in "bok" an o put at position 1 is cheap, at position 2 it is not.
    const bool isCheapAfterPrevious = letter == SoftSign || (previous == u'e' && letter == u'h') ||
                                      (letter == previous && !vowels.Has(letter));
    // Here the new letter follows the last one, so there is no next letter to read. "runnin" with
    // a final g is cheap, because the g follows an n.
    if (edit.position == word.Length()) {
        const bool isCheap = isCheapAfterPrevious || letter == u's' || (previous == u'n' && letter == u'g');
        return isCheap ? InsertCheapAtEnd : InsertOtherAtEnd;
    }
    if (Ulmar::LettersSets::IsDash(letter)) {
        return LinkDropped;
    }
    const char16_t next = word.Lower(edit.position);
    // The last case covers a t between s and m, as in "chrismas".
    const bool isCheap = isCheapAfterPrevious || letter == next ||
                         (letter == u'c' && (next == u'h' || next == u'k')) ||
                         (previous == u's' && letter == u't' && next == u'm');
    return isCheap ? InsertCheap : InsertOther;
}

TSuggestPenalty CEditPrices::ClassifyDeletion(const CSuggestEdit& edit) const
{
    if (edit.isAtStart) {
        return DeleteAtStart;
    }
    const char16_t letter = edit.letter;
    // `position` is the deleted letter itself, so the end is one less than for an insertion. A
    // doubled letter earns nothing here: dropping the last d of "redd" is `DeleteOtherAtEnd`.
    if (edit.position == word.Length() - 1) {
        return letter == SoftSign || letter == u's' ? DeleteCheapAtEnd : DeleteOtherAtEnd;
    }
    const char16_t previous = word.Lower(edit.position - 1);
    const bool isCheap = letter == previous ||
                         (previous == SoftSign && (letter == CyrillicChe || letter == CyrillicTe)) ||
                         (letter == u'e' && (previous == u'a' || previous == u'h'));
    return isCheap ? DeleteCheap : DeleteOther;
}

int CEditPrices::GetDistancePrice(int distance) const
{
    // A distance of 2 costs `MoveBase` alone, and 4 adds two steps. The product is formed in 64
    // bits, so that it cannot overflow an int before `AddPrices` gets it.
    return distance == 1 ? GetPenalty(SwapAdjacent)
                         : AddPrices(GetPenalty(MoveBase), int64_t{distance - 2} * GetPenalty(MovePerStep));
}

int CEditPrices::GetSubstitutionPrice(const CSuggestEdit& edit)
{
    // A space in place of a letter is recorded after that letter, which may be the last.
    const int position = std::min<int>(edit.position, word.Length() - 1);
    const char16_t written = word.Lower(position);
    // At the start a keyboard neighbour has a fixed price, which bypasses both the profile and the
    // cache.
    if (edit.isAtStart && letters.AreKeyboardNeighbours(written, edit.letter)) {
        return GetPenalty(SameClassLetter);
    }
    // Letters that are equal modulo `RowSize` share a cell and push each other out. The stored
    // letter shows whose price it is, so a clash costs a new calculation, not a wrong price.
    CCell& cell = rows[position][edit.letter % RowSize];
    if (cell.letter != edit.letter) {
        cell = {edit.letter, CalculateLetterPrice(written, edit.letter)};
    }
    // Doubling comes after the cache because it depends on the edit, and the cell must keep the
    // plain price. Were `SameClassLetter` 100, a price of 120 would become 240 and one of 80 would
    // stay.
    const bool isDoubled = edit.isAtStart && !usesProfile && cell.price >= GetPenalty(SameClassLetter);
    return isDoubled ? AddPrices(cell.price, cell.price) : cell.price;
}

int CEditPrices::CalculateLetterPrice(char16_t first, char16_t second) const
{
    if (first == second) {
        return 0;
    }
    if (usesProfile) {
        // A missing pair and a stored `NoPairPenalty` both fall through to the general classes,
        // while a stored 0 counts as a price.
        const int price = profile.FindLetterPairPenalty(first, second).value_or(NoPairPenalty);
        if (price != NoPairPenalty) {
            return price;
        }
    }
    return GetPenalty(ClassifyLetters(first, second));
}

TSuggestPenalty CEditPrices::ClassifyLetters(char16_t first, char16_t second) const
{
    // The first class that fits wins, so the order matters: a and ä must meet the umlaut test
    // before `AreSimilar`, which drops accents and would find them equal.
    if (IsPair(PhoneticPairs, first, second)) {
        return PhoneticPair;
    }
    if (IsPair(UmlautPairs, first, second)) {
        return Umlaut;
    }
    if (AreSimilar(first, second)) {
        return SimilarLetter;
    }
    if (letters.AreKeyboardNeighbours(first, second)) {
        return KeyboardNeighbour;
    }
    return vowels.Has(first) == vowels.Has(second) ? SameClassLetter : OtherClassLetter;
}

bool CEditPrices::AreSimilar(char16_t first, char16_t second) const
{
    first = neutralLetters.DropAccent(first);
    second = neutralLetters.DropAccent(second);
    // Each letter is converted in turn, so it does not matter which of the two is the Cyrillic
    // one.
    return first == second || first == GetCyrillicLookAlike(second) || second == GetCyrillicLookAlike(first);
}

char16_t CEditPrices::GetCyrillicLookAlike(char16_t letter) const
{
    CLookAlike& cell = lookAlikes[letter % RowSize];
    // `isKnown` tells a filled cell from an untouched one, whose initial letter could happen to
    // equal the one asked for.
    if (cell.letter != letter || !cell.isKnown) {
        cell = {letter, Ulmar::Unicode::CorrectToCyrillicLetters(letter), true};
    }
    return cell.lookAlike;
}

} // namespace Morphology
