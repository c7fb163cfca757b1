#pragma once

#include "analysis/Results.h"
#include "dictionary/Stem.h"
#include "language/PreparedWord.h"

#include <optional>

namespace Morphology {

class CEndingSet;

/// Finds the lexemes of the dictionaries that a word belongs to, without making forms. Cheap to make, and
/// immutable.
class CLemmatizer {
public:
    /// It reads `StrictCase` and `NoUserDictionary`, and hands all the flags on to the lexemes.
    CLemmatizer(const CLanguageData& data, TAnalysisFlags flags) : data(data), flags(flags) {}

    /// Replaces the contents of `lexemes`. A lexeme that is found in two ways is listed twice. A word that is
    /// empty or longer than `MaxWordLength` has none.
    void Lemmatize(const CPreparedWord& word, TLexemeArray& lexemes) const;
    /// The lexeme of a stem of a dictionary. It is an internal error when the dictionary lacks its lemma.
    Vexo::CPtr<ILexeme> CreateLexeme(const CStem& stem, TVariantFlags variantFlags = {}) const;

    /// For a stem from which no lemma is made ("went"), the stem of its lemma in the same dictionary ("go").
    std::optional<CStem> ResolveReferenceStem(const CStem& stem) const;
    /// Whether every inflexion of the stem with this ending has a marked value; also when there is none.
    static bool HasOnlyMarkedInflexions(const CMorphologicalLanguageModel& model, const CStem& stem,
                                        int endingId);

private:
    const CLanguageData& data;
    const TAnalysisFlags flags;

    void LemmatizeInDictionary(const CStemDictionary& dictionary, const CPreparedWord& word,
                               const CEndingSet& endings, TLexemeArray& lexemes) const;
    bool CheckStemCase(std::u16string_view written, const CStem& stem, int endingId) const;
    Vexo::CPtr<ILexeme> TryCreateLexeme(const CStem& stem, TVariantFlags variantFlags) const;
};

} // namespace Morphology
