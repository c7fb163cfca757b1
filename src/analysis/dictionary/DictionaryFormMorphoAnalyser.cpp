/*
 * Looks up a prepared word, or its beginnings, in the dictionaries of its language and turns each
 * fitting pair of stem and ending into forms or lengths. For whole words, the stems found for a
 * set of endings go to `CDictionaryFormCreator`. For beginnings, `CPrefixSearch` finds the stems
 * and the endings after them, and its derived classes decide what to make of each pair.
 * `StopAtFirstSuccess` takes effect between dictionaries, and only after a stem in lower case gave
 * a result. Where forms are made, the universal dictionary comes last and is passed over if the
 * search was stopped.
 */
#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"

#include "analysis/dictionary/DictionaryFormCreator.h"
#include "analysis/dictionary/DictionarySearch.h"
#include "forms/StemText.h"
#include "language/UniversalLanguageData.h"
#include "model/LanguageModel.h"
#include "search/DictionaryPrefixesFinder.h"
#include "ulmar/Unicode.h"
#include "vexo/containers/Sort.h"

namespace Morphology {

namespace {

/// The syllables that a Korean stem and its ending make.
[[gnu::noinline]] int CountSyllables(const CLanguageData& data, const CStem& stem, int endingId)
{
    // The built text is composed before it is counted, so jamo that join into one syllable count
    // once: ㅎ, ㅏ and ㄴ make 한, which is 1.
    return Ulmar::Unicode::ComposeHangul(BuildLemmaText(stem, data, endingId)).Length();
}

/// How many letters a stem and its ending take of the caller's text, given those of the prepared word. Asked
/// for every stem that is found, so the common case is kept small enough to inline.
int GetTextLength(const CLanguageData& data, const CStem& stem, int endingId, int preparedLength)
{
    if (data.GetLanguage() != Ulmar::Languages::Korean) [[likely]] {
        return preparedLength;
    }
    return CountSyllables(data, stem, endingId);
}

/// Tells whether a stem in lower case gave a form.
bool AddFormsOfMatches(const CLanguageData& data, const TStemEndingMatches& matches, TAnalysisFlags flags,
                       TFormArray& forms)
{
    const CDictionaryFormCreator creator(data, flags);
    // Stems in another case mode add their forms but leave this false, so a caller that stops at
    // the first success goes on to the next dictionary.
    bool hasLowerCaseForm = false;
    for (const CStemEndingMatch& match : matches) {
        const int textLength = GetTextLength(data, match.stem, match.endingId, match.length);
        if (creator.CreateForms(match.stem, match.endingId, textLength, match.flags, forms)) {
            hasLowerCaseForm |= match.stem.attributes.caseMode == TCaseMode::Lower;
        }
    }
    return hasLowerCaseForm;
}

// The endings depend on the word and not on the dictionary, so one set serves for several
// dictionaries, but it must have been found for this same word.
bool AddFormsOfWord(const CStemDictionary& dictionary, const CPreparedWord& word, const CEndingSet& endings,
                    TAnalysisFlags flags, TFormArray& forms)
{
    const CLanguageData& data = word.GetLanguageData();
    TStemEndingMatches matches;
    CDictionaryPrefixesFinder::FindStemsForEndings(dictionary, word.View(), endings, data.GetLanguageModel(),
                                                   matches);
    return AddFormsOfMatches(data, matches, flags, forms);
}

/// The words that all languages share. They take no endings.
class CUniversalDictionary {
public:
    // `data` has to stay declared before `dictionary`, which is a pointer obtained from it.
    CUniversalDictionary()
        : data(GetUniversalLanguageData()),
          dictionary(data->GetStemDictionary(TLanguageDataPart::MainDictionary))
    {
        // The other methods use the pointer without a test.
        Vexo::Assert(dictionary != nullptr);
    }

    const CIndexTree& GetTree() const { return dictionary->GetTree(); }

    // The match must come from `GetTree`, because its entries are looked up in this dictionary.
    // The forms are made with the universal language data, not with those of the word.
    void AddForms(const CPrefixMatch& match, TAnalysisFlags flags, TFormArray& forms) const
    {
        const CDictionaryFormCreator creator(*data, flags);
        for (const uint32_t entry : match.entries) {
            creator.CreateForms(dictionary->GetStem(match.text, entry), EmptyEndingId, match.length,
                                match.flags, forms);
        }
    }

private:
    const CLanguageDataRef data;
    const CStemDictionary* const dictionary;
};

/// Finds the stems that begin a word, each with the endings that follow it there. What becomes of them is up
/// to the derived class.
class CPrefixSearch {
public:
    CPrefixSearch(const CPrefixSearch&) = delete;
    CPrefixSearch& operator=(const CPrefixSearch&) = delete;

