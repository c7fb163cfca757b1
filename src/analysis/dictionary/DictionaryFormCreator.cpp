#include "analysis/dictionary/DictionaryFormCreator.h"

#include "forms/DictionaryForm.h"
#include "model/LanguageModel.h"
#include "model/paradigms/Paradigm.h"

#include <optional>

namespace Morphology {

namespace {

/// Makes the forms of one stem at the end of an array.
class CStemFormsBuilder {
public:
    CStemFormsBuilder(const CLanguageData& data, const CStem& stem, int textLength,
                      TVariantFlags variantFlags, TAnalysisFlags lexemeFlags)
        : data(data),
          stem(stem),
          textLength(textLength),
          dictionaryKind(stem.GetDictionaryKind()),
          variantFlags(variantFlags | GetAlphabetFlags(stem.text, data)),
          lexemeFlags(lexemeFlags)
    {}

    /// Calls `visit(inflexion, value, position)` for the stem's inflexions with a wanted ending and value.
    /// `findWanted(inflexions, start)` gives the first position from `start` on with a wanted ending, or the
    /// size of the set.
    template<class TFindWanted, class TVisit>
    void ForEachInflexion(TAnalysisFlags flags, TFindWanted findWanted, TVisit visit)
    {
        const CMorphologicalLanguageModel* const model = data.GetLanguageModel();
        if (model == nullptr) {
            visit(CInflexion(), CGrammarValue(), CFormVariant::NoParadigmForm);
            return;
        }
        const CGParadigmModel& paradigms = model->GetParadigmModel();
        // Read once for the value of the stem and for its rule.
        paradigm = paradigms.GetParadigm(stem.attributes);
        CGrammarValue stemValue = paradigm->GetGrammarValue();
        stemValue.Merge(stem.attributes.grammarValue);
        const CStemInflexions inflexions = paradigms.GetStemInflexions(stem.attributes.inflexionSetId);
        // Read here once, so that no form has to read the set again for its lemma.
        lemmaEndingId = inflexions.GetLemmaEndingId();
        refersToLemma =
            lemmaEndingId == NoEndingId && !inflexions.HasLemma() && dictionaryKind != TDictionaryKind::None;
        for (int position = findWanted(inflexions, 0); position < inflexions.Size();
             position = findWanted(inflexions, position + 1)) {
            const CInflexion inflexion = inflexions[position];
            CGrammarValue value = stemValue;
            value.Merge(inflexion.grammarValue);
            if (flags.Has(TAnalysisFlag::AllowMarkedValues) || value.GetMarks().IsEmpty()) {
                visit(inflexion, value, position);
            }
        }
    }

    /// The form is kept here until it is finished, so that a failure leaves no half-made one to the caller.
    CDictionaryForm& AddForm(const CInflexion& inflexion)
    {
        const CDictionaryFormInfo info{.endingId = inflexion.endingId,
                                       .textLength = textLength,
                                       .isPrimary = inflexion.IsPrimary(),
                                       .dictionaryKind = dictionaryKind,
                                       .analysisFlags = lexemeFlags,
                                       .lemmaEndingId = lemmaEndingId};
        CDictionaryForm& form = *forms.Add(Vexo::MakePtr<CDictionaryForm>(data, stem, info));
        // A Korean text length counts syllables, while the form covers just its own jamo.
        if (data.GetLanguage() != Ulmar::Languages::Korean) {
            form.SetCoveredLength(textLength);
        }
        return form;
    }

    CDictionaryForm& FindOrAddForm(const CInflexion& inflexion)
    {
        for (const auto& form : forms) {
            if (form->GetEndingId() == inflexion.endingId) {
                return *form;
            }
        }
        return AddForm(inflexion);
    }

    void AddVariant(CDictionaryForm& form, const CInflexion& inflexion, const CGrammarValue& value,
                    int position)
    {
        // Read with the first reading, so that a stem whose rule is missing fails only if it has a form.
        if (!ruleFlags) {
            ruleFlags = GetRuleFlags();
        }
        // Only the inflexions of a damaged model give one ending of a stem two parts of speech.
        if (!form.AddDictionaryVariant(value, variantFlags, *ruleFlags, inflexion, position)) {
            GetRequiredModel(data).Check(false);
        }
    }

    /// Tells whether there was any form.
    bool MoveFormsTo(TFormArray& result)
    {
        if (refersToLemma && forms.Size() > 1) {
            ShareReferredLemma();
        }
        for (auto& form : forms) {
            form->FinishVariants();
            result.Append(std::move(form));
        }
        return !forms.IsEmpty();
    }

private:
    static constexpr int TypicalFormCount = 16;

    /// What `CDictionaryForm::GetRuleFlags` gives, from the paradigm that is already read.
    TVariantFlags GetRuleFlags() const
    {
        return paradigm ? CDictionaryForm::GetRuleFlags(*paradigm, stem.attributes.ruleIndex)
                        : TVariantFlags{};
    }

    /// Each of several forms of a stem without a lemma of its own would otherwise search for the same one.
    /// Out of line, since it seldom runs and every stem's forms pass by it.
    [[gnu::noinline]] void ShareReferredLemma()
    {
        const auto lemma = Vexo::MakePtr<CReferredLemma>();
        for (auto& form : forms) {
            form->ShareReferredLemma(lemma);
        }
    }

    const CLanguageData& data;
    const CStem& stem;
    const int textLength;
    const TDictionaryKind dictionaryKind;
    const TVariantFlags variantFlags;
    const TAnalysisFlags lexemeFlags;
    /// The stem's paradigm, empty without a model.
    std::optional<CGParadigm> paradigm;
    int lemmaEndingId = CDictionaryFormInfo::UnreadLemmaEnding;
    /// The stem's set makes no lemma, so its forms find the lemma of another stem.
    bool refersToLemma = false;
    /// What the stem's rule gives every reading, once the first is added.
    std::optional<TVariantFlags> ruleFlags;
    Vexo::CFastArray<Vexo::CPtr<CDictionaryForm>, TypicalFormCount> forms;
};

} // namespace

bool CDictionaryFormCreator::CreateForms(const CStem& stem, int endingId, int textLength,
                                         TVariantFlags variantFlags, TFormArray& forms) const
{
    CStemFormsBuilder builder(data, stem, textLength, variantFlags, lexemeFlags);
    const bool sharesForm = flags.Has(TAnalysisFlag::OneFormPerStem);
    builder.ForEachInflexion(
        flags,
        [endingId](const CStemInflexions& inflexions, int start) {
            return inflexions.FindEnding(endingId, start);
        },
        [&](const CInflexion& inflexion, const CGrammarValue& value, int position) {
            CDictionaryForm& form =
                sharesForm ? builder.FindOrAddForm(inflexion) : builder.AddForm(inflexion);
            builder.AddVariant(form, inflexion, value, position);
        });
    return builder.MoveFormsTo(forms);
}

void CDictionaryFormCreator::CreateAllForms(const CStem& stem, int textLength, TVariantFlags variantFlags,
                                            TFormArray& forms) const
{
    CStemFormsBuilder builder(data, stem, textLength, variantFlags, lexemeFlags);
    builder.ForEachInflexion(
        flags,
        [](const CStemInflexions& inflexions, int start) {
            int position = start;
            while (position < inflexions.Size() && inflexions.GetEndingId(position) >= FirstSpecialEndingId) {
                position++;
            }
            return position;
        },
        [&](const CInflexion& inflexion, const CGrammarValue& value, int position) {
            builder.AddVariant(builder.FindOrAddForm(inflexion), inflexion, value, position);
        });
    builder.MoveFormsTo(forms);
}

} // namespace Morphology
