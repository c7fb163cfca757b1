/*
 * Guesses what a word may be a form of, from its ending and the paradigms of the model, without
 * looking its stem up in a dictionary. For each ending, a collector takes the places in paradigms
 * that use it, undoes the rule of each place to get possible lemmas, and keeps those whose
 * generated forms lead back to the word. CPseudoLemmatizer makes forms or lexemes of these
 * candidates, best first if they are ranked. The stem of a guess can later be turned into its
 * lexeme again, by repeating the same steps from what its attributes record.
 */
#include "analysis/guessing/PseudoLemmatizer.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "analysis/dictionary/DictionarySearch.h"
#include "analysis/dictionary/Lemmatizer.h"
#include "forms/DictionaryForm.h"
#include "forms/DictionaryLexeme.h"
#include "forms/FormServices.h"
#include "forms/StemText.h"
#include "model/LanguageModel.h"
#include "model/guessing/PseudoLemmatizationModel.h"
#include "text/FormCase.h"
#include "ulmar/LettersSets.h"
#include "vexo/containers/Sort.h"

#include <limits>

namespace Morphology {

namespace {

constexpr std::u16string_view ProperCategoryName = u"Proper";
/// A paradigm with a lower attribute is not one that new words follow.
constexpr int MinGuessedParadigmAttribute = 1;

/// One guess: the word is a form of one of these stems.
struct CPseudoLemmaCandidate {
    /// One for each rule of the paradigm.
    Vexo::CArray<CStem> stems;
    // The rule that made the word's own stem, and so also the index of that stem in `stems`.
    int ruleIndex = 0;
    CPrefixEntry ending;
    /// Only with `RankGuesses`.
    int quality = 0;
};

// Keeps a form together with its quality, so that the forms of different guesses can be sorted in
// one list.
struct CFormWithQuality {
    Vexo::CPtr<IForm> form;
    int quality = 0;
};

template<class T>
void SortBestFirst(Vexo::CArray<T>& guesses)
{
    Vexo::QuickSort(guesses.Span(),
                    [](const T& left, const T& right) { return left.quality > right.quality; });
}

// A sum of 40000 is stored as 32767, so guesses beyond the top of the scale become equal once they
// are stored.
int16_t ToStoredQuality(int quality)
{
    // The scores of a file may add up to more than the scale holds; a guess is at best as likely as its top.
    return static_cast<int16_t>(
        std::clamp<int>(quality, MinCompactQuality, std::numeric_limits<int16_t>::max()));
}

CGParadigm GetGuessedParadigm(const CMorphologicalLanguageModel& model, int paradigmId)
{
    // This value stands for the lack of a paradigm, so it has to be caught before a paradigm is
    // fetched by it.
    model.Check(paradigmId != CStemAttributes::NoParadigm);
    const CGParadigm paradigm = model.GetParadigmModel().GetParadigm(paradigmId);
    // Only the paradigms that may be guessed have such an attribute; the guessing tables name no others.
    model.Check(paradigm.GetAttribute() >= MinGuessedParadigmAttribute);
    return paradigm;
}

// Null unless the language file is mapped and declares that it has scores. GetScore takes null as
// a score of 0 for every stem, so ranking then rests on the base quality and the forms' own
// values.
const CPseudoLemmatizationModel* FindScores(const CLanguageData& data)
{
    const bool hasScores = data.GetFile().IsMapped() && data.HasFileFlag(TKyzFileFlag::HasGuessScores);
    return hasScores ? data.GetFile().GetPseudoLemmatizationModel() : nullptr;
}

/// Collects the guesses for one word: by ending, then in the order of the model's lists.
class CCandidateCollector {
public:
    CCandidateCollector(const CPreparedWord& word, TAnalysisFlags flags, int minStemLength);

    Vexo::CArray<CPseudoLemmaCandidate> Collect();

private:
    // Held by reference: the word must outlive the collector.
    const CPreparedWord& word;
    const TAnalysisFlags flags;
    const int minStemLength;
    const CMorphologicalLanguageModel& model;
    const CPseudoLemmatizationModel* const scores;
    // The letter case of the word counts only with `StrictCase`; without it these keep their defaults.
    CFormCase pattern;
    CCaseModeAndMask wordCase;
    int properCategory = Vexo::NotFound;

