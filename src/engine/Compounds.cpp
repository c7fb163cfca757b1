// The language processor: compound words.
#include "analysis/compounds/AnalysePrefixesProcessor.h"
#include "analysis/compounds/CompoundFormMorphoAnalyser.h"
#include "analysis/compounds/CompoundFormMorphoChecker.h"
#include "engine/LanguageProcessor.h"
#include "forms/FakeForm.h"

namespace Morphology {

namespace {

/// A compound only reads its parts, but shows them as ordinary forms.
Vexo::CPtr<CInternalForm> ToPart(const IForm& form)
{
    return &CInternalForm::Of(const_cast<IForm*>(&form));
}

// A form wins over the text, which is then ignored. With no form, one is made from the text, which
// must not be empty.
Vexo::CPtr<CInternalForm> ToPart(const CLanguageData& data, std::u16string_view text, const IForm* form)
{
    if (form != nullptr) {
        return ToPart(*form);
    }
    Vexo::Assert(!text.empty());
    return Vexo::MakePtr<CFakeForm>(data, text);
}

/// The compounds are collected aside, since the caller's array may hold the last references to the parts.
TFormArray Join(const CLanguageData& data, const IForm& left, const IForm& right, char16_t linkingLetter)
{
    TFormArray compounds;
    CCompoundFormMorphoChecker(data).JoinParts(ToPart(left), ToPart(right), linkingLetter, &compounds);
    return compounds;
}

} // namespace

void CLanguageProcessor::SplitCompound(std::u16string_view word, TAnalysisFlags flags,
                                       Vexo::CArray<CFormPart>& parts) const
{
    // The flags act through the prepared word; the analyser gets none of its own.
    const CPreparedWord prepared(word, *data, flags);
    CCompoundFormMorphoAnalyser(prepared).GetSplits(parts);
}

void CLanguageProcessor::BuildCompoundForms(const IForm& left, const IForm& right, TFormArray& forms) const
{
    // The result replaces what the array held and is not added to it. There is no argument for a
    // linking letter here, so 0 is passed.
    forms = Join(*data, left, right, /*linkingLetter=*/0);
}

void CLanguageProcessor::BuildCompoundFormsFromPart(const CFormPart& part, TFormArray& forms) const
{
    // A part that lacks either side cannot be joined. That is no error: the array just comes back
    // empty, without its old contents.
    forms = part.left && part.right ? Join(*data, *part.left, *part.right, part.linkingLetter) : TFormArray();
}

bool CLanguageProcessor::CheckCompoundParts(std::u16string_view leftText, const IForm* left,
                                            std::u16string_view rightText, const IForm* right,
                                            char16_t linkingLetter) const
{
    // Both texts are measured, even one whose form is given and whose text would be ignored: a
    // left text of MaxWordLength + 1 characters gives false although `left` is set. The test
    // precedes the assertion, so an overlong text is answered with false even when both forms are
    // null.
    if (std::ssize(leftText) > MaxWordLength || std::ssize(rightText) > MaxWordLength) {
        return false;
    }
    // One side may be bare text, but not both.
    Vexo::Assert(left != nullptr || right != nullptr);
    // The null array asks for the verdict alone. Join makes the same call with an array to collect
    // the compounds.
    return CCompoundFormMorphoChecker(*data).JoinParts(
        ToPart(*data, leftText, left), ToPart(*data, rightText, right), linkingLetter, nullptr);
}

void CLanguageProcessor::AnalysePrefixes(std::u16string_view text, TAnalysisFlags flags,
                                         const Vexo::CArray<int>& lengths, TFormArray& forms,
                                         Vexo::CArray<int>& counts) const
{
    CAnalysePrefixesProcessor(*data, flags).Run(text, lengths, forms, counts);
}

} // namespace Morphology
