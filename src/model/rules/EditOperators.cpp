/*
 * Runs the edits of a rule program on one word, forwards on a buffer that is changed in place and
 * in reverse by adding candidate words to a list. `CGOperands` supplies the operands, the paradigm
 * and the work budget that candidates are charged to; the operators themselves hold no state.
 * `NotApplicable` means that the word does not fit the edit, and `WrongOperands` that the lists do
 * not fit or that the direction does not exist. Checks come before changes, so a result other than
 * `Applied` leaves both the word and the earlier variants as they were.
 */
#include "model/rules/EditOperators.h"

#include "base/Identifiers.h"
#include "model/paradigms/Paradigm.h"

#include <optional>

namespace Morphology {

using enum TGOperand;
using enum TGResult;
using Ulmar::TCompatibilityJamoMode;
using Vexo::CTextBuffer;
using Vexo::Length;

namespace {

/// No candidate grows past the longest word that is analysed.
constexpr int MaxCandidateLength = 80;

/// Adds the forward edit of `word` as its one variant.
TGResult AddEdited(CGOperatorImplementation::TEdit edit, const CGOperands& operands, std::u16string_view word,
                   CWordList& variants)
{
    // The edit works in place on a copy that is already in the list, which saves a second buffer.
    // That is why a refusal has to take the copy out again: otherwise an unedited word would stay
    // behind as a candidate.
    const TGResult result = edit(operands, variants.Append(word));
    if (result != Applied) {
        variants.DeleteLast();
    } else {
        // The length is taken after the edit, so the charge is for the candidate as it ends up and
        // not for the word it came from.
        operands.GetBudget().Spend(variants.Last().Length());
    }
    return result;
}

TCompatibilityJamoMode JamoModeAt(std::u16string_view word, int position)
{
    // In an empty word, position 0 is both the start and the end. This test comes first, so such a
    // word gets `Initial`.
    if (position == 0) {
        return TCompatibilityJamoMode::Initial;
    }
    return position == Length(word) ? TCompatibilityJamoMode::Final : TCompatibilityJamoMode::Keep;
}

/// Reads the placeholders of one pattern off the word, and respells the word by another pattern.
TGResult Respell(std::u16string_view from, std::u16string_view to, CTextBuffer& word)
{
    // Letters from 'a' to 'g' cannot be written as literals in the target pattern. For example,
    // from "aubic" to "aibuc", the word "kutib" binds a=k, b=t and c=b, while 'u' and 'i' must
    // match as they stand; the result is "kitub".
    constexpr char16_t FirstPlaceholder = u'a';
    constexpr char16_t LastPlaceholder = u'g';
    const auto isPlaceholder = [](char16_t letter) {
        return letter >= FirstPlaceholder && letter <= LastPlaceholder;
    };
    // Keeps `word[i]` in range for every letter of the pattern below.
    if (word.Length() < Length(from)) {
        return NotApplicable;
    }

    std::array<std::optional<char16_t>, LastPlaceholder - FirstPlaceholder + 1> bindings;
    for (int i = 0; i < Length(from); i++) {
        if (from[i] != word[i]) {
            if (!isPlaceholder(from[i])) {
                return NotApplicable;
            }
            bindings[from[i] - FirstPlaceholder] = word[i];
        }
    }

    // Built apart from `word`, since an unbound placeholder may turn up after some letters have
    // been filled in, and the word must then stay whole.
    CTextBuffer result = to;
    for (char16_t& letter : result) {
        if (isPlaceholder(letter)) {
            const std::optional<char16_t> bound = bindings[letter - FirstPlaceholder];
            if (!bound) {
                return NotApplicable;
            }
            // Each position is visited once, so a root letter that itself lies between 'a' and 'g'
            // is not taken for a placeholder after it is put in.
            letter = *bound;
        }
    }
    word = std::move(result);
    return Applied;
}

} // namespace

TGResult CSubstituteGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const CGStringList from = operands.GetStringListOperand(First);
    const CGStringList to = operands.GetStringListOperand(Second);
    const int position = operands.GetIntegerOperand(Third);
    // An unset position means that there is nothing to replace, which counts as success. It has to
    // be tested before the range check.
    if (position == GUnsetNumber) {
        return Applied;
    }
    if (!HasPosition(word, position)) {
        return NotApplicable;
    }
    // Strings are paired by index, so `to[i]` below relies on equal sizes.
    if (from.Size() != to.Size()) {
        return WrongOperands;
    }
    for (int i = 0; i < from.Size(); i++) {
        if (word.View().substr(position).starts_with(from[i])) {
            word.ReplaceText(position, Length(from[i]), to[i]);
            // The first pair that fits wins, so the order of the list matters: with "a" before
            // "ab", the word "abc" has just its "a" replaced. Stopping here also keeps the new
            // text from being matched by a later pair. When no pair fits, the word stays as it is
            // and the result is still `Applied`.
            break;
        }
    }
    return Applied;
}