    /// Tells whether `StopAtFirstSuccess` ended the search.
    bool Run();

protected:
    const CPreparedWord& word;
    const CLanguageData& data;
    const CMorphologicalLanguageModel* const model;
    const TAnalysisFlags flags;
    /// A longer word begins with the whole word.
    bool continues = false;

    CPrefixSearch(const CPreparedWord& word, TAnalysisFlags flags, TCutKeys cutEndings)
        : word(word),
          data(word.GetLanguageData()),
          model(data.GetLanguageModel()),
          flags(flags),
          cutEndings(cutEndings)
    {}
    // Protected, so nobody can delete a search through a pointer to this class, and it need not be
    // virtual.
    ~CPrefixSearch() = default;

    bool HasInflexions(const CStem& stem) const;
    bool TakesEnding(const CStem& stem, int endingId) const;

    /// Tells whether this stem settles all that the stems of its length could add.
    virtual bool SettlesLength(const CStem& /*stem*/, int /*length*/) { return false; }
    // Called once for each wanted stem, before its endings are tried and even if none of them
    // fits.
    virtual void OnStem(const CStem& /*stem*/, int /*length*/) {}
    // Called for each ending that follows the stem in the word and that the stem can take.
    virtual void OnWord(const CStem& stem, const CPrefixMatch& match, const CPrefixEntry& ending) = 0;

private:
    // Tells whether endings that the word stops inside are reported too. The search for lengths
    // needs them to learn that a longer word exists; forms are made of complete endings only.
    const TCutKeys cutEndings;

    bool SearchDictionary(const CStemDictionary& dictionary);
    bool SearchGroup(const CStemDictionary& dictionary, std::span<const CPrefixMatch> group);
    void FindEndingsOfRest(int position, CEndingSet& endings) const;
    bool IsWanted(const CStemAttributes& attributes) const;
};

bool CPrefixSearch::Run()
{
    return SearchDictionaries(data, TUserDictionaryUse::Search, [this](const CStemDictionary& dictionary) {
        // The search has to stand first: with the flag tested before it, `&&` would skip the
        // dictionary whenever the flag is not set.
        return SearchDictionary(dictionary) && flags.Has(TAnalysisFlag::StopAtFirstSuccess);
    });
}

// The set number comes from the dictionary, and one beyond the sets of the model counts as no
// inflexions. `TakesEnding` asks this before it reads the model, so such a stem gives no word.
bool CPrefixSearch::HasInflexions(const CStem& stem) const
{
    return model != nullptr &&
           stem.attributes.inflexionSetId < model->GetParadigmModel().GetInflexionSetCount();
}

/// Without a model only the empty ending is ever asked about.
bool CPrefixSearch::TakesEnding(const CStem& stem, int endingId) const
{
    return model == nullptr ||
           (HasInflexions(stem) && model->HasInflexion(stem.attributes.inflexionSetId, endingId));
}

/// Tells whether a stem in lower case gave a word.
bool CPrefixSearch::SearchDictionary(const CStemDictionary& dictionary)
{
    TPrefixMatches matches;
    // Gathered over all dictionaries: one that holds a longer word is enough.
    continues |= CDictionaryPrefixesFinder::FindAll(dictionary.GetTree(), word.View(), matches);
    // Brings matches of equal length together for the grouping below. Lengths 3, 5 and 3 become 3,
    // 3 and 5, and so two groups.
    Vexo::QuickSort(matches.Span(), [](const CPrefixMatch& left, const CPrefixMatch& right) {
        return left.length < right.length;
    });

    bool hasLowerCaseWord = false;
    for (const CPrefixMatch* first = matches.begin(); first != matches.end();) {
        const CPrefixMatch* const last =
            std::find_if(first, std::as_const(matches).end(),
                         [first](const auto& match) { return match.length != first->length; });
        // `|=` always evaluates its right side, so the later groups are searched after a success
        // too.
        hasLowerCaseWord |= SearchGroup(dictionary, {first, last});
        first = last;
    }
    return hasLowerCaseWord;
}

/// Takes the matches of one length, which share their endings.
bool CPrefixSearch::SearchGroup(const CStemDictionary& dictionary, std::span<const CPrefixMatch> group)
{
    // What follows the stem depends on its length alone, so the endings are looked up once for the
    // group. A group is never empty, since its first match always belongs to it.
    CEndingSet endings;
    FindEndingsOfRest(group.front().length, endings);

    bool hasLowerCaseWord = false;
    for (const CPrefixMatch& match : group) {
        for (const uint32_t entry : match.entries) {
            const CStem stem = dictionary.GetStem(match.text, entry);
            if (SettlesLength(stem, match.length)) {
                return false;
            }
            if (!IsWanted(stem.attributes)) {
                continue;
            }
            OnStem(stem, match.length);
            for (const CPrefixEntry& ending : endings) {
                if (TakesEnding(stem, ending.endingId)) {
                    hasLowerCaseWord |= stem.attributes.caseMode == TCaseMode::Lower;
                    OnWord(stem, match, ending);
                }
            }
        }
    }
    return hasLowerCaseWord;
}

void CPrefixSearch::FindEndingsOfRest(int position, CEndingSet& endings) const
{
    // The empty ending is always there. It remains the only one for a match of no letters, and
    // where the language has no tree of endings or no model, which `TakesEnding` relies on.
    endings.ResetToEmptyEnding();
    const CIndexTree* const tree = data.GetIndexTree(TLanguageDataPart::Endings);
    if (position == 0 || tree == nullptr || model == nullptr) {
        return;
    }
    CWordView rest = word.View();
    // Both spellings lose the same number of letters, so that they still match letter by letter.
    rest.lower.remove_prefix(position);
    rest.written.remove_prefix(position);
    CDictionaryPrefixesFinder::FindPrefixEntries(*tree, rest, endings, cutEndings);
}

bool CPrefixSearch::IsWanted(const CStemAttributes& attributes) const
{
    return !flags.Has(TAnalysisFlag::CompoundStemsOnly) || attributes.canBeLeftPart ||
           attributes.canBeRightPart;
}

// Makes forms of every word that the text begins with, from each pair of stem and ending as it is
// found.
class CPrefixFormSearch final : public CPrefixSearch {
public:
    CPrefixFormSearch(const CPreparedWord& word, TAnalysisFlags flags, TFormArray& forms)
        : CPrefixSearch(word, flags, TCutKeys::Reject), creator(data, flags), forms(forms)
    {}

private:
    const CDictionaryFormCreator creator;
    TFormArray& forms;

