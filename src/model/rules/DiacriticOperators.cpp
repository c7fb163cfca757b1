/*
 * Edits words by character cells and by diacritic templates, in both directions of a rule. Apply
 * changes the word itself, while ReverseApply leaves it alone and appends candidate words to a
 * list, charging the copies to the work budget. NotApplicable means that the word does not fit the
 * operator, and WrongOperands that the operands themselves cannot be used. The template operators
 * leave matching and spelling to CDiacriticTemplateParser::Transform, and reverse a rule by
 * exchanging its two templates.
 */
#include "model/rules/DiacriticOperators.h"

#include "model/LanguageModel.h"
#include "model/paradigms/Paradigm.h"
#include "model/rules/CharCells.h"
#include "model/rules/DiacriticTemplateParser.h"

namespace Morphology {

using enum TGOperand;
using enum TGResult;
using Vexo::CTextBuffer;
using Vexo::Length;

namespace {

/// A list of marks, which may be written apart to keep them readable.
CTextBuffer GetMarksOperand(const CGOperands& operands, TGOperand operand)
{
    // Held in a local because the loop walks a view of it.
    const CGString text = operands.GetStringOperand(operand);
    CTextBuffer marks;
    for (const char16_t letter : text.View()) {
        if (!Vexo::IsSpace(letter)) {
            marks += letter;
        }
    }
    return marks;
}

void RemoveMarks(CTextBuffer& word, int cellStart)
{
    // For a letter at 4 with marks at 5 and 6 the cell ends at 7, so 7 - 4 - 1 = 2 characters go
    // from position 5. A bare letter gives 0. The start must already be known to be a cell start.
    word.DeleteTextAt(cellStart + 1, FindCellEnd(word, cellStart) - cellStart - 1);
}

/// Deletes the first mark of the cell that is among `marks`. Tells where it stood, or where the cell ends.
int RemovePartialMark(CTextBuffer& word, int cellStart, std::u16string_view marks)
{
    // The order of the marks in the cell decides which is deleted, not their order in `marks`. For
    // a letter at 2 with marks at 3 and 4, a hit on the first gives 3, and no hit gives 5; either
    // way, text inserted at the result lands inside the cell or right at its end.
    const int end = FindCellEnd(word, cellStart);
    for (int position = cellStart + 1; position < end; position++) {
        if (marks.find(word[position]) != std::u16string_view::npos) {
            word.DeleteTextAt(position, 1);
            return position;
        }
    }
    return end;
}

void AddWithEachMark(const CGOperands& operands, std::u16string_view word, int position,
                     std::u16string_view marks, CWordList& variants)
{
    // Charged before the first copy is made. Without marks there is nothing to copy, and no
    // variant is added.
    operands.GetBudget().Spend(Length(word), Length(marks));
    for (const char16_t mark : marks) {
        variants.Append(word).InsertChar(mark, position);
    }
}

/// The templates that a lemma may have, and the one that its stem has.
struct CTemplatePair {
    TDiacriticTemplates sources;
    std::u16string_view destination;
};

/// The pair has no source when the operand or the paradigm does not give one.
CTemplatePair GetTemplatePair(std::u16string_view text, const CGParadigm& paradigm)
{
    // The text "ab - cd" has its dash at index 3, so the source is "ab" and the destination " cd",
    // whose leading blank the template reader skips. Both are views, so the operand's text must
    // outlive the pair.
    const auto dash = std::find_if(text.begin(), text.end(), Ulmar::LettersSets::IsDash);
    if (dash == text.end()) {
        const CTemplateTables& templates = paradigm.GetLanguageModel().GetTemplates();
        return {templates.GetDiacriticTemplates(paradigm.GetTemplateId()), text};
    }
    if (dash == text.begin()) {
        // A pair without sources makes the calling operator answer WrongOperands.
        return {};
    }
    // The character before the dash is the blank that sets it off.
    return {{std::u16string_view(text.begin(), dash - 1)}, std::u16string_view(dash + 1, text.end())};
}

TGResult ToFailure(TDiacriticResult result)
{
    // The two failures have to stay apart: after a mismatch the callers go on to the next source
    // template, while a syntax error ends the operator.
    return result == TDiacriticResult::Mismatch ? NotApplicable : WrongOperands;
}

TGResult TransformByTemplates(const CGOperands& operands, std::u16string_view source,
                              std::u16string_view destination, CTextBuffer& word)
{
    CDiacriticSpellings built;
    const auto result = CDiacriticTemplateParser::Transform(word, source, destination, TSpellings::One, built,
                                                            operands.GetBudget());
    // A free length means that the destination has a letter that the source did not bind, which
    // cannot be filled in this direction. Tested first, so that it decides whatever the outcome of
    // the build.
    if (!built.freeLengths.IsEmpty()) {
        return NotApplicable;
    }
    if (result != TDiacriticResult::Success) {
        return ToFailure(result);
    }
    // Holds because TSpellings::One makes the build give up at a choice instead of multiplying the
    // texts.
    Vexo::Assert(built.texts.Size() == 1);
    // The word is written only here, so a source that fails leaves it intact for the next one.
    word = std::move(built.texts.First());
    return Applied;
}

/// Fills what the stem does not tell about the lemma with the endings that the paradigm admits.
void CompleteFreeParts(const CGOperands& operands, const CDiacriticSpellings& built, int skippedCount,
                       CWordList& variants)
{
    // No template string is longer than its 16-bit length can say.
    if (skippedCount < 0 || skippedCount > INT16_MAX) {
        return;
    }
    CWordList parts;
    CWordList endings;
    for (const int length : built.freeLengths) {
        // A free length of 3 with 1 skipped asks for endings of length 4 and keeps the first 3
        // characters of each.
        operands.GetParadigm().GetTemplateEndings(length + skippedCount, endings);
        operands.GetBudget().Spend(length, endings.Size() + 1);
        for (const CTextBuffer& ending : endings) {
            parts.Append(ending.View().substr(0, length));
        }
    }
    // Endings that differ only in the skipped letters give the same part, which would otherwise be
    // appended to every text twice. Removing repeats needs the sorted order.
    std::sort(parts.begin(), parts.end());
    parts.SetSize(static_cast<int>(std::unique(parts.begin(), parts.end()) - parts.begin()));
    for (const CTextBuffer& text : built.texts) {
        for (const CTextBuffer& part : parts) {
            operands.GetBudget().Spend(variants.Append(text, part).Length());
        }
    }
}

TGResult TransformByTemplatesReverse(const CGOperands& operands, std::u16string_view destination,
                                     std::u16string_view source, std::u16string_view word, int skippedCount,
                                     CWordList& variants)
{
    CDiacriticSpellings built;
    // The word is a stem here, so it is matched against the destination and spelled by the source,
    // in every spelling that the bindings leave open.
    const auto result = CDiacriticTemplateParser::Transform(word, destination, source, TSpellings::All, built,
                                                            operands.GetBudget());
    if (result != TDiacriticResult::Success) {
        return ToFailure(result);
    }
    if (built.freeLengths.IsEmpty()) {
        variants.AddAll(built.texts);
    } else {
        CompleteFreeParts(operands, built, skippedCount, variants);
    }
    return Applied;
}

} // namespace

TGResult CStepCharCellsForwardGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                               CGValueList& values)
{
    int position = operands.GetIntegerOperand(First);
    // With a count of 0 the loop below does not run, and this is the only test of the position.
    if (!HasRange(word, position, 1)) {
        return NotApplicable;
    }
    // In a word of letter, mark, letter, one step from 0 gives 2 and two give 3, the length of the
    // word, which is still a valid result. A third step fails, as does any step that starts on a
    // mark.
    for (int count = operands.GetIntegerOperand(Second, 1); count > 0; count--) {
        if (!IsCellStart(word, position)) {
            return NotApplicable;
        }
        position = FindCellEnd(word, position);
    }
    return YieldNumber(position, values);
}

