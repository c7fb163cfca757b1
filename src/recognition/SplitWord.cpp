/*
 * Joins the forms of two parts around a separator into spellings and offers these to the words of
 * the request. Pairs that share the data of one language with a model are passed over here. For
 * the others a common description is made once, then each separator and each fitting pair of
 * letter cases gives a spelling. What fits a word is added to the results, and the answer whether
 * anything did travels back to the caller, which may stop on it.
 */
#include "recognition/SplitWord.h"

namespace Morphology {

namespace {

/// Two words that merely stand together are much less certain than either.
constexpr int ConfidenceDivisor = 3;
constexpr int MinConfidence = 1;
constexpr int MaxConfidence = 30;

// A universal left form never counts as mixed. Otherwise the pair is mixed if the left has no
// language data, if the two differ in it, or if the data they share is a user dictionary alone.
bool AreMixed(const CInternalForm& left, const CInternalForm& right)
{
    const CLanguageData* const data = left.GetLanguageData();
    return left.GetLanguage() != Ulmar::Languages::Universal &&
           (data == nullptr || data != right.GetLanguageData() || data->IsUserDictionaryOnly());
}

CRecognitionResult DescribePair(const CInternalForm& left, const CInternalForm& right, int position)
{
    CRecognitionResult result;
    // The weaker part decides. Confidences 60 and 90 give 60 / 3 = 20; 120 and 150 give 40, cut to
    // 30; 2 and 50 give 0, raised to 1.
    result.confidence = std::clamp(std::min(left.GetConfidence(), right.GetConfidence()) / ConfidenceDivisor,
                                   MinConfidence, MaxConfidence);
    result.junctions.Add({.hasLinkingLetter = true, .position = position});
    result.weight = (left.GetTotalWeight() + right.GetTotalWeight()) / 2;
    return result;
}

struct CPartSpelling {
    TCaseType caseType;
    Vexo::CUnicodeString text;
};

Vexo::CFastArray<CPartSpelling, CaseTypeCount> SpellPart(const CInternalForm& form)
{
    const TTextOptions options = form.GetVariantFlags(0).Has(TVariantFlag::AccentDropped)
                                     ? TTextOption::DropOptionalAccents
                                     : TTextOptions();
    Vexo::CFastArray<CPartSpelling, CaseTypeCount> spellings;
    for (const TCaseType caseType : form.GetFormCase().GetCaseTypes()) {
        // A form in lower-case mode is recorded as `Lower` even for its normal case, so that it
        // can follow a capitalized left part when the spellings are joined.
        const bool isLowerCase = caseType == TCaseType::Normal && form.GetCaseMode() == TCaseMode::Lower;
        const TCaseType actualType = isLowerCase ? TCaseType::Lower : caseType;
        spellings.Add({actualType, form.GetText(actualType, options)});
    }
    return spellings;
}

/// An abbreviation, say, looks the same beside a word in any letter case.
bool HasFixedCapitals(const CInternalForm& form)
{
    return form.GetCaseMode() == TCaseMode::AllUpper || form.GetCaseMode() == TCaseMode::Explicit;
}

/// Each once, with the parts in letter cases that go together.
TSpellings JoinSpellings(const CInternalForm& left, char16_t separator, const CInternalForm& right)
{
    const bool isAnyCaseFit = HasFixedCapitals(left) || HasFixedCapitals(right);
    const auto rightSpellings = SpellPart(right);
    TSpellings joined;
    for (const CPartSpelling& first : SpellPart(left)) {
        for (const CPartSpelling& second : rightSpellings) {
            // Equal cases go together, and so does a capitalized left part with a lower-case right
            // one, as in "North-east". The reverse, "north-East", is refused unless one part has
            // fixed capitals.
            if (isAnyCaseFit || first.caseType == second.caseType ||
                (first.caseType == TCaseType::Capitalized && second.caseType == TCaseType::Lower)) {
                Vexo::CTextBuffer text(first.text);
                text += separator;
                text += second.text;
                // Two letter cases can give the same text. Adding it twice would count its weight
                // twice, as delivery sums the weights of equal results.
                if (!joined.Has(text)) {
                    joined.Add(std::move(text));
                }
            }
        }
    }
    return joined;
}

bool AddPair(const CSplitWord& split, const CInternalForm& left, const CInternalForm& right,
             CRecognitionResults& results)
{
    const CRecognitionResult result = DescribePair(left, right, split.position);
    bool hasResult = false;
    for (const char16_t separator : split.separators) {
        for (const Vexo::CTextBuffer& spelling : JoinSpellings(left, separator, right)) {
            hasResult |= split.AddIfMatches(result, spelling, results);
        }
    }
    return hasResult;
}

} // namespace

bool CSplitWord::AddIfMatches(const CRecognitionResult& result, std::u16string_view spelling,
                              CRecognitionResults& results) const
{
    bool hasResult = false;
    for (const int wordIndex : wordIndexes) {
        // `|=` does not short-circuit, so the remaining words are still tried after one has
        // matched.
        hasResult |= results.AddIfMatches(result, spelling, wordIndex);
    }
    return hasResult;
}

bool CSplitWord::AddMixedWords(CRecognitionResults& results) const
{
    bool hasResult = false;
    for (const auto& leftForm : leftForms) {
        const CInternalForm& left = CInternalForm::Of(leftForm.Get());
        for (const auto& rightForm : rightForms) {
            const CInternalForm& right = CInternalForm::Of(rightForm.Get());
            if (AreMixed(left, right)) {
                hasResult |= AddPair(*this, left, right, results);
            }
        }
    }
    return hasResult;
}

} // namespace Morphology