    void OnWord(const CStem& stem, const CPrefixMatch& match, const CPrefixEntry& ending) override
    {
        // The form covers the stem and its ending: a stem of 4 letters with an ending of 3 gives
        // 7. Korean is counted anew from the two texts.
        const int textLength = GetTextLength(data, stem, ending.endingId, match.length + ending.length);
        creator.CreateForms(stem, ending.endingId, textLength, match.flags | ending.flags, forms);
    }
};

// Collects the lengths of the words that the text begins with, in rising order and without
// repeats, and finds out whether a longer word goes on from the whole text.
class CPrefixLengthSearch final : public CPrefixSearch {
public:
    CPrefixLengthSearch(const CPreparedWord& word, TAnalysisFlags flags, Vexo::CArray<int>& lengths)
        : CPrefixSearch(word, flags, TCutKeys::Accept), lengths(lengths)
    {}

    bool Continues() const { return continues; }

private:
    Vexo::CArray<int>& lengths;

    /// A stem that is the whole word, and has further endings, gives both answers at once.
    bool SettlesLength(const CStem& stem, int length) override
    {
        // Each ending begins with the empty text, so the last test asks for any ending that has
        // letters. For the word "walk", a stem "walk" with an empty ending and "ed" adds the
        // length 4 and shows that a longer word exists.
        if (length != word.Length() || !TakesEnding(stem, EmptyEndingId) || !HasEndingBeyond(stem, u"")) {
            return false;
        }
        continues = true;
        AddLength(GetTextLength(data, stem, EmptyEndingId, length));
        return true;
    }

    /// The ending tree reports only some of the endings that the word stops inside.
    void OnStem(const CStem& stem, int length) override
    {
        // Once a longer word is known, the inflexions of further stems need not be read.
        continues = continues || HasEndingBeyond(stem, word.GetLowerCase().substr(length));
    }

    /// Whether an ending of the stem begins with `rest` and is longer.
    bool HasEndingBeyond(const CStem& stem, std::u16string_view rest) const
    {
        if (!HasInflexions(stem)) {
            return false;
        }
        const CStemInflexions inflexions =
            model->GetParadigmModel().GetStemInflexions(stem.attributes.inflexionSetId);
        for (int i = 0; i < inflexions.Size(); i++) {
            const std::u16string_view ending = GetEndingText(data, inflexions.GetEndingId(i));
            // An ending equal to `rest` completes the word without going beyond it, hence the
            // strict comparison. After the stem "walk" in "walki" the rest is "i", so "ing"
            // counts, while an ending "i" would not.
            if (ending.size() > rest.size() && ending.starts_with(rest)) {
                return true;
            }
        }
        return false;
    }

