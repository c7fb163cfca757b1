/*
 * Gives endings, inflexions and inflexion sets small ids in order of arrival and writes them as
 * tables indexed by those ids. Adding a set first adds its endings and inflexions, then looks for
 * an equal set by its encoded bytes. Guesses are kept apart by ending and kind of list, and are
 * packed into 16-bit units only on writing. Ids stay valid because nothing is removed or
 * reordered.
 */
#include "testkit/model/InflexionWriter.h"

#include "testkit/model/ModelBlobWriter.h"

#include <algorithm>

namespace TestKit {

using namespace Morphology;

namespace {

/// Each ending once, in the order of the ids, with the first position at which the set has it.
TBytes EncodeKeyList(const std::vector<uint16_t>& endingIds)
{
    std::map<uint16_t, uint16_t> positions;
    for (size_t position = 0; position < endingIds.size(); position++) {
        // `emplace` leaves an existing entry alone, which keeps the first position. The ending ids
        // 5, 3, 5 give the pairs (3, 1) and (5, 0).
        positions.emplace(endingIds[position], ToField<uint16_t>(position));
    }
    std::vector<CEndingKeyRecord> keys;
    for (const auto& [endingId, position] : positions) {
        keys.push_back({endingId, position});
    }
    return EncodeArray(keys);
}

/// Writes the entry for a run of forms of one paradigm with rising rule indexes.
void AppendPseudoFormEntry(std::vector<uint16_t>& units, std::span<const CPseudoForm> run)
{
    using TFormat = CPseudoFormsIterator;
    std::vector<uint16_t> mask{run[0].isExcluded ? TFormat::ExcludedBit : uint16_t{0}};
    // A single form stores its rule index directly and leaves the unit count at 0, which tells it
    // from a mask. Rule 3 of paradigm 7, not excluded, becomes the units 7 and 3.
    if (run.size() == 1) {
        Vexo::Assert(run[0].ruleIndex <= TFormat::PayloadMask);
        mask[0] |= run[0].ruleIndex;
    } else {
        for (const CPseudoForm& form : run) {
            const int position = TFormat::GetMaskPosition(form.ruleIndex);
            // Rule indexes rise within a run, so the mask only grows and the bit belongs in its
            // last unit.
            mask.resize(position / TFormat::UnitBits + 1);
            mask.back() |= 1 << position % TFormat::UnitBits;
        }
        // The count can be added only when the mask has its full length. It fits its bits because
        // `AppendPseudoForms` ends a run before a position that would need more units.
        mask[0] |= mask.size() << TFormat::PayloadBits;
    }
    units.push_back(ToField<uint16_t>(run[0].paradigmId));
    units.insert(units.end(), mask.begin(), mask.end());
}

void AppendPseudoForms(std::vector<uint16_t>& units, std::span<const CPseudoForm> forms)
{
    using TFormat = CPseudoFormsIterator;
    const auto endsRun = [](const CPseudoForm& form, const CPseudoForm& next) {
        // The forms aren't sorted to make longer runs, so their order survives. Rules 1, 4, 2 of
        // one paradigm become the runs 1, 4 and 2.
        return next.paradigmId != form.paradigmId || next.isExcluded != form.isExcluded ||
               next.ruleIndex <= form.ruleIndex ||
               TFormat::GetMaskPosition(next.ruleIndex) >= TFormat::MaskUnitCountMask * TFormat::UnitBits;
    };
    while (!forms.empty()) {
        const auto last = std::adjacent_find(forms.begin(), forms.end(), endsRun);
        // `adjacent_find` points to the last form of the run, hence the 1 added. If it finds no
        // break, all the remaining forms make up one run.
        const size_t length = last == forms.end() ? forms.size() : last - forms.begin() + 1;
        AppendPseudoFormEntry(units, forms.first(length));
        forms = forms.subspan(length);
    }
}

} // namespace

uint16_t CInflexionWriter::AddEnding(std::u16string_view ending)
{
    // Ordinary ids must stay below the special ones, or a set could not tell them apart.
    Vexo::Assert(std::ssize(endings) < FirstSpecialEndingId);
    // The new id is the index that the ending is about to get. The constructor adds the empty
    // ending first, so that one has id 0.
    const auto [known, isNew] = endingIds.emplace(ending, ToField<uint16_t>(endings.size()));
    if (isNew) {
        endings.emplace_back(ending);
    }
    return known->second;
}

uint16_t CInflexionWriter::AddInflexion(const CInflexion& inflexion)
{
    // Inflexions are compared by their bytes, so the same ending with other flags or another value
    // gets its own id.
    const auto [known, isNew] = inflexionIds.emplace(CByteWriter().Append<CInflexion>(inflexion).Bytes(),
                                                     ToField<uint16_t>(inflexions.size()));
    if (isNew) {
        inflexions.push_back(inflexion);
    }
    return known->second;
}

uint16_t CInflexionWriter::AddSet(const CGrammarWriter& grammar, const std::vector<CInflexionSpec>& recipes,
                                  int lemmaPosition, int32_t inflexionKey)
{
    Vexo::Assert(lemmaPosition == NoLemma || lemmaPosition < std::ssize(recipes));
    std::vector<uint16_t> ids;
    std::vector<uint16_t> setEndingIds;
    std::vector<int16_t> setWeights;
    for (const CInflexionSpec& recipe : recipes) {
        // A special id is used as it stands and adds nothing to the endings.
        const uint16_t endingId =
            recipe.specialEndingId ? ToField<uint16_t>(*recipe.specialEndingId) : AddEnding(recipe.ending);
        setEndingIds.push_back(endingId);
        ids.push_back(AddInflexion({endingId, recipe.flags, 0, grammar.Value(recipe.value)}));
        setWeights.push_back(ToField<int16_t>(recipe.weight.value_or(0)));
    }
    if (std::any_of(recipes.begin(), recipes.end(),
                    [](const CInflexionSpec& recipe) { return recipe.weight.has_value(); })) {
        hasWeights = true;
    } else {
        // Without any weight the list is emptied, so such a set differs from one whose weights
        // were explicitly set to 0.
        setWeights.clear();
    }

    CInflexionSetRecord record{.count = ToField<int32_t>(ids.size()),
                               .inflexionKey = inflexionKey,
                               .lemmaPosition = ToField<uint16_t>(lemmaPosition)};
    const TBytes encodedWeights = EncodeCounted<uint16_t>(setWeights);
    // The key is made while `keyListId` is still unset. With the id of the set in it, no two sets
    // would ever be equal.
    const auto [known, isNew] =
        setIds.emplace(std::pair(EncodeRecord(record, ids), encodedWeights), ToField<uint16_t>(sets.size()));
    if (isNew) {
        record.keyListId = known->second;
        sets.push_back(EncodeRecord(record, ids));
        // The key list and the weights are added along with the set, even if the weights are
        // empty, so that one id serves for all three tables.
        keyLists.push_back(EncodeKeyList(setEndingIds));
        weights.push_back(encodedWeights);
    }
    return known->second;
}

void CInflexionWriter::AddGuess(std::u16string_view ending, CPseudoForm form, TPseudoFormList list)
{
    TPseudoForms& forms = guesses[{list, AddEnding(ending)}];
    // A repeated form is dropped and the others keep the order in which they were added.
    if (std::ranges::find(forms, form) == forms.end()) {
        forms.push_back(form);
    }
}

void CInflexionWriter::WriteTo(CModelBlobWriter& blob) const
{
    std::vector<TBytes> endingRecords;
    for (const std::u16string& ending : endings) {
        endingRecords.push_back(EncodeCountedText(ending));
    }
    blob.Set(TModelTable::Endings, EncodeRecordTable32(endingRecords));
    blob.Set(TModelTable::Inflexions, EncodeArray(inflexions));
    blob.Set(TModelTable::InflexionSets, EncodeRecordTable32(sets));
    blob.Set(TModelTable::EndingKeyLists, EncodeRecordTable32(keyLists));
    // The table is written for all sets as soon as one of them has weights, and left out if none
    // has.
    if (hasWeights) {
        blob.Set(TModelTable::InflexionWeights, EncodeRecordTable32(weights));
    }
    WriteGuesses(blob);
}

void CInflexionWriter::WriteGuesses(CModelBlobWriter& blob) const
{
    // Both tables have an entry for each ending, and one without guesses keeps `NoListId`.
    std::vector<uint16_t> listIds(endings.size(), CPseudoFormsIterator::NoListId);
    std::vector<uint16_t> markedListIds = listIds;
    std::vector<uint32_t> listEnds;
    std::vector<uint16_t> units;
    for (const auto& [key, forms] : guesses) {
        const auto [list, endingId] = key;
        (list == TPseudoFormList::Marked ? markedListIds : listIds)[endingId] =
            ToField<uint16_t>(listEnds.size());
        AppendPseudoForms(units, forms);
        // Only the ends are stored, counted in units: a list starts where the one before it ends,
        // and the first at 0. Two lists of one form each take 2 units apiece and give the ends 2
        // and 4.
        listEnds.push_back(ToField<uint32_t>(units.size()));
    }
    CByteWriter lists;
    lists.AppendBytes(EncodeArray(listEnds)).AppendBytes(EncodeArray(std::as_bytes(std::span(units))));
    blob.Set(TModelTable::PseudoFormLists, lists.Bytes());
    blob.Set(TModelTable::PseudoFormListIds, EncodeArray(listIds));
    blob.Set(TModelTable::MarkedPseudoFormListIds, EncodeArray(markedListIds));
}

} // namespace TestKit
