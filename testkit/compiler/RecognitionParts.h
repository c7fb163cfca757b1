// The parts of a language file that only recognition reads.
#pragma once

#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/Lexicon.h"

namespace TestKit {

/// Whether the engine can list the trigrams of all forms of the lexeme: it takes no foreign letter or digit.
bool HasOnlyOwnLetters(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme, TLanguageId language);

/// What the engine's full generator finds in the file, for each part of speech and for all words together.
/// Nothing when the language has too many letters.
std::optional<CTrigramWriter> GenerateTrigrams(const CLanguageFileWriter& file, TLanguageId language);

/// Lists every form of the lexemes in the word-form index, weighted by its count.
void AddWordForms(CLanguageFileWriter& file, TLanguageId language, const CLexicon& lexicon,
                  const std::vector<const CLexicon::CLexeme*>& lexemes);

} // namespace TestKit
