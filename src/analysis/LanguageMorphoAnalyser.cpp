/*
 * Turns a prepared word into forms, and forms into lexemes. Apart from `AnalyseCompoundPart`, the
 * public methods lead to `RunAnalysers`, which appends the output of one analyser at a time to a
 * shared array and filters it by letter case before it decides whether to go on. The two lexeme
 * getters collect forms in a local array first and pass their lexemes through `CUniqueLexemes`.
 */
#include "analysis/LanguageMorphoAnalyser.h"

#include "analysis/CaseFilter.h"
#include "analysis/TemplateFormMorphoAnalyser.h"
#include "analysis/compounds/ApplicableRules.h"
#include "analysis/compounds/CompositeAnalyser.h"
#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"
#include "forms/DictionaryForm.h"
#include "forms/Lexeme.h"
#include "grammar/GrammarValueImpl.h"
#include "model/LanguageModel.h"
#include "text/Separators.h"

namespace Morphology {

namespace {

constexpr int MinCompoundLength = 2;
constexpr int MaxCompoundLength = MaxWordLength - 1;
/// The ways to split a word multiply with its separators.
constexpr int MaxCompoundSeparators = 6;

/// Fills an empty array with lexemes, each once. A long compound has thousands, too many to compare in full.
class CUniqueLexemes {
public:
    explicit CUniqueLexemes(TLexemeArray& lexemes) : lexemes(lexemes) {}

    void Add(Vexo::CPtr<ILexeme> lexeme)
    {
        const uint32_t key = static_cast<const CLexeme&>(*lexeme).HashKey();
        for (int i = 0; i < keys.Size(); i++) {
            // The hash only spares comparisons. Two different lexemes with the same hash are both
            // kept, because `IsEqual` decides.
            if (keys[i] == key && lexemes[i]->IsEqual(lexeme.Get())) {
                return;
            }
        }
        keys.Add(key);
        lexemes.Add(std::move(lexeme));
    }

private:
    static constexpr int TypicalCount = 16;