    void OnWord(const CStem& stem, const CPrefixMatch& match, const CPrefixEntry& ending) override
    {
        // `ending.length` is how much of the ending the word holds. If just the "i" of "ing" is
        // there, 1 is less than 3: the word could go on, but no complete word ends here, so no
        // length is added.
        if (ending.length < Vexo::Length(GetEndingText(data, ending.endingId))) {
            continues = true;
        } else {
            AddLength(GetTextLength(data, stem, ending.endingId, match.length + ending.length));
        }
    }

    void AddLength(int length)
    {
        // Finds the place that keeps the list sorted. Adding 4 to 3 and 5 inserts it at index 1,
        // and adding 5 again changes nothing.
        const int* const place = std::lower_bound(lengths.begin(), lengths.end(), length);
        if (place == lengths.end() || *place != length) {
            lengths.InsertAt(length, static_cast<int>(place - lengths.begin()));
        }
    }
};

} // namespace

bool UsesUniversalDictionary(const CLanguageData& data, TAnalysisFlags flags)
{
    return flags.Has(TAnalysisFlag::UseUniversalDictionary) && !data.IsUserDictionaryOnly() &&
           data.HasUniversalLetters();
}

void CDictionaryFormMorphoAnalyser::Analyse(TFormArray& forms) const
{
    // An empty word adds no forms, and the main dictionary is not searched for it.
    if (word.Length() > 0) {
        Analyse(CMainDictionarySearch(word), forms);
    }
}

// `search` must have been made for this same word, since its matches and endings are used as they
// are.
void CDictionaryFormMorphoAnalyser::Analyse(const CMainDictionarySearch& search, TFormArray& forms) const
{
    const CLanguageData& data = word.GetLanguageData();
    const bool isDone =
        SearchDictionaries(data, TUserDictionaryUse::Search, [&](const CStemDictionary& dictionary) {
            const bool hasLowerCaseForm =
                &dictionary == search.dictionary
                    ? AddFormsOfMatches(data, search.matches, flags, forms)
                    : AddFormsOfWord(dictionary, word, search.endings, flags, forms);
            return hasLowerCaseForm && flags.Has(TAnalysisFlag::StopAtFirstSuccess);
        });
    if (!isDone && UsesUniversalDictionary(data, flags)) {
        const CUniversalDictionary universal;
        if (const auto match = CDictionaryPrefixesFinder::FindLongest(universal.GetTree(), word.View())) {
            universal.AddForms(*match, flags, forms);
        }
    }
}

// Looks in the given dictionary alone and finds the endings itself. The answer tells whether a
// stem in lower case gave a form, so false does not mean that `forms` is unchanged.
bool CDictionaryFormMorphoAnalyser::AnalyseInDictionary(const CStemDictionary& dictionary,
                                                        TFormArray& forms) const
{
    CEndingSet endings;
    FindEndings(word, endings);
    return AddFormsOfWord(dictionary, word, endings, flags, forms);
}

void CDictionaryFormMorphoAnalyser::AnalysePrefixes(TFormArray& forms) const
{
    if (word.Length() == 0) {
        return;
    }
    // Without this flag the form creator drops the inflexions whose grammar value has marks, and a
    // beginning that has only such readings would give no form.
    const TAnalysisFlags prefixFlags = flags.With(TAnalysisFlag::AllowMarkedValues);
    const bool isDone = CPrefixFormSearch(word, prefixFlags, forms).Run();
    if (!isDone && UsesUniversalDictionary(word.GetLanguageData(), flags)) {
        const CUniversalDictionary universal;
        TPrefixMatches matches;
        CDictionaryPrefixesFinder::FindAll(universal.GetTree(), word.View(), matches);
        // Every shared word that the text begins with gives its forms, whatever its length.
        for (const CPrefixMatch& match : matches) {
            universal.AddForms(match, prefixFlags, forms);
        }
    }
}

bool CDictionaryFormMorphoAnalyser::FindDictionaryPrefixes(Vexo::CArray<int>& lengths) const
{
    // What the caller had in the list is lost, even if the word is empty.
    lengths.DeleteAll();
    if (word.Length() == 0) {
        return false;
    }
    CPrefixLengthSearch search(word, flags, lengths);
    search.Run();
    // Has its final value only after `Run`, as each dictionary may still set it.
    return search.Continues();
}

} // namespace Morphology
