#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"

namespace Morphology {

/// Analyses a word as a compound: words of the dictionaries and matches of word templates, joined two by two
/// under the composite rules. Immutable; the word must outlive it.
///
/// It runs for nearly every word, so it works on stems and grammar values, and makes forms only of what has
/// been joined into the whole word. When no rule can apply it allocates nothing.
class CCompositeAnalyser {
public:
    /// The word has from 2 to `MaxWordLength` letters, and its language has a model.
    CCompositeAnalyser(const CPreparedWord& word, TAnalysisFlags flags) : word(word), flags(flags) {}

    /// Appends the forms, whatever their letter case.
    void Analyse(TFormArray& forms) const;

private:
    const CPreparedWord& word;
    const TAnalysisFlags flags;
};

} // namespace Morphology
