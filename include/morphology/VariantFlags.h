#pragma once

#include "vexo/Flags.h"

#include <cstdint>

namespace Morphology {

/// What is known about one reading of a word form besides its grammar value.
///
/// All readings of one form carry the same flags, but for `Rare`.
enum class TVariantFlag : uint32_t {
    /// The form is joined from a left and a right part.
    Compound = 0x1,
    /// The form is written with a capital first letter.
    FirstLetterUpper = 0x2,
    /// The parts were joined under no rule of the language, so the grammar value is empty.
    JoinedWithoutRule = 0x4,
    /// The form is a number, in digits or in Roman numerals.
    Number = 0x8,
    /// The parts of the form belong to different languages.
    MixedLanguages = 0x10,
    /// A letter of the form is not in the alphabet of its language.
    OutsideAlphabet = 0x20,
    /// The form comes from the dictionary of words that all languages share.
    Universal = 0x40,
    /// The form, or a part of it, was recognised by a word template and is in no dictionary.
    Template = 0x80,
    /// The paradigm has this form, but it is seldom used.
    Rare = 0x100,
    /// The word is correct, but is never offered as a correction of another.
    NotForSuggestions = 0x200,
    /// Of a compound: a linking letter joins its parts. Of a simple word: it joins others only so.
    LinkingLetter = 0x400,
    /// The word was written without an accent that the dictionary has.
    AccentDropped = 0x800,
    /// The word spells out a compound letter of the dictionary, as "ss" does the German sharp s.
    CompoundLetterExpanded = 0x1000,
    /// The word was written without an Arabic vowel mark that the dictionary has.
    VowelSkipped = 0x4000,
    /// The word was written in a letter case that the form does not allow.
    CaseMismatch = 0x8000,
    /// The word was written with katakana where the dictionary has hiragana.
    KatakanaAsHiragana = 0x10000,
};

using TVariantFlags = Vexo::CFlags<TVariantFlag>;

} // namespace Morphology