    Vexo::CArray<CPseudoLemmaCandidate> candidates;

    void ProcessPseudoFormList(const CPrefixEntry& ending, TPseudoFormList list);
    void AddCandidates(const CGParadigm& paradigm, int ruleIndex, const CPrefixEntry& ending);
    bool CheckCandidate(const CGParadigm& paradigm, std::u16string_view lemma,
                        CPseudoLemmaCandidate& candidate) const;
    std::u16string_view GetStemText(const CPrefixEntry& ending) const;
    int GetLemmaEndingLength(const CGParadigm& paradigm) const;

    bool FitsParadigmCase(const CGParadigm& paradigm) const;
    bool FitsLemmaCase(std::u16string_view lemma) const;
    bool HasCapitalFrom(int position) const;

    int GetScore(const CGParadigm& paradigm, int ruleIndex, int endingId, const CStem& stem) const;
    int GetQuality(const CGParadigm& paradigm, const CPseudoLemmaCandidate& candidate) const;
    void AddLemmaScores(const CGParadigm& paradigm, std::span<CPseudoLemmaCandidate> rivals) const;
};

CCandidateCollector::CCandidateCollector(const CPreparedWord& word, TAnalysisFlags flags, int minStemLength)
    : word(word),
      flags(flags),
      minStemLength(minStemLength),
      model(GetRequiredModel(word.GetLanguageData())),
      scores(FindScores(word.GetLanguageData()))
{
    if (flags.Has(TAnalysisFlag::StrictCase)) {
        pattern.InitFromWord(word.GetWritten());
        wordCase = pattern.GetCaseModeAndMask();
        properCategory = model.GetGrammarModel().FindCategory(ProperCategoryName);
    }
}

// The first letter is read at once, so the word must not be empty; both callers test IsAnalysable
// before they get here.
Vexo::CArray<CPseudoLemmaCandidate> CCandidateCollector::Collect()
{
    // No stem may begin with a vowel mark: the paradigms would raise an error.
    if (Ulmar::LettersSets::IsArabicVowel(word.GetLowerCase().front())) {
        return {};
    }
    CEndingSet endings;
    FindEndings(word, endings);
    for (const CPrefixEntry& ending : endings) {
        // A capital within the ending rules the split out. In "walkS" with the ending "s", the
        // test starts at 5 - 1 = 4, where the capital stands. The empty ending starts at the
        // length of the word and so passes.
        if (HasCapitalFrom(word.Length() - ending.length)) {
            continue;
        }
        ProcessPseudoFormList(ending, TPseudoFormList::Ordinary);
        // Marked places have a list of their own, which is not even read without this flag.
        // CheckCandidate still tests the stems from the ordinary list for marks.
        if (flags.Has(TAnalysisFlag::AllowMarkedValues)) {
            ProcessPseudoFormList(ending, TPseudoFormList::Marked);
        }
    }
    // The member itself is moved out, so a collector gives its result once.
    return std::move(candidates);
}

void CCandidateCollector::ProcessPseudoFormList(const CPrefixEntry& ending, TPseudoFormList list)
{
    CPseudoFormsIterator places = model.GetParadigmModel().GetPseudoForms(ending.endingId, list);
    for (CPseudoForm place; places.GetNext(place);) {
        if (place.isExcluded) {
            continue;
        }
        const CGParadigm paradigm = GetGuessedParadigm(model, place.paradigmId);
        if (FitsParadigmCase(paradigm)) {
            AddCandidates(paradigm, place.ruleIndex, ending);
        }
    }
}

void CCandidateCollector::AddCandidates(const CGParadigm& paradigm, int ruleIndex, const CPrefixEntry& ending)
{
    CWordList lemmas;
    if (!CGRulesList(paradigm).ReverseApply(GetStemText(ending), ruleIndex, lemmas)) {
        return;
    }
    const bool isRanked = flags.Has(TAnalysisFlag::RankGuesses);
    // Candidates before this index come from other places or endings, and must not be compared
    // with the lemmas of this one.
    const int firstIndex = candidates.Size();
    for (int i = 0; i < lemmas.Size(); i++) {
        CPseudoLemmaCandidate candidate{{}, ruleIndex, ending};
        if (CheckCandidate(paradigm, lemmas[i], candidate)) {
            // The stem remembers which lemma it came from by this position alone.
            // CreateLexemeOfPseudoForm undoes the rule again and picks the lemma by it, so the two
            // must agree even when earlier lemmas of the list were refused.
            Vexo::Assert(candidate.stems[ruleIndex].attributes.subIndex == i);
            candidate.quality = isRanked ? GetQuality(paradigm, candidate) : 0;
            candidates.Add(std::move(candidate));
        }
    }
    // A single lemma has no rival: its score would be added and then taken off again as the best
    // one.
    if (isRanked && lemmas.Size() > 1) {
        AddLemmaScores(paradigm, candidates.Span().subspan(firstIndex));
    }
}

/// Generates the stems of the candidate, and tells whether they lead back to the word.
bool CCandidateCollector::CheckCandidate(const CGParadigm& paradigm, std::u16string_view lemma,
                                         CPseudoLemmaCandidate& candidate) const
{
    // What is measured is the lemma without its ending, not the stem found in the word. A lemma of
    // 4 letters with an ending of 1 counts as 3, and fails if `minStemLength` is 4.
    if (std::ssize(lemma) - GetLemmaEndingLength(paradigm) < minStemLength || !FitsLemmaCase(lemma)) {
        return false;
    }
    CStemAttributes attributes;
    attributes.SetKind(wordCase.mode, wordCase.mask);
    if (!paradigm.GenerateForms(lemma, attributes, nullptr, candidate.stems)) {
        return false;
    }
    const CStem& stem = candidate.stems[candidate.ruleIndex];
    // A lemma counts only if the rule, applied forwards, gives back exactly the part of the word
    // before the ending. HasOnlyMarkedInflexions is also true when no inflexion has this ending,
    // so such a stem is dropped too, unless marked values are allowed.
    return stem.text == GetStemText(candidate.ending) &&
           (flags.Has(TAnalysisFlag::AllowMarkedValues) ||
            !CLemmatizer::HasOnlyMarkedInflexions(model, stem, candidate.ending.endingId));
}

std::u16string_view CCandidateCollector::GetStemText(const CPrefixEntry& ending) const
{
    // For "walked" and an ending of length 2, these are the first 6 - 2 = 4 letters, "walk".
    return word.GetLowerCase().substr(0, word.Length() - ending.length);
}

int CCandidateCollector::GetLemmaEndingLength(const CGParadigm& paradigm) const
{
    const int endingId = paradigm.GetRuleInflexions(paradigm.GetLemmaFormIndex()).GetLemmaEndingId();
    return Vexo::Length(GetEndingText(word.GetLanguageData(), endingId));
}

/// A proper name needs a capital first letter.
bool CCandidateCollector::FitsParadigmCase(const CGParadigm& paradigm) const
{
    // The category is NotFound without `StrictCase`, and also when the language does not have it;
    // every paradigm fits then.
    return properCategory == Vexo::NotFound || wordCase.mode == TCaseMode::FirstUpper ||
           wordCase.mode == TCaseMode::AllUpper ||
           paradigm.GetGrammarValue().GetCategoryValue(properCategory) == 0;
}

/// The lemma inherits the capitals of a word like "McCoy", so they must lie in the part that the two share.
bool CCandidateCollector::FitsLemmaCase(std::u16string_view lemma) const
{
    // Only an explicit pattern ties capitals to positions, so with another mode there is nothing
    // to compare.
    if (wordCase.mode != TCaseMode::Explicit) {
        return true;
    }
    Vexo::CTextBuffer spelling;
    pattern.SpellInCaseType(word.GetLanguage(), TCaseType::Normal, lemma, spelling, flags);
    const std::u16string_view written = word.GetWritten();
    // For "McCoys" and a lemma spelled "McCoy" the shared length is 5, and no capital stands at 5
    // or later, so the lemma fits. If the two parted at 2, the capital at 2 would refuse it. The
    // comparison is given both ends, so it stops at the shorter text. A lemma that differs in its
    // first letter shares nothing and is refused.
    const auto sharedLength = static_cast<int>(
        std::mismatch(written.begin(), written.end(), spelling.begin(), spelling.end()).first -
        written.begin());
    return sharedLength > 0 && !HasCapitalFrom(sharedLength);
}

bool CCandidateCollector::HasCapitalFrom(int position) const
{
    for (int i = position; i < word.Length(); i++) {
        if (wordCase.mask.Has(i)) {
            return true;
        }
    }
    return false;
}

int CCandidateCollector::GetScore(const CGParadigm& paradigm, int ruleIndex, int endingId,
                                  const CStem& stem) const
{
    return scores != nullptr ? scores->GetScore(paradigm.GetId(), ruleIndex, endingId, stem.text) : 0;
}

int CCandidateCollector::GetQuality(const CGParadigm& paradigm, const CPseudoLemmaCandidate& candidate) const
{
    const CStem& stem = candidate.stems[candidate.ruleIndex];
    const CStemAttributes& attributes = stem.attributes;
    // The base quality of the paradigm counts only for a word known to begin with a small letter.
    // "eBook" has an explicit mask without position 0, so it qualifies. A lower-case mode is
    // evidence only with `StrictCase`, since otherwise it does not come from the word.
    const bool startsSmall =
        attributes.caseMode == TCaseMode::Explicit
            ? !attributes.caseMask.Has(0)
            : attributes.caseMode == TCaseMode::Lower && flags.Has(TAnalysisFlag::StrictCase);
    return (startsSmall ? paradigm.GetBaseQuality() : 0) +
           GetScore(paradigm, candidate.ruleIndex, candidate.ending.endingId, stem);
}

/// Of the lemmas that one rule leads to, each loses what it scores less than the best.
void CCandidateCollector::AddLemmaScores(const CGParadigm& paradigm,
                                         std::span<CPseudoLemmaCandidate> rivals) const
{
    // The score added here is that of the lemma's own stem and ending. The score of the word's
    // stem is already in the quality, from GetQuality.
    const int ruleIndex = paradigm.GetLemmaFormIndex();
    const int endingId = paradigm.GetRuleInflexions(ruleIndex).GetLemmaEndingId();
    int bestScore = MinCompactLogWeight;
    for (CPseudoLemmaCandidate& rival : rivals) {
        const int score = GetScore(paradigm, ruleIndex, endingId, rival.stems[ruleIndex]);
        rival.quality += score;
        bestScore = std::max(bestScore, score);
    }
    // The best score is known only after all the rivals have been seen, hence the second loop.
    // With scores of -10 and -30 the best is -10, so the first rival ends with the quality it came
    // with and the second with 20 less.
    for (CPseudoLemmaCandidate& rival : rivals) {
        rival.quality -= bestScore;
    }
}

/// The likeliest of the forms of one guess gets its quality, and the others as much less as they are rarer.
void AddWithQualities(TFormArray& forms, int guessQuality, Vexo::CArray<CFormWithQuality>& ranked)
{
    const auto getOwnQuality = [&](const Vexo::CPtr<IForm>& form) {
        // A sole form has nothing to be compared with and counts as 0. The cast relies on all the
        // forms having been made by CDictionaryFormCreator.
        return forms.Size() > 1 ? static_cast<const CDictionaryForm&>(*form).GetStoredCompactValue(0) : 0;
    };
    int best = MinCompactLogWeight;
    for (const auto& form : forms) {
        best = std::max(best, getOwnQuality(form));
    }
    for (auto& form : forms) {
        // With a guess of 100 and forms of -5 and -25, the best is -5, and the forms get 100 and
        // 100 - 25 + 5 = 80.
        const int16_t quality = ToStoredQuality(guessQuality + getOwnQuality(form) - best);
        static_cast<CDictionaryForm&>(*form).SetCompactQuality(quality);
        ranked.Add({std::move(form), quality});
    }
    // The pointers have been moved away. GetForms uses the same array for the next guess, whose
    // rating would otherwise run into the empty ones.
    forms.DeleteAll();
}

} // namespace

void CPseudoLemmatizer::GetForms(const CPreparedWord& word, TFormArray& forms) const
{
    forms.DeleteAll();
    if (!word.IsAnalysable()) {
        return;
    }
    const CDictionaryFormCreator creator(data, flags, flags);
    Vexo::CArray<CFormWithQuality> ranked;
    // The list is returned by value, so it lives as long as the loop; a reference into the
    // temporary collector could dangle.
    for (const CPseudoLemmaCandidate& candidate : CCandidateCollector(word, flags, minStemLength).Collect()) {
        creator.CreateForms(candidate.stems[candidate.ruleIndex], candidate.ending.endingId, word.Length(),
                            candidate.ending.flags, forms);
        if (flags.Has(TAnalysisFlag::RankGuesses)) {
            AddWithQualities(forms, candidate.quality, ranked);
        }
    }
    // Without `RankGuesses` this list is empty: the forms are in `forms` already, in the order of
    // the collector, and the rest adds nothing.
    SortBestFirst(ranked);
    for (CFormWithQuality& record : ranked) {
        forms.Add(std::move(record.form));
    }
}

void CPseudoLemmatizer::GetParadigmCandidates(const CPreparedWord& word, TLexemeArray& lexemes) const
{
    // The lexemes are added to what the array holds, whereas GetForms empties its array first.
    if (!word.IsAnalysable()) {
        return;
    }
    Vexo::CArray<CPseudoLemmaCandidate> candidates =
        CCandidateCollector(word, flags, minStemLength).Collect();
    if (flags.Has(TAnalysisFlag::RankGuesses)) {
        for (CPseudoLemmaCandidate& candidate : candidates) {
            for (CStem& stem : candidate.stems) {
                // The frequency of every stem carries the quality of the guess, and has to be set
                // before the stems are moved into the lexemes. The sort below uses the full value:
                // 40000 comes before 35000, though both are stored as 32767.
                stem.attributes.frequency = ToStoredQuality(candidate.quality);
            }
        }
        SortBestFirst(candidates);
    }
    for (CPseudoLemmaCandidate& candidate : candidates) {
        lexemes.Add(Vexo::MakePtr<CDictionaryLexeme>(data, std::move(candidate.stems), candidate.ending.flags,
                                                     flags));
    }
}

Vexo::CPtr<ILexeme> CPseudoLemmatizer::CreateLexemeOfPseudoForm(const CStem& stem) const
{
    // The stem has passed the tests of a guess, and remembers its paradigm, its lemma and its letter case.
    const CGParadigm paradigm = GetGuessedParadigm(GetRequiredModel(data), stem.attributes.paradigmId);
    const int ruleIndex = stem.attributes.ruleIndex;
    CWordList lemmas;
    // The same step as in AddCandidates, which recorded in `subIndex` the place of the lemma in
    // this list.
    CGRulesList(paradigm).ReverseApply(stem.text, ruleIndex, lemmas);
    Vexo::Assert(lemmas.IsValidIndex(stem.attributes.subIndex));

    CStemAttributes attributes;
    // Without the flag the collector guesses with the default case, so the case of the stem is not
    // handed on either.
    if (flags.Has(TAnalysisFlag::StrictCase)) {
        attributes.SetKind(stem.attributes.caseMode, stem.attributes.caseMask);
    }
    Vexo::CArray<CStem> stems;
    Vexo::Assert(paradigm.GenerateForms(lemmas[stem.attributes.subIndex], attributes, nullptr, stems));
    Vexo::Assert(stems[ruleIndex].text == stem.text);
    // Newly generated stems know nothing of the rank of the guess, so it is copied from the given
    // stem. Only the stem of this rule gets it, while GetParadigmCandidates gives it to all of
    // them.
    stems[ruleIndex].attributes.frequency = stem.attributes.frequency;
    return Vexo::MakePtr<CDictionaryLexeme>(data, std::move(stems), TVariantFlags(), flags);
}

Vexo::CPtr<ILexeme> MakeLexemeOfGuess(const CLanguageData& data, TAnalysisFlags flags, const CStem& stem)
{
    // The minimum stem length of 0 has no effect, as no candidates are collected on this path.
    return CPseudoLemmatizer(data, flags, 0).CreateLexemeOfPseudoForm(stem);
}

} // namespace Morphology