TGResult CSubstituteGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                            CWordList& variants)
{
    const CGStringList from = operands.GetStringListOperand(First);
    const CGStringList to = operands.GetStringListOperand(Second);
    const int start = operands.GetIntegerOperand(Third);
    if (start != GUnsetNumber) {
        if (!HasPosition(word, start)) {
            return NotApplicable;
        }
        if (from.Size() != to.Size()) {
            return WrongOperands;
        }
        // The list may already hold variants, so a hit shows as growth beyond this count. With
        // start 1, lists {a, ab} and {x, y}, and the word "abab", position 1 gives nothing and
        // position 2 gives "abxb" and "aby"; the scan then stops, and "abab" itself is added last.
        const int earlierCount = variants.Size();
        for (int position = start; position < Length(word) && variants.Size() == earlierCount; position++) {
            for (int i = 0; i < from.Size(); i++) {
                if (word.substr(position).starts_with(from[i])) {
                    operands.GetBudget().Spend(Length(word) + Length(to[i]));
                    variants.Append(word).ReplaceText(position, Length(from[i]), to[i]);
                }
            }
        }
    }
    variants.Append(word);
    return Applied;
}

void CSubstituteGOperator::CheckParameters(const CGRuleTables& tables, uint16_t first, uint16_t second)
{
    // Operands from `GFirstRegisterOperand` upwards are not looked up in the tables here, so for
    // them the size test in `Apply` and `ReverseApply` is the one that counts.
    if (first < GFirstRegisterOperand && second < GFirstRegisterOperand) {
        Vexo::Check(tables.GetIdList(first).Size() == tables.GetIdList(second).Size(),
                    ERR_LC_DIFFERENT_STRING_LISTS);
    }
}

TGResult CInsertGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int position = operands.GetIntegerOperand(Second);
    if (position == GUnsetNumber) {
        return Applied;
    }
    if (!HasPosition(word, position)) {
        return NotApplicable;
    }
    // The mode depends on the length before the insertion, so text put right at the end is read as
    // `Final`.
    word.InsertText(operands.GetStringOperand(First, JamoModeAt(word, position)), position);
    return Applied;
}

TGResult CInsertGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                        CWordList& variants)
{
    // `Apply` reports success for an unset position without editing. Passed on to `AddEdited`,
    // that would add the unchanged word as a variant.
    const bool isNowhere = operands.GetIntegerOperand(Second) == GUnsetNumber;
    return isNowhere ? NotApplicable : AddEdited(Apply, operands, word, variants);
}

TGResult CInsertOneOfGOperator::Apply(const CGOperands&, CTextBuffer&)
{
    return WrongOperands;
}

TGResult CInsertOneOfGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                             CWordList& variants)
{
    const int position = operands.GetIntegerOperand(Second);
    if (!HasPosition(word, position)) {
        return NotApplicable;
    }
    const CGStringList list = operands.GetStringListOperand(First);
    if (list.Size() == 0) {
        return WrongOperands;
    }
    for (const std::u16string_view text : list) {
        operands.GetBudget().Spend(Length(word) + Length(text));
        variants.Append(word).InsertText(text, position);
    }
    variants.Append(word);
    return Applied;
}

TGResult CDeleteGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int position = operands.GetIntegerOperand(First);
    if (position == GUnsetNumber) {
        return Applied;
    }
    const int count = operands.GetIntegerOperand(Second);
    if (!HasRange(word, position, count)) {
        return NotApplicable;
    }
    word.DeleteTextAt(position, count);
    return Applied;
}

TGResult CDeleteGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                        CWordList& variants)
{
    // As with insertion, an unset position is refused here because `Apply` would accept it and
    // leave the word unchanged.
    const bool isNowhere = operands.GetIntegerOperand(First) == GUnsetNumber;
    return isNowhere ? NotApplicable : AddEdited(Apply, operands, word, variants);
}

