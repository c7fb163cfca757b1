/*
 * Judges the parts of a suggestion, which are linked from last to first, and derives its text,
 * weight and letter case from them. Evaluate must accept a part first: it judges the parts before
 * it and then fills in the forms, which later methods read without checking that there are any.
 * CheckCompound next divides the chain into words and tests each compound. Both verdicts are
 * stored in the node, so the states that share a part don't repeat the work.
 */
#include "suggest/compounds/FormListNode.h"

#include "suggest/compounds/CompoundMerger.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr double RareWeight = 5e-9;
/// A shorter word with a capital is an abbreviation or a name, and is not offered.
constexpr int MinCapitalisedLength = 3;
constexpr int MaxShortPartLength = 3;

// From this many parts on, a chain must have so many letters a part, give or take the allowance.
constexpr int MinMeasuredParts = 3;
constexpr int MinLettersPerPart = 4;
constexpr int LengthAllowance = 2;

bool IsSuggestible(const CInternalForm* form)
{
    return !form->GetVariantFlags(0).Has(TVariantFlag::NotForSuggestions);
}

// True for an empty list too. A part left without forms may therefore be marked rare, but it is
// also not suggestible and so gets rejected.
template<class TPredicate>
bool HoldsForAllVariants(std::span<const CInternalForm* const> forms, TPredicate holds)
{
    for (const CInternalForm* form : forms) {
        for (int variant = 0; variant < form->GetVariantCount(); variant++) {
            if (!holds(*form, variant)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Single parts

bool CFormListNode::Evaluate(CPartContext& context)
{
    if (partVerdict == TVerdict::Open) {
        // The parts before are judged first, so no forms are made for a part whose chain has
        // already failed.
        const bool isFit = (previous == nullptr || FitsAfterPrevious(context)) && CollectForms(context);
        partVerdict = isFit ? TVerdict::Accepted : TVerdict::Rejected;
    }
    return partVerdict == TVerdict::Accepted;
}

bool CFormListNode::FitsAfterPrevious(CPartContext& context)
{
    // Without a language model only single parts pass. The mark of the previous part is read last
    // because its Evaluate call is what sets it. A new word may not start after a part whose
    // readings all have the first mark.
    return context.data.GetLanguageModel() != nullptr && !IsChainTooFine() && previous->Evaluate(context) &&
           !(StartsWord() && previous->isAllFirstMarked);
}

bool CFormListNode::IsChainTooFine() const
{
    int count = 0;
    int length = 0;
    for (const CFormListNode* part = this; part != nullptr; part = part->previous) {
        count++;
        length += part->end->GetDepth();
    }
    // Three parts need 3 * 4 - 2 = 10 letters in total and four need 14, counted over the whole
    // chain, across spaces.
    return count >= MinMeasuredParts && length + LengthAllowance < MinLettersPerPart * count;
}

/// Tells whether any of the forms may be suggested.
bool CFormListNode::CollectForms(CPartContext& context)
{
    // Whether the part starts a word belongs in the key because MayBePart turns down second-marked
    // forms only there, so one word end can have two different sets of readings.
    const CPartContext::TReadingsKey key{end, StartsWord()};
    auto place = context.readings.find(key);
    if (place == context.readings.end()) {
        // Kept only once read: forms that fail to be made leave nothing behind that would pass for none.
        place = context.readings.emplace(key, ReadForms(context)).first;
    }
    const CPartReadings& readings = place->second;
    forms = readings.forms;
    isRare = readings.isRare;
    isAllFirstMarked = readings.isAllFirstMarked;
    return readings.isSuggestible;
}

/// Makes the forms of the word end and keeps those that may stand for this part.
CPartReadings CFormListNode::ReadForms(CPartContext& context) const
{
    const CMorphologicalLanguageModel* const model = context.data.GetLanguageModel();
    // The shared list already holds the forms of other parts; only those added from this index on
    // belong to this word end.
    const int firstNew = context.forms.Size();
    automaton->CreateForms(*end, context.forms);

    Vexo::CFastArray<const CInternalForm*, 10> kept;
    for (const auto& created : context.forms.Span().subspan(firstNew)) {
        const CInternalForm& form = CInternalForm::Of(created.Get());
        // Without a model every form is kept, and the suggestible check at the end decides alone.
        // With one, the unsuggestible forms are dropped here.
        if (model == nullptr || MayBePart(form)) {
            kept.Add(&form);
            // The first form gives the text, so one without a capital is moved to the front:
            // "Abc", "Def", "ghi" become "ghi", "Def", "Abc". Later ones stay where they are.
            if (!kept.First()->IsFirstLetterNotUpper() && form.IsFirstLetterNotUpper()) {
                std::swap(kept.First(), kept.Last());
            }
        }
    }
    CPartReadings readings;
    readings.forms = context.arena.CopyArray<const CInternalForm*>(kept);

    const bool hasWeights = model != nullptr && model->GetParadigmModel().HasInflexionWeights();
    // One variant that isn't rare is enough to make the part not rare. The flag is consulted only
    // when the model has no inflexion weights.
    readings.isRare =
        HoldsForAllVariants(readings.forms, [hasWeights](const CInternalForm& form, int variant) {
            return hasWeights ? form.GetVariantWeight(variant) < RareWeight
                              : form.GetVariantFlags(variant).Has(TVariantFlag::Rare);
        });
    readings.isAllFirstMarked =
        model != nullptr && HoldsForAllVariants(readings.forms, [](const CInternalForm& form, int variant) {
            return form.HasFirstMark(variant);
        });
    readings.isSuggestible = std::ranges::any_of(readings.forms, IsSuggestible);
    return readings;
}

bool CFormListNode::MayBePart(const CInternalForm& form) const
{
    return IsSuggestible(&form) && !(StartsWord() && form.HasSecondMark(0)) &&
           (end->GetDepth() >= MinCapitalisedLength || form.IsFirstLetterNotUpper());
}

// Words

CFormListNode::TParts CFormListNode::GetPartsOfWord() const
{
    // The walk ends at the latest at the first part of the chain, which counts as starting a word,
    // so no null is ever added.
    TParts parts{this};
    while (!parts.Last()->StartsWord()) {
        parts.Add(parts.Last()->previous);
    }
    std::ranges::reverse(parts);
    return parts;
}

// Needs an accepted Evaluate, since the word's forms are read. The verdict covers this word and
// all words before it, and each earlier word keeps its own in its last part.
bool CFormListNode::CheckCompound(const CLinkingLetterMap& links)
{
    if (wordVerdict == TVerdict::Open) {
        const TParts parts = GetPartsOfWord();
        CFormListNode* const wordBefore = parts.First()->previous;
        const bool isValid =
            (wordBefore == nullptr || wordBefore->CheckCompound(links)) && IsValidWord(parts, links);
        wordVerdict = isValid ? TVerdict::Accepted : TVerdict::Rejected;
    }
    return wordVerdict == TVerdict::Accepted;
}

bool CFormListNode::IsValidWord(const TParts& parts, const CLinkingLetterMap& links)
{
    if (parts.Size() == 1) {
        return true;
    }
    if (parts.Size() > MaxMergedParts) {
        // The bracketings of so many parts are not tried; part length decides instead. Five parts
        // pass with one short part among them and fail with two.
        return std::ranges::count_if(parts, &CFormListNode::IsShort) <= 1;
    }
    Vexo::CFastArray<CMergeItem, MaxMergedParts> items;
    for (const CFormListNode* part : parts) {
        items.Append(part->forms, part->linkingLetter);
    }
    return CanMerge(items, links);
}

bool CFormListNode::IsShort() const
{
    // A Korean part has fewer syllables than letters.
    return end->GetDepth() <= MaxShortPartLength || forms.front()->GetText().Length() <= MaxShortPartLength;
}

// Whole suggestions

double CFormListNode::Weight() const
{
    // Takes the lowest weight within each part and adds these up: a part with readings of 0.3 and
    // 0.1 after a part of 0.2 gives 0.1 + 0.2 = 0.3.
    double lowest = forms.front()->GetVariantWeight(0);
    for (const CInternalForm* form : forms) {
        for (int variant = 0; variant < form->GetVariantCount(); variant++) {
            lowest = std::min(lowest, form->GetVariantWeight(variant));
        }
    }
    return previous != nullptr ? lowest + previous->Weight() : lowest;
}

bool CFormListNode::FitsCase(TCaseMode inputMode) const
{
    const TParts parts = GetPartsOfWord();
    const CFormListNode* const wordBefore = parts.First()->previous;
    if (wordBefore == nullptr) {
        return HasCaseMode(parts, inputMode);
    }
    // Only the first word is expected to carry the capital of a capitalised input, so later words
    // must be in lower case. The recursion passes the mode on unchanged because the word before
    // may be the first.
    return HasCaseMode(parts, inputMode == TCaseMode::FirstUpper ? TCaseMode::Lower : inputMode) &&
           wordBefore->FitsCase(inputMode);
}

/// A merged compound counts as written in lower case, and a longer one fits any case.
bool CFormListNode::HasCaseMode(const TParts& parts, TCaseMode mode)
{
    if (parts.Size() > 1) {
        return mode == TCaseMode::Lower || parts.Size() > MaxMergedParts;
    }
    return std::ranges::any_of(parts.First()->forms,
                               [mode](const CInternalForm* form) { return form->GetCaseMode() == mode; });
}

// Builds the text from the first part onwards, using each part's first form. A space is added like
// any other linking letter, which is what separates the words.
Vexo::CUnicodeString CFormListNode::GetText(const CPartContext& context) const
{
    const CInternalForm& form = *forms.front();
    if (previous == nullptr) {
        return form.GetText();
    }
    Vexo::CUnicodeString text = previous->GetText(context);
    if (linkingLetter != 0) {
        text += linkingLetter;
    }
    // A capitalised right part is lowered only if all rules of its letter ask for it: "Abc" and
    // "Def" that touch become "Abcdef". After a letter without rules the capital stays.
    const bool losesCapital =
        form.GetCaseMode() == TCaseMode::FirstUpper && context.links.LowersRightPart(linkingLetter);
    text += form.GetText(losesCapital ? TCaseType::Lower : TCaseType::Normal);
    return text;
}

} // namespace Morphology
