#pragma once

#include "analysis/Results.h"
#include "language/PreparedWord.h"

#include <limits>

namespace Morphology {

class CInternalForm;

/// Decides whether a form may be written in the letter case of a word. Immutable; the word must outlive it.
class CCaseFilter {
public:
    explicit CCaseFilter(const CPreparedWord& word);

    /// The form may cover only a beginning of the word.
    bool Accepts(const CInternalForm& form) const;
    /// Whether it accepts every form in lower case that has the very letters of the word.
    bool AcceptsLowerCase() const { return plainLength >= word.Length(); }
    /// Tests the forms from `firstIndex` on, and tells whether any fits. The others are removed when the word
    /// has `StrictCase`, and else marked with `CaseMismatch`. The order stays. For a word
    /// in capitals the answer is true even when there is no form.
    bool Filter(TFormArray& forms, int firstIndex = 0) const;

private:
    /// The most capitalised case mode that the word can stand for.
    enum class TVerdict { Lower, FirstUpper, AllUpper };

    const CPreparedWord& word;
    TVerdict verdict = TVerdict::Lower;
    /// Forms of at most this length are judged by their case mode alone.
    int plainLength = std::numeric_limits<int>::max();

    void JudgeCapitals();
    bool IsCapital(int position) const;
    bool FitsLetterByLetter(const CInternalForm& form) const;
};

} // namespace Morphology