TGResult CCutStringForwardsGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const CGString prefix = operands.GetStringOperand(First, TCompatibilityJamoMode::Initial);
    if (!word.View().starts_with(prefix.View())) {
        return NotApplicable;
    }
    word.DeleteTextAt(0, prefix.Length());
    return Applied;
}

TGResult CCutStringBackwardsGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const CGString ending = operands.GetStringOperand(First, TCompatibilityJamoMode::Final);
    if (!word.View().ends_with(ending.View())) {
        return NotApplicable;
    }
    word.SetLength(word.Length() - ending.Length());
    return Applied;
}

TGResult CCutForwardsGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int count = operands.GetIntegerOperand(First);
    if (!HasRange(word, 0, count)) {
        return NotApplicable;
    }
    word.DeleteTextAt(0, count);
    return Applied;
}

TGResult CCutBackwardsGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int count = operands.GetIntegerOperand(First);
    if (!HasRange(word, 0, count)) {
        return NotApplicable;
    }
    word.SetLength(word.Length() - count);
    return Applied;
}

TGResult CAffixGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    word.AppendText(operands.GetStringOperand(First, TCompatibilityJamoMode::Final));
    return Applied;
}

TGResult CAppendGOperator::Apply(const CGOperands&, CTextBuffer&)
{
    return WrongOperands;
}

TGResult CAppendGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                        CWordList& variants)
{
    const int count = operands.GetIntegerOperand(First);
    // Comparing with the room that is left avoids adding a large `count` to the length, which
    // could overflow. A word of 75 letters takes endings of up to 5.
    if (count < 0 || count > MaxCandidateLength - Length(word)) {
        return NotApplicable;
    }
    CWordList endings;
    operands.GetParadigm().GetTemplateEndings(count, endings);
    // The whole batch is charged in one call, before any candidate is built.
    operands.GetBudget().Spend(Length(word) + count, endings.Size());
    for (const CTextBuffer& ending : endings) {
        variants.Append(word, ending);
    }
    return endings.IsEmpty() ? NotApplicable : Applied;
}

TGResult CFixedStringOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    word.AssignText(operands.GetStringOperand(First));
    return Applied;
}

// The word plays no part: the lemma is the candidate whatever the word was.
TGResult CFixedStringOperator::ReverseApply(const CGOperands& operands, std::u16string_view,
                                            CWordList& variants)
{
    operands.GetBudget().Spend(variants.Append(operands.GetStringOperand(Second).View()).Length());
    return Applied;
}

TGResult CPrefixSuffixOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const CGString prefix = operands.GetStringOperand(First);
    const CGString suffix = operands.GetStringOperand(Second);
    // Measured before the prefix goes in, because the ending is counted off the original word.
    // With prefix "ge", suffix "t" and ending "en", "machen" keeps 4 letters, "mach", and becomes
    // "gemacht".
    const int keptLength = word.Length() - operands.GetStringOperand(Third).Length();
    if (keptLength < 0) {
        return NotApplicable;
    }
    word.SetLength(keptLength);
    word.InsertText(prefix, 0);
    word.AppendText(suffix);
    return Applied;
}

TGResult CPrefixSuffixOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                             CWordList& variants)
{
    const int prefixLength = operands.GetStringOperand(First).Length();
    // Undoes the example above: "gemacht" has 7 - 2 - 1 = 4 letters left, "mach", and with "en"
    // becomes "machen". A result of zero is accepted and gives the bare ending; a negative one
    // would put `substr` out of range.
    const int keptLength = Length(word) - prefixLength - operands.GetStringOperand(Second).Length();
    const CGString ending = operands.GetStringOperand(Third);
    if (keptLength < 0) {
        return NotApplicable;
    }
    operands.GetBudget().Spend(keptLength + ending.Length());
    variants.Append(word.substr(prefixLength, keptLength), ending.View());
    return Applied;
}

TGResult CTemplateStemOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    return Respell(operands.GetStringOperand(Second), operands.GetStringOperand(First), word);
}

TGResult CTemplateStemOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                             CWordList& variants)
{
    // `AddEdited` hands an edit nothing but the operands and the word, so the swapped order of the
    // patterns has to be fixed inside the function that is passed.
    const auto stemToLemma = [](const CGOperands& patterns, CTextBuffer& stem) {
        return Respell(patterns.GetStringOperand(First), patterns.GetStringOperand(Second), stem);
    };
    return AddEdited(stemToLemma, operands, word, variants);
}

} // namespace Morphology
