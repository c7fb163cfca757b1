#pragma once

#include "analysis/Results.h"
#include "dictionary/Stem.h"
#include "language/PreparedWord.h"

namespace Morphology {

/// Guesses how a word that no dictionary knows inflects: its ending suggests paradigms, whose rules must lead
/// from the word to a lemma and back. Immutable.
///
/// A word that is empty or longer than `MaxWordLength` gives no guesses.
class CPseudoLemmatizer {
public:
    /// A guessed lemma has at least `minStemLength` letters more than the ending of its paradigm's lemma
    /// form; `GuessNeedsStem` makes that 1. To guess in a language without a model is an internal error.
    CPseudoLemmatizer(const CLanguageData& data, TAnalysisFlags flags, int minStemLength)
        : data(data),
          flags(flags),
          minStemLength(flags.Has(TAnalysisFlag::GuessNeedsStem) ? 1 : minStemLength)
    {}

    /// Replaces the contents of `forms` by the guessed readings of the word.
    void GetForms(const CPreparedWord& word, TFormArray& forms) const;
    /// Appends a `CDictionaryLexeme` for each guess.
    void GetParadigmCandidates(const CPreparedWord& word, TLexemeArray& lexemes) const;
    /// The lexeme of a form that `GetForms` made under the same flags.
    Vexo::CPtr<ILexeme> CreateLexemeOfPseudoForm(const CStem& stem) const;

private:
    const CLanguageData& data;
    const TAnalysisFlags flags;
    const int minStemLength;
};

} // namespace Morphology
