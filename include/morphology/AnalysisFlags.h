#pragma once

#include "vexo/Flags.h"

#include <cstdint>

namespace Morphology {

/// Selects and limits what an operation does with a word. An operation ignores the flags that don't concern
/// it. With no flags a word is looked up in all dictionaries, matched against the word templates and split
/// as a compound, and forms in the wrong letter case are marked but returned.
enum class TAnalysisFlag : uint32_t {
    /// Drops the results whose letter case doesn't fit the word ("paris" for "Paris").
    StrictCase = 0x1,
    /// Lemmatisation skips the user dictionary.
    NoUserDictionary = 0x2,
    /// A guessed lemma must be longer than the ending of its paradigm's lemma form.
    GuessNeedsStem = 0x4,
    /// No word templates, neither for whole words nor for parts of compounds.
    NoTemplates = 0x8,
    /// Also looks in the dictionary of the universal language, if the two alphabets share letters.
    UseUniversalDictionary = 0x10,
    /// Accepted and passed along; has no effect.
    Reserved = 0x20,
    /// Stops after the first dictionary or analyser that finds a fitting form.
    StopAtFirstSuccess = 0x40,
    /// Uses only the word templates that the language marks as selected.
    SelectedTemplatesOnly = 0x80,
    /// An accented dictionary letter doesn't match the same letter without the accent.
    ExactAccents = 0x100,
    /// Doesn't split the word as a compound.
    NoCompounds = 0x200,
    /// Also returns forms whose grammar value the language marks as unusual, and uses all word templates.
    AllowMarkedValues = 0x400,
    /// Doesn't look the whole word up in the dictionaries.
    NoDictionaryForms = 0x800,
    /// A search for the beginnings of a word skips stems that can't be part of a compound.
    CompoundStemsOnly = 0x1000,
    /// A compound letter of the dictionary also matches its spelled-out letters ("ß" and "ss").
    ExpandCompoundLetters = 0x2000,
    /// Returns one form for a stem, with a variant for each inflexion, and not one form for each inflexion.
    OneFormPerStem = 0x4000,
    /// The word may not leave out Arabic vowel marks that the dictionary has; Farsi words keep theirs.
    ExactVowels = 0x8000,
    /// The word check also reports the total weight of the accepted forms.
    ReportWeight = 0x10000,
    /// Drops the guesses whose text fails the trigram check of their part of speech.
    FilterGuessesByTrigrams = 0x20000,
    /// Gives each guess a quality and returns the best first.
    RankGuesses = 0x40000,
    /// Compound analysis drops a split that only repeats the span and the values of the one before.
    PruneDuplicateCompounds = 0x80000,
    /// A katakana letter of the word doesn't match the hiragana letter of the dictionary.
    ExactKana = 0x100000,
};

using TAnalysisFlags = Vexo::CFlags<TAnalysisFlag>;

} // namespace Morphology
