/*
 * Cuts the words of a template request at possible separators and matches the parts as words of a
 * pattern of their own. The forms found are sorted by part, and cuts with the same parts and
 * separators are gathered into one split, so that their forms are joined once for several words.
 * Each split is then tried as a compound of each language and, where the request allows it, as a
 * pair of words from different languages. The splits borrow the sorted forms, so these must stay
 * unchanged until the run ends.
 */
#include "recognition/TwoPartPass.h"

#include "analysis/compounds/CompoundFormMorphoChecker.h"
#include "recognition/matchers/TemplateMatcher.h"
#include "text/Separators.h"

namespace Morphology {

namespace {

/// A marked form can only be a part of a compound, under a rule that asks for it.
TFormArray DropMarkedForms(std::span<const Vexo::CPtr<IForm>> forms)
{
    TFormArray unmarked;
    for (const auto& form : forms) {
        if (!CInternalForm::Of(form.Get()).AreAllVariantsMarked()) {
            unmarked.Add(form);
        }
    }
    return unmarked;
}

/// Whether all forms but the universal ones have the same language data, with rules of its own.
bool IsOfOneLanguage(const CSplitWord& split)
{
    const CLanguageData* common = nullptr;
    for (const auto forms : {split.leftForms, split.rightForms}) {
        for (const auto& form : forms) {
            const CLanguageData* const data = CInternalForm::Of(form.Get()).GetLanguageData();
            // One form without rules behind it is enough for the answer no, even if the others
            // agree.
            if (data == nullptr || data->IsUserDictionaryOnly()) {
                return false;
            }
            if (data->GetLanguage() == Ulmar::Languages::Universal) {
                // Universal forms go with any language and do not set the common one. If there are
                // no others, the answer is yes.
                continue;
            }
            if (common != nullptr && common != data) {
                return false;
            }
            common = data;
        }
    }
    return true;
}

} // namespace

CTwoPartPass::CTwoPartPass(const CMorphoNormalContextPattern& wholeWords, CRecognitionResults& results)
    : wholeWords(wholeWords), parts(wholeWords), results(results)
{
    const auto requested = wholeWords.GetLanguages();
    languages.Add(&requested[0]->GetLanguageData());
    // At most two languages take part. If the second has the same data as the first, it is left
    // out, or the same compounds would be found twice.
    if (requested.size() > 1 && &requested[1]->GetLanguageData() != languages[0]) {
        languages.Add(&requested[1]->GetLanguageData());
    }
}

void CTwoPartPass::Run(CPatternMaskTable& masks)
{
    // Pairing reads the lists that this step fills, so it has to come first.
    MatchParts(masks);
    // Counts the languages requested, not those kept in `languages`. With a single language,
    // mixing is tried only if that language is a user dictionary alone.
    const bool mayBeMixed = languages[0]->IsUserDictionaryOnly() || wholeWords.GetLanguages().size() > 1;
    for (const CSplitWord& split : PairParts()) {
        for (const CLanguageData* const data : languages) {
            AddCompounds(split, *data);
        }
        if (mayBeMixed) {
            AddMixedWords(split);
        }
    }
}

void CTwoPartPass::MatchParts(CPatternMaskTable& masks)
{
    TFormArray forms;
    for (int block = 0; block < parts.GetBlockCount(); block++) {
        for (const CLanguageData* const data : languages) {
            CTemplateMatcher(parts, parts.GetBlock(block), *data, masks, forms).MatchParts();
        }
    }
    // There is a list for each part, also for those without a form, because the cuts use the
    // part's number as an index.
    formsOfParts.SetSize(parts.GetWordCount());
    for (Vexo::CPtr<IForm>& form : forms) {
        const int part = CInternalForm::Of(form.Get()).GetWordIndex();
        formsOfParts[part].Add(std::move(form));
    }
}

Vexo::CArray<CSplitWord> CTwoPartPass::PairParts() const
{
    Vexo::CArray<CSplitWord> splits;
    const CWordCut* lastCut = nullptr;
    for (const CWordCut& cut : parts.GetCuts()) {
        const TFormArray& leftForms = formsOfParts[cut.leftPart];
        const TFormArray& rightForms = formsOfParts[cut.rightPart];
        const int position = parts.GetWord(cut.leftPart).Size();
        // The length of the left part is also the index of the separator in the whole word: a left
        // part of 3 letters puts it at position 3.
        const auto separators = GetSeparators(wholeWords.GetWord(cut.wordIndex).GetAlternatives(position));
        if (leftForms.IsEmpty() || rightForms.IsEmpty() || separators.IsEmpty()) {
            continue;
        }
        // Only neighbouring cuts are joined. If words 0 and 1 both give parts 2 and 5 with equal
        // separators, they share one split with the word indexes 0 and 1. `lastCut` skips the
        // rejected cuts, so it belongs to `splits.Last()`.
        const bool joinsLast = lastCut != nullptr && lastCut->leftPart == cut.leftPart &&
                               lastCut->rightPart == cut.rightPart && splits.Last().separators == separators;
        if (!joinsLast) {
            splits.Add({{}, position, separators, leftForms.Span(), rightForms.Span()});
        }
        splits.Last().wordIndexes.Add(cut.wordIndex);
        lastCut = &cut;
    }
    return splits;
}

Vexo::CTextBuffer CTwoPartPass::GetSeparators(std::u16string_view alternatives) const
{
    Vexo::CTextBuffer separators;
    for (const char16_t letter : alternatives) {
        // Two languages narrow or widen the choice for both kinds of reading, since compounds and
        // mixed words use the same separators of the split.
        if (languages.Size() == 1 ? IsCompoundSeparator(letter) : IsMixedWordSeparator(letter)) {
            // An accent read between two parts stands for an apostrophe.
            separators += Ulmar::LettersSets::IsAccent(letter) ? Ulmar::Symbols::Apostrophe : letter;
        }
    }
    return separators;
}

void CTwoPartPass::AddCompounds(const CSplitWord& split, const CLanguageData& data)
{
    TFormArray compounds;
    CCompoundFormMorphoChecker(data).CheckParts(split.leftForms, split.rightForms, split.separators,
                                                compounds);
    for (const auto& object : compounds) {
        const CInternalForm& compound = CInternalForm::Of(object.Get());
        CRecognitionResult result;
        compound.GetFormItem(result);
        result.variantFlags = compound.GetVariantFlags(0);
        // One compound can be written in several letter cases; each is offered to all words of the
        // split.
        for (const Vexo::CTextBuffer& text : compound.GetCaseVariantTexts(wholeWords.GetSpellingFlags())) {
            split.AddIfMatches(result, ComposeForHost(text, compound.GetLanguage()), results);
        }
    }
}

// The split is taken by value: its spans are pointed at the local filtered lists, while the
// caller's copy keeps the full ones.
void CTwoPartPass::AddMixedWords(CSplitWord split)
{
    const TFormArray leftForms = DropMarkedForms(split.leftForms);
    const TFormArray rightForms = DropMarkedForms(split.rightForms);
    split.leftForms = leftForms.Span();
    split.rightForms = rightForms.Span();
    // Tested after the marked forms are gone, as these could bring in a second language. Parts of
    // one language are left to its own compound rules.
    if (!IsOfOneLanguage(split)) {
        split.AddMixedWords(results);
    }
}

} // namespace Morphology