TGResult CStepCharCellsBackwardGOperator::Apply(const CGOperands& operands, std::u16string_view word,
                                                CGValueList& values)
{
    int position = operands.GetIntegerOperand(First);
    // The position is the end of the cell to step over, so the length of the word is allowed and 0
    // is not.
    if (position < 1 || position > Length(word)) {
        return NotApplicable;
    }
    for (int count = operands.GetIntegerOperand(Second, 1); count > 0; count--) {
        // Moves at least once, then on over marks to their letter. In a word of letter, mark,
        // letter, one step from 3 gives 2 and two give 0. Marks with no letter before them lead to
        // -1.
        do {
            position--;
        } while (position >= 0 && IsNonSpacingMark(word[position]));
        if (position < 0) {
            return NotApplicable;
        }
    }
    return YieldNumber(position, values);
}

TGResult CDeleteCharCellGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int position = operands.GetIntegerOperand(First);
    if (!IsCellStart(word, position)) {
        return NotApplicable;
    }
    // The marks go with their letter; left behind, they would join the cell before it.
    word.DeleteTextAt(position, FindCellEnd(word, position) - position);
    return Applied;
}

TGResult CChangeDiacriticsGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int position = operands.GetIntegerOperand(First);
    if (!IsCellStart(word, position)) {
        return NotApplicable;
    }
    if (operands.IsAbsent(Second)) {
        return WrongOperands;
    }
    RemoveMarks(word, position);
    word.InsertText(operands.GetStringOperand(Second), position + 1);
    return Applied;
}

