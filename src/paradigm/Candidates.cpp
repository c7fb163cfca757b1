/*
 * Prepares what can be offered for a word that a user wants to add to a dictionary: guessed
 * lexemes, an invariable lexeme and the word's spelling in a chosen letter case. Other functions
 * rank two candidates, tell whether a candidate adds anything to a stem dictionary, and collect
 * its primary forms. Both the spelling and the invariable lexeme start from `SpellWrittenWord`, so
 * they agree on the capitals.
 */
#include "paradigm/Candidates.h"

#include "analysis/guessing/PseudoLemmatizer.h"
#include "base/Identifiers.h"
#include "dictionary/StemDictionary.h"
#include "forms/DictionaryForm.h"
#include "model/LanguageModel.h"
#include "model/templates/TemplatesList.h"
#include "morphology/UserDictionary.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr int MinGuessedStemLength = 1;
/// A guess has no confidence, so the word check would reject the very word that the user has just added.
constexpr int CandidateConfidence = CUserWord::DefaultConfidence;

/// Korean stays in jamo.
Vexo::CTextBuffer SpellWrittenWord(const CPreparedWord& word, TCaseMode caseMode)
{
    Vexo::Assert(caseMode != TCaseMode::Unknown);
    CFormCase pattern;
    pattern.InitFromWord(word.GetWritten());
    // `Explicit` keeps the capitals just as the word was written; any other mode replaces the
    // pattern taken from it.
    if (caseMode != TCaseMode::Explicit) {
        pattern.SetMode(caseMode);
    }
    Vexo::CTextBuffer spelling;
    Vexo::Assert(pattern.SpellInCaseType(word.GetLanguage(), TCaseType::Normal, word.GetWritten(), spelling,
                                         TAnalysisFlag::ExactAccents));
    // Arabic vowels are left out, unless the word is nothing else.
    if (spelling.IsEmpty()) {
        spelling = word.GetWritten();
    }
    return spelling;
}

