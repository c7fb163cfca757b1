#pragma once

// Each exercise calls a family of operations as a careful host would, and asks their results all that can be
// asked. An operation that is refused does not keep the others from running.

#include "fuzz/Host.h"

namespace Fuzz {

/// `bits` serve as the flags of every kind, named or not.
void ExerciseWord(const Morphology::ILanguageProcessor& language, std::u16string_view word, uint32_t bits);
void ExerciseParadigmBuilder(const Morphology::ILanguageProcessor& language, std::u16string_view word,
                             uint32_t choices);
/// For each word, the alternatives of each position.
using TLattices = std::vector<std::vector<std::u16string>>;
void ExerciseRecognition(std::span<const Vexo::CPtr<Morphology::ILanguageProcessor>> languages,
                         const TLattices& words, uint32_t bits);
void ExerciseMachine(const Morphology::ILanguageProcessor& language, const TLattices& words, uint32_t bits);
/// The operations that take no word: grammar queries, listings and trigram generation.
void ExerciseWholeLanguage(const Morphology::ILanguageProcessor& language);

/// A position for each letter.
TLattices ToLattices(std::span<const std::u16string_view> words);

} // namespace Fuzz
