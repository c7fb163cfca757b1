/*
 * Calls the operations of a language processor and reads what they return, without judging the
 * answers: the aim is to run the code behind each getter. ExerciseWord puts one word to one
 * operation, with `bits` supplying flags or choices; ExerciseWholeLanguage runs operations that
 * need no word. Results that are forms or lexemes go through InspectForm and InspectLexeme, mostly
 * no more than three of them. Calls to the engine run inside Attempt, and the inspection of their
 * results shares the call's Attempt, so an exception from an operation skips it.
 */
#include "fuzz/Exercises.h"

namespace Fuzz {

using namespace Morphology;

namespace {

/// A few results of each operation say as much as all of them, and leave time for more inputs.
constexpr int MaxInspected = 3;
constexpr int MaxSuggestions = 5;
// Limits the newer suggestion call only; the older one in ExerciseOldSuggestions is bounded just
// by the number of suggestions.
constexpr uint32_t SuggestionMilliseconds = 20;

// Gives a view, not a copy, so the array must outlive it and must not change meanwhile. An array
// of fewer than three elements is viewed whole, and an empty one gives an empty span.
template<class T>
std::span<const T> FirstFew(const Vexo::CArray<T>& results)
{
    return results.Span().first(std::min(results.Size(), MaxInspected));
}

void InspectForm(const IForm& form, std::u16string_view word)
{
    Vexo::CArray<TCaseType> caseTypes;
    form.GetCaseTypes(caseTypes);
    for (const TCaseType caseType : caseTypes) {
        form.GetText(caseType, {TTextOption::DropOptionalAccents, TTextOption::ExpandCompoundLetters});
    }
    // Visits all variants of the form; MaxInspected limits forms, not their variants.
    for (int variant = 0; variant < form.GetVariantCount(); ++variant) {
        form.GetGrammarValue(variant)->GetText();
        form.HasMarkedValue(variant);
        form.GetQuality(variant);
        form.GetVariantWeight(variant);
    }
    CRecognitionFormItem item;
    form.GetFormItem(item);
    Vexo::CArray<int> positions;
    form.MatchesWord(word, positions);
    form.GetCompositeRuleText();
    form.GetStemLength();
    form.GetSourceName();
    form.IsFunctionWord();
}

void InspectLexeme(const ILexeme& lexeme, std::u16string_view word)
{
    lexeme.GetLemmaText();
    lexeme.GetParadigmName();
    lexeme.GetCompoundFlags();
    lexeme.GetQuality();
    // Compares the lexeme with itself, the one partner that is always at hand.
    lexeme.IsEqual(&lexeme);
    TFormArray forms;
    lexeme.GetFormsByGrammarValue(lexeme.GetGrammarValue().Get(), forms);
    lexeme.GetAllForms(forms);
    for (const auto& form : FirstFew(forms)) {
        InspectForm(*form, word);
    }
}

/// `operation` fills an array of forms.
template<class TOperation>
void AttemptForms(std::u16string_view word, TOperation operation)
{
    Attempt([&] {
        TFormArray forms;
        // The caller's lambda runs inside this Attempt, so operations passed here need none of
        // their own.
        operation(forms);
        for (const auto& form : FirstFew(forms)) {
            InspectForm(*form, word);
            Vexo::CArray<CFormPart> parts;
            form->GetCompoundParts({}, parts);
        }
    });
}

template<class TOperation>
void AttemptLexemes(std::u16string_view word, TOperation operation)
{
    Attempt([&] {
        TLexemeArray lexemes;
        operation(lexemes);
        for (const auto& lexeme : FirstFew(lexemes)) {
            // An empty entry is passed over but still counts as one of the three.
            if (lexeme) {
                InspectLexeme(*lexeme, word);
            }
        }
    });
}

void ExercisePrefixes(const ILanguageProcessor& language, std::u16string_view word, TAnalysisFlags flags)
{
    // Shared by both steps, so their order matters: the first call is given the array to fill, and
    // the second takes it together with its own lengths.
    Vexo::CArray<int> counts;
    Attempt([&] { language.FindDictionaryPrefixes(word, flags, counts); });
    AttemptForms(word, [&](TFormArray& forms) {
        const int length = Vexo::Length(word);
        // The lengths include one below the range and one above it: a word of 5 letters gives -1,
        // 2, 5 and 6. An empty word gives -1, 0, 0 and 1, so lengths may also repeat.
        language.AnalysePrefixes(word, flags, {-1, length / 2, length, length + 1}, forms, counts);
    });
}

void ExerciseSplit(const ILanguageProcessor& language, std::u16string_view word, TAnalysisFlags flags)
{
    AttemptForms(word, [&](TFormArray& forms) {
        Vexo::CArray<CFormPart> parts;
        language.SplitCompound(word, flags, parts);
        for (const CFormPart& part : FirstFew(parts)) {
            language.BuildCompoundFormsFromPart(part, forms);
            // The two calls inside need both halves, whereas BuildCompoundFormsFromPart above is
            // also given a part that lacks one.
            if (part.left && part.right) {
                // Passes the whole word as the text of both halves, not the pieces that belong to
                // them.
                language.CheckCompoundParts(word, part.left.Get(), word, part.right.Get(),
                                            part.linkingLetter);
                language.BuildCompoundForms(*part.left, *part.right, forms);
            }
        }
    });
}

void ExerciseSuggestions(const ILanguageProcessor& language, std::u16string_view word, uint32_t bits)
{
    TStringArray words;
    Vexo::CArray<int> prices;
    Attempt([&] {
        // Here `bits` are read as TSuggestFlags, and in ExerciseOldSuggestions as
        // TOldSuggestFlags, so one input sets different options in the two.
        language.SuggestWordsWithTimeLimit(word, TSuggestFlags::FromBits(bits), MaxSuggestions, words,
                                           &prices, SuggestionMilliseconds);
    });
}

void ExerciseOldSuggestions(const ILanguageProcessor& language, std::u16string_view word, uint32_t bits)
{
    TStringArray words;
    Vexo::CArray<int> prices;
    Attempt([&] {
        language.GetSuggestions(word, TOldSuggestFlags::FromBits(bits), MaxSuggestions, words, &prices);
    });
}

/// One page a word, since a page costs as much as all the rest: the fuzzer finds the other choices by itself.
void ExerciseParadigmPage(const ILanguageProcessor& language, std::u16string_view word, uint32_t bits)
{
    const auto flags = TAnalysisFlags::FromBits(bits);
    // The bits from PageChoiceShift upwards choose the page, though the same value has also been
    // turned into flags whole.
    const uint32_t choice = bits >> PageChoiceShift;
    Attempt([&] {
        TLexemeArray lexemes;
        language.Lemmatize(word, flags, lexemes);
        TLexemeArray guesses;
        language.PseudoLemmatize(word, flags, guesses);
        // Borrows the lexemes from the two arrays above, which therefore have to live until the
        // page is made. It holds at most three known lexemes, followed by at most three guesses.
        std::vector<const ILexeme*> found;
        for (const auto& kind : {FirstFew(lexemes), FirstFew(guesses)}) {
            for (const auto& lexeme : kind) {
                found.push_back(lexeme.Get());
            }
        }
        if (found.empty()) {
            return;
        }
        // The lowest bit of `choice` picks the format and the rest picks the lexeme. A choice of 5
        // means XML and number 2, which is the third of three lexemes, or the first of two, since
        // 2 % 2 is 0. The return above keeps the divisor from being 0.
        const ILexeme& lexeme = *found[(choice >> 1) % found.size()];
        if ((choice & 1) == 0) {
            lexeme.GetParadigmHtml();
        } else {
            lexeme.GetParadigmXml();
        }
    });
}

// Collects the targets of links within the page: `href="#a"` and `href="#b"` give `a` and `b`. The
// results are views into the text behind `page`, so the caller must keep that text unchanged while
// using them.
std::vector<std::u16string_view> FindLinks(std::u16string_view page)
{
    constexpr std::u16string_view LinkStart = u"href=\"#";
    std::vector<std::u16string_view> links;
    for (size_t found = page.find(LinkStart); found != page.npos; found = page.find(LinkStart)) {
        page.remove_prefix(found + LinkStart.size());
        // If the closing quote is missing, `find` gives `npos` and the link runs to the end of the
        // page. The prefix has been cut off already, so the search moves on and comes to an end.
        links.push_back(page.substr(0, page.find(u'"')));
    }
    return links;
}

void ExerciseParadigmBuilder(const ILanguageProcessor& language, std::u16string_view word, uint32_t choices)
{
    // Bounds the walk, since the pages might go on offering links. The walk may thus stop early,
    // which is why the result is asked for only if the builder has finished.
    constexpr int MaxPages = 8;
    if (word.empty()) {
        return;
    }
    Attempt([&] {
        const auto builder = language.CreateParadigmBuilderForWord(word);
        Vexo::CUnicodeString page = builder->Start();
        for (int i = 0; i < MaxPages; ++i) {
            const auto links = FindLinks(page);
            if (links.empty()) {
                break;
            }
            // `choices` works as a number whose digits are the links to follow. With 7 and a page
            // of three links, 7 % 3 picks link 1 and 7 / 3 leaves 2 for the next page. Once it is
            // down to 0, the first link is taken each time. The links are views into the old page,
            // so after this assignment only their count may be used.
            page = builder->Select(links[choices % links.size()]);
            choices /= links.size();
        }
        if (builder->IsFinished()) {
            InspectLexeme(*builder->GetResult(), word);
        }
    });
}

} // namespace

// Most cases use `bits` as analysis flags. The suggestions, the paradigm builder and the paradigm
// page get them raw, because they read them in their own way.
void ExerciseWord(const ILanguageProcessor& language, TWordExercise exercise, std::u16string_view word,
                  uint32_t bits)
{
    const auto flags = TAnalysisFlags::FromBits(bits);
    switch (exercise) {
    case TWordExercise::Check:
        return Attempt([&] { language.CheckWord(word, flags); });
    case TWordExercise::Analyse:
        return AttemptForms(word, [&](TFormArray& forms) { language.Analyse(word, flags, forms); });
    case TWordExercise::PseudoAnalyse:
        return AttemptForms(word, [&](TFormArray& forms) { language.PseudoAnalyse(word, flags, forms); });
    case TWordExercise::Trigrams:
        return Attempt([&] { language.CheckWordTrigrams(word); });
    case TWordExercise::Lemmatize:
        return AttemptLexemes(word, [&](TLexemeArray& lexemes) { language.Lemmatize(word, flags, lexemes); });
    case TWordExercise::Lexemes:
        return AttemptLexemes(word,
                              [&](TLexemeArray& lexemes) { language.GetLexemes(word, flags, lexemes); });
    case TWordExercise::PseudoLemmatize:
        return AttemptLexemes(word,
                              [&](TLexemeArray& lexemes) { language.PseudoLemmatize(word, flags, lexemes); });
    case TWordExercise::LexemesWithValue:
        return AttemptLexemes(word, [&](TLexemeArray& lexemes) {
            language.GetLexemesWithGrammarValue(word, nullptr, flags, lexemes);
        });
    case TWordExercise::Prefixes:
        return ExercisePrefixes(language, word, flags);
    case TWordExercise::SplitCompound:
        return ExerciseSplit(language, word, flags);
    case TWordExercise::Misprints:
        return Attempt([&] {
            TStringArray words;
            Vexo::CArray<Vexo::CPtr<IGrammarValue>> values;
            language.CorrectMisprints(word, words, &values);
        });
    case TWordExercise::Suggestions:
        return ExerciseSuggestions(language, word, bits);
    case TWordExercise::OldSuggestions:
        return ExerciseOldSuggestions(language, word, bits);
    case TWordExercise::Stems:
        return Attempt([&] {
            const auto stems = language.CreateWordStemsEnumerator({word}, TConversionOption::AlsoLowerCase);
            // The empty body is intended: stepping through all the stems is the exercise.
            for (CUserWord stem; stems->GetNext(stem);) {
            }
        });
    case TWordExercise::ParadigmBuilder:
        return ExerciseParadigmBuilder(language, word, bits);
    case TWordExercise::ParadigmPage:
        return ExerciseParadigmPage(language, word, bits);
    case TWordExercise::Count:
        break;
    }
    // Reached for `Count` and for a value outside the enumeration, since the other cases return. A
    // new exercise needs a case above, or it ends here.
    Vexo::GenerateInternalError();
}

void ExerciseWholeLanguage(const ILanguageProcessor& language, TLanguageExercise exercise)
{
    // Receives both lexemes and trigrams, so that one object serves three of the exercises below.
    // It is made anew for each call, and the count of lexemes starts from 0 again.
    struct CSink final : ILexemeCollector, ITrigramOutput {
        int lexemeCount = 0;

        bool AddLexeme(const Vexo::CPtr<ILexeme>& lexeme) override
        {
            Attempt([&] {
                // Runs for each lexeme received, with an empty word to match. It comes before the
                // counting, so a lexeme whose inspection throws is not counted and leaves its
                // pages to the next one.
                InspectLexeme(*lexeme, {});
                // Both pages of the first lexeme, and one of each of the next two, since a page costs as much
                // as all the rest.
                switch (++lexemeCount) {
                case 1:
                    lexeme->GetParadigmHtml();
                    lexeme->GetParadigmXml();
                    break;
                case 2:
                    lexeme->GetParadigmHtml();
                    break;
                case 3:
                    lexeme->GetParadigmXml();
                    break;
                default:
                    break;
                }
            });
            return true;
        }
        // Drops the record, because generating the trigrams is what is being exercised.
        void AddTrigram(int, TTrigramTable, const CTrigramRecord&) override {}
    } sink;

    switch (exercise) {
    case TLanguageExercise::Grammar:
        return Attempt([&] {
            TStringArray names;
            for (int category = 0; category < language.GetCategoryCount(); ++category) {
                language.GetCategoryId(category);
                language.GetValueNames(category, names);
            }
            language.CreateGrammemeSet()->GetText();
        });
    case TLanguageExercise::Lexemes:
        return Attempt([&] { language.EnumerateLexemes(*language.CreateGrammemeTemplate(), sink); });
    case TLanguageExercise::AllForms:
        return Attempt([&] {
            // The path is the same on each run, within the host's own folder.
            language.ExportAllForms(CHost::Get().folder.Path(u"forms.txt"), TAllFormsMode::FormsWithGrammar,
                                    {0});
        });
    case TLanguageExercise::FastTrigrams:
        return Attempt([&] { language.GenerateTrigrams(sink, TTrigramGeneration::Fast); });
    case TLanguageExercise::FullTrigrams:
        return Attempt([&] { language.GenerateTrigrams(sink, TTrigramGeneration::Full); });
    case TLanguageExercise::Count:
        break;
    }
    Vexo::GenerateInternalError();
}

} // namespace Fuzz