bool HasStem(const CStemDictionary& dictionary, const CStem& stem)
{
    CStemAttributes wanted = stem.attributes;
    for (const uint32_t entry : dictionary.GetTree().Find(stem.text)) {
        const CStemAttributes stored = dictionary.GetAttributes(entry);
        // Taking over the stored confidence leaves it out of the comparison: stems that differ in
        // nothing else count as the same.
        wanted.confidence = stored.confidence;
        if (CStemAttributes::Compare(wanted, stored) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

TCandidates GuessCandidates(const CPreparedWord& word)
{
    TLexemeArray lexemes;
    CPseudoLemmatizer(word.GetLanguageData(), TAnalysisFlag::StrictCase, MinGuessedStemLength)
        .GetParadigmCandidates(word, lexemes);
    TCandidates candidates;
    for (const auto& lexeme : lexemes) {
        candidates.emplace_back(Vexo::CheckedCast<CDictionaryLexeme>(lexeme.Get()));
        candidates.back()->SetConfidence(CandidateConfidence);
    }
    // The candidates stay in the order in which the guesser gave them, and there may be none.
    // `CompareParadigmCandidates` does the ranking.
    return candidates;
}

// Returns null when the model has no paradigm for user words, when the paradigm generates no
// forms, or when the stem begins with Arabic vowels.
Vexo::CPtr<CDictionaryLexeme> CreateInvariableLexeme(const CPreparedWord& word, TCaseMode caseMode)
{
    const CMorphologicalLanguageModel& model = GetRequiredModel(word.GetLanguageData());
    if (model.GetUserWordParadigmId() == CStemAttributes::NoParadigm) {
        return nullptr;
    }
    const CGParadigm paradigm = model.GetParadigmModel().GetParadigm(model.GetUserWordParadigmId());

    // A mask has no room for the capitals at the far end of an overlong word.
    CFormCase pattern;
    // The capitals come from the respelt word, not from the written one, so that the mask reflects
    // the requested case mode.
    pattern.InitFromWord(SpellWrittenWord(word, caseMode).View().substr(0, MaxWordLength));
    const auto [mode, mask] = pattern.GetCaseModeAndMask();
    CStemAttributes attributes{.confidence = CandidateConfidence};
    attributes.SetKind(mode, mask);

    Vexo::CArray<CStem> stems;
    try {
        // The text goes in as lower case; its capitals travel only in the attributes.
        if (!paradigm.GenerateForms(word.GetLowerCase(), attributes, nullptr, stems)) {
            return nullptr;
        }
    } catch (const Vexo::CCheckException& exception) {
        // A user dictionary refuses such a stem too, so the word is not offered as invariable.
        if (!exception.Is(ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS)) {
            // Any other error is not about this word's fitness and must reach the caller
            // unchanged.
            throw;
        }
        return nullptr;
    }
    return Vexo::MakePtr<CDictionaryLexeme>(word.GetLanguageData(), std::move(stems), TVariantFlags(),
                                            TAnalysisFlags());
}

Vexo::CUnicodeString SpellWordInCaseMode(const CPreparedWord& word, TCaseMode caseMode)
{
    // `SpellWrittenWord` does not compose jamo, so text for the host has to pass through here.
    return ComposeForHost(SpellWrittenWord(word, caseMode), word.GetLanguage());
}

bool CompareParadigmCandidates(const Vexo::CPtr<CDictionaryLexeme>& left,
                               const Vexo::CPtr<CDictionaryLexeme>& right)
{
    const CGParadigm leftParadigm = left->GetParadigm();
    const CGParadigm rightParadigm = right->GetParadigm();
    const Vexo::CTextBuffer lemma = left->GetLemmaStem();
    // Tries the ends of the lemma from the longest to the empty one, so the paradigm that fits the
    // longer end wins. For the lemma "walking", a paradigm with the suffix "ing" beats one with
    // only "g". The length itself is included because a template may list an empty suffix.
    for (int start = 0; start <= lemma.Length(); start++) {
        const std::u16string_view end = lemma.View().substr(start);
        const bool fitsLeft = CGTemplatesList::Matches(leftParadigm, end);
        if (fitsLeft != CGTemplatesList::Matches(rightParadigm, end)) {
            return fitsLeft;
        }
        // Both fit the same end, so shorter ends say nothing more and the attributes decide, as
        // they do when neither fits at all.
        if (fitsLeft) {
            break;
        }
    }
    // True also for equal attributes: the result means that the left one ranks no lower, not that
    // it ranks higher.
    return leftParadigm.GetAttribute() >= rightParadigm.GetAttribute();
}

bool IsNewInDictionary(const CDictionaryLexeme& candidate, TLanguageDataPart part)
{
    const CStemDictionary* const dictionary = candidate.GetLanguageData().GetStemDictionary(part);
    // Generated anew, as a dictionary has them: some rules give their stems a letter case of their own.
    Vexo::CArray<CStem> stems;
    // Without a dictionary, or without stems to look up, the candidate counts as new. The null
    // test must come first, as the lookup below dereferences the pointer.
    if (dictionary == nullptr ||
        !candidate.GetParadigm().GenerateForms(candidate.GetLemmaStem(),
                                               candidate.GetCurrentStem().attributes, nullptr, stems)) {
        return true;
    }
    // One missing stem is enough: with two of three stems stored, the candidate is still new.
    return !std::ranges::all_of(stems,
                                [dictionary](const CStem& stem) { return HasStem(*dictionary, stem); });
}

const CInternalFormArray& CCandidateFormsCache::GetCandidateForms(const CDictionaryLexeme& candidate)
{
    // The key is the address of the candidate, not its content, so changes made to it after the
    // first call do not show in the cached forms.
    if (const auto found = formsByCandidate.find(&candidate); found != formsByCandidate.end()) {
        return found->second;
    }
    CInternalFormArray primary;
    for (auto& form : candidate.CollectForms(nullptr)) {
        if (form->AsDictionaryForm()->IsPrimary()) {
            primary.Add(std::move(form));
        }
    }
    // The forms are stored even when none is primary, so an empty result is not computed again.
    return formsByCandidate.emplace(&candidate, std::move(primary)).first->second;
}

} // namespace Morphology
