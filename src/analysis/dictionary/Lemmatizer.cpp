/*
 * Turns the dictionary stems that fit a word into lexemes. The endings are found once and used for
 * every dictionary searched; a match that passes the tests of letter case and of marked values
 * becomes a lexeme. If the inflexions of its stem include no lemma, the rules of the paradigm are
 * undone to get the lemma, whose stem is looked up in the same dictionary. The two free functions
 * at the end offer these steps to callers that already hold a stem.
 */
#include "analysis/dictionary/Lemmatizer.h"

#include "analysis/dictionary/DictionarySearch.h"
#include "forms/DictionaryLexeme.h"
#include "forms/FormServices.h"
#include "forms/StemText.h"
#include "model/LanguageModel.h"
#include "model/rules/GRuleInterpretator.h"
#include "search/DictionaryPrefixesFinder.h"
#include "text/FormCase.h"

namespace Morphology {

namespace {

/// Homonyms of one paradigm differ in their letter case or their grammar.
bool IsSameWord(const CStemAttributes& left, const CStemAttributes& right)
{
    // The mask counts only in the explicit mode: stems that share another mode are the same word
    // even if their masks differ.
    return left.caseMode == right.caseMode && left.grammarValue == right.grammarValue &&
           (left.caseMode != TCaseMode::Explicit || left.caseMask == right.caseMask);
}

/// Of the stems of a match that the given rule made, the one most like `stem`.
std::optional<CStem> PickLemmaStem(const CStem& stem, const CPrefixMatch& match, int lemmaRuleIndex)
{
    std::optional<CStem> first;
    for (const uint32_t entry : match.entries) {
        const CStemAttributes attributes = stem.dictionary->GetAttributes(entry);
        if (attributes.paradigmId != stem.attributes.paradigmId || attributes.ruleIndex != lemmaRuleIndex) {
            continue;
        }
        if (IsSameWord(attributes, stem.attributes)) {
            return CStem{match.text, attributes, stem.dictionary};
        }
        // A fallback for when no entry agrees in case and grammar: the first one of the right
        // paradigm and rule is taken, so the order of the entries decides.
        if (!first) {
            first = CStem{match.text, attributes, stem.dictionary};
        }
    }
    return first;
}

} // namespace

void CLemmatizer::Lemmatize(const CPreparedWord& word, TLexemeArray& lexemes) const
{
    lexemes.DeleteAll();
    if (!word.IsAnalysable()) {
        return;
    }
    CEndingSet endings;
    FindEndings(word, endings);
    const auto userDictionaryUse =
        flags.Has(TAnalysisFlag::NoUserDictionary) ? TUserDictionaryUse::Skip : TUserDictionaryUse::Search;
    // The answer is false even after a find, which keeps the search going, so the lexemes of all
    // the dictionaries are gathered and not just those of the first that knows the word.
    SearchDictionaries(data, userDictionaryUse, [&](const CStemDictionary& dictionary) {
        LemmatizeInDictionary(dictionary, word, endings, lexemes);
        return false;
    });
}

Vexo::CPtr<ILexeme> CLemmatizer::CreateLexeme(const CStem& stem, TVariantFlags variantFlags) const
{
    Vexo::CPtr<ILexeme> lexeme = TryCreateLexeme(stem, variantFlags);
    // A missing lemma is reported here, while LemmatizeInDictionary passes over the same null
    // result in silence.
    CheckStem(data, stem, static_cast<bool>(lexeme));
    return lexeme;
}

std::optional<CStem> CLemmatizer::ResolveReferenceStem(const CStem& stem) const
{
    const CGParadigm paradigm = GetRequiredModel(data).GetParadigmModel().GetParadigm(stem.attributes);
    CWordList lemmas;
    // One stem may come from several lemmas. `subIndex` is a position in this list, so it picks
    // the right one only as long as ReverseApply yields the lemmas in the same order.
    CGRulesList(paradigm).ReverseApply(stem.text, stem.attributes.ruleIndex, lemmas);
    if (!lemmas.IsValidIndex(stem.attributes.subIndex) || stem.dictionary == nullptr) {
        return std::nullopt;
    }
    Vexo::CTextBuffer& text = lemmas[stem.attributes.subIndex];
    const int lemmaRuleIndex = paradigm.GetLemmaFormIndex();
    // The dictionary is searched by stem, so the lemma is first cut to its own stem by the lemma
    // rule; the key below must be built after this.
    CheckStem(data, stem, CGRuleInterpretator::Apply(paradigm.GetRule(lemmaRuleIndex), text, paradigm));

    const CPreparedWord key(text, data, {TAnalysisFlag::ExactAccents, TAnalysisFlag::ExactVowels});
    const auto match = CDictionaryPrefixesFinder::FindLongest(stem.dictionary->GetTree(), key.View());
    return match ? PickLemmaStem(stem, *match, lemmaRuleIndex) : std::nullopt;
}

bool CLemmatizer::HasOnlyMarkedInflexions(const CMorphologicalLanguageModel& model, const CStem& stem,
                                          int endingId)
{
    const CGParadigmModel& paradigms = model.GetParadigmModel();
    // An inflexion is judged by its value merged with those of the paradigm and of the stem, so a
    // mark may come from any of the three.
    CGrammarValue stemValue = paradigms.GetParadigmGrammarValue(stem.attributes);
    stemValue.Merge(stem.attributes.grammarValue);
    const CStemInflexions inflexions = paradigms.GetStemInflexions(stem.attributes.inflexionSetId);
    for (int i = 0; i < inflexions.Size(); i++) {
        if (inflexions.GetEndingId(i) != endingId) {
            continue;
        }
        CGrammarValue value = stemValue;
        value.Merge(inflexions[i].grammarValue);
        if (value.GetMarks().IsEmpty()) {
            return false;
        }
    }
    return true;
}

void CLemmatizer::LemmatizeInDictionary(const CStemDictionary& dictionary, const CPreparedWord& word,
                                        const CEndingSet& endings, TLexemeArray& lexemes) const
{
    TStemEndingMatches matches;
    CDictionaryPrefixesFinder::FindStemsForEndings(dictionary, word.View(), endings, data.GetLanguageModel(),
                                                   matches);
    for (const CStemEndingMatch& match : matches) {
        if (flags.Has(TAnalysisFlag::StrictCase) &&
            !CheckStemCase(word.GetWritten(), match.stem, match.endingId)) {
            continue;
        }
        // One unmarked inflexion with this ending is enough to keep the match. No flag turns this
        // test off, whereas the guesser skips it with `AllowMarkedValues`.
        if (HasOnlyMarkedInflexions(GetRequiredModel(data), match.stem, match.endingId)) {
            continue;
        }
        if (Vexo::CPtr<ILexeme> lexeme = TryCreateLexeme(match.stem, match.flags)) {
            lexemes.Add(std::move(lexeme));
        }
    }
}

bool CLemmatizer::CheckStemCase(std::u16string_view written, const CStem& stem, int endingId) const
{
    // The case of the stem, laid over the text built for this ending, gives the pattern that the
    // written word has to follow.
    const Vexo::CTextBuffer text = BuildLemmaText(stem, data, endingId);
    CFormCase pattern;
    InitCaseOfStemWord(stem, text, data.GetLanguage(), pattern);
    return pattern.IsSpellingOfCase(data.GetLanguage(), written, text, flags);
}

/// Null when the stem refers to a lemma that its dictionary lacks.
Vexo::CPtr<ILexeme> CLemmatizer::TryCreateLexeme(const CStem& stem, TVariantFlags variantFlags) const
{
    // A stem whose inflexions include the lemma serves for the lexeme itself. Otherwise the lexeme
    // is built on the stem of the lemma, but keeps the variant flags of the stem that was matched.
    if (GetRequiredModel(data)
            .GetParadigmModel()
            .GetStemInflexions(stem.attributes.inflexionSetId)
            .HasLemma()) {
        return Vexo::MakePtr<CDictionaryLexeme>(data, stem, variantFlags, flags);
    }
    if (const std::optional<CStem> lemmaStem = ResolveReferenceStem(stem)) {
        return Vexo::MakePtr<CDictionaryLexeme>(data, *lemmaStem, variantFlags, flags);
    }
    return nullptr;
}

CStem FindReferredLemmaStem(const CLanguageData& data, const CStem& stem)
{
    // Empty flags will do, since ResolveReferenceStem reads none.
    std::optional<CStem> lemmaStem = CLemmatizer(data, {}).ResolveReferenceStem(stem);
    // The return below dereferences the result, so it relies on this check to stop a stem that has
    // no lemma.
    CheckStem(data, stem, lemmaStem.has_value());
    return *std::move(lemmaStem);
}

Vexo::CPtr<ILexeme> MakeLexemeOfStem(const CLanguageData& data, TAnalysisFlags flags, const CStem& stem,
                                     TVariantFlags variantFlags)
{
    return CLemmatizer(data, flags).CreateLexeme(stem, variantFlags);
}

} // namespace Morphology
