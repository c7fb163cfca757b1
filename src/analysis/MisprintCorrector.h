#pragma once

#include "language/PreparedWord.h"
#include "morphology/GrammarValue.h"
#include "vexo/containers/Array.h"

namespace Morphology {

/// Misprints are not looked for in longer words.
constexpr int MaxMisprintWordLength = 40;

/// Corrects the misprints that the language lists as typical, at the start of a word and at its end.
/// Immutable; the word must outlive it.
class CMisprintCorrector {
public:
    explicit CMisprintCorrector(const CPreparedWord& word) : word(word) {}

    /// Replaces the contents of `texts` by the corrections, in the word's letter case; one that is found
    /// twice is listed twice. `values`, if given, gets the grammar value of each, or null where it has none.
    void Correct(Vexo::CArray<Vexo::CUnicodeString>& texts,
                 Vexo::CArray<Vexo::CPtr<IGrammarValue>>* values = nullptr) const;

private:
    const CPreparedWord& word;
};

} // namespace Morphology
