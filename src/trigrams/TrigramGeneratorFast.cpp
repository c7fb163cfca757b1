/*
 * Splits the work by inflexion set. The first stem that uses a set makes RecordEndings add the
 * trigrams of its endings and keep their heads; later stems reuse those heads. ProcessStem adds
 * the stem's own letters, then joins its last letters to each head. A stem without letters goes
 * another way, since its endings begin the words.
 */
#include "trigrams/TrigramGeneratorFast.h"

#include "model/LanguageModel.h"

namespace Morphology {

namespace {

constexpr size_t MaxHeadLength = TrigramLength - 1;

CWordBounds GetBounds(const CMorphologicalLanguageModel& model, const CStemAttributes& stem)
{
    // A mark on either the paradigm or the stem is enough to bar the word start or the word end.
    const TGrammarMarks marks = model.GetParadigmModel().GetParadigmGrammarValue(stem).GetMarks() |
                                model.MakeGrammarValue(stem.grammarValue).GetMarks();
    return {.mayStart = !marks.Has(TGrammarMark::Second), .mayEnd = !marks.Has(TGrammarMark::First)};
}

} // namespace

void CTrigramGeneratorFast::ProcessStem(const CStem& stem)
{
    const std::u16string_view text = stem.text;
    const CMorphologicalLanguageModel* const model = GetData().GetLanguageModel();
    if (model == nullptr) {
        GetTables(0).AddText(text, {});
        return;
    }
    const CInflexionSet& set = GetInflexionSet(stem.attributes.inflexionSetId);
    if (set.heads.empty()) {
        return;
    }
    const CWordBounds bounds = GetBounds(*model, stem.attributes);
    if (text.empty()) {
        ProcessEmptyStem(stem, bounds);
        return;
    }
    CTrigramTables& found = GetTables(set.partOfSpeech);
    // The stem's end is never taken as a word end here. An empty ending has an empty head, and the
    // loop below then adds the tail with the right to end a word.
    found.AddText(text, {.mayStart = bounds.mayStart, .mayEnd = false});

    const std::u16string_view tail = text.substr(text.size() - std::min<size_t>(text.size(), TrigramLength));
    const bool isWholeStem = tail.size() == text.size();
    std::u16string joint(tail);
    for (const CEndingHead& head : set.heads) {
        // Cuts the previous head off again. For the stem "walk" and the ending "ing", the tail is
        // "alk" and the head "in", so the joint "alkin" brings in "lki" and "kin". It may neither
        // start a word, as the tail is only part of the stem, nor end one, as the head is only
        // part of the ending.
        joint.resize(tail.size());
        joint += head.letters;
        found.AddText(joint,
                      {.mayStart = bounds.mayStart && isWholeStem, .mayEnd = bounds.mayEnd && head.mayEnd});
    }
}

void CTrigramGeneratorFast::ProcessEmptyStem(const CStem& stem, const CWordBounds& bounds)
{
    const CMorphologicalLanguageModel& model = *GetData().GetLanguageModel();
    const CStemInflexions inflexions =
        model.GetParadigmModel().GetStemInflexions(stem.attributes.inflexionSetId);
    // There is a first inflexion, because ProcessStem has already returned for a set without
    // forms.
    CTrigramTables& found = GetTables(inflexions[0].grammarValue.GetPartOfSpeech());
    for (int position = 0; position < inflexions.Size(); position++) {
        const CInflexion inflexion = inflexions[position];
        if (!inflexion.HasForm()) {
            continue;
        }
        const bool mayEnd =
            !model.MakeGrammarValue(inflexion.grammarValue).GetMarks().Has(TGrammarMark::First);
        found.AddText(model.GetParadigmModel().GetEnding(inflexion.endingId),
                      {.mayStart = bounds.mayStart, .mayEnd = bounds.mayEnd && mayEnd});
    }
}

const CTrigramGeneratorFast::CInflexionSet& CTrigramGeneratorFast::GetInflexionSet(int id)
{
    const auto [place, isNew] = inflexionSets.try_emplace(id);
    if (isNew) {
        // RecordEndings must not touch inflexionSets: place has to stay valid until the new entry
        // is filled.
        place->second = RecordEndings(id);
    }
    return place->second;
}

CTrigramGeneratorFast::CInflexionSet CTrigramGeneratorFast::RecordEndings(int inflexionSetId)
{
    const CMorphologicalLanguageModel& model = *GetData().GetLanguageModel();
    const CStemInflexions inflexions = model.GetParadigmModel().GetStemInflexions(inflexionSetId);
    CInflexionSet set;
    if (inflexions.Size() > 0) {
        set.partOfSpeech = inflexions[0].grammarValue.GetPartOfSpeech();
    }
    for (int position = 0; position < inflexions.Size(); position++) {
        const CInflexion inflexion = inflexions[position];
        if (!inflexion.HasForm()) {
            continue;
        }
        const std::u16string_view ending = model.GetParadigmModel().GetEnding(inflexion.endingId);
        const bool mayEnd =
            !model.MakeGrammarValue(inflexion.grammarValue).GetMarks().Has(TGrammarMark::First);
        // The ending may not start a word here, because letters of a stem come before it.
        // ProcessEmptyStem adds the endings that do start one.
        GetTables(set.partOfSpeech).AddText(ending, {.mayStart = false, .mayEnd = mayEnd});

        // The head of "ing" is "in" without the right to end a word, while the ending "in" gives
        // the same letters with that right, if its form has it. The two are kept apart, but "ing"
        // and "ins" share one head.
        const CEndingHead head{ending.substr(0, MaxHeadLength), mayEnd && ending.size() <= MaxHeadLength};
        if (std::ranges::find(set.heads, head) == set.heads.end()) {
            set.heads.push_back(head);
        }
    }
    return set;
}

} // namespace Morphology
