/*
 * Maps a written word to the letters of the dictionaries in a fixed order: each letter by itself
 * first, then the step that Arabic or Korean needs, and lower case last. NormalizeWordInLanguage
 * is NormalizeWrittenWord plus that last step.
 */
#include "text/Normalization.h"

#include "ulmar/Unicode.h"

#include <utility>

namespace Morphology {

namespace {

constexpr char16_t Shadda = u'\u0651';

/// The three tanween marks and the three short vowels are neighbours in Unicode.
bool IsShortVowelOrTanween(char16_t letter)
{
    constexpr char16_t Fathatan = u'\u064B';
    constexpr char16_t Kasra = u'\u0650';
    return letter >= Fathatan && letter <= Kasra;
}

} // namespace

bool NormalizeLettersInString(Vexo::CTextBuffer& text, TLanguageId language)
{
    const auto& letters = Ulmar::CLetterTable::Of(language);
    bool hasChanged = false;
    for (char16_t& letter : text) {
        const char16_t normal = NormalizeLetter(letter, letters);
        hasChanged |= normal != letter;
        letter = normal;
    }
    return hasChanged;
}

bool MoveShaddaBeforeVowel(Vexo::CTextBuffer& text)
{
    bool hasChanged = false;
    // A vowel that has been swapped forward is met again as text[i - 1] in the next round, so it
    // passes several shaddas: vowel, shadda, shadda becomes shadda, shadda, vowel. Starting at 1
    // leaves empty and one-letter texts alone.
    for (int i = 1; i < text.Length(); i++) {
        if (text[i] == Shadda && IsShortVowelOrTanween(text[i - 1])) {
            std::swap(text[i - 1], text[i]);
            hasChanged = true;
        }
    }
    return hasChanged;
}

Vexo::CTextBuffer NormalizeWrittenWord(std::u16string_view word, TLanguageId language)
{
    Vexo::CTextBuffer text(word);
    NormalizeLettersInString(text, language);
    if (language == Ulmar::Languages::Arabic) {
        MoveShaddaBeforeVowel(text);
    } else if (language == Ulmar::Languages::Korean) {
        text = Ulmar::Unicode::DecomposeHangul(text);
    }
    return text;
}

Vexo::CTextBuffer NormalizeWordInLanguage(std::u16string_view word, TLanguageId language)
{
    Vexo::CTextBuffer text = NormalizeWrittenWord(word, language);
    Ulmar::CLetterTable::Of(language).ConvertToLowerCase(text, text.GetPtr());
    return text;
}

} // namespace Morphology
