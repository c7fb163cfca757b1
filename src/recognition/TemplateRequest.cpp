/*
 * Answers a template request in two stages. First the blocks of words are matched whole in each
 * language, either against a word-form index, whose matches become results at once, or against
 * dictionaries and rules, which yield forms. While this runs, a summary over the blocks records
 * how well the words did. The forms are then turned into results, and the summary decides whether
 * the words are also read in two parts, before everything is delivered as one batch.
 */
#include "recognition/TemplateRequest.h"

#include "recognition/RecognitionResults.h"
#include "recognition/TwoPartPass.h"
#include "recognition/matchers/TemplateMatcher.h"

namespace Morphology {

namespace {

/// Whether the word-form index takes the place of the dictionaries.
bool MatchesByWordForms(const CLanguageData& data)
{
    return data.GetWordFormIndex() != nullptr && (data.HasFileFlag(TKyzFileFlag::HasWholeWordIndex) ||
                                                  data.GetLanguage() == Ulmar::Languages::Arabic);
}

/// What the whole words have shown, over all blocks and languages.
class CRequestStatus {
public:
    void Add(const CWordBlock& block, const CBlockStatus& status)
    {
        mayHaveApostrophe |= status.withApostrophe != 0;
        isAnyInLowerCase |= status.withLowerCaseForm != 0;
        // Compares the block's words that have a lower-case form with all its words; one block
        // that falls short settles the answer for the whole request.
        areAllInLowerCase &= status.withLowerCaseForm == block.GetAllWords();
    }

    // If every word has a lower-case form, there is no second pass. Otherwise an apostrophe calls
    // for it, and so does the lack of any lower-case form. With some such forms and no apostrophe
    // it is skipped.
    bool NeedsTwoPartPass() const { return !areAllInLowerCase && (mayHaveApostrophe || !isAnyInLowerCase); }

private:
    bool mayHaveApostrophe = false;
    bool isAnyInLowerCase = false;
    bool areAllInLowerCase = true;
};

/// In all languages. Matches in a word-form index go straight to the results.
CBlockStatus MatchBlock(const CMorphoNormalContextPattern& pattern, const CWordBlock& block,
                        CPatternMaskTable& masks, TFormArray& forms, CRecognitionResults& results)
{
    CBlockStatus status;
    for (const auto& language : pattern.GetLanguages()) {
        const CLanguageData& data = language->GetLanguageData();
        if (MatchesByWordForms(data)) {
            results.AddWordForms(CWordFormsTemplateMatcher(data, masks).Match(block).Span());
        } else if (pattern.HasFlag(TRecognitionRequestFlag::DictionaryLookupOnly)) {
            // Neither this branch nor the index adds to the status.
            CTemplateMatcher(pattern, block, data, masks, forms).MatchDictionaryLookup();
        } else {
            status |= CTemplateMatcher(pattern, block, data, masks, forms).MatchWholeWords();
        }
    }
    return status;
}

} // namespace

void AnswerTemplateRequest(const CRecognitionRequest& request, CPatternMaskTable& masks,
                           IRecognitionResultCollector& collector)
{
    const CMorphoNormalContextPattern pattern(request);
    // The results borrow the pattern, which therefore has to be declared first.
    CRecognitionResults results(pattern);
    TFormArray forms;
    CRequestStatus status;
    for (int index = 0; index < pattern.GetBlockCount(); index++) {
        const CWordBlock block = pattern.GetBlock(index);
        status.Add(block, MatchBlock(pattern, block, masks, forms, results));
    }
    for (const auto& object : forms) {
        const CInternalForm& form = CInternalForm::Of(object.Get());
        results.AddForm(form, form.GetWordIndex());
    }
    // The constructor of the pass takes the first language without a check, so an empty list must
    // be stopped here.
    if (status.NeedsTwoPartPass() && !pattern.HasFlag(TRecognitionRequestFlag::DictionaryLookupOnly) &&
        !pattern.GetLanguages().empty()) {
        CTwoPartPass(pattern, results).Run(masks);
    }
    results.Deliver(collector);
}

} // namespace Morphology
