#pragma once

#include "base/ByteView.h"

namespace Morphology {

/// What one run of a rule, or one expansion of templates, may spend. Used by one thread.
///
/// A few steps can double a word, or the number of its variants, again and again. No language needs that, so
/// a model that overspends counts as damaged, long before memory or patience runs out.
class CWorkBudget {
public:
    /// `model` is any view of the model that is to blame, and must outlive the budget.
    explicit CWorkBudget(const CByteView& model) : model(model) {}
    explicit CWorkBudget(const CByteView&&) = delete;
    CWorkBudget(const CWorkBudget&) = delete;
    CWorkBudget& operator=(const CWorkBudget&) = delete;

    /// For handling `count` words of `length` letters each.
    void Spend(int64_t length, int64_t count = 1)
    {
        lettersLeft -= count * (LettersPerWord + length);
        model.Check(lettersLeft >= 0);
    }

private:
    /// What a word costs besides its letters.
    static constexpr int64_t LettersPerWord = 32;
    // The heaviest rules of the languages that write vowels as marks give back a lost vowel, or none, in each
    // of four cells: 9^4 variants, each taken through a score of steps of a word of up to 80 letters, some 16
    // million letters in all. The bound leaves four times that.
    static constexpr int64_t MaxLetters = int64_t{1} << 26;

    const CByteView& model;
    int64_t lettersLeft = MaxLetters;
};

} // namespace Morphology
