// Brings a text to the letters that dictionaries are keyed by. Any thread may call these functions.
#pragma once

#include "ulmar/LetterTable.h"
#include "ulmar/LettersSets.h"
#include "vexo/TextBuffer.h"

#include <string_view>

namespace Morphology {

/// An accent mark becomes an apostrophe, any dash a hyphen, and any other letter its usual code unit.
inline char16_t NormalizeLetter(char16_t letter, const Ulmar::CLetterTable& letters)
{
    if (Ulmar::LettersSets::IsAccent(letter)) {
        return u'\'';
    }
    return Ulmar::LettersSets::IsDash(letter) ? u'-' : letters.Normalize(letter);
}

inline char16_t NormalizeLetter(char16_t letter, TLanguageId language)
{
    return NormalizeLetter(letter, Ulmar::CLetterTable::Of(language));
}

/// Applies `NormalizeLetter` to every letter. Tells whether any changed.
bool NormalizeLettersInString(Vexo::CTextBuffer& text, TLanguageId language);

/// Swaps each shadda with a short vowel or tanween right before it: both orders are typed, and dictionaries
/// have the shadda first. Tells whether any moved.
bool MoveShaddaBeforeVowel(Vexo::CTextBuffer& text);

/// A word in the letters that dictionaries use, its letter case kept: normalised, each Arabic shadda before
/// its vowel, and Korean in jamo.
Vexo::CTextBuffer NormalizeWrittenWord(std::u16string_view word, TLanguageId language);

/// The dictionary key of a word: normalised, in lower case, and for Korean in jamo. It keeps all vowels.
Vexo::CTextBuffer NormalizeWordInLanguage(std::u16string_view word, TLanguageId language);

} // namespace Morphology
