/*
 * Turns one stem into a whole word: its lemma, its forms and their grammar values. Questions about
 * the lemma read only `currentStem`, while a walk over the forms goes through
 * `PrepareParadigmStems`, which fills `stems` on first need and then points `currentStem` at the
 * lemma stem among them. A value is built in layers, from the paradigm, the stem and the
 * inflexion, with defaults last, so a filter can refuse a whole stem before any of its forms is
 * made. Const methods may therefore change the mutable stems, and they do so without a lock.
 */
#include "forms/DictionaryLexeme.h"

#include "forms/DictionaryForm.h"
#include "forms/StemText.h"
#include "model/LanguageModel.h"

namespace Morphology {

namespace {

/// The first stem that makes the lemma.
const CStem& FindLemmaStem(const CLanguageData& data, std::span<const CStem> stems)
{
    const CMorphologicalLanguageModel& model = GetRequiredModel(data);
    // The result refers into `stems`, so a caller must copy the stem before it moves or drops the
    // array.
    const auto found = std::find_if(stems.begin(), stems.end(), [&](const CStem& stem) {
        return model.GetParadigmModel().GetStemInflexions(stem.attributes.inflexionSetId).HasLemma();
    });
    // The paradigm made these stems, and so should have made one of its lemma.
    model.Check(found != stems.end());
    return *found;
}

/// The value of the form that an inflexion makes of a stem with the value `partial`.
CGrammarValue CompleteValue(CGrammarValue partial, const CInflexion& inflexion)
{
    // Defaults come last, so that they cannot take a place that the inflexion is about to fill.
    partial.Merge(inflexion.grammarValue);
    partial.FillDefaultValues();
    return partial;
}

/// Calls `visit(inflexion, position, value)` for each form of one stem that the filter accepts, for as long
/// as it answers true. Tells whether it always did.
template<class TVisitor>
bool VisitInflexions(const CStemInflexions& inflexions, const CGrammarValue& partial,
                     const IGrammarValueFilter* filter, TVisitor visit)
{
    for (int position = 0; position < inflexions.Size(); position++) {
        const CInflexion inflexion = inflexions[position];
        // An empty slot is skipped but still counted, so `position` stays the index in the stem's
        // set: if slot 1 of three has no form, the visitor sees 0 and 2.
        if (!inflexion.HasForm()) {
            continue;
        }
        const CGrammarValue value = CompleteValue(partial, inflexion);
        // Only the visitor can end the walk; a value that the filter refuses just leads on to the
        // next slot.
        if (Passes(filter, value) && !visit(inflexion, position, value)) {
            return false;
        }
    }
    return true;
}

} // namespace

CDictionaryLexeme::CDictionaryLexeme(const CLanguageData& data, const CStem& stem, TVariantFlags variantFlags,
                                     TAnalysisFlags analysisFlags)
    : CLexeme(data),
      dictionary(stem.dictionary),
      currentStem(stem),
      dictionaryKind(stem.GetDictionaryKind()),
      variantFlags(variantFlags),
      analysisFlags(analysisFlags)
{
    // `GetParadigmModel` goes through the language model, so the model's presence is tested before
    // that call.
    Vexo::Assert(data.GetLanguageModel() != nullptr);
    // Raises the model's error at once for a stem of a damaged file that names no paradigm.
    GetParadigmModel().GetParadigm(stem.attributes);
}

CDictionaryLexeme::CDictionaryLexeme(const CLanguageData& data, Vexo::CArray<CStem> allStems,
                                     TVariantFlags variantFlags, TAnalysisFlags analysisFlags)
    : CDictionaryLexeme(data, FindLemmaStem(data, allStems), variantFlags, analysisFlags)
{
    // The delegated constructor has already copied the lemma stem out of the array, so it can be
    // moved now. A filled list also tells `PrepareParadigmStems` that there is nothing to
    // generate.
    stems = std::move(allStems);
}

const CGParadigmModel& CDictionaryLexeme::GetParadigmModel() const
{
    return GetLanguageModel().GetParadigmModel();
}

CGParadigm CDictionaryLexeme::GetParadigm() const
{
    return GetParadigmModel().GetParadigm(GetParadigmId());
}

// Stems

CStemInflexions CDictionaryLexeme::GetInflexions(const CStem& stem) const
{
    return GetParadigmModel().GetStemInflexions(stem.attributes.inflexionSetId);
}

// Gives what all forms of the stem share. No defaults are filled in here, because the result also
// serves as the partial value for filters, and a default would look like something already decided
// that the inflexion may still set.
CGrammarValue CDictionaryLexeme::GetStemGrammarValue(const CStem& stem) const
{
    CGrammarValue value = GetParadigmModel().GetParadigmGrammarValue(GetParadigmId());
    value.Merge(stem.attributes.grammarValue);
    return value;
}

TVariantFlags CDictionaryLexeme::GetStemFlags(const CStem& stem) const
{
    // The alphabet flags depend on the letters of this stem, so they are worked out for each stem,
    // while `variantFlags` is common to the lexeme.
    return variantFlags | GetAlphabetFlags(stem.text, GetLanguageData());
}

std::span<const CStem> CDictionaryLexeme::PrepareParadigmStems() const
{
    if (stems.IsEmpty()) {
        // Taken for a lemma, any other stem would give the forms of a word that does not exist.
        CheckStem(GetLanguageData(), currentStem, GetInflexions(currentStem).HasLemma());
        // The stems are collected in a local array, and `stems` stays empty, the sign of work not
        // done, until the lemma stem has been found among them.
        Vexo::CArray<CStem> generated;
        CheckStem(
            GetLanguageData(), currentStem,
            GetParadigm().GenerateForms(GetLemmaStem(), currentStem.attributes, dictionary.Get(), generated));
        // This copies the stem, and must come before the move, since `FindLemmaStem` answers with
        // a reference into `generated`.
        currentStem = FindLemmaStem(GetLanguageData(), generated);
        stems = std::move(generated);
    }
    return stems.Span();
}

void CDictionaryLexeme::SetCaseMode(TCaseMode mode)
{
    Vexo::Assert(mode >= TCaseMode::Lower && mode < TCaseMode::Explicit);
    // Generation replaces `currentStem`, so it has to be over before the mode is set.
    // `currentStem` is a copy and not an element of `stems`, which is why both are changed.
    PrepareParadigmStems();
    currentStem.attributes.SetKind(mode);
    for (CStem& stem : stems) {
        stem.attributes.SetKind(mode);
    }
}

void CDictionaryLexeme::SetConfidence(int confidence)
{
    // The list is prepared first for the same reason as in `SetCaseMode`.
    PrepareParadigmStems();
    currentStem.attributes.confidence = confidence;
    for (CStem& stem : stems) {
        stem.attributes.confidence = confidence;
    }
}

// The lemma

int CDictionaryLexeme::GetLemmaEndingId() const
{
    return GetInflexions(currentStem).GetLemmaEndingId();
}

Vexo::CTextBuffer CDictionaryLexeme::GetLemmaStem() const
{
    return BuildLemmaText(currentStem, GetLanguageData(), GetLemmaEndingId());
}

Vexo::CUnicodeString CDictionaryLexeme::GetLemmaText(TCaseType caseType) const
{
    Vexo::Assert(caseType >= TCaseType::Normal && caseType <= TCaseType::Lower);
    return SpellStemWord(GetLanguageData(), currentStem, GetEndingText(GetLanguageData(), GetLemmaEndingId()),
                         caseType);
}

CInflexion CDictionaryLexeme::GetLemmaInflexion(const CStemInflexions& inflexions) const
{
    // The stem that stands for the lexeme is a lemma stem, unless the file is damaged.
    CheckStem(GetLanguageData(), currentStem, inflexions.HasLemma());
    const CInflexion inflexion = inflexions.GetLemmaInflexion();
    // A set may name a lemma position whose slot holds no form, so this is checked apart from
    // `HasLemma`.
    CheckStem(GetLanguageData(), currentStem, inflexion.HasForm());
    return inflexion;
}

// Reads the inflexion set once and keeps the set, the inflexion and the finished value together,
// so that `BuildForm` can compare the value and then make the form without reading them again.
CDictionaryLexeme::CLemma CDictionaryLexeme::GetLemma() const
{
    const CStemInflexions inflexions = GetInflexions(currentStem);
    const CInflexion inflexion = GetLemmaInflexion(inflexions);
    return {inflexions, inflexion, CompleteValue(GetStemGrammarValue(currentStem), inflexion)};
}

// Works from the current stem alone, so asking for the lemma generates no other stems.
Vexo::CPtr<CInternalForm> CDictionaryLexeme::MakeLemmaForm(const CLemma& lemma) const
{
    return MakeForm(currentStem, GetStemFlags(currentStem), lemma.inflexion,
                    lemma.inflexions.GetLemmaPosition(), lemma.value);
}

CGrammarValue CDictionaryLexeme::GetLexemeGrammarValue() const
{
    return GetLemma().value;
}

Vexo::CPtr<CInternalForm> CDictionaryLexeme::CreateLemmaForm() const
{
    return MakeLemmaForm(GetLemma());
}

// The paradigm

Vexo::CPtr<CInternalForm> CDictionaryLexeme::MakeForm(const CStem& stem, TVariantFlags flags,
                                                      const CInflexion& inflexion, int position,
                                                      const CGrammarValue& value) const
{
    auto form = Vexo::MakePtr<CDictionaryForm>(GetLanguageData(), stem,
                                               CDictionaryFormInfo{.endingId = inflexion.endingId,
                                                                   .isPrimary = inflexion.IsPrimary(),
                                                                   .dictionaryKind = dictionaryKind,
                                                                   .analysisFlags = analysisFlags});
    // Each form made here gets a single reading, so two inflexions with the same ending give two
    // forms. The reading must be in place before `FinishVariants`.
    form->AddDictionaryVariant(value, flags, inflexion, position);
    form->FinishVariants();
    return form;
}

/// Hands `visit` each new form that the filter accepts, for as long as it answers true.
template<class TVisitor>
void CDictionaryLexeme::VisitForms(const IGrammarValueFilter* filter, TVisitor visit) const
{
    for (const CStem& stem : PrepareParadigmStems()) {
        const CGrammarValue partial = GetStemGrammarValue(stem);
        // When the shared value is already ruled out, the stem is passed over without looking at
        // its inflexions.
        if (!PassesPartial(filter, partial)) {
            continue;
        }
        const TVariantFlags flags = GetStemFlags(stem);
        const auto makeForm = [&](const CInflexion& inflexion, int position, const CGrammarValue& value) {
            return visit(MakeForm(stem, flags, inflexion, position, value));
        };
        // False means that the visitor has had enough, which ends the walk over the remaining
        // stems too.
        if (!VisitInflexions(GetInflexions(stem), partial, filter, makeForm)) {
            return;
        }
    }
}

void CDictionaryLexeme::EnumerateForms(IInternalFormCollector& collector,
                                       const IGrammarValueFilter* filter) const
{
    VisitForms(filter, [&](Vexo::CPtr<CInternalForm> form) {
        collector.AddForm(std::move(form));
        return true;
    });
}

Vexo::CPtr<CInternalForm> CDictionaryLexeme::BuildForm(const CGrammarValue& value) const
{
    // The lemma is asked for most often, and its value is worked out once for the test and the form.
    if (const CLemma lemma = GetLemma(); value == lemma.value) {
        return MakeLemmaForm(lemma);
    }
    const CExactGrammarValueFilter filter(GetLanguageModel().MakeGrammarValue(value.GetPacked()));
    // Stays null when no form has exactly this value.
    Vexo::CPtr<CInternalForm> first;
    VisitForms(&filter, [&](Vexo::CPtr<CInternalForm> form) {
        first = std::move(form);
        // The first match ends the walk: if the third and the fifth forms both fit, the third is
        // returned and the fifth is never made.
        return false;
    });
    return first;
}

CGrammarValueArray CDictionaryLexeme::GetFormGrammarValues(const IGrammarValueFilter* filter) const
{
    CGrammarValueArray values;
    const auto addValue = [&](const CInflexion&, int, const CGrammarValue& value) {
        // Different inflexions can give the same value. Each value is kept once, in the order of
        // first appearance: A, B, A gives A, B.
        if (!values.Has(value)) {
            values.Add(value);
        }
        return true;
    };
    // The values follow from the rules alone, so no stem has to be generated.
    for (CGParadigmFormIterator rules(GetParadigmModel(), currentStem); rules.MoveToNextRule();) {
        // The paradigm's value with the rule's merged in stands here for what
        // `GetStemGrammarValue` gives for a generated stem.
        CGrammarValue partial = rules.GetParadigm().GetGrammarValue();
        partial.Merge(rules.GetPartialValue().GetPacked());
        if (PassesPartial(filter, partial)) {
            // `addValue` always answers true, so the walk covers the whole set and its result
            // tells nothing.
            VisitInflexions(rules.GetInflexions(), partial, filter, addValue);
        }
    }
    return values;
}

// The lexeme as a whole

TLexemeSource CDictionaryLexeme::GetLexemeSource() const
{
    // Every kind other than `User` counts as language data, `None` included.
    return dictionaryKind == TDictionaryKind::User ? TLexemeSource::UserDictionary
                                                   : TLexemeSource::LanguageData;
}

bool CDictionaryLexeme::IsEqual(const ILexeme* other) const
{
    // The cast gives null both for a null `other` and for a lexeme of another class, and either is
    // unequal.
    const auto* const lexeme = dynamic_cast<const CDictionaryLexeme*>(other);
    return lexeme != nullptr && lexeme->dictionaryKind == dictionaryKind &&
           CStem::Compare(lexeme->currentStem, currentStem) == 0;
}

uint32_t CDictionaryLexeme::HashKey() const
{
    // The dictionary kind is left out, so lexemes that differ only in it share a key and `IsEqual`
    // has to tell them apart. The unsigned sum may wrap, which does no harm to a hash.
    return Vexo::HashText(currentStem.text) + static_cast<uint32_t>(GetParadigmId());
}

double CDictionaryLexeme::GetQuality() const
{
    // The stem keeps its frequency as a compact quality; `GetLogQuality` converts the same number
    // to a logarithm.
    return CompactToQuality(currentStem.attributes.frequency);
}

double CDictionaryLexeme::GetLogQuality() const
{
    return CompactToLogQuality(currentStem.attributes.frequency);
}

} // namespace Morphology