TGResult CChangeDiacriticsGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                                  CWordList& variants)
{
    const int position = operands.GetIntegerOperand(First);
    if (!IsCellStart(word, position)) {
        return NotApplicable;
    }
    // The marks that the cell had before the rule cannot be read off the word, so they are cleared
    // and each possibility is tried. An absent operand is allowed here, unlike in Apply.
    CTextBuffer bare = word;
    RemoveMarks(bare, position);
    if (operands.IsAbsent(Second)) {
        AddWithEachMark(operands, bare, position + 1, Ulmar::LettersSets::ArabicVowelLetters, variants);
        variants.Add(bare);
    } else {
        AddWithEachMark(operands, bare, position + 1, operands.GetStringOperand(Second), variants);
    }
    return Applied;
}

TGResult CChangePartialDiacriticsGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const int position = operands.GetIntegerOperand(First);
    if (!IsCellStart(word, position)) {
        return NotApplicable;
    }
    // In a cell of a letter with marks x and y, replacing y by z gives x and z. If the old mark is
    // not there, z follows both.
    const int place = RemovePartialMark(word, position, GetMarksOperand(operands, Second));
    const CTextBuffer newMarks = GetMarksOperand(operands, Third);
    // Blanks are already dropped, so only marks count towards the one that is required.
    if (newMarks.Length() != 1) {
        return WrongOperands;
    }
    word.InsertText(newMarks, place);
    return Applied;
}

TGResult CChangePartialDiacriticsGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                                         CWordList& variants)
{
    const int position = operands.GetIntegerOperand(First);
    if (!IsCellStart(word, position)) {
        return NotApplicable;
    }
    CTextBuffer rest = word;
    // The operands change roles: the new mark is taken out and each old one is put in its place,
    // or at the end of the cell when the new mark is not there.
    const int place = RemovePartialMark(rest, position, GetMarksOperand(operands, Third));
    AddWithEachMark(operands, rest, place, GetMarksOperand(operands, Second), variants);
    return Applied;
}

TGResult CDiacriticTemplateGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    const CGString text = operands.GetStringOperand(First);
    const CTemplatePair pair = GetTemplatePair(text, operands.GetParadigm());
    if (pair.sources.IsEmpty()) {
        return WrongOperands;
    }
    for (const std::u16string_view source : pair.sources) {
        const TGResult result = TransformByTemplates(operands, source, pair.destination, word);
        // The first source that fits decides, so the order of the templates matters. A syntax
        // error also ends the search.
        if (result != NotApplicable) {
            return result;
        }
    }
    return NotApplicable;
}

TGResult CDiacriticTemplateGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                                   CWordList& variants)
{
    const CGString text = operands.GetStringOperand(First);
    const CTemplatePair pair = GetTemplatePair(text, operands.GetParadigm());
    if (pair.sources.IsEmpty()) {
        return WrongOperands;
    }
    const int skippedCount = operands.GetIntegerOperand(Second, 0);
    for (const std::u16string_view source : pair.sources) {
        // Unlike in Apply, each source adds its variants, and a mismatch is passed over. The
        // result is therefore Applied even when no source fitted and the list has not grown.
        if (TransformByTemplatesReverse(operands, pair.destination, source, word, skippedCount, variants) ==
            WrongOperands) {
            return WrongOperands;
        }
    }
    return Applied;
}

TGResult CDiacriticTemplateSrcDstGOperator::Apply(const CGOperands& operands, CTextBuffer& word)
{
    // Both templates are given, so the paradigm is not consulted in this direction.
    return TransformByTemplates(operands, operands.GetStringOperand(First), operands.GetStringOperand(Second),
                                word);
}

TGResult CDiacriticTemplateSrcDstGOperator::ReverseApply(const CGOperands& operands, std::u16string_view word,
                                                         CWordList& variants)
{
    // The paradigm comes in only if the source has a letter that the destination lacks; its
    // endings then fill the rest, with none of their letters skipped.
    return TransformByTemplatesReverse(operands, operands.GetStringOperand(Second),
                                       operands.GetStringOperand(First), word, 0, variants);
}

} // namespace Morphology
