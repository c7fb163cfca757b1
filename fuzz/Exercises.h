#pragma once

// Each exercise calls a family of operations as a careful host would, and asks their results all that can be
// asked. An operation that is refused does not keep the others from running.

#include "fuzz/Host.h"

namespace Fuzz {

/// The operations on one word. The forms and lexemes found are inspected too.
enum class TWordExercise {
    Check,
    Analyse,
    PseudoAnalyse,
    Trigrams,
    Lemmatize,
    Lexemes,
    PseudoLemmatize,
    LexemesWithValue,
    Prefixes,
    SplitCompound,
    Misprints,
    Suggestions,
    OldSuggestions,
    Stems,
    ParadigmBuilder,
    /// One page, which the bits choose.
    ParadigmPage,
    Count
};

using TWordExercises = std::span<const TWordExercise>;
/// The exercises that look a word up, which cost little.
inline constexpr TWordExercise LookupExercises[] = {
    TWordExercise::Check,           TWordExercise::Analyse,          TWordExercise::PseudoAnalyse,
    TWordExercise::Trigrams,        TWordExercise::Lemmatize,        TWordExercise::Lexemes,
    TWordExercise::PseudoLemmatize, TWordExercise::LexemesWithValue, TWordExercise::Prefixes,
    TWordExercise::SplitCompound,   TWordExercise::Misprints,        TWordExercise::Stems};
/// The exercises that search the dictionary for other words, or build the pages of a paradigm: each costs as
/// much as a hundred lookups, and they have targets of their own, so as not to hold the lookups back.
inline constexpr TWordExercise SearchExercises[] = {TWordExercise::Suggestions,
                                                    TWordExercise::OldSuggestions};
inline constexpr TWordExercise PageExercises[] = {TWordExercise::ParadigmBuilder,
                                                  TWordExercise::ParadigmPage};

template<size_t Count>
constexpr int CountOf(const TWordExercise (&)[Count])
{
    return static_cast<int>(Count);
}

/// For `ParadigmPage`, the bits from this one up choose the one page that a word gets: the lowest XML
/// over HTML, the others which of the lexemes found.
inline constexpr int PageChoiceShift = 28;

/// `bits` serve as the flags of every kind, named or not, choose the links of the paradigm builder, and
/// choose the page.
void ExerciseWord(const Morphology::ILanguageProcessor& language, TWordExercise exercise,
                  std::u16string_view word, uint32_t bits);
/// For each word, the alternatives of each position.
using TLattices = std::vector<std::vector<std::u16string>>;
enum class TRecognitionExercise {
    Words,
    Templates,
    /// Walks the machine of the first language.
    Machine,
    Count
};
void ExerciseRecognition(std::span<const Vexo::CPtr<Morphology::ILanguageProcessor>> languages,
                         TRecognitionExercise exercise, const TLattices& words, uint32_t bits);

/// The operations that take no word.
enum class TLanguageExercise { Grammar, Lexemes, AllForms, FastTrigrams, FullTrigrams, Count };
void ExerciseWholeLanguage(const Morphology::ILanguageProcessor& language, TLanguageExercise exercise);

/// A position for each letter.
TLattices ToLattices(std::span<const std::u16string_view> words);

} // namespace Fuzz
