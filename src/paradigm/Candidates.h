// The lexemes among which the paradigm builder chooses. They belong to the thread of one builder.
#pragma once

#include "language/PreparedWord.h"
#include "paradigm/ParadigmStep.h"

#include <unordered_map>

namespace Morphology {

/// A new lexeme for each paradigm that the word may be guessed to follow.
TCandidates GuessCandidates(const CPreparedWord& word);

/// The word in the paradigm of words that never change. Null when the model has no such paradigm or its
/// rules refuse the word.
Vexo::CPtr<CDictionaryLexeme> CreateInvariableLexeme(const CPreparedWord& word, TCaseMode caseMode);

/// As a host sees it. `Explicit` leaves the letters as they were written.
Vexo::CUnicodeString SpellWordInCaseMode(const CPreparedWord& word, TCaseMode caseMode);

inline CGrammarValue GetParadigmValue(const CDictionaryLexeme& candidate)
{
    return candidate.GetParadigm().GetGrammarValue();
}

/// Whether `left` is the likelier: its paradigm names a longer end of its lemma, or else has no lower an
/// attribute. This is no strict weak order, so only `Vexo::QuickSort` may sort by it.
bool CompareParadigmCandidates(const Vexo::CPtr<CDictionaryLexeme>& left,
                               const Vexo::CPtr<CDictionaryLexeme>& right);

/// False when a dictionary of the language-data file has every stem of the candidate.
bool IsNewInDictionary(const CDictionaryLexeme& candidate, TLanguageDataPart part);

/// Keeps the forms of the candidates, which one question after another looks through.
class CCandidateFormsCache {
public:
    /// Those of primary inflexions: no others enter a question. Valid until `Clear`, which must come before
    /// the candidate is changed or freed.
    const CInternalFormArray& GetCandidateForms(const CDictionaryLexeme& candidate);
    void Clear() { formsByCandidate.clear(); }

private:
    std::unordered_map<const CDictionaryLexeme*, CInternalFormArray> formsByCandidate;
};

} // namespace Morphology
