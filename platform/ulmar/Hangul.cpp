/*
 * Converts Korean text between whole syllables and the jamo they consist of, by arithmetic on code
 * points. Composing joins an initial and a vowel, then adds a final; decomposing reverses this and
 * can also turn compatibility jamo into initials, vowels or finals, as the mode asks.
 */
#include "ulmar/Unicode.h"
#include "ulmar/UnicodeScripts.h"

namespace Ulmar::Unicode {

namespace {

// Syllables are numbered by initial, then vowel, then final, where final 0 is none.
constexpr CLetterRange Syllables = {0xAC00, 0xD7A3};
constexpr CLetterRange Initials = {0x1100, 0x1112};
constexpr CLetterRange Vowels = {0x1161, 0x1175};
constexpr CLetterRange Finals = {0x11A8, 0x11C2};
// One below the first real final, so subtracting it numbers the finals 1 to 27 and leaves 0 for
// none; hence `FinalCount` is 28.
constexpr char16_t NoFinal = Finals.first - 1;
constexpr int VowelCount = Vowels.last - Vowels.first + 1;
constexpr int FinalCount = Finals.last - NoFinal + 1;
constexpr int MaxJamoPerSyllable = 3;

constexpr CLetterRange CompatibilityConsonants = {0x3131, 0x314E};
constexpr CLetterRange CompatibilityVowels = {0x314F, 0x3163};
/// The compatibility consonants in the order of `Initials` and of `Finals`.
constexpr std::u16string_view CompatibilityInitials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr std::u16string_view CompatibilityFinals = u"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

// For 0x1112 and 0x1161 the pair is 18 * 21 + 0 = 378, and 0xAC00 + 378 * 28 is 0xD558. Adding
// final 4 (0x11AB) gives 0xD55C.
char16_t MakeOpenSyllable(char16_t initial, char16_t vowel)
{
    const int pair = (initial - Initials.first) * VowelCount + (vowel - Vowels.first);
    return static_cast<char16_t>(Syllables.first + pair * FinalCount);
}

bool IsOpenSyllable(char16_t letter)
{
    return Syllables.Has(letter) && (letter - Syllables.first) % FinalCount == 0;
}

void AppendJamo(Vexo::CUnicodeString& text, char16_t syllable)
{
    const int number = syllable - Syllables.first;
    const int pair = number / FinalCount;
    text += static_cast<char16_t>(Initials.first + pair / VowelCount);
    text += static_cast<char16_t>(Vowels.first + pair % VowelCount);
    if (!IsOpenSyllable(syllable)) {
        text += static_cast<char16_t>(NoFinal + number % FinalCount);
    }
}

/// False when the consonant cannot stand at that end of a syllable.
bool AppendConsonant(Vexo::CUnicodeString& text, char16_t consonant, TCompatibilityJamoMode mode)
{
    const bool isInitial = mode == TCompatibilityJamoMode::Initial;
    // The index in the string is the offset from the first jamo. ㄳ is found only among the finals,
    // ㄸ only among the initials.
    const std::size_t place = (isInitial ? CompatibilityInitials : CompatibilityFinals).find(consonant);
    if (place == std::u16string_view::npos) {
        return false;
    }
    text += static_cast<char16_t>((isInitial ? Initials : Finals).first + place);
    return true;
}

} // namespace

Vexo::CUnicodeString ComposeHangul(std::u16string_view text)
{
    Vexo::CUnicodeString result;
    for (std::size_t next = 0; next < text.size();) {
        char16_t letter = text[next++];
        if (Initials.Has(letter) && next < text.size() && Vowels.Has(text[next])) {
            letter = MakeOpenSyllable(letter, text[next++]);
        }
        // Takes a syllable just made above as well as one that stood ready in the text. One that
        // already has a final is not open and gets no second.
        if (IsOpenSyllable(letter) && next < text.size() && Finals.Has(text[next])) {
            letter = static_cast<char16_t>(letter + (text[next++] - NoFinal));
        }
        result += letter;
    }
    return result;
}

Vexo::CUnicodeString DecomposeHangul(std::u16string_view text, TCompatibilityJamoMode mode)
{
    const bool readsCompatibilityJamo = mode != TCompatibilityJamoMode::Keep;
    Vexo::CUnicodeString result;
    result.reserve(text.size() * MaxJamoPerSyllable);
    for (const char16_t letter : text) {
        if (Syllables.Has(letter)) {
            AppendJamo(result, letter);
        } else if (readsCompatibilityJamo && CompatibilityVowels.Has(letter)) {
            result += static_cast<char16_t>(Vowels.first + (letter - CompatibilityVowels.first));
        } else if (readsCompatibilityJamo && CompatibilityConsonants.Has(letter)) {
            if (!AppendConsonant(result, letter, mode)) {
                // One misplaced consonant discards the whole result, so an empty result for a text
                // that is not empty means failure.
                return {};
            }
        } else {
            result += letter;
        }
    }
    return result;
}

} // namespace Ulmar::Unicode
