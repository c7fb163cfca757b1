/*
 * Collects what the lookups find for the words of a request and passes it to the host in merged
 * batches. A form is first spelled out in the letter cases that the pattern allows, and each
 * spelling is then tried against the word; those that fit become entries in one array. Delivery
 * sorts pointers into that array, joins equal entries and empties it, so a batch is whatever was
 * added since the delivery before.
 */
#include "recognition/RecognitionResults.h"

#include "ulmar/Unicode.h"

#include <tuple>

namespace Morphology {

namespace {

/// Results with equal keys are one result to the host.
auto GetSortKey(const CRecognitionResult& result)
{
    // Weight and confidence are left out, so results that differ just in these merge. Of the
    // variant flags only the capital first letter counts. The spelling is a view into the result,
    // which must outlive the key.
    return std::tuple(result.wordIndex, result.kind, result.variantFlags.Has(TVariantFlag::FirstLetterUpper),
                      result.isFromCache, result.spelling.View(), result.junctions.Size());
}

std::strong_ordering Compare(const CRecognitionResult& left, const CRecognitionResult& right)
{
    if (const auto order = GetSortKey(left) <=> GetSortKey(right); std::is_neq(order)) {
        return order;
    }
    // Reached only when the keys are equal, and so with equal numbers of junctions.
    return std::lexicographical_compare_three_way(left.junctions.begin(), left.junctions.end(),
                                                  right.junctions.begin(), right.junctions.end());
}

/// The results lie in one array, so their addresses keep equal ones in the order in which they were added.
bool Precedes(const CRecognitionResult* left, const CRecognitionResult* right)
{
    const auto order = Compare(*left, *right);
    // The sort is not stable by itself; the address settles ties and makes the outcome repeatable.
    return std::is_eq(order) ? left < right : std::is_lt(order);
}

} // namespace

void CRecognitionResults::AddForm(const CInternalForm& form, int wordIndex)
{
    const CWordSpellings spellings = GetSpellings(form, wordIndex);
    const CRecognitionResult result = Describe(form);
    const int first = results.Size();
    for (const Vexo::CTextBuffer& text : spellings.texts) {
        const bool matches =
            form.GetLanguage() == Ulmar::Languages::Korean
                ? AddIfMatches(result, Ulmar::Unicode::ComposeHangul(text), spellings.wordIndex)
                : AddIfMatches(result, text, spellings.wordIndex);
        // This must follow the match at once, because the repeats are copied from the last result
        // in the array.
        if (matches) {
            RepeatForOtherVariants(form);
        }
    }
    // The form's weight is shared among all that it added, repeats included: a weight of 6 over
    // three results leaves 2 for each. With no result the loop does not run, so nothing is divided
    // by zero.
    for (int i = first; i < results.Size(); i++) {
        results[i].weight /= results.Size() - first;
    }
}

void CRecognitionResults::AddWordForms(std::span<const CWordFormMatch> matches)
{
    for (const CWordFormMatch& match : matches) {
        CFormCase formCase;
        formCase.InitFromWord(match.text);
        formCase.SetMode(match.attributes.caseMode);
        // `front()` needs a request with a language. There is one whenever there are matches,
        // since the callers find them while walking the languages.
        const CWordSpellings spellings = pattern.GetFormSpellings(
            match.wordIndex, match.text, formCase, pattern.GetLanguages().front()->GetLanguage());
        CRecognitionResult result;
        result.confidence = match.attributes.GetConfidence();
        result.weight = match.attributes.GetWeight();
        for (const Vexo::CTextBuffer& text : spellings.texts) {
            AddIfMatches(result, text, spellings.wordIndex);
        }
    }
}

bool CRecognitionResults::AddIfMatches(const CRecognitionResult& result, std::u16string_view spelling,
                                       int wordIndex)
{
    auto matched = pattern.MatchSpelling(spelling, wordIndex);
    if (!matched) {
        return false;
    }
    // The caller's `result` stays as it was, so one description can serve many spellings and
    // words.
    CRecognitionResult& added = results.Add(result);
    added.wordIndex = wordIndex;
    added.spelling = std::move(*matched);
    return true;
}

void CRecognitionResults::Deliver(IRecognitionResultCollector& collector)
{
    constexpr int TypicalCount = 128;
    Vexo::CFastArray<CRecognitionResult*, TypicalCount> sorted;
    for (CRecognitionResult& result : results) {
        sorted.Add(&result);
    }
    std::ranges::sort(sorted, Precedes);

    for (int i = 0; i < sorted.Size();) {
        CRecognitionResult* kept = sorted[i];
        double weight = kept->weight;
        // Equal results stand side by side after the sort. Weights 1, 2 and 3 with confidences 10,
        // 30 and 30 become one result, the second, with weight 6: a later one replaces `kept` only
        // if its confidence is higher. The sum stays in a local because `kept` may change.
        for (i++; i < sorted.Size() && std::is_eq(Compare(*kept, *sorted[i])); i++) {
            weight += sorted[i]->weight;
            if (sorted[i]->confidence > kept->confidence) {
                kept = sorted[i];
            }
        }
        kept->weight = weight;
        collector.AddResult(kept);
    }
    // The collector was given pointers into this array, so it is emptied only after the last of
    // them.
    results.DeleteAll();
}

CWordSpellings CRecognitionResults::GetSpellings(const CInternalForm& form, int wordIndex) const
{
    CWordSpellings spellings =
        pattern.GetFormSpellings(wordIndex, form.GetTextBuffer(), form.GetFormCase(), form.GetLanguage());
    if (pattern.HasFlag(TRecognitionRequestFlag::AcceptLowerCase) &&
        !spellings.texts.Has(form.GetTextBuffer())) {
        spellings.texts.InsertFirst(form.GetTextBuffer());
    }
    return spellings;
}

/// With the flags of the first variant.
CRecognitionResult CRecognitionResults::Describe(const CInternalForm& form) const
{
    CRecognitionResult result;
    form.GetFormItem(result);
    if (result.kind == TRecognitionKind::Number && !pattern.HasFlag(TRecognitionRequestFlag::MarkNumbers)) {
        result.kind = TRecognitionKind::Ordinary;
    }
    result.variantFlags = form.GetVariantFlags(0);
    result.isFromCache = form.GetFormType() == TFormType::RecognitionCache;
    return result;
}

/// Adds a copy of the last result wherever the flags change from one variant to the next.
void CRecognitionResults::RepeatForOtherVariants(const CInternalForm& form)
{
    for (const CFormVariant& variant : form.GetVariants()) {
        if (variant.flags != results.Last().variantFlags) {
            // The explicit copy is needed: `Add` may move the array while its argument still
            // refers to an element. Variants with flags A, A, B, A give results with A, B, A.
            results.Add(CRecognitionResult(results.Last())).variantFlags = variant.flags;
        }
    }
}

} // namespace Morphology