    TLexemeArray& lexemes;
    // `keys[i]` is the hash of `lexemes[i]`. This holds because the array is empty at the start
    // and both grow together in `Add`.
    Vexo::CFastArray<uint32_t, TypicalCount> keys;
};

/// Whether the form's one reading is the lemma itself, not another form that is spelled like it.
bool IsLemmaReading(const CDictionaryForm& form)
{
    // Holds because the caller takes `OneFormPerStem` out of the flags; with several readings in
    // one form, looking at variant 0 would not be enough.
    Vexo::Assert(form.GetVariantCount() == 1);
    const CGParadigmModel& paradigms = GetRequiredModel(*form.GetLanguageData()).GetParadigmModel();
    return form.GetVariant(0).paradigmFormIndex ==
           paradigms.GetStemInflexions(form.GetStem().attributes.inflexionSetId).GetLemmaPosition();
}

} // namespace

void CLanguageMorphoAnalyser::AnalyseText(const CLanguageData& data, std::u16string_view text,
                                          TAnalysisFlags flags, TFormArray& forms)
{
    // `Analyse` appends, so old contents have to go first.
    forms.DeleteAll();
    const CPreparedWord word(text, data, flags);
    CLanguageMorphoAnalyser(word).Analyse(forms);
}

void CLanguageMorphoAnalyser::Analyse(TFormArray& forms, TAnalysisFlags runFlags) const
{
    // A word that cannot be analysed leaves `forms` as it was.
    if (word.IsAnalysable()) {
        RunAnalysers(word.GetFlags() | runFlags, forms);
    }
}

void CLanguageMorphoAnalyser::GetLexemes(TLexemeArray& lexemes) const
{
    lexemes.DeleteAll();
    TFormArray forms;
    Analyse(forms);
    CUniqueLexemes unique(lexemes);
    for (const auto& form : forms) {
        unique.Add(form->GetLexeme());
    }
}

void CLanguageMorphoAnalyser::GetLexemesWithGrammarValue(const IGrammarValue* value,
                                                         TLexemeArray& lexemes) const
{
    // Cleared before the test below, so that a word that cannot be analysed gives an empty result
    // and not the old one.
    lexemes.DeleteAll();
    if (!word.IsAnalysable()) {
        return;
    }
    const CGrammarValue filter = value != nullptr
                                     ? CGrammarValueImpl::Unwrap(*value)
                                     : GetRequiredModel(word.GetLanguageData()).MakeGrammarValue({});
    // Only dictionary forms count, and each reading needs a form of its own.
    const TAnalysisFlags flags = word.GetFlags()
                                     .With({TAnalysisFlag::NoTemplates, TAnalysisFlag::NoCompounds})
                                     .Without(TAnalysisFlag::OneFormPerStem);
    TFormArray forms;
    RunAnalysers(flags, forms);
    CUniqueLexemes unique(lexemes);
    for (const auto& form : forms) {
        // The cast relies on the flags above: without templates and compounds, only the dictionary
        // analyser adds forms.
        if (!IsLemmaReading(static_cast<const CDictionaryForm&>(*form))) {
            continue;
        }
        Vexo::CPtr<ILexeme> lexeme = form->GetLexeme();
        if (filter.IsCompatible(CGrammarValueImpl::Unwrap(*lexeme->GetGrammarValue()).GetPacked())) {
            unique.Add(std::move(lexeme));
        }
    }
}

void CLanguageMorphoAnalyser::AnalyseCompoundPart(TFormArray& forms) const
{
    using enum TAnalysisFlag;
    const TAnalysisFlags flags = word.GetFlags();
    Vexo::Assert(flags.Has(NoCompounds) && !flags.HasAny({NoDictionaryForms, StopAtFirstSuccess}));
    // Calls the analysers directly and not through `RunAnalysers`, so no case filter touches these
    // forms and the caller has to judge their case.
    CDictionaryFormMorphoAnalyser(word, flags).AnalysePrefixes(forms);
    if (!word.GetLanguageData().IsUserDictionaryOnly() && !flags.Has(NoTemplates)) {
        CTemplateFormMorphoAnalyser(word, flags).AnalysePrefixes(forms);
    }
}

void CLanguageMorphoAnalyser::RunAnalysers(TAnalysisFlags flags, TFormArray& forms) const
{
    const CCaseFilter caseFilter(word);
    // The order of the tests matters. `Filter` answers true for a word in capitals even without
    // forms, so the empty array is ruled out first. The flag comes last because `Filter` must run
    // in any case: it also removes or marks the forms that do not fit.
    const auto filterAndStop = [&](int firstIndex) {
        return !forms.IsEmpty() && caseFilter.Filter(forms, firstIndex) &&
               flags.Has(TAnalysisFlag::StopAtFirstSuccess);
    };

    if (!flags.Has(TAnalysisFlag::NoDictionaryForms)) {
        const CDictionaryFormMorphoAnalyser analyser(word, flags);
        if (search != nullptr) {
            analyser.Analyse(*search, forms);
        } else {
            analyser.Analyse(forms);
        }
        if (filterAndStop(0)) {
            return;
        }
    }
    // With only a user dictionary, templates and compounds are left out whatever the flags say.
    if (word.GetLanguageData().IsUserDictionaryOnly()) {
        return;
    }
    if (!flags.Has(TAnalysisFlag::NoTemplates)) {
        // Forms from here on are new. With two dictionary forms in the array this is 2, and the
        // filter leaves those two alone, as they have been judged.
        const int firstIndex = forms.Size();
        CTemplateFormMorphoAnalyser(word, flags).Analyse(forms);
        if (filterAndStop(firstIndex)) {
            return;
        }
    }
    if (!flags.Has(TAnalysisFlag::NoCompounds) && MayBeCompound()) {
        const int firstIndex = forms.Size();
        CCompositeAnalyser(word, flags).Analyse(forms);
        // The answer is not needed, since no analyser follows; the call is made for what it
        // removes or marks.
        caseFilter.Filter(forms, firstIndex);
    }
}

bool CLanguageMorphoAnalyser::MayBeCompound() const
{
    // May be null, so the test for that has to stay ahead of `*model` in the condition below.
    const CMorphologicalLanguageModel* const model = word.GetLanguageData().GetLanguageModel();
    const std::u16string_view letters = word.GetLowerCase();
    // Most words have no letter that a rule joins through, and that is the first and cheapest to tell.
    return model != nullptr && MayApplyAnyRule(*model, letters) && word.Length() >= MinCompoundLength &&
           word.Length() <= MaxCompoundLength &&
           std::count_if(letters.begin(), letters.end(), IsCompoundSeparator) <= MaxCompoundSeparators;
}

} // namespace Morphology
